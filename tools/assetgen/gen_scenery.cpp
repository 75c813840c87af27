// The scenery module: shapes in world units, the micro-font of the signs, the
// ZX conversion and the entry that paints every scenery picture.
#include "scenery_paint.h"

#include <cstring>

void Box(Paint &p, double x0, double y0, double x1, double y1, uint8_t col) {
    FillRect(p.c, 2 * x0, y0, 2 * x1, y1, col);
}

void Dither(Paint &p, double x0, double y0, double x1, double y1, uint8_t a, uint8_t b, int level) {
    if (p.zx)
        FillRect(p.c, 2 * x0, y0, 2 * x1, y1, level >= 8 ? b : a);
    else
        DitherRect(p.c, 2 * x0, y0, 2 * x1, y1, a, b, level);
}

void Oval(Paint &p, double cx, double cy, double rx, double ry, uint8_t col) {
    FillEllipse(p.c, 2 * cx, cy, 2 * rx, ry, col);
}

void Poly(Paint &p, std::vector<Pt> pts, uint8_t col) {
    for (Pt &q : pts) q.x *= 2;
    FillPolygon(p.c, pts, col);
}

void Seg(Paint &p, double x0, double y0, double x1, double y1, double r, uint8_t col) {
    Capsule(p.c, 2 * x0, y0, 2 * x1, y1, r, col);
}

void Dot(Paint &p, double x, double y, uint8_t col) { Box(p, x, y, x + 1, y + 1, col); }

// 3 x 5 glyphs, rows top to bottom, 3 bits each (4 = left column).
struct MicroGlyph {
    char ch;
    uint8_t rows[5];
};
// clang-format off
static const MicroGlyph kMicro[] = {
    {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}}, {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}},
    {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}}, {'G', {3, 4, 5, 5, 3}}, {'H', {5, 5, 7, 5, 5}},
    {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 2}}, {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}},
    {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}}, {'O', {2, 5, 5, 5, 2}}, {'P', {6, 5, 6, 4, 4}},
    {'Q', {2, 5, 5, 6, 3}}, {'R', {6, 5, 6, 5, 5}}, {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}},
    {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}}, {'W', {5, 5, 7, 7, 5}}, {'X', {5, 5, 2, 5, 5}},
    {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}}, {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}},
    {'2', {6, 1, 2, 4, 7}}, {'3', {6, 1, 2, 1, 6}}, {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 6, 1, 6}},
    {'6', {3, 4, 7, 5, 7}}, {'7', {7, 1, 1, 2, 2}}, {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 6}},
    {'-', {0, 0, 7, 0, 0}}, {'!', {2, 2, 2, 0, 2}}, {'$', {3, 6, 2, 3, 6}},
};
// clang-format on

double MicroTextWidth(const char *text, double unit) {
    size_t n = std::strlen(text);
    return n ? (4 * n - 1) * unit : 0;
}

double MicroText(Paint &p, double x, double y, const char *text, uint8_t col, double unit) {
    double cx = x;
    for (const char *s = text; *s; s++, cx += 4 * unit) {
        for (const MicroGlyph &g : kMicro) {
            if (g.ch != *s) continue;
            for (int r = 0; r < 5; r++)
                for (int b = 0; b < 3; b++)
                    if (g.rows[r] & (4 >> b))
                        Box(p, cx + b * unit, y + r * unit, cx + (b + 1) * unit, y + (r + 1) * unit, col);
        }
    }
    return MicroTextWidth(text, unit);
}

bool SkylineCanShow(const SkyCover &s, int x) {
    // scrollX = -k: the view shows world x k..k+127; the skyline's picture
    // starts at world x k + (-k)/2 truncated toward zero + offset.
    for (int k = 0; k <= s.maxScroll; k++) {
        if (x < k || x >= k + 128) continue;
        int start = k - k / 2 + s.offset;
        if (x >= start && x < start + s.width) return true;
    }
    return false;
}

static uint8_t ToneLevel(ZxTone t, int x, int y) {
    switch (t) {
        case TClear: return ZxClear;
        case TBlack: return ZxDark;
        case TDots: return Bayer4(x, y) < 2 ? ZxInkLevel : ZxDark;
        case TSparse: return Bayer4(x, y) < 4 ? ZxInkLevel : ZxDark;
        case THalf: return ((x + y) & 1) ? ZxInkLevel : ZxDark;
        case TLines: return (y & 1) ? ZxDark : ZxInkLevel;
        case TInk: return ZxInkLevel;
        case TBright: return ZxBright;
        case TGlow: return ((x + y) & 1) ? ZxBright : ZxInkLevel;
    }
    return ZxDark;
}

static bool DarkTone(ZxTone t) { return t == TBlack || t == TDots || t == TSparse || t == TLines || t == THalf; }

// The ZX drawing as levels: each colour by its tone, and where two opaque
// colours meet (or a colour meets the clear sky) the darker side gets an
// ink line, which gives the look its line-drawn edges.
static Picture ZxLevelMap(const Picture &d, const std::vector<ZxTone> &tones, bool edges) {
    Picture m(d.w, d.h, {kMagenta, {205, 205, 205}, {255, 255, 255}, {0, 0, 0}}, 0);
    auto tone = [&](int x, int y) { return tones[d.at(x, y)]; };
    for (int y = 0; y < d.h; y++)
        for (int x = 0; x < d.w; x++) {
            ZxTone t = tone(x, y);
            uint8_t l = ToneLevel(t, x, y);
            if (edges && DarkTone(t)) {
                uint8_t v = d.at(x, y);
                bool edge = false;
                const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
                for (int k = 0; k < 4 && !edge; k++) {
                    if (nx[k] < 0 || ny[k] < 0 || nx[k] >= d.w || ny[k] >= d.h) continue;
                    uint8_t w = d.at(nx[k], ny[k]);
                    if (w == v) continue;
                    ZxTone u = tones[w];
                    // Lines only where two dark colours meet (on the side of
                    // the lower index) or a dark colour meets the clear sky;
                    // inked shapes show without them.
                    if (u == TClear || (DarkTone(u) && w > v)) edge = true;
                }
                if (edge) l = ZxBright;
            }
            m.at(x, y) = l;
        }
    return m;
}

void EmitScenery(const std::string &cpcPath, const std::string &zxPath, const std::vector<Rgb> &pal,
                 const std::vector<ZxTone> &tones, Painter paint, bool edges, double zxShift) {
    const PictureRow &cs = RowOf(cpcPath);
    const PictureRow &zs = RowOf(zxPath);
    Paint cpc;
    cpc.c = MakeCanvas(cs.w, cs.h, 2, 0, 0, pal, 0);
    paint(cpc);
    EmitPicture(cpcPath, cpc.c.pic);

    Paint zx;
    zx.zx = true;
    zx.c = MakeCanvas(zs.cellW, zs.cellH, 1, zxShift, 0, pal, 0);
    paint(zx);
    Picture levels = ZxLevelMap(zx.c.pic, tones, edges);
    EmitPicture(zxPath, ZxSheet(zs, {levels}));
}

void GenerateScenery() {
    PaintCityLevels();
    PaintCitySkylines();
    PaintFactory();
    PaintLobby();
    PaintTower();
    PaintJunkyard();
    PaintFurniture();
}
