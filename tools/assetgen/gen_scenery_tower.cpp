// Levels 4 and 5: inside the ZQD tower. Level 4 is the lobby with its weapon
// scanner and the night city through the great windows; level 5 the office
// floors the heroes fight their way down, joined by three lift shafts.
#include "scenery_paint.h"

// Each value indexes both TowerPalette and TowerTones, so all three lists must keep the same order
// and the same sixteen entries. tClear is index 0, and both lists give that index the transparent
// key (kMagenta and TClear).
enum TowerColour : uint8_t {
    tClear,
    tBlack,
    tNavy,
    tBlue,
    tSky,
    tCyan,
    tGrey,
    tWhite,
    tLavender,
    tYellow,
    tPaleYellow,
    tRed,
    tMaroon,
    tTeal,
    tGreen,
    tDarkGreen,
};

// Built once on the first call and returned by reference. Entry i is the colour painted for
// TowerColour i.
static const std::vector<Rgb> &TowerPalette() {
    static const std::vector<Rgb> pal = {
        kMagenta,     Cpc(0, 0, 0), Cpc(0, 0, 1), Cpc(0, 0, 2), Cpc(0, 1, 2), Cpc(0, 2, 2), Cpc(1, 1, 1), Cpc(2, 2, 2),
        Cpc(1, 1, 2), Cpc(2, 2, 0), Cpc(2, 2, 1), Cpc(2, 0, 0), Cpc(1, 0, 0), Cpc(0, 1, 1), Cpc(0, 2, 0), Cpc(0, 1, 0),
    };
    return pal;
}

// Holds one tone per TowerColour, in the same order. Several colours share a tone: tBlack, tNavy,
// tMaroon and tDarkGreen all take TBlack.
static const std::vector<ZxTone> &TowerTones() {
    static const std::vector<ZxTone> tones = {
        TClear,  TBlack,  TBlack, TDots, TInk,   TBright, TInk, TBright,
        TSparse, TBright, TGlow,  TInk,  TBlack, TDots,   TInk, TBlack,
    };
    return tones;
}

// Stands on the given floor row. It has an 8-row pot with a red rim on its top row, five leaves
// fanning up from the rim and one darker stem above them.
static void Plant(Paint &p, int x, int floor) {
    Box(p, x - 4, floor - 8, x + 4, floor, tMaroon);
    Box(p, x - 4, floor - 8, x + 4, floor - 7, tRed);
    // A leaf tip lies at x + 3k, floor - 22 + 2|k|. The middle leaf reaches floor - 22 and the two
    // outer ones floor - 18, which gives a rounded crown.
    for (int k = -2; k <= 2; k++) Seg(p, x, floor - 8, x + k * 3, floor - 22 + (k < 0 ? -k : k) * 2, 1.0, tGreen);
    Seg(p, x, floor - 8, x - 1, floor - 26, 1.0, tDarkGreen);
}

// Fills [x0, x1) navy with a hairline seam every 24 columns. The two blue vein strokes per panel
// always lie between top + 6 and top + 40, whatever the wall height.
static void MarbleWall(Paint &p, int x0, int x1, int top, int bottom) {
    Box(p, x0, top, x1, bottom, tNavy);
    for (int x = x0; x < x1; x += 24) {
        Box(p, x, top, x + 0.5, bottom, tBlack);
        Seg(p, x + 4, top + 6, x + 9, top + 22, 0.4, tBlue);   // veins
        Seg(p, x + 9, top + 22, x + 7, top + 40, 0.4, tBlue);
    }
}

// ---- level 4: the lobby ------------------------------------------------------

