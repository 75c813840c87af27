// Level 3: the drug factory. Five floors joined by six staircases, three
// partition walls, four doorways (the doors stand in them until the level's
// sections open them), vats and pipes, and the roof under the night sky.
#include "scenery_paint.h"

enum FactoryColour : uint8_t {
    fClear,
    fBlack,
    fDarkGreen,
    fGreen,
    fTeal,
    fCyan,
    fGrey,
    fWhite,
    fLime,
    fPaleGreen,
    fYellow,
    fOrange,
    fRed,
    fNavy,
    fSeaGreen,
    fOlive,
};

static const std::vector<Rgb> &FactoryPalette() {
    static const std::vector<Rgb> pal = {
        kMagenta,     Cpc(0, 0, 0), Cpc(0, 1, 0), Cpc(0, 2, 0), Cpc(0, 1, 1), Cpc(0, 2, 2), Cpc(1, 1, 1), Cpc(2, 2, 2),
        Cpc(1, 2, 0), Cpc(1, 2, 1), Cpc(2, 2, 0), Cpc(2, 1, 0), Cpc(2, 0, 0), Cpc(0, 0, 1), Cpc(0, 2, 1), Cpc(1, 1, 0),
    };
    return pal;
}

static const std::vector<ZxTone> &FactoryTones() {
    static const std::vector<ZxTone> tones = {
        TClear,  TBlack, TBlack,  TInk, TDots, TBright, TInk, TBright,
        TBright, TGlow,  TBright, TInk, TInk,  TBlack,  TInk, TSparse,
    };
    return tones;
}

// Floor surfaces (picture rows) of the five floors, top to bottom.
static const int kFloors[5] = {47, 127, 207, 287, 367};
const int kSlab = 8;   // a slab's rows below its surface

struct Stair {
    int footX, footRow, topX, topRow;   // centres of the foot and the top
};
// clang-format off
static const Stair kStairs[6] = {
    {120, 367, 160, 287}, {288, 367, 328, 287}, {288, 127, 328, 47},
    {238, 367, 198, 287}, {270, 287, 230, 207}, {110, 207, 70, 127},
};
// clang-format on
struct Doorway {
    int x, y;
};
static const Doorway kDoorways[4] = {{188, 318}, {220, 238}, {163, 78}, {363, 78}};
struct Partition {
    int x0, x1, floor;   // floor surface row
};
static const Partition kWalls[3] = {{178, 188, 367}, {338, 348, 367}, {210, 220, 287}};

static void Slab(Paint &p, int x0, int x1, int surface) {
    Box(p, x0, surface, x1, surface + kSlab, fGrey);
    Box(p, x0, surface, x1, surface + 1, fWhite);
    Box(p, x0, surface + 1, x1, surface + 2, fPaleGreen);
    Dither(p, x0, surface + 4, x1, surface + kSlab, fGrey, fBlack, 6);
    for (int x = x0 - x0 % 20; x < x1; x += 20)
        if (x >= x0) Box(p, x, surface + 2, x + 1, surface + kSlab, fBlack);
    Box(p, x0, surface + kSlab - 1, x1, surface + kSlab, fBlack);
}

