// The drawing library of the content generator (see draw.h).
#include "draw.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// ---- Palettes --------------------------------------------------------------

static const uint8_t kCpcLevel[3] = {0, 128, 255};

// Expands one red/green pair into its three blue levels 0, 128 and 255, so the nine rows in
// red-major order put each colour at 9*r + 3*g + b. For example, CPC_ROW(1, 2) fills entries 15 to
// 17 with {128,255,0}, {128,255,128} and {128,255,255}.
#define CPC_ROW(r, g)                                                                                                  \
    {kCpcLevel[r], kCpcLevel[g], 0}, {kCpcLevel[r], kCpcLevel[g], 128}, { kCpcLevel[r], kCpcLevel[g], 255 }
const Rgb kCpc27[27] = {CPC_ROW(0, 0), CPC_ROW(0, 1), CPC_ROW(0, 2), CPC_ROW(1, 0), CPC_ROW(1, 1),
                        CPC_ROW(1, 2), CPC_ROW(2, 0), CPC_ROW(2, 1), CPC_ROW(2, 2)};
#undef CPC_ROW

// Bit 1 of the ink sets red, bit 2 green and bit 0 blue, each at 205 or 255. Ink 6 (yellow, binary
// 110) bright gives {255,255,0}. Ink 0 stays black at either brightness.
Rgb ZxColour(int ink, bool bright) {
    uint8_t v = bright ? 255 : 205;
    Rgb c = {0, 0, 0};
    if (ink & 2) c.r = v;
    if (ink & 4) c.g = v;
    if (ink & 1) c.b = v;
    return c;
}

// The names follow the ZxInk enum order, so a match returns the enum value. Matching is exact and
// case-sensitive, and anything else, such as "-", gives -1.
int ZxInkFromName(const std::string &name) {
    static const char *names[8] = {"black", "blue", "red", "magenta", "green", "cyan", "yellow", "white"};
    for (int i = 0; i < 8; i++)
        if (name == names[i]) return i;
    return -1;
}

// Searches linearly and returns the first match, so a colour already present never adds an entry.
// Nothing here limits the palette size.
int PaletteIndex(std::vector<Rgb> &pal, Rgb c) {
    for (size_t i = 0; i < pal.size(); i++)
        if (pal[i] == c) return int(i);
    pal.push_back(c);
    return int(pal.size() - 1);
}

// ---- Integer trigonometry ----------------------------------------------------

static const int kTrigSteps = 4096;   // a full turn
// Holds one entry past the full turn so that SinTurn can read i + 1 when i is 4095. Entry 4096
// ends up as -sinTable[2048], the sine of a whole turn.
static double sinTable[kTrigSteps + 1];

static void BuildTrig() {
    // Quarter wave by Taylor series (only + - * /), then folded by symmetry.
    const double pi = 3.14159265358979323846;
    // The quarter is 1024 steps, so x runs from 0 to pi/2. Each term is the previous one times
    // -x*x / ((2k)(2k+1)), giving 14 odd-power terms in all.
    int quarter = kTrigSteps / 4;
    for (int i = 0; i <= quarter; i++) {
        double x = pi / 2 * i / quarter;
        double term = x, sum = x;
        for (int k = 1; k < 14; k++) {
            term = -term * x * x / ((2 * k) * (2 * k + 1));
            sum += term;
        }
        sinTable[i] = sum;
    }
    // Second quarter mirrors the first, sin(pi - x) = sin x: entry 1025 copies 1023, and entry
    // 2048 copies entry 0.
    for (int i = quarter + 1; i <= 2 * quarter; i++) sinTable[i] = sinTable[2 * quarter - i];
    // Second half is the negated first half: entry 3072 takes -sinTable[1024], the minimum.
    for (int i = 2 * quarter + 1; i <= kTrigSteps; i++) sinTable[i] = -sinTable[i - 2 * quarter];
}

double SinTurn(double turns) {
    static const bool ready = (BuildTrig(), true);   // thread-safe one-time build
    (void)ready;
    // The cast truncates toward zero, so the next line lowers it to a true floor for negative
    // angles. For turns = -0.1: a = -409.6, whole becomes -410 and frac 0.4. The double modulo
    // then gives i = 3686, which is never negative.
    double a = turns * kTrigSteps;
    long long whole = (long long)a;
    if (a < whole) whole--;   // floor
    double frac = a - whole;
    int i = int(((whole % kTrigSteps) + kTrigSteps) % kTrigSteps);
    return sinTable[i] + (sinTable[i + 1] - sinTable[i]) * frac;
}

