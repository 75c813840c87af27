// Scenery painting: level backdrops, foregrounds, skylines, the door and the
// lift. Every scenery picture is one painter run twice, once on a CPC canvas
// (one pixel per world unit) and once on a ZX canvas (one pixel per logical
// pixel, twice as wide); the ZX run is then turned into ink on black by a
// tone per colour and an edge pass, so both looks come from one drawing.
//
// Painters work in world units across (x) and picture rows down (y): a level
// picture's row is the world y minus 16, its column the world x.
#pragma once

#include "draw.h"

#include <string>
#include <vector>

// How a colour of a scenery palette shows in the ZX look.
enum ZxTone : uint8_t {
    TClear,    // transparent
    TBlack,    // opaque black
    TDots,     // an ink dot in eight
    TSparse,   // an ink dot in four
    THalf,     // ink checker
    TLines,    // ink on even rows
    TInk,      // solid ink
    TBright,   // solid bright ink
    TGlow,     // checker of ink and bright
};

struct Paint {
    Canvas c;
    bool zx = false;   // painting the ZX drawing (no two-colour dithers: tones do that)
};

// World-unit shapes (x in world units, y in rows).
void Box(Paint &p, double x0, double y0, double x1, double y1, uint8_t col);
void Dither(Paint &p, double x0, double y0, double x1, double y1, uint8_t a, uint8_t b, int level);
void Oval(Paint &p, double cx, double cy, double rx, double ry, uint8_t col);
void Poly(Paint &p, std::vector<Pt> pts, uint8_t col);   // points in world units
void Seg(Paint &p, double x0, double y0, double x1, double y1, double r, uint8_t col);
void Dot(Paint &p, double x, double y, uint8_t col);
// Micro-font text (3 x 5 cells, a column of space between): each glyph pixel
// is `unit` world units wide and `unit` rows high. Returns the width drawn.
double MicroText(Paint &p, double x, double y, const char *text, uint8_t col, double unit = 1);
double MicroTextWidth(const char *text, double unit = 1);

typedef void (*Painter)(Paint &p);

// Paints a CPC picture and its ZX twin (sets in the table's ink order) and emits
// both. tones holds one ZX tone per palette index; edges adds ink outlines on
// the ZX drawing where colours meet; zxShift moves the ZX drawing's origin
// (logical pixels) where the renderer draws the ZX picture further left.
void EmitScenery(const std::string &cpcPath, const std::string &zxPath, const std::vector<Rgb> &pal,
                 const std::vector<ZxTone> &tones, Painter paint, bool edges = true, double zxShift = 0);

// Skyline cover: which columns of a backdrop a skyline can show through at
// some scroll (over its rows [rowTop, rowTop+rows)). A skyline at screen x = scrollX/2 + offset, rows
// [rowTop, rowTop+rows) of the backdrop, the horizontal scroll running 0 down
// to -maxScroll, the view 128 wide.
struct SkyCover {
    int offset, width, rowTop, rows, maxScroll;
};
bool SkylineCanShow(const SkyCover &s, int x);

// The shared city palette (levels 1 and 2 and their skylines).
enum CityColour : uint8_t {
    kClear,
    kBlack,
    kNavy,
    kBlue,
    kMauve,
    kPurple,
    kGrey,
    kWhite,
    kYellow,
    kPaleYellow,
    kOrange,
    kRed,
    kMaroon,
    kSkyBlue,
    kCyan,
    kTeal,
};
const std::vector<Rgb> &CityPalette();
const std::vector<ZxTone> &CityTones();

void PaintCityLevels();     // levels 1 and 2
void PaintCitySkylines();   // skyline slots 11 to 13
void PaintFactory();        // level 3 backdrop, foreground and skyline
void PaintLobby();          // level 4 backdrop, foreground and skyline
void PaintTower();          // level 5 backdrop and foreground
void PaintJunkyard();       // level 6 backdrop, foreground and skyline
void PaintFurniture();      // the door and the lift