static void PaintLevel4(Paint &p) {
    // Passed only to SkylineCanShow, which decides column by column where the window is left open.
    SkyCover sky = {60, 86, 66, 30, 152};
    // ceiling with light strips
    Box(p, 0, 0, 280, 12, tBlack);
    // Strips start at 8 and repeat every 40 columns (8, 48, ..., 248). Each is 24 wide with a grey
    // lip under it.
    for (int x = 8; x < 280; x += 40) {
        Box(p, x, 4, x + 24, 7, tPaleYellow);
        Box(p, x, 7, x + 24, 8, tGrey);
    }
    Box(p, 0, 11, 280, 13, tGrey);
    MarbleWall(p, 0, 280, 13, 113);
    // the great windows
    Box(p, 54, 60, 228, 100, tGrey);
    Box(p, 54, 60, 228, 61, tWhite);
    // Walks the pane pixel by pixel. Only rows 66 to 95 in columns that SkylineCanShow accepts
    // become tClear, so the separately emitted skyline layer can show through. Rows 63 to 65, rows
    // 96 and 97, and every refused column are black.
    for (int x = 56; x < 226; x++)
        for (int y = 63; y < 98; y++) {
            bool open = y >= 66 && y < 96 && SkylineCanShow(sky, x);
            if (open)
                Box(p, x, y, x + 1, y + 1, tClear);
            else
                Box(p, x, y, x + 1, y + 1, tBlack);
        }
    // Painted after the pane so the frames cover its holes. x runs 56, 73, ..., 226, giving eleven
    // mullions.
    for (int x = 56; x < 228; x += 17) Box(p, x - 1, 61, x + 1, 100, tGrey);   // mullions
    Box(p, 54, 80, 228, 81, tGrey);
    Box(p, 54, 98, 228, 100, tLavender);
    // the company's name over the windows
    double w = MicroTextWidth("ZQD", 4);
    MicroText(p, 141 - w / 2 + 1, 24, "ZQD", tMaroon, 4);
    MicroText(p, 141 - w / 2, 23, "ZQD", tRed, 4);
    Box(p, 100, 47, 182, 48, tYellow);
    MicroText(p, 141 - MicroTextWidth("CORPORATION") / 2, 50, "CORPORATION", tYellow);
    // reception desk
    Box(p, 10, 96, 46, 113, tGrey);
    Box(p, 10, 96, 46, 98, tWhite);
    Box(p, 12, 100, 44, 110, tBlue);
    Box(p, 30, 88, 38, 96, tBlack);   // a screen
    Box(p, 31, 89, 37, 94, tCyan);
    // the weapon scanner at x 128: panel and warning on the wall behind
    Box(p, 116, 64, 156, 74, tBlack);
    // The warning is centred on 136, the middle of the black panel (116 to 156) and of the scanner
    // arch in PaintLevel4Front (121 to 151).
    MicroText(p, 136 - MicroTextWidth("NO ARMS") / 2, 66.5, "NO ARMS", tRed);
    Box(p, 118, 76, 122, 112, tGrey);
    Box(p, 119, 80, 121, 82, tRed);
    Box(p, 119, 86, 121, 88, tYellow);
    // lift doors at the far end, the way on
    Box(p, 234, 62, 272, 113, tGrey);
    Box(p, 236, 66, 252, 113, tLavender);
    Box(p, 254, 66, 270, 113, tLavender);
    Box(p, 252, 66, 254, 113, tBlack);
    Box(p, 244, 56, 262, 61, tBlack);
    MicroText(p, 247.5, 56, "UP", tYellow);
    // The plants stand on row 113, the same floor surface as the desk, the lift doors and the foot
    // of the wall.
    Plant(p, 90, 113);
    Plant(p, 178, 113);
    Plant(p, 228, 113);
    // polished floor
    Box(p, 0, 112, 280, 113, tBlack);
    Box(p, 0, 113, 280, 128, tLavender);
    // Only the lower eight floor rows get the lavender and grey dither, so the strip next to the
    // wall stays plain. The 16-column seams are drawn afterwards and cross both parts.
    Dither(p, 0, 120, 280, 128, tLavender, tGrey, 8);
    for (int x = 0; x < 280; x += 16) Box(p, x, 113, x + 0.5, 128, tGrey);
    Box(p, 0, 113, 280, 114, tWhite);
    // Six yellow stripes, each two wide and spaced every four columns from 124 to 144, lie under
    // the scanner arch drawn in the front layer.
    for (int x = 124; x < 148; x += 4) Box(p, x, 114, x + 2, 128, tYellow);   // the scan line on the floor
}