// A cosine is the sine a quarter turn later.
double CosTurn(double turns) { return SinTurn(turns + 0.25); }

// ---- Canvas ------------------------------------------------------------------

Canvas MakeCanvas(int w, int h, int sx, double ox, double oy, const std::vector<Rgb> &pal, uint8_t fill) {
    Canvas c;
    c.pic = Picture(w, h, pal, fill);
    c.sx = sx;
    c.ox = ox;
    c.oy = oy;
    return c;
}

// Pixel i spans sx logical columns, so its centre is at ox + (i + 0.5) * sx; with sx = 2 and ox =
// 0, pixel 3 centres at 7. Rows are one logical unit tall, so there is no scale in y.
static inline double CentreX(const Canvas &c, int i) { return c.ox + (i + 0.5) * c.sx; }
static inline double CentreY(const Canvas &c, int j) { return c.oy + j + 0.5; }

// Canvas pixel range whose centres may lie in [lo, hi] (logical), clamped.
static void ColRange(const Canvas &c, double lo, double hi, int &i0, int &i1) {
    // Widens the converted range by one pixel on each side, then clamps i0 to [0, w] and i1 to
    // [-1, w-1]. A range wholly off one side gives i0 > i1, so the caller's loop is empty. The
    // callers' exact inside tests decide each pixel; this only bounds the loop.
    double a = (lo - c.ox) / c.sx - 1, b = (hi - c.ox) / c.sx + 1;
    i0 = a < 0 ? 0 : a > c.pic.w ? c.pic.w : int(a);
    i1 = b < 0 ? -1 : b >= c.pic.w ? c.pic.w - 1 : int(b);
}
static void RowRange(const Canvas &c, double lo, double hi, int &j0, int &j1) {
    double a = lo - c.oy - 1, b = hi - c.oy + 1;
    j0 = a < 0 ? 0 : a > c.pic.h ? c.pic.h : int(a);
    j1 = b < 0 ? -1 : b >= c.pic.h ? c.pic.h - 1 : int(b);
}

// Level 0 is never above any Bayer threshold, so every pixel gets col, with DitherRect's half-open
// edges.
void FillRect(Canvas &c, double x0, double y0, double x1, double y1, uint8_t col) {
    DitherRect(c, x0, y0, x1, y1, col, col, 0);
}

void FillEllipse(Canvas &c, double cx, double cy, double rx, double ry, uint8_t col) {
    // A zero or negative radius draws nothing, which also keeps the divisions below away from
    // zero.
    if (rx <= 0 || ry <= 0) return;
    int i0, i1, j0, j1;
    ColRange(c, cx - rx, cx + rx, i0, i1);
    RowRange(c, cy - ry, cy + ry, j0, j1);
    for (int j = j0; j <= j1; j++) {
        double dy = (CentreY(c, j) - cy) / ry;
        for (int i = i0; i <= i1; i++) {
            double dx = (CentreX(c, i) - cx) / rx;
            if (dx * dx + dy * dy <= 1.0) c.pic.at(i, j) = col;
        }
    }
}

void FillCircle(Canvas &c, double cx, double cy, double r, uint8_t col) { FillEllipse(c, cx, cy, r, r, col); }

// Uses the same centre test as FillEllipse, but repaints only pixels that currently hold `only`,
// so shading never spills outside the shape drawn earlier.
void ShadeEllipse(Canvas &c, double cx, double cy, double rx, double ry, uint8_t only, uint8_t col) {
    if (rx <= 0 || ry <= 0) return;
    int i0, i1, j0, j1;
    ColRange(c, cx - rx, cx + rx, i0, i1);
    RowRange(c, cy - ry, cy + ry, j0, j1);
    for (int j = j0; j <= j1; j++) {
        double dy = (CentreY(c, j) - cy) / ry;
        for (int i = i0; i <= i1; i++) {
            double dx = (CentreX(c, i) - cx) / rx;
            if (dx * dx + dy * dy <= 1.0 && c.pic.at(i, j) == only) c.pic.at(i, j) = col;
        }
    }
}

// Floors v * 256: 1.5 becomes 384, and -0.3 becomes -76.8, truncated to -76 and then lowered to
// -77.
static inline long long Fix8(double v) {
    double s = v * 256.0;
    long long f = (long long)s;
    if (s < f) f--;
    return f;
}