// The back wall of one storey, rows [top, bottom): panels between girders,
// a pipe run under the ceiling and a row of dim windows.
static void Storey(Paint &p, int top, int bottom, Rng &rng) {
    Box(p, 0, top, 400, bottom, fDarkGreen);
    if (!p.zx)
        for (int y = top + 4; y < bottom; y += 6) Dither(p, 0, y, 400, y + 1, fDarkGreen, fBlack, 8);
    for (int x = 10; x < 400; x += 40) {   // girders
        Box(p, x, top, x + 4, bottom, fTeal);
        Box(p, x + 1, top, x + 3, bottom, fSeaGreen);
        for (int y = top + 6; y < bottom - 2; y += 12) Box(p, x + 1.5, y, x + 2.5, y + 1, fBlack);
    }
    // high windows between the girders
    for (int x = 18; x + 24 < 400; x += 40) {
        if (rng.chance(25)) continue;
        Box(p, x, top + 10, x + 24, top + 24, fTeal);
        Box(p, x + 1, top + 11, x + 23, top + 23, fNavy);
        for (int k = x + 1; k < x + 23; k += 6) Box(p, k + 5, top + 11, k + 6, top + 23, fTeal);
        Box(p, x + 1, top + 17, x + 23, top + 18, fTeal);
        Seg(p, x + 3, top + 21, x + 7, top + 12, 0.5, fCyan);
    }
    // pipes under the ceiling
    Box(p, 0, top + 2, 400, top + 5, fOlive);
    Box(p, 0, top + 2, 400, top + 3, fYellow);
    for (int x = 6; x < 400; x += 32) Box(p, x, top + 1, x + 2, top + 6, fGrey);
    Box(p, 0, top + 6, 400, top + 8, fTeal);
    Box(p, 0, top + 6, 400, top + 7, fCyan);
}

static void Vat(Paint &p, int cx, int floor, int h) {
    int top = floor - h;
    Box(p, cx - 14, top + 6, cx + 14, floor, fTeal);
    Oval(p, cx, top + 6, 14, 5, fSeaGreen);
    Box(p, cx - 12, top + 6, cx - 9, floor, fCyan);   // shine
    Box(p, cx + 9, top + 6, cx + 14, floor, fNavy);   // shade
    // a gauge window with the bubbling brew
    Box(p, cx - 5, top + 12, cx + 5, floor - 8, fBlack);
    Box(p, cx - 4, top + 20, cx + 4, floor - 9, fLime);
    Dither(p, cx - 4, top + 20, cx + 4, top + 24, fLime, fPaleGreen, 8);
    for (int y = top + 9; y < floor; y += 8) Box(p, cx - 14, y, cx + 14, y + 1, fBlack);
    Box(p, cx - 16, floor - 3, cx + 16, floor, fGrey);
    // the feed pipe to the ceiling
    Box(p, cx - 1, top - 30, cx + 1, top + 2, fOlive);
    Box(p, cx - 1, top - 30, cx - 0.5, top + 2, fYellow);
}

static void Crates(Paint &p, int x, int floor, int n) {
    for (int i = 0; i < n; i++) {
        int cx = x + (i % 3) * 12 + (i >= 3 ? 6 : 0), cy = floor - 12 - (i >= 3 ? 12 : 0);
        Box(p, cx, cy, cx + 12, cy + 12, fOlive);
        Box(p, cx, cy, cx + 12, cy + 1, fOrange);
        Box(p, cx, cy, cx + 0.5, cy + 12, fBlack);
        Seg(p, cx + 1, cy + 1, cx + 11, cy + 11, 0.5, fBlack);
        Seg(p, cx + 11, cy + 1, cx + 1, cy + 11, 0.5, fBlack);
    }
}

static void Barrels(Paint &p, int x, int floor, int n) {
    for (int i = 0; i < n; i++) {
        int bx = x + i * 9;
        Box(p, bx, floor - 14, bx + 8, floor, fRed);
        Box(p, bx + 1, floor - 14, bx + 2, floor, fOrange);
        Box(p, bx, floor - 10, bx + 8, floor - 9, fBlack);
        Box(p, bx, floor - 5, bx + 8, floor - 4, fBlack);
        Box(p, bx + 3, floor - 8, bx + 5, floor - 6, fYellow);   // hazard mark
    }
}

static void Console(Paint &p, int x, int floor, Rng &rng) {
    Box(p, x, floor - 26, x + 24, floor, fGrey);
    Box(p, x + 2, floor - 24, x + 22, floor - 14, fBlack);
    for (int k = 0; k < 6; k++)
        Box(p, x + 3 + k * 3, floor - 22 + (k % 2) * 3, x + 5 + k * 3, floor - 21 + (k % 2) * 3, fLime);
    for (int k = 0; k < 5; k++)
        Box(p, x + 3 + k * 4, floor - 10, x + 5 + k * 4, floor - 8, rng.chance(50) ? fRed : fYellow);
    Box(p, x, floor - 26, x + 24, floor - 25, fWhite);
}