// The scanner arch stands in front of the heroes.
static void PaintLevel4Front(Paint &p) {
    // The crossbar spans 121 to 151, the outer edges of the two posts below it, with a red lamp in
    // its middle.
    Box(p, 121, 66, 151, 72, tGrey);
    Box(p, 121, 66, 151, 67, tWhite);
    Box(p, 130, 68, 142, 70, tRed);
    // Each post is 4 columns wide with a white left edge and a black right edge. Its cyan lights
    // sit every 8 rows from row 78, six per post.
    for (int x : {121, 147}) {
        Box(p, x, 72, x + 4, 128, tGrey);
        Box(p, x, 72, x + 1, 128, tWhite);
        Box(p, x + 3, 72, x + 4, 128, tBlack);
        for (int y = 78; y < 124; y += 8) Box(p, x + 1.5, y, x + 2.5, y + 3, tCyan);
    }
    // a pillar at the near edge
    Box(p, 0, 0, 6, 128, tNavy);
    Box(p, 5, 0, 6, 128, tBlue);
}

static void PaintLevel4Skyline(Paint &p) {
    // The generator is built from the same string that PaintLobby uses as this layer's output
    // path.
    Rng rng("data/graphics/levelfour_skyline.png");
    // Lays buildings left to right across the 86-column strip. Each gets a random width and roof
    // row, a body down to row 30, then a random gap. The last building can run past column 86.
    for (int x = 0; x < 86;) {
        int w = rng.range(6, 14), top = rng.range(0, 16);
        // The colour alternates on the parity of the building's start column, not on its count, so
        // two neighbours can share a colour.
        Box(p, x, top, x + w, 30, x % 2 ? tNavy : tTeal);
        // Windows form a grid every 3 rows, starting two rows under the roof, and every 2 columns
        // inside the walls. rng.chance decides whether each window is lit and which yellow it
        // takes.
        for (int y = top + 2; y < 30; y += 3)
            for (int wx = x + 1; wx < x + w - 1; wx += 2)
                if (rng.chance(22)) Dot(p, wx, y, rng.chance(50) ? tPaleYellow : tYellow);
        x += w + rng.range(0, 3);
    }
    Dot(p, 40, 2, tRed);
}

// ---- level 5: the office floors ----------------------------------------------

static const int kTowerFloors[4] = {47, 127, 207, 287};
// x is the left rail column. upper and lower are the floor surface rows, taken from kTowerFloors,
// that the lift joins.
struct Shaft {
    int x, upper, lower;   // lift x, floor surface rows joined
};
// Each shaft links two consecutive floors, and on the way down the shafts alternate between column
// 58 and column 202.
static const Shaft kShafts[3] = {{58, 47, 127}, {202, 127, 207}, {58, 207, 287}};

// Fills rows top to floor of one storey. rng is shared by all storeys, so each call's window
// lights depend on how many draws earlier calls made. Reordering or adding calls changes every
// later storey.
static void OfficeStorey(Paint &p, int top, int floor, Rng &rng) {
    Box(p, 0, top, 280, floor, tNavy);
    for (int x = 0; x < 280; x += 8) Box(p, x, top, x + 0.5, floor, tBlack);
    Box(p, 0, top, 280, top + 3, tGrey);
    for (int x = 10; x < 280; x += 46) Box(p, x, top + 1, x + 20, top + 2, tPaleYellow);
    // windows onto the night city
    for (int x = 14; x + 30 < 280; x += 50) {
        Box(p, x, top + 14, x + 30, top + 40, tGrey);
        Box(p, x + 1, top + 15, x + 29, top + 39, tBlack);
        for (int k = 0; k < 14; k++)
            Dot(p, x + 2 + rng.range(0, 26), top + 22 + rng.range(0, 16), rng.chance(60) ? tYellow : tSky);
        // Drawn after the lights so no light ever hides the centre bar.
        Box(p, x + 14.5, top + 15, x + 15.5, top + 39, tGrey);
    }
    // skirting
    Box(p, 0, floor - 3, 280, floor, tBlue);
    Box(p, 0, floor - 3, 280, floor - 2, tSky);
}