void FillPolygon(Canvas &c, const std::vector<Pt> &pts, uint8_t col) {
    size_t n = pts.size();
    if (n < 3) return;
    std::vector<long long> fx(n), fy(n);
    double ylo = pts[0].y, yhi = pts[0].y;
    for (size_t k = 0; k < n; k++) {
        fx[k] = Fix8(pts[k].x);
        fy[k] = Fix8(pts[k].y);
        ylo = std::min(ylo, pts[k].y);
        yhi = std::max(yhi, pts[k].y);
    }
    int j0, j1;
    // Only rows within the vertices' y extent can be crossed.
    RowRange(c, ylo, yhi, j0, j1);
    std::vector<long long> xs;
    for (int j = j0; j <= j1; j++) {
        // Row centres and edges share the same integer arithmetic, so a crossing is compared
        // exactly against pixel centres.
        long long yc = Fix8(CentreY(c, j));
        xs.clear();
        for (size_t k = 0; k < n; k++) {
            size_t m = (k + 1) % n;
            long long ya = fy[k], yb = fy[m], xa = fx[k], xb = fx[m];
            // Horizontal edges add no crossing. The next step orients each edge top to bottom so
            // the interpolation below runs from ya.
            if (ya == yb) continue;
            if (ya > yb) {
                std::swap(ya, yb);
                std::swap(xa, xb);
            }
            // A vertex joining a rising and a falling run is the top of one edge and the bottom of
            // the next, so it counts once. A local minimum counts twice and a maximum not at all,
            // which keeps the crossing count even.
            if (yc < ya || yc >= yb) continue;   // half-open: top included, bottom not
            xs.push_back(xa + (xb - xa) * (yc - ya) / (yb - ya));
        }
        // Sorted crossings pair up into inside spans (even-odd). Each span fills the pixels whose
        // centre x lies in [xs[k], xs[k+1]), testing every column of the row.
        std::sort(xs.begin(), xs.end());
        for (size_t k = 0; k + 1 < xs.size(); k += 2) {
            for (int i = 0; i < c.pic.w; i++) {
                long long xc = Fix8(CentreX(c, i));
                if (xc >= xs[k] && xc < xs[k + 1]) c.pic.at(i, j) = col;
            }
        }
    }
}

// Projects each pixel centre onto the segment, clamps the projection to [0, 1], and tapers the
// radius linearly along it. With ra = 2 and rb = 1, a point projecting halfway needs distance <=
// 1.5. A zero-length segment uses t = 0, giving a circle of radius ra. The loop bounds use the
// larger radius.
void Capsule(Canvas &c, double ax, double ay, double bx, double by, double ra, double rb, uint8_t col) {
    double rmax = std::max(ra, rb);
    int i0, i1, j0, j1;
    ColRange(c, std::min(ax, bx) - rmax, std::max(ax, bx) + rmax, i0, i1);
    RowRange(c, std::min(ay, by) - rmax, std::max(ay, by) + rmax, j0, j1);
    double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
    for (int j = j0; j <= j1; j++) {
        double py = CentreY(c, j);
        for (int i = i0; i <= i1; i++) {
            double px = CentreX(c, i);
            double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0;
            t = t < 0 ? 0 : t > 1 ? 1 : t;
            double qx = px - (ax + t * dx), qy = py - (ay + t * dy);
            double r = ra + (rb - ra) * t;
            if (qx * qx + qy * qy <= r * r) c.pic.at(i, j) = col;
        }
    }
}

// Floors, not truncates: with sx = 2 and ox = 0, x = -0.5 gives v = -0.25 and pixel -1, which
// Picture::set then ignores.
static inline int PixX(const Canvas &c, double x) {
    double v = (x - c.ox) / c.sx;
    int i = int(v);
    if (v < i) i--;
    return i;
}
static inline int PixY(const Canvas &c, double y) {
    double v = y - c.oy;
    int j = int(v);
    if (v < j) j--;
    return j;
}

void Plot(Canvas &c, double x, double y, uint8_t col) { c.pic.set(PixX(c, x), PixY(c, y), col); }

// Both ends snap to pixels first. The error term mixes dx with negative dy, so both steps may fire
// in one pass to move diagonally. Points off the canvas are skipped by set, and the loop stops on
// reaching the end pixel.
void Line(Canvas &c, double x0, double y0, double x1, double y1, uint8_t col) {
    int xa = PixX(c, x0), ya = PixY(c, y0), xb = PixX(c, x1), yb = PixY(c, y1);
    int dx = std::abs(xb - xa), dy = -std::abs(yb - ya);
    int sx = xa < xb ? 1 : -1, sy = ya < yb ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        c.pic.set(xa, ya, col);
        if (xa == xb && ya == yb) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            xa += sx;
        }
        if (e2 <= dx) {
            err += dx;
            ya += sy;
        }
    }
}