static void StairCase(Paint &p, const Stair &s) {
    int dir = s.topX > s.footX ? 1 : -1;
    // the stairwell cut into the slab above
    int cx0 = s.topX - dir * 24, cx1 = s.topX;
    Box(p, cx0 < cx1 ? cx0 : cx1, s.topRow + 1, cx0 < cx1 ? cx1 : cx0, s.topRow + kSlab, fBlack);
    // stringer: a band under the treads
    double fx = s.footX - dir * 4, tx = s.topX + dir * 2;
    Poly(p,
         {{fx, double(s.footRow)}, {tx, double(s.topRow)}, {tx, s.topRow + 8.0}, {fx + dir * 6.0, double(s.footRow)}},
         fTeal);
    Seg(p, fx + dir * 6.0, s.footRow - 0.5, tx, s.topRow + 8.0, 0.6, fBlack);
    // treads: ten steps of 4 columns by 8 rows
    for (int k = 0; k < 10; k++) {
        double x0 = s.footX - dir * 4 + dir * 4 * k, x1 = x0 + dir * 5;
        double lo = x0 < x1 ? x0 : x1, hi = x0 < x1 ? x1 : x0;
        int row = s.footRow - 8 * (k + 1);
        Box(p, lo, row + 1, hi, row + 9, fSeaGreen);
        Box(p, lo, row + 1, hi, row + 2, fWhite);
        Box(p, lo, row + 2, hi, row + 3, fGrey);
    }
    // handrail and posts
    Seg(p, s.footX - dir * 4, s.footRow - 16, s.topX, s.topRow - 16, 0.6, fYellow);
    for (int k = 1; k < 10; k += 3) {
        double x = s.footX - dir * 4 + dir * 4 * k + dir * 2;
        int row = s.footRow - 8 * (k + 1);
        Box(p, x, row - 15, x + 1, row + 1, fYellow);
    }
}

static void PartitionWall(Paint &p, const Partition &w) {
    int top = w.floor - 80 + kSlab;
    Box(p, w.x0, top, w.x1, w.floor, fGrey);
    for (int y = top + 3; y < w.floor; y += 4) {
        Box(p, w.x0, y, w.x1, y + 1, fBlack);
        Box(p, w.x0 + ((y / 4) & 1) * 5, y - 3, w.x0 + ((y / 4) & 1) * 5 + 0.5, y, fBlack);
    }
    Box(p, w.x0, top, w.x0 + 1, w.floor, fWhite);
    Box(p, w.x1 - 1, top, w.x1, w.floor, fBlack);
    // warning stripes at the foot
    for (int x = w.x0; x < w.x1; x += 2) Box(p, x, w.floor - 6, x + 1, w.floor, fYellow);
}

// An open doorway: a frame round a clear opening, so whatever is drawn behind
// the level (black) shows once the door has gone.
static void DoorwayAt(Paint &p, const Doorway &d) {
    Box(p, d.x - 3, d.y - 4, d.x + 19, d.y + 48, fGrey);
    Box(p, d.x - 3, d.y - 4, d.x + 19, d.y - 3, fWhite);
    Box(p, d.x - 2, d.y - 2, d.x + 18, d.y - 1, fYellow);
    for (int x = d.x - 2; x < d.x + 18; x += 4) Box(p, x, d.y - 2, x + 2, d.y - 1, fBlack);
    Box(p, d.x, d.y, d.x + 16, d.y + 48, fClear);
    Box(p, d.x + 20, d.y + 10, d.x + 23, d.y + 15, fBlack);   // key pad
    Box(p, d.x + 21, d.y + 11, d.x + 22, d.y + 12, fRed);
}