// The desk is 28 wide with its top at floor - 14. It has two legs, a drawer block on the right,
// and a monitor on a stand whose screen carries three blue lines at floor - 22, - 20 and - 18.
static void Desk(Paint &p, int x, int floor) {
    Box(p, x, floor - 14, x + 28, floor - 12, tLavender);
    Box(p, x + 1, floor - 12, x + 4, floor, tGrey);
    Box(p, x + 24, floor - 12, x + 27, floor, tGrey);
    Box(p, x + 18, floor - 12, x + 27, floor - 2, tGrey);
    Box(p, x + 19, floor - 8, x + 26, floor - 7, tBlack);
    Box(p, x + 5, floor - 24, x + 15, floor - 16, tGrey);   // monitor
    Box(p, x + 6, floor - 23, x + 14, floor - 17, tCyan);
    for (int y = floor - 22; y < floor - 17; y += 2) Box(p, x + 7, y, x + 11, y + 0.6, tBlue);
    Box(p, x + 9, floor - 16, x + 11, floor - 14, tGrey);
}

// The cabinet is 10 wide and 28 tall. Drawers start at floor - 26 and repeat every 7 rows, four in
// all, each with a black handle.
static void Cabinet(Paint &p, int x, int floor) {
    Box(p, x, floor - 28, x + 10, floor, tGrey);
    for (int y = floor - 26; y < floor; y += 7) {
        Box(p, x + 1, y, x + 9, y + 5, tLavender);
        Box(p, x + 4, y + 2, x + 6, y + 3, tBlack);
    }
}

// The shaft is 16 columns wide (s.x - 2 to s.x + 14) with a grey jamb on each side. It runs from
// 47 rows above the upper floor down to the lower floor; for {202, 127, 207} that is columns 200
// to 216, rows 80 to 207.
static void ShaftAt(Paint &p, const Shaft &s) {
    int x0 = s.x - 2, x1 = s.x + 14;
    // Clamped at row 0. The first shaft, with upper 47, lands exactly on it.
    int top = s.upper - 47 < 0 ? 0 : s.upper - 47;
    Box(p, x0, top, x1, s.lower, tBlack);
    Box(p, x0 - 2, top, x0, s.lower, tGrey);
    Box(p, x1, top, x1 + 2, s.lower, tGrey);
    Box(p, x0 - 2, top, x0 - 1, s.lower, tWhite);
    Box(p, s.x - 0.5, top, s.x, s.lower, tGrey);   // guide rails
    Box(p, s.x + 12, top, s.x + 12.5, s.lower, tGrey);
    // Lavender marks every 8 rows on both rails.
    for (int y = top + 4; y < s.lower; y += 8) {
        Box(p, s.x - 1, y, s.x + 0.5, y + 1, tLavender);
        Box(p, s.x + 11.5, y, s.x + 13, y + 1, tLavender);
    }
    // A yellow call button sits beside the upper floor and a red one beside the lower floor, each
    // 24 to 30 rows above its floor.
    Box(p, x1 + 3, s.upper - 30, x1 + 7, s.upper - 24, tGrey);   // call buttons
    Box(p, x1 + 4, s.upper - 29, x1 + 6, s.upper - 27, tYellow);
    Box(p, x1 + 3, s.lower - 30, x1 + 7, s.lower - 24, tGrey);
    Box(p, x1 + 4, s.lower - 27, x1 + 6, s.lower - 25, tRed);
    // the hole through the upper slab
    Box(p, s.x, s.upper, s.x + 12, s.upper + 8, tClear);
}

// Paints an 8-row slab whose top row, surface, is the walking line. That row is lit white, the
// lower part is dithered and the underside is black.
static void TowerSlab(Paint &p, int surface) {
    Box(p, 0, surface, 280, surface + 8, tGrey);
    Box(p, 0, surface, 280, surface + 1, tWhite);
    Dither(p, 0, surface + 3, 280, surface + 8, tGrey, tBlue, 8);
    Box(p, 0, surface + 7, 280, surface + 8, tBlack);
}

