// Shared parts of the sprite modules: materials, the pen that draws a model in
// logical pixels, and the renderer that samples one model into both looks.
//
// A sprite model is drawn in logical pixels with the CPC cell's top-left as
// its origin, facing left. The renderer samples it at CPC resolution (two
// logical columns per pixel) and at ZX resolution (shifted by the renderer's
// ZX offset of the sheet), mirrors it for the facing-right frames, runs the
// outline pass on each grid and maps materials to each look's colours.
#pragma once

#include "draw.h"

// Materials: the colour indices of a model. Each sheet maps them to CPC
// colours (kCpc27 values) and to ZX levels.
enum Material : uint8_t {
    M_CLEAR = 0,
    M_OUT,    // outline and black detail
    M_DARK,   // shade of the main colour
    M_MAIN,
    M_LIGHT,
    M_ACCD,   // accent, dark
    M_ACC,    // accent (visor, headband, jacket trim)
    M_ACCL,
    M_SKIN,
    M_METALD,   // guns, machinery
    M_METAL,
    M_GLOW,   // lamps, muzzle glow
    M_WHITE,
    M_FIRER,
    M_FIREO,
    M_FIREY,
    M_COUNT
};

// CPC colour per material, written as levels 0..2 per channel (r, g, b);
// {-1,..} marks a material the sheet does not use.
struct Look {
    int cpc[M_COUNT][3];
    uint8_t zx[M_COUNT];   // ZxLevel per material, or 4: shade (checker of ink and black)
};

// ---- The pen: where the model is drawn ----------------------------------------
// Drawing helpers add (penX, penY) to every point, so a model can be placed
// anywhere in a cell. penCanvas is the canvas being drawn.
extern thread_local Canvas *penCanvas;
extern thread_local double penX, penY;
// penFlip mirrors the model's x about penFlipW (before penX is added).
extern thread_local bool penFlip;
extern thread_local double penFlipW;
extern thread_local bool penZX;   // sampling for the ZX look (finer, other walk timings)

void PCap(double ax, double ay, double bx, double by, double ra, double rb, uint8_t col);
inline void PCap(double ax, double ay, double bx, double by, double r, uint8_t col) { PCap(ax, ay, bx, by, r, r, col); }
void PEll(double cx, double cy, double rx, double ry, uint8_t col);
void PRect(double x0, double y0, double x1, double y1, uint8_t col);
void PPoly(std::vector<Pt> pts, uint8_t col);
void PLine(double x0, double y0, double x1, double y1, uint8_t col);
void PDot(double x, double y, uint8_t col);
void PShade(double cx, double cy, double rx, double ry, uint8_t only, uint8_t col);
// Recolours the drawn (non-clear) pixels inside a rectangle; the mask stays.
void PPaint(double x0, double y0, double x1, double y1, uint8_t col);
// A limb with a black contour around it (separates it from what lies behind).
void PLimb(double ax, double ay, double bx, double by, double ra, double rb, uint8_t col);

// Knee (or elbow) of a two-bone limb from a to the end point e, bending
// towards the side the vector (px, py) points to.
Pt Bend(Pt a, Pt e, double l1, double l2, double px, double py);
double Sqrt(double v);

// ---- Rendering --------------------------------------------------------------------

// Draws frame `frame` of a model facing left (right false), or facing right
// when the model handles facing itself.
typedef void (*ModelFn)(int frame, bool right);

struct SheetShape {
    int cellW, cellH;     // CPC cell
    int zxW, zxH;         // ZX cell
    int zxOffX, zxOffY;   // where logical (0,0) lies in the ZX cell
    int groundRow = 0;    // if above 0: rows from this logical row down stay clear
                          // (no outline under the soles)
};

// One frame on one grid, as material indices with the outline pass done.
// mirror: sample the model mirrored about the CPC cell's centre line.
Picture RenderFrame(ModelFn fn, int frame, bool right, bool mirror, const SheetShape &s, bool zx);

// Frame lists: each entry says which model frame to draw and how.
struct FrameJob {
    int frame;
    bool right;    // passed to the model
    bool mirror;   // sample mirrored
};

// Renders and emits a CPC sheet (one set) and its ZX sheet (sets in the
// table's inks) from the same model and job list.
void EmitCpcSheet(const std::string &path, const std::vector<Picture> &frames, const Look &look);
void EmitZxSheet(const std::string &path, const std::vector<Picture> &frames, const Look &look);
std::vector<Picture> RenderJobs(ModelFn fn, const std::vector<FrameJob> &jobs, const SheetShape &s, bool zx);

// Walker-family job list: frames 0-15 facing left, 16-31 the mirror.
std::vector<FrameJob> FacingJobs(int perFacing);

// The sprite modules.
void GenerateHeroes();
void GenerateWalkers();
void GenerateMachines();
void GenerateEffects();