int Bayer4(int x, int y) {
    static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // Masking both coordinates with 3 tiles the matrix every four pixels in each direction.
    return m[y & 3][x & 3];
}

void DitherRect(Canvas &c, double x0, double y0, double x1, double y1, uint8_t colA, uint8_t colB, int level) {
    int i0, i1, j0, j1;
    ColRange(c, x0, x1, i0, i1);
    RowRange(c, y0, y1, j0, j1);
    for (int j = j0; j <= j1; j++) {
        double y = CentreY(c, j);
        // Rows whose centre lies outside [y0, y1) are skipped. With level 8, thresholds 0 to 7
        // take colB, so half the pixels do.
        if (y < y0 || y >= y1) continue;
        for (int i = i0; i <= i1; i++) {
            double x = CentreX(c, i);
            if (x >= x0 && x < x1) c.pic.at(i, j) = Bayer4(i, j) < level ? colB : colA;
        }
    }
}

// ---- Passes ------------------------------------------------------------------

void Outline(Picture &p, uint8_t clear, uint8_t outline) {
    // Reads from an unchanged copy, so pixels turned into outline in this pass are never seen as
    // figure by their neighbours.
    Picture src = p;
    for (int y = 0; y < p.h; y++)
        for (int x = 0; x < p.w; x++) {
            if (src.at(x, y) != clear) continue;
            static const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (auto &k : d) {
                int nx = x + k[0], ny = y + k[1];
                if (nx < 0 || ny < 0 || nx >= p.w || ny >= p.h) continue;
                uint8_t v = src.at(nx, ny);
                if (v != clear && v != outline) {
                    p.at(x, y) = outline;
                    break;
                }
            }
        }
}

void OutlineAll(Picture &p, uint8_t clear, uint8_t outline) {
    Picture src = p;
    for (int y = 0; y < p.h; y++)
        for (int x = 0; x < p.w; x++) {
            if (src.at(x, y) != clear) continue;
            // Any non-clear neighbour counts, outline colour included.
            bool edge = (x > 0 && src.at(x - 1, y) != clear) || (x + 1 < p.w && src.at(x + 1, y) != clear) ||
                        (y > 0 && src.at(x, y - 1) != clear) || (y + 1 < p.h && src.at(x, y + 1) != clear);
            if (edge) p.at(x, y) = outline;
        }
}

void RemoveOrphans(Picture &p, uint8_t clear) {
    // Tests against the copy, so removing one pixel does not strand its only neighbour in the same
    // pass; a pair of adjacent pixels both survive.
    Picture src = p;
    for (int y = 0; y < p.h; y++)
        for (int x = 0; x < p.w; x++) {
            if (src.at(x, y) == clear) continue;
            bool alone = true;
            static const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (auto &k : d) {
                int nx = x + k[0], ny = y + k[1];
                if (nx >= 0 && ny >= 0 && nx < p.w && ny < p.h && src.at(nx, ny) != clear) alone = false;
            }
            if (alone) p.at(x, y) = clear;
        }
}

// Swaps only the first half of each row; the middle column of an odd width stays put.
void MirrorX(Picture &p) {
    for (int y = 0; y < p.h; y++)
        for (int x = 0; x < p.w / 2; x++) std::swap(p.at(x, y), p.at(p.w - 1 - x, y));
}

Picture Mirrored(const Picture &p) {
    Picture m = p;
    MirrorX(m);
    return m;
}

// Indices at or past map.size() are left as they are.
void Remap(Picture &p, const std::vector<uint8_t> &map) {
    for (uint8_t &v : p.px)
        if (v < map.size()) v = map[v];
}

// set clips, so src may overhang dst's edges. skip is an int, so -1 matches no byte value.
void BlitAt(Picture &dst, const Picture &src, int x, int y, int skip) {
    for (int j = 0; j < src.h; j++)
        for (int i = 0; i < src.w; i++) {
            uint8_t v = src.at(i, j);
            if (skip >= 0 && v == skip) continue;
            dst.set(x + i, y + j, v);
        }
}

// Cells run row-major: with a sheet 128 wide and cellW 32 there are 4 columns, and cell 5 lands at
// (32, cellH).
void BlitCell(Picture &sheet, const Picture &src, int cell, int cellW, int cellH) {
    int cols = sheet.w / cellW;
    BlitAt(sheet, src, (cell % cols) * cellW, (cell / cols) * cellH);
}

// ---- Samplings -----------------------------------------------------------------