static void Roof(Paint &p) {
    SkyCover sky = {50, 220, 0, 30, 272};
    Rng rng("data/graphics/levelthree.png", 3);
    for (int x = 0; x < 400; x++) {
        bool open = SkylineCanShow(sky, x);
        Box(p, x, open ? 30 : 0, x + 1, kFloors[0], fBlack);
        if (!open && rng.chance(10)) Dot(p, x, rng.range(0, 28), rng.chance(30) ? fWhite : fGrey);
    }
    // far roofs of the factory behind the parapet
    Box(p, 0, 36, 400, kFloors[0], fNavy);
    for (int x = 60; x < 400; x += 46) {
        Box(p, x, 30, x + 12, kFloors[0], fDarkGreen);   // vents
        Box(p, x, 30, x + 12, 31, fTeal);
        for (int y = 33; y < 44; y += 3) Box(p, x + 1, y, x + 11, y + 1, fBlack);
    }
    // parapet rail
    Box(p, 0, 38, 400, 39, fGrey);
    for (int x = 0; x < 400; x += 8) Box(p, x, 38, x + 0.5, kFloors[0], fGrey);
    // the roof hut with the way out, top left
    Box(p, 2, 6, 52, kFloors[0], fGrey);
    Box(p, 0, 4, 54, 7, fWhite);
    Box(p, 0, 6, 54, 7, fBlack);
    for (int y = 10; y < kFloors[0]; y += 4) Box(p, 2, y, 52, y + 1, fOlive);
    Box(p, 14, 14, 38, kFloors[0], fBlack);
    Box(p, 15, 15, 37, kFloors[0], fDarkGreen);
    Box(p, 16, 16, 36, 30, fNavy);
    Box(p, 20, 8, 32, 13, fBlack);
    MicroText(p, 20.5, 8, "EXIT", fLime);
    // a chimney with a beacon
    Box(p, 360, 0, 372, 38, fGrey);
    for (int y = 3; y < 38; y += 5) Box(p, 360, y, 372, y + 1, fRed);
    Box(p, 365, 0, 367, 2, fRed);
}

static void PaintLevel3(Paint &p) {
    Rng rng("data/graphics/levelthree.png");
    Roof(p);
    for (int f = 0; f < 4; f++) Storey(p, kFloors[f] + kSlab, kFloors[f + 1], rng);
    for (int f = 0; f < 4; f++) Slab(p, 0, 400, kFloors[f]);
    Box(p, 0, kFloors[4], 400, 368, fWhite);
    // furniture of each storey (kept clear of stairs, walls and doorways)
    Vat(p, 40, 127, 44);
    Vat(p, 220, 127, 40);
    Crates(p, 110, 127, 5);
    Barrels(p, 340, 127, 2);
    Console(p, 180, 207, rng);
    Vat(p, 290, 207, 44);
    Vat(p, 350, 207, 40);
    Crates(p, 20, 207, 3);
    Barrels(p, 130, 207, 3);
    Crates(p, 30, 287, 6);
    Vat(p, 320, 287, 40);
    Console(p, 365, 287, rng);
    Barrels(p, 110, 287, 2);
    Vat(p, 40, 367, 44);
    Console(p, 252, 367, rng);
    Crates(p, 355, 367, 3);
    Barrels(p, 80, 367, 2);
    // sign boards
    Box(p, 130, 150, 154, 160, fBlack);
    MicroText(p, 132, 152.5, "LAB2", fLime);
    Box(p, 352, 310, 372, 320, fBlack);
    MicroText(p, 353.5, 312.5, "KEEP", fYellow);
    for (const Partition &w : kWalls) PartitionWall(p, w);
    for (const Doorway &d : kDoorways) DoorwayAt(p, d);
    for (const Stair &s : kStairs) StairCase(p, s);
}

