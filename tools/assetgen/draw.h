// The drawing library of the content generator: palettes of both looks, an
// indexed canvas with filled shapes in logical pixels, the passes that run on
// a finished grid (outline, mirror, blit) and the samplings into the two looks.
//
// Logical pixels are the square pixels of the 256 x 160 play screen (one row
// per world unit, two columns per world unit). A CPC picture has one pixel per
// two logical columns, a ZX picture one per logical pixel.
//
// Determinism: nothing here calls libm. Geometry uses double with + - * / only
// (and the integer trig table below), so output is the same on every machine.
#pragma once

#include "assetgen.h"

#include <cstdint>
#include <string>
#include <vector>

// ---- Palettes --------------------------------------------------------------

// The 27 CPC colours, channels 0, 128 or 255; index 9*r + 3*g + b with each
// level 0, 1 or 2 (so kCpc27[0] is black, kCpc27[26] white).
extern const Rgb kCpc27[27];
inline Rgb Cpc(int r, int g, int b) { return kCpc27[9 * r + 3 * g + b]; }

// ZX inks in the machine's order. Normal intensity is 205, bright 255, on black.
enum ZxInk { ZxBlack, ZxBlue, ZxRed, ZxMagenta, ZxGreen, ZxCyan, ZxYellow, ZxWhite };
Rgb ZxColour(int ink, bool bright);
// "blue", "white", ... as the picture table names them; -1 when unknown.
int ZxInkFromName(const std::string &name);

// Index of colour c in pal, appended when missing (caller keeps it <= 16).
int PaletteIndex(std::vector<Rgb> &pal, Rgb c);

// ---- Integer trigonometry ----------------------------------------------------

// sin and cos of an angle in turns (1.0 = full circle), from a 4096-step table
// built without libm, linearly interpolated. Exact to about 1e-6.
double SinTurn(double turns);
double CosTurn(double turns);

// ---- Canvas ------------------------------------------------------------------

// A picture drawn in logical coordinates. Pixel (i, j) of pic covers logical
// x from ox + i*sx to ox + (i+1)*sx and y from oy + j to oy + j + 1; a shape
// sets a pixel when the pixel's centre lies inside it. sx = 2 samples the
// model for the CPC look (one pixel per two logical columns), sx = 1 for the
// ZX look or a plain logical drawing. (ox, oy) shifts the model, which is how
// a ZX cell lies over its CPC cell at the renderer's offset.
struct Canvas {
    Picture pic;
    int sx = 1;
    double ox = 0, oy = 0;
};
Canvas MakeCanvas(int w, int h, int sx, double ox, double oy, const std::vector<Rgb> &pal, uint8_t fill = 0);

struct Pt {
    double x, y;
};

// Filled shapes, logical coordinates, colour index col.
void FillRect(Canvas &c, double x0, double y0, double x1, double y1, uint8_t col);   // [x0,x1) x [y0,y1)
void FillEllipse(Canvas &c, double cx, double cy, double rx, double ry, uint8_t col);
void FillCircle(Canvas &c, double cx, double cy, double r, uint8_t col);
// Scanline fill in 24.8 fixed point, even-odd rule, any vertex order.
void FillPolygon(Canvas &c, const std::vector<Pt> &pts, uint8_t col);
// A segment with a radius (a limb); the radius may taper from ra at a to rb at b.
void Capsule(Canvas &c, double ax, double ay, double bx, double by, double ra, double rb, uint8_t col);
inline void Capsule(Canvas &c, double ax, double ay, double bx, double by, double r, uint8_t col) {
    Capsule(c, ax, ay, bx, by, r, r, col);
}
// Bresenham line between the pixels holding the two logical points.
void Line(Canvas &c, double x0, double y0, double x1, double y1, uint8_t col);
void Plot(Canvas &c, double x, double y, uint8_t col);
// 4x4 Bayer dither over a rectangle: colB where the threshold is below level
// (0 = all colA, 16 = all colB). The pattern is fixed to pixel coordinates.
void DitherRect(Canvas &c, double x0, double y0, double x1, double y1, uint8_t colA, uint8_t colB, int level);
int Bayer4(int x, int y);   // 0..15

// Recolour pixels of colour from inside a shape already drawn: paints col over
// every pixel of colour `only` whose centre lies in the ellipse (shading).
void ShadeEllipse(Canvas &c, double cx, double cy, double rx, double ry, uint8_t only, uint8_t col);

// ---- Passes on a finished grid (target pixels) ---------------------------------

// Every pixel of colour `clear` that is 4-adjacent to a pixel of another colour
// (other than `outline` itself) becomes `outline`. One pass, not cascading.
void Outline(Picture &p, uint8_t clear, uint8_t outline);
// The same, but pixels of colour `outline` count as figure too (a figure's
// own black details get outlined like the rest).
void OutlineAll(Picture &p, uint8_t clear, uint8_t outline);
// Removes isolated pixels (no 4-neighbour of any non-clear colour).
void RemoveOrphans(Picture &p, uint8_t clear);
void MirrorX(Picture &p);   // in place, left <-> right
Picture Mirrored(const Picture &p);
// Replaces every index v with map[v] (the palette is left alone).
void Remap(Picture &p, const std::vector<uint8_t> &map);
// Copies src into dst with its top-left at (x, y); pixels of colour `skip` are
// not copied (-1 copies all). Palettes must agree; only indices are copied.
void BlitAt(Picture &dst, const Picture &src, int x, int y, int skip = -1);
// Copies src into frame `cell` of a strip (cells row by row from the top left).
void BlitCell(Picture &sheet, const Picture &src, int cell, int cellW, int cellH);

// ---- Samplings into the two looks ------------------------------------------------

// A logical drawing (sx 1) sampled for the CPC look: CPC pixel i takes logical
// column 2i + phase (phase 0 or 1). Same height, half width, same palette.
Picture SampleCpc(const Picture &logical, int phase = 1);

// ZX level maps: every pixel is 0 transparent (magenta), 1 ink, 2 bright ink,
// or 3 black (opaque). levelOf maps a drawing's colour indices to levels.
enum ZxLevel : uint8_t { ZxClear = 0, ZxInkLevel = 1, ZxBright = 2, ZxDark = 3 };
Picture ZxLevels(const Picture &drawing, const std::vector<uint8_t> &levelOf);

// Assembles a ZX sheet from the level maps of one frame set (framesPerSet maps
// of the sheetRow's cell size, frame order): writes the set once per ink of the
// sheetRow, set after set. Palette: 0 magenta, 1 black, then normal and bright of
// each ink in set order. If transparent is false, level 0 is drawn black and
// magenta is left out of the palette.
Picture ZxSheet(const PictureRow &sheetRow, const std::vector<Picture> &levelMaps, bool transparent = true);
// The same with an ink given per set (for sheets whose inks the table names
// as mixtures); inks.size() must equal sheetRow.sets.
Picture ZxSheetInks(const PictureRow &sheetRow, const std::vector<Picture> &levelMaps, const std::vector<int> &inks,
                    bool transparent = true);

// Assembles a one-set sheet from frames of the sheetRow's cell size (frame order),
// with the given palette; cells no frame fills stay index 0 (make it magenta).
Picture AssembleSheet(const PictureRow &sheetRow, const std::vector<Picture> &frames, const std::vector<Rgb> &pal);

// The sheetRow of a path; aborts the generator with a message when it is missing.
const PictureRow &RowOf(const std::string &path);