Picture SampleCpc(const Picture &logical, int phase) {
    // An odd width drops the last logical column. With phase 1, CPC pixel 3 takes logical column
    // 7.
    Picture out(logical.w / 2, logical.h, logical.palette, 0);
    for (int y = 0; y < out.h; y++)
        for (int x = 0; x < out.w; x++) out.at(x, y) = logical.at(2 * x + phase, y);
    return out;
}

Picture ZxLevels(const Picture &drawing, const std::vector<uint8_t> &levelOf) {
    // Palette order matches the ZxLevel values: magenta, ink grey, bright white, black. Indices
    // that levelOf does not cover become clear.
    Picture out(drawing.w, drawing.h, {kMagenta, {205, 205, 205}, {255, 255, 255}, {0, 0, 0}}, 0);
    for (size_t i = 0; i < drawing.px.size(); i++) {
        uint8_t v = drawing.px[i];
        out.px[i] = v < levelOf.size() ? levelOf[v] : 0;
    }
    return out;
}

const PictureRow &RowOf(const std::string &path) {
    const PictureRow *s = FindPictureRow(path);
    if (!s) {
        std::fprintf(stderr, "assetgen: %s is not in the picture table\n", path.c_str());
        // The generator stops with exit status 2.
        std::exit(2);
    }
    return *s;
}

Picture ZxSheetInks(const PictureRow &sheetRow, const std::vector<Picture> &levelMaps, const std::vector<int> &inks,
                    bool transparent) {
    std::vector<Rgb> pal;
    if (transparent) pal.push_back(kMagenta);
    pal.push_back({0, 0, 0});
    // base is 2 with magenta, 1 without. With magenta and inks blue and white, the palette is
    // magenta, black, blue 205, blue 255, white 205, white 255, and a bright pixel of set 1 takes
    // base + 2 + 1 = 5.
    int base = int(pal.size());
    for (int ink : inks) {
        pal.push_back(ZxColour(ink, false));
        pal.push_back(ZxColour(ink, true));
    }
    // Colours may repeat (two sets of one ink); keep the indices, the palette
    // allows duplicates but stays within 16 entries.
    Picture sheet(sheetRow.w, sheetRow.h, pal, 0);
    uint8_t black = transparent ? 1 : 0;
    // Stops at whichever runs out first: the table's sets or the given inks, and frames per set or
    // level maps.
    for (int s = 0; s < sheetRow.sets && s < int(inks.size()); s++)
        for (int f = 0; f < sheetRow.framesPerSet && f < int(levelMaps.size()); f++) {
            const Picture &m = levelMaps[f];
            // The cell is prefilled with the clear colour, and the copy clips to the smaller of
            // cell and map.
            Picture cell(sheetRow.cellW, sheetRow.cellH, pal, transparent ? 0 : black);
            for (int y = 0; y < cell.h && y < m.h; y++)
                for (int x = 0; x < cell.w && x < m.w; x++) {
                    uint8_t l = m.at(x, y);
                    // Any level other than clear, dark or bright, including values above 3, takes
                    // the normal ink.
                    uint8_t v = l == ZxClear  ? (transparent ? 0 : black)
                                : l == ZxDark ? black
                                              : uint8_t(base + 2 * s + (l == ZxBright ? 1 : 0));
                    cell.at(x, y) = v;
                }
            // Set s fills cells s*framesPerSet onward, so sets follow one another in frame order.
            BlitCell(sheet, cell, s * sheetRow.framesPerSet + f, sheetRow.cellW, sheetRow.cellH);
        }
    return sheet;
}

Picture ZxSheet(const PictureRow &sheetRow, const std::vector<Picture> &levelMaps, bool transparent) {
    std::vector<int> inks;
    // Unknown names, "-" among them, become white, and missing entries are padded with white up to
    // the sheet's set count.
    for (const std::string &n : sheetRow.inks) inks.push_back(ZxInkFromName(n) < 0 ? ZxWhite : ZxInkFromName(n));
    while (int(inks.size()) < sheetRow.sets) inks.push_back(ZxWhite);
    return ZxSheetInks(sheetRow, levelMaps, inks, transparent);
}

Picture AssembleSheet(const PictureRow &sheetRow, const std::vector<Picture> &frames, const std::vector<Rgb> &pal) {
    Picture sheet(sheetRow.w, sheetRow.h, pal, 0);
    // Frames past the table's frame count are dropped.
    for (size_t f = 0; f < frames.size() && int(f) < sheetRow.frames; f++)
        BlitCell(sheet, frames[f], int(f), sheetRow.cellW, sheetRow.cellH);
    return sheet;
}