// Near pipes and pillars over the play field, mostly clear.
static void PaintLevel3Front(Paint &p) {
    for (int x : {96, 252, 390}) {   // vertical pipes, floor to ceiling
        Box(p, x, 0, x + 3, 368, fOlive);
        Box(p, x, 0, x + 1, 368, fYellow);
        Box(p, x + 2.5, 0, x + 3, 368, fBlack);
        for (int y = 20; y < 368; y += 40) Box(p, x - 1, y, x + 4, y + 3, fGrey);
    }
    for (int f = 1; f < 5; f++) {   // hanging chains and hooks under each ceiling
        int top = kFloors[f - 1] + kSlab;
        for (int x : {60, 200, 330}) {
            for (int y = top; y < top + 14; y += 2) Box(p, x, y, x + 1, y + 1, fGrey);
            Seg(p, x + 0.5, top + 14, x + 2, top + 17, 0.6, fGrey);
        }
    }
}

// The far roofs seen over the parapet: chimneys, tanks and a water tower.
static void PaintLevel3Skyline(Paint &p) {
    Rng rng("data/graphics/levelthree_skyline.png");
    for (int x = 0; x < 220;) {
        int w = rng.range(10, 26), top = rng.range(10, 24);
        Box(p, x, top, x + w, 30, fNavy);
        Box(p, x, top, x + w, top + 1, fTeal);
        for (int y = top + 3; y < 29; y += 4)
            for (int wx = x + 2; wx < x + w - 1; wx += 4)
                if (rng.chance(20)) Box(p, wx, y, wx + 1, y + 1.5, fLime);
        if (rng.chance(40)) {   // chimney with smoke
            int cx = x + w / 2;
            Box(p, cx, top - 12, cx + 3, top, fGrey);
            Oval(p, cx + 4, top - 15, 4, 2.5, fDarkGreen);
            Oval(p, cx + 8, top - 18, 3, 2, fDarkGreen);
        }
        x += w + rng.range(0, 6);
    }
    Box(p, 0, 28, 220, 30, fDarkGreen);
}

void PaintFactory() {
    EmitScenery("data/graphics/levelthree.png", "data/graphicszx/levelthreezx.png", FactoryPalette(), FactoryTones(),
                PaintLevel3);
    EmitScenery("data/graphics/levelthree_front.png", "data/graphicszx/levelthree_frontzx.png", FactoryPalette(),
                FactoryTones(), PaintLevel3Front);
    EmitScenery("data/graphics/levelthree_skyline.png", "data/graphicszx/levelthree_skylinezx.png", FactoryPalette(),
                FactoryTones(), PaintLevel3Skyline);
}

// The closed door of the factory: a framed metal door with a panel light.
static void PaintDoor(Paint &p) {
    Box(p, 0, 0, 16, 48, fGrey);
    Box(p, 0, 0, 16, 1, fWhite);
    Box(p, 0, 0, 1, 48, fWhite);
    Box(p, 15, 0, 16, 48, fBlack);
    Box(p, 2, 3, 14, 22, fTeal);
    Box(p, 2, 25, 14, 45, fTeal);
    Box(p, 2, 3, 14, 4, fCyan);
    Box(p, 2, 25, 14, 26, fCyan);
    for (int y = 30; y < 44; y += 3) Box(p, 3, y, 13, y + 1, fBlack);
    Box(p, 5, 7, 11, 13, fBlack);   // a little window
    Box(p, 6, 8, 10, 12, fNavy);
    Box(p, 11, 17, 13, 20, fRed);   // panel light
    Box(p, 11, 17, 12, 18, fYellow);
    for (int x = 0; x < 16; x += 4) Box(p, x, 46, x + 2, 48, fYellow);
    Box(p, 2, 46, 14, 47, fBlack);
}

void PaintFurnitureDoor() {
    EmitScenery("data/graphics/door.png", "data/graphicszx/doorzx.png", FactoryPalette(), FactoryTones(), PaintDoor);
}
