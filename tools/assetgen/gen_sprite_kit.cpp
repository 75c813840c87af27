// The sprite renderer: one model sampled into both looks (see sprite_kit.h).
#include "sprite_kit.h"

#include <cstdio>
#include <cstdlib>

// Pen state for the P* helpers below, one set per thread; RenderFrame sets it before calling a
// model and clears the canvas pointer afterwards, so the helpers are only valid inside a model
// call.
thread_local Canvas *penCanvas = nullptr;
thread_local double penX = 0, penY = 0;
thread_local bool penZX = false;
thread_local bool penFlip = false;
thread_local double penFlipW = 0;

// Only x is flipped: with penFlip set, x is mirrored about penFlipW before penX is added; y only
// gets penY.
static inline double FX(double x) { return (penFlip ? penFlipW - x : x) + penX; }

// Returns 0 for zero or negative input; starting from max(v, 1) and stopping once a step leaves x
// unchanged, or after 60 steps.
double Sqrt(double v) {
    if (v <= 0) return 0;
    // Newton's method: only + - * /, so the result is the same everywhere.
    double x = v > 1 ? v : 1;
    for (int i = 0; i < 60; i++) {
        double n = 0.5 * (x + v / x);
        if (n == x) break;
        x = n;
    }
    return x;
}

void PCap(double ax, double ay, double bx, double by, double ra, double rb, uint8_t col) {
    Capsule(*penCanvas, FX(ax), ay + penY, FX(bx), by + penY, ra, rb, col);
}
void PEll(double cx, double cy, double rx, double ry, uint8_t col) {
    FillEllipse(*penCanvas, FX(cx), cy + penY, rx, ry, col);
}
// Flipping reverses the x order of the corners, so they are swapped back before filling.
void PRect(double x0, double y0, double x1, double y1, uint8_t col) {
    double a = FX(x0), b = FX(x1);
    if (a > b) {
        double t = a;
        a = b;
        b = t;
    }
    FillRect(*penCanvas, a, y0 + penY, b, y1 + penY, col);
}
void PPoly(std::vector<Pt> pts, uint8_t col) {
    for (Pt &p : pts) {
        p.x = FX(p.x);
        p.y += penY;
    }
    FillPolygon(*penCanvas, pts, col);
}
void PLine(double x0, double y0, double x1, double y1, uint8_t col) {
    Line(*penCanvas, FX(x0), y0 + penY, FX(x1), y1 + penY, col);
}
void PDot(double x, double y, uint8_t col) { Plot(*penCanvas, FX(x), y + penY, col); }
void PShade(double cx, double cy, double rx, double ry, uint8_t only, uint8_t col) {
    ShadeEllipse(*penCanvas, FX(cx), cy + penY, rx, ry, only, col);
}
// Recolours only pixels already drawn (not M_CLEAR) whose centres fall in the half-open box, so
// paint never grows the outline. Pixel centres are compared with the box in model y (penY removed)
// and in flipped canvas x.
void PPaint(double x0, double y0, double x1, double y1, uint8_t col) {
    Canvas &c = *penCanvas;
    double a = FX(x0), b = FX(x1);
    if (a > b) {
        double t = a;
        a = b;
        b = t;
    }
    for (int j = 0; j < c.pic.h; j++) {
        double y = c.oy + j + 0.5 - penY;
        if (y < y0 || y >= y1) continue;
        for (int i = 0; i < c.pic.w; i++) {
            double x = c.ox + (i + 0.5) * c.sx;
            if (x >= a && x < b && c.pic.at(i, j) != M_CLEAR) c.pic.at(i, j) = col;
        }
    }
}

// Outline first, wider by 1.3 on the CPC's double-width pixels or 0.9 otherwise, then the fill
// over it, leaving an M_OUT rim; reversing the order would hide the fill.
void PLimb(double ax, double ay, double bx, double by, double ra, double rb, uint8_t col) {
    double e = penCanvas->sx == 2 ? 1.3 : 0.9;
    PCap(ax, ay, bx, by, ra + e, rb + e, M_OUT);
    PCap(ax, ay, bx, by, ra, rb, col);
}

// Two-bone solve: returns the knee or elbow between a and e. Example with l1 = l2 = 6.8 and d =
// 10: t = (46.24 - 46.24 + 100) / 20 = 5, h = sqrt(46.24 - 25) ≈ 4.61. A target out of reach is
// pulled in to l1 + l2 - 0.01 so h stays real; (px, py) picks the side the joint bends toward.
Pt Bend(Pt a, Pt e, double l1, double l2, double px, double py) {
    double dx = e.x - a.x, dy = e.y - a.y;
    double d = Sqrt(dx * dx + dy * dy);
    if (d < 1e-6) return {a.x, a.y + l1};
    double reach = l1 + l2 - 0.01;
    if (d > reach) {
        double k = reach / d;
        dx *= k;
        dy *= k;
        d = reach;
    }
    // Distance along a->e to the foot of the knee, and the knee's offset.
    double t = (l1 * l1 - l2 * l2 + d * d) / (2 * d);
    double h2 = l1 * l1 - t * t;
    double h = Sqrt(h2 > 0 ? h2 : 0);
    double ux = dx / d, uy = dy / d;
    double nx = -uy, ny = ux;   // perpendicular
    if (nx * px + ny * py < 0) {
        nx = -nx;
        ny = -ny;
    }
    return {a.x + ux * t + nx * h, a.y + uy * t + ny * h};
}