static void PaintLevel5(Paint &p) {
    // The generator is built from the same string that PaintTower uses as level 5's output path.
    Rng rng("data/graphics/levelfive.png");
    // The top storey takes rows 0 to 47. Each lower storey starts 8 rows under a slab, so storey f
    // spans kTowerFloors[f] + 8 to kTowerFloors[f + 1]; for f = 0 that is 55 to 127.
    OfficeStorey(p, 0, 47, rng);
    for (int f = 0; f < 3; f++) OfficeStorey(p, kTowerFloors[f] + 8, kTowerFloors[f + 1], rng);
    // Only the first three floors get a slab. The bottom floor at 287 is just the single white row
    // drawn next.
    for (int f = 0; f < 3; f++) TowerSlab(p, kTowerFloors[f]);
    Box(p, 0, 287, 280, 288, tWhite);
    // the chairman's floor at the top: his name board
    Box(p, 110, 6, 170, 14, tBlack);
    MicroText(p, 140 - MicroTextWidth("ZQD BOARD") / 2, 7.5, "ZQD BOARD", tYellow);
    // Furniture stands on the four floor rows 47, 127, 207 and 287. Anything placed in a shaft's
    // columns is covered, because the shafts are painted last.
    Desk(p, 120, 47);
    Desk(p, 230, 47);
    Plant(p, 100, 47);
    Cabinet(p, 10, 47);
    Desk(p, 100, 127);
    Desk(p, 140, 127);
    Cabinet(p, 250, 127);
    Plant(p, 20, 127);
    Desk(p, 10, 207);
    Desk(p, 110, 207);
    Cabinet(p, 160, 207);
    Plant(p, 240, 207);
    Desk(p, 120, 287);
    Cabinet(p, 20, 287);
    Plant(p, 190, 287);
    // the way out at the bottom right
    Box(p, 252, 250, 276, 287, tGrey);
    Box(p, 254, 254, 274, 287, tDarkGreen);
    Box(p, 256, 243, 272, 249, tBlack);
    MicroText(p, 256.5, 243.5, "EXIT", tGreen);
    // Shafts go last so their black body covers storeys and furniture. Their final 12-column,
    // 8-row clear then cuts through the slab that TowerSlab has already painted; if the shafts
    // were drawn earlier, the slab would close the hole again.
    for (const Shaft &s : kShafts) ShaftAt(p, s);
}

static void PaintLevel5Front(Paint &p) {
    for (int f = 0; f < 4; f++) {   // hanging lamps
        // Uses the same storey tops as PaintLevel5 (0, 55, 135, 215), with a lamp hanging from
        // each top at columns 36, 150 and 246.
        int top = f == 0 ? 0 : kTowerFloors[f - 1] + 8;
        for (int x : {36, 150, 246}) {
            Box(p, x, top, x + 0.5, top + 8, tGrey);
            // A shade four rows deep, from top + 8 to top + 12, that widens towards its rim, with
            // a pale yellow glow row just under it.
            Poly(p, {{x - 4.0, top + 12.0}, {x - 1.0, top + 8.0}, {x + 1.5, top + 8.0}, {x + 4.5, top + 12.0}}, tGrey);
            Box(p, x - 3, top + 12, x + 4, top + 13, tPaleYellow);
        }
    }
    Box(p, 274, 0, 280, 288, tNavy);   // near pillar
    Box(p, 274, 0, 275, 288, tBlue);
}

// Emits each layer twice, once for the CPC folder and once for the ZX folder, with the same tower
// palette and tones. The lobby has a back layer, a front layer and the skyline seen through its
// windows.
void PaintLobby() {
    EmitScenery("data/graphics/levelfour.png", "data/graphicszx/levelfourzx.png", TowerPalette(), TowerTones(),
                PaintLevel4);
    EmitScenery("data/graphics/levelfour_front.png", "data/graphicszx/levelfour_frontzx.png", TowerPalette(),
                TowerTones(), PaintLevel4Front);
    EmitScenery("data/graphics/levelfour_skyline.png", "data/graphicszx/levelfour_skylinezx.png", TowerPalette(),
                TowerTones(), PaintLevel4Skyline);
}

// Level 5 needs only a back layer and a front layer.
void PaintTower() {
    EmitScenery("data/graphics/levelfive.png", "data/graphicszx/levelfivezx.png", TowerPalette(), TowerTones(),
                PaintLevel5);
    EmitScenery("data/graphics/levelfive_front.png", "data/graphicszx/levelfive_frontzx.png", TowerPalette(),
                TowerTones(), PaintLevel5Front);
}