// The CPC canvas has half as many pixels as logical units (sx 2); when mirroring, the origin is
// moved so the window lands on the same cells after MirrorX. The palette is all black because only
// material indices are kept. Order: draw, mirror, outline, then clear every row at or below
// groundRow.
Picture RenderFrame(ModelFn fn, int frame, bool right, bool mirror, const SheetShape &s, bool zx) {
    int w = zx ? s.zxW : s.cellW, h = zx ? s.zxH : s.cellH, sx = zx ? 1 : 2;
    double offX = zx ? s.zxOffX : 0, offY = zx ? s.zxOffY : 0;
    double logicalW = 2.0 * s.cellW;
    double ox = mirror ? logicalW + offX - w * sx : -offX;
    std::vector<Rgb> pal(M_COUNT, Rgb{0, 0, 0});
    Canvas c = MakeCanvas(w, h, sx, ox, -offY, pal, M_CLEAR);
    penCanvas = &c;
    penX = penY = 0;
    penZX = zx;
    penFlip = false;
    fn(frame, right);
    penCanvas = nullptr;
    if (mirror) MirrorX(c.pic);
    OutlineAll(c.pic, M_CLEAR, M_OUT);
    if (s.groundRow > 0)
        for (int j = 0; j < h; j++)
            if (j - offY >= s.groundRow)
                for (int i = 0; i < w; i++) c.pic.at(i, j) = M_CLEAR;
    return c.pic;
}

std::vector<Picture> RenderJobs(ModelFn fn, const std::vector<FrameJob> &jobs, const SheetShape &s, bool zx) {
    std::vector<Picture> out;
    for (const FrameJob &j : jobs) out.push_back(RenderFrame(fn, j.frame, j.right, j.mirror, s, zx));
    return out;
}

// Gives 2 * perFacing jobs: the frames facing left, then the same frames drawn for the right and
// mirrored.
std::vector<FrameJob> FacingJobs(int perFacing) {
    std::vector<FrameJob> jobs;
    for (int f = 0; f < perFacing; f++) jobs.push_back({f, false, false});
    for (int f = 0; f < perFacing; f++) jobs.push_back({f, true, true});
    return jobs;
}

// Index 0 is magenta, where M_CLEAR stays through the zero map. Any used material without a CPC
// colour, or whose colour is magenta itself, stops the build with exit code 2.
void EmitCpcSheet(const std::string &path, const std::vector<Picture> &frames, const Look &look) {
    const PictureRow &sheetRow = RowOf(path);
    std::vector<Rgb> pal = {kMagenta};
    std::vector<uint8_t> map(M_COUNT, 0);
    bool used[M_COUNT] = {};
    for (const Picture &f : frames)
        for (uint8_t v : f.px) used[v] = true;
    for (int m = 1; m < M_COUNT; m++) {
        if (!used[m]) continue;
        const int *l = look.cpc[m];
        if (l[0] < 0) {
            std::fprintf(stderr, "assetgen: %s uses material %d without a colour\n", path.c_str(), m);
            std::exit(2);
        }
        Rgb c = Cpc(l[0], l[1], l[2]);
        if (c == kMagenta) {
            std::fprintf(stderr, "assetgen: %s would show magenta\n", path.c_str());
            std::exit(2);
        }
        map[m] = uint8_t(PaletteIndex(pal, c));
    }
    std::vector<Picture> mapped = frames;
    for (Picture &f : mapped) Remap(f, map);
    EmitPicture(path, AssembleSheet(sheetRow, mapped, pal));
}

void EmitZxSheet(const std::string &path, const std::vector<Picture> &frames, const Look &look) {
    const PictureRow &sheetRow = RowOf(path);
    // Materials map to ZX levels through the look, with the clear material forced to ZxClear.
    std::vector<uint8_t> levels(look.zx, look.zx + M_COUNT);
    levels[M_CLEAR] = ZxClear;
    std::vector<Picture> maps;
    for (const Picture &f : frames) {
        Picture m = ZxLevels(f, levels);
        // Level 4: shade, a checker of ink and black.
        for (int y = 0; y < m.h; y++)
            for (int x = 0; x < m.w; x++)
                if (m.at(x, y) == 4) m.at(x, y) = ((x + y) & 1) ? ZxInkLevel : ZxDark;
        maps.push_back(m);
    }
    EmitPicture(path, ZxSheet(sheetRow, maps));
}
