// Level 6: the junkyard at dusk. A girder gantry on top (floor 40), stacks of
// wrecks and containers (floor 120), the yard itself (floor 200), a wall of
// scrap in the middle that only the lifts get round, fences, and the gate at
// the far right. The sky behind is the wide skyline picture; the lift
// platform is drawn here too.
#include "scenery_paint.h"

enum JunkColour : uint8_t {
    jClear,
    jBlack,
    jMaroon,
    jRed,
    jOrange,
    jOlive,
    jGrey,
    jWhite,
    jYellow,
    jNavy,
    jPurple,
    jMauve,
    jBlue,
    jSalmon,
    jPaleYellow,
    jTeal,
};

static const std::vector<Rgb> &JunkPalette() {
    static const std::vector<Rgb> pal = {
        kMagenta,     Cpc(0, 0, 0), Cpc(1, 0, 0), Cpc(2, 0, 0), Cpc(2, 1, 0), Cpc(1, 1, 0), Cpc(1, 1, 1), Cpc(2, 2, 2),
        Cpc(2, 2, 0), Cpc(0, 0, 1), Cpc(1, 0, 1), Cpc(1, 0, 2), Cpc(0, 0, 2), Cpc(2, 1, 1), Cpc(2, 2, 1), Cpc(0, 1, 1),
    };
    return pal;
}

static const std::vector<ZxTone> &JunkTones() {
    static const std::vector<ZxTone> tones = {
        TClear,  TBlack, TBlack, TInk,    TInk,    TDots, TInk,  TBright,
        TBright, TBlack, TDots,  TSparse, TSparse, THalf, TGlow, TDots,
    };
    return tones;
}

static const int kLifts6[4][3] = {{26, 47, 127}, {170, 127, 207}, {258, 127, 207}, {418, 47, 127}};

// A crushed car seen from the side, w wide, sitting on row `base`.
static void Wreck(Paint &p, double x, int base, int w, uint8_t body, Rng &rng) {
    int h = 10 + rng.range(0, 3);
    Poly(p,
         {{x, double(base)},
          {x, base - h + 3.0},
          {x + w * 0.25, base - h + 1.0},
          {x + w * 0.35, double(base - h - 3)},
          {x + w * 0.7, double(base - h - 3)},
          {x + w * 0.8, base - h + 1.0},
          {x + w, base - h + 2.0},
          {x + w, double(base)}},
         body);
    uint8_t hi = body == jMaroon ? jRed : body == jRed ? jSalmon : body == jTeal ? jGrey : jYellow;
    Box(p, x + w * 0.36, base - h - 3, x + w * 0.69, base - h - 2, hi);   // roof line
    Box(p, x + 1, base - h + 2, x + w * 0.3, base - h + 3, hi);
    Box(p, x + w * 0.38, base - h - 2, x + w * 0.67, base - h + 1, jBlack);   // windows
    Box(p, x, base - h + 3, x + w, base - h + 4, jBlack);
    Oval(p, x + w * 0.2, base - 2, 3, 3, jBlack);
    Oval(p, x + w * 0.8, base - 2, 3, 3, jBlack);
    Oval(p, x + w * 0.2, base - 2, 1.2, 1.2, jGrey);
    Oval(p, x + w * 0.8, base - 2, 1.2, 1.2, jGrey);
    if (rng.chance(50)) Box(p, x + 2, base - h + 5, x + 5, base - h + 7, jOrange);   // rust
    Box(p, x + w - 2, base - h + 5, x + w, base - h + 7, jPaleYellow);
}

static void Container(Paint &p, int x0, int x1, int top, int bottom, uint8_t body, const char *label) {
    Box(p, x0, top, x1, bottom, body);
    for (int x = x0 + 2; x < x1 - 1; x += 3) Box(p, x, top + 2, x + 1, bottom - 2, jBlack);
    Box(p, x0, top, x1, top + 1, jSalmon);
    Box(p, x0, bottom - 1, x1, bottom, jBlack);
    Box(p, x0, top, x0 + 1, bottom, jBlack);
    if (label) {
        double w = MicroTextWidth(label);
        Box(p, (x0 + x1 - w) / 2 - 1, top + 5, (x0 + x1 + w) / 2 + 1, top + 12, jBlack);
        MicroText(p, (x0 + x1 - w) / 2, top + 6, label, jWhite);
    }
}

// Floor surface slab of scrap plates and a girder under it.
static void Deck(Paint &p, int x0, int x1, int surface) {
    Box(p, x0, surface, x1, surface + 3, jGrey);
    Box(p, x0, surface, x1, surface + 1, jWhite);
    for (int x = x0; x < x1; x += 12) Box(p, x, surface + 1, x + 0.5, surface + 3, jBlack);
    Box(p, x0, surface + 3, x1, surface + 4, jBlack);
    Box(p, x0, surface + 6, x1, surface + 8, jRed);
    Box(p, x0, surface + 7, x1, surface + 8, jMaroon);
    for (int x = x0; x + 4 <= x1; x += 8) {   // truss between the chords
        Seg(p, x, surface + 4, x + 4, surface + 6, 0.5, jRed);
        Seg(p, x + 4, surface + 6, x + 8 > x1 ? x1 : x + 8, surface + 4, 0.5, jRed);
    }
}

static void Trestle(Paint &p, int x, int top, int bottom) {
    Box(p, x, top, x + 2, bottom, jRed);
    Box(p, x + 1.5, top, x + 2, bottom, jMaroon);
    for (int y = top + 4; y < bottom - 8; y += 16) {
        Seg(p, x + 1, y, x + 7, y + 8, 0.5, jRed);
        Seg(p, x + 1, y + 16, x + 7, y + 8, 0.5, jRed);
    }
}

static void FencePost(Paint &p, int x0, int x1, int top, int bottom) {
    Box(p, x0, top, x1, bottom, jGrey);
    for (int y = top + 2; y < bottom; y += 3) Box(p, x0, y, x1, y + 1, jBlack);
    Box(p, x0, top, x1, top + 1, jWhite);
    for (int y = top + 10; y < bottom; y += 20) Box(p, x0, y, x1, y + 3, jYellow);
}

static void LiftFrame(Paint &p, int x, int upper, int lower) {
    int top = upper - 30;
    Box(p, x - 2, top, x - 1, lower, jGrey);
    Box(p, x + 13, top, x + 14, lower, jGrey);
    for (int y = top + 6; y < lower - 4; y += 10) {
        Seg(p, x - 1.5, y, x + 13.5, y + 10, 0.35, jGrey);
    }
    Box(p, x - 3, top - 2, x + 15, top, jRed);   // the winch beam
    Box(p, x + 5, top, x + 7, top + 3, jBlack);
    // hole in the upper deck
    Box(p, x, upper, x + 12, upper + 8, jClear);
}

static void PaintLevel6(Paint &p) {
    Rng rng("data/graphics/levelsix.png");
    // The skyline behind covers the clear parts at every scroll only up to
    // x 592 and row 176: the yard (from row 173 down) and the gate at the
    // far right are opaque. Floor 200: the yard, piles of scrap behind the walkers.
    for (int x = 0; x < 648; x += 1) {
        int top = 160 + int(8 * SinTurn(x / 97.0) + 5 * SinTurn(x / 41.0 + 0.3));
        Box(p, x, top, x + 1, 208, jMaroon);
    }
    Dither(p, 0, 177, 648, 200, jMaroon, jBlack, 6);
    for (int k = 0; k < 90; k++) {   // scrap bits in the piles
        int x = rng.range(0, 640), y = rng.range(170, 198);
        Box(p, x, y, x + rng.range(2, 6), y + rng.range(1, 3), rng.chance(50) ? jRed : rng.chance(50) ? jGrey : jOlive);
    }
    for (int x = 6; x < 596; x += rng.range(40, 70))
        Wreck(p, x, 200, rng.range(26, 34), rng.chance(50) ? jMaroon : jTeal, rng);
    Box(p, 0, 200, 648, 208, jOlive);
    Box(p, 0, 200, 648, 201, jSalmon);
    Dither(p, 0, 203, 648, 208, jOlive, jMaroon, 8);
    // floor 120 left: wrecks stacked three high on a deck
    for (int t = 0; t < 3; t++)
        for (int x = 4; x < 160; x += 38)
            Wreck(p, x + t * 5 % 11, 176 - t * 14, 34,
                  (x / 38 + t) % 3 == 0   ? jTeal
                  : (x / 38 + t) % 3 == 1 ? jMaroon
                                          : jOlive,
                  rng);
    Deck(p, 0, 170, 127);
    for (int x : {6, 80, 160}) Trestle(p, x, 135, 200);
    // floor 120 right: containers under the deck
    Container(p, 256, 330, 135, 176, jTeal, "ZQD");
    Container(p, 332, 410, 135, 176, jRed, nullptr);
    Container(p, 412, 500, 135, 176, jBlue, "SCRAP");
    Container(p, 502, 592, 135, 176, jRed, nullptr);
    Deck(p, 256, 596, 127);
    // the wall of scrap between the lifts
    Box(p, 184, 55, 256, 200, jBlack);
    for (int t = 0; t < 11; t++)
        Wreck(p, 184 + (t * 7) % 9, 200 - t * 13, 34 + (t % 2) * 3,
              t % 3 == 0   ? jMaroon
              : t % 3 == 1 ? jOlive
                           : jTeal,
              rng);
    for (int t = 0; t < 11; t++)
        Wreck(p, 220 - (t * 5) % 8, 195 - t * 13, 34, t % 4 == 1 ? jRed : t % 2 ? jTeal : jMaroon, rng);
    for (int y = 60; y < 200; y += 24) {   // tyres jammed in
        Oval(p, 252, y, 5, 5, jBlack);
        Oval(p, 252, y, 2, 2, jGrey);
    }
    // floor 40: the gantry over the whole yard
    Deck(p, 0, 596, 47);
    for (int x : {2, 120, 300, 470}) Trestle(p, x, 55, 127);
    // fences on the upper floors
    FencePost(p, 432, 440, 0, 127);
    FencePost(p, 545, 551, 0, 127);
    Box(p, 440, 10, 545, 11, jGrey);
    for (int x = 440; x < 545; x += 3) Seg(p, x, 11, x + 8, 46, 0.35, jGrey);
    // a magnet crane over the gantry
    Box(p, 330, 0, 334, 46, jYellow);
    Box(p, 333, 0, 334, 46, jOrange);
    for (int y = 2; y < 44; y += 6) Seg(p, 330.5, y, 333.5, y + 6, 0.4, jBlack);
    Box(p, 300, 4, 380, 7, jYellow);
    Box(p, 352, 7, 352.5, 22, jGrey);
    Oval(p, 352, 25, 7, 3, jGrey);
    Box(p, 345, 25, 359, 28, jBlack);
    // the gate at the far right
    Box(p, 593, 0, 648, 208, jGrey);
    for (int x = 595; x < 648; x += 4) Box(p, x, 0, x + 1, 200, jBlack);
    Box(p, 593, 0, 594, 208, jWhite);
    Box(p, 604, 150, 640, 200, jBlack);
    Box(p, 606, 152, 638, 200, jMaroon);
    for (int x = 608; x < 638; x += 5) Box(p, x, 152, x + 2, 200, jRed);
    Box(p, 610, 138, 634, 146, jBlack);
    MicroText(p, 614.5, 139.5, "EXIT", jYellow);
    Box(p, 593, 0, 648, 4, jSalmon);
    // lifts
    for (const int *l : kLifts6) LiftFrame(p, l[0], l[1], l[2]);
}

static void PaintLevel6Front(Paint &p) {
    // chains hanging from the gantry and the crane
    for (int x : {60, 150, 380, 520}) {
        for (int y = 55; y < 80; y += 2) Box(p, x, y, x + 1, y + 1, jGrey);
        Seg(p, x + 0.5, 80, x + 2, 84, 0.6, jGrey);
    }
    // tyres and posts at the very front of the yard
    for (int x : {40, 300, 470}) {
        Oval(p, x, 204, 7, 4, jBlack);
        Oval(p, x, 204, 3, 1.5, jGrey);
    }
    for (int x : {120, 420, 580}) Box(p, x, 170, x + 2, 208, jMaroon);
}

// The wide dusk over the junkyard: sky bands, the sinking sun, far mounds of
// scrap and the cranes.
static void PaintLevel6Skyline(Paint &p) {
    Rng rng("data/graphics/levelsix_skyline.png");
    const uint8_t bands[6] = {jNavy, jPurple, jMauve, jSalmon, jOrange, jYellow};
    const int rows[7] = {0, 40, 70, 96, 116, 130, 164};
    for (int b = 0; b < 6; b++) {
        Box(p, 0, rows[b], 360, rows[b + 1], bands[b]);
        if (b < 5) Dither(p, 0, rows[b + 1] - 6, 360, rows[b + 1], bands[b], bands[b + 1], 8);
    }
    for (int k = 0; k < 40; k++) Dot(p, rng.range(0, 359), rng.range(0, 36), rng.chance(30) ? jWhite : jMauve);
    Oval(p, 240, 124, 14, 26, jPaleYellow);
    Oval(p, 240, 124, 11, 21, jYellow);
    // far mounds
    for (int x = 0; x < 360; x++) {
        int top = 120 + int(10 * SinTurn(x / 73.0) + 6 * SinTurn(x / 29.0 + 0.2));
        Box(p, x, top, x + 1, 164, jMaroon);
        int near = 140 + int(6 * SinTurn(x / 51.0 + 0.5));
        Box(p, x, near, x + 1, 164, jBlack);
    }
    // cranes
    for (int cx : {60, 180, 310}) {
        int top = 40 + rng.range(0, 20);
        Box(p, cx, top, cx + 3, 150, jBlack);
        for (int y = top + 3; y < 148; y += 6) Seg(p, cx + 0.5, y, cx + 2.5, y + 6, 0.4, jPurple);
        Box(p, cx - 30, top, cx + 40, top + 3, jBlack);
        Seg(p, cx + 1, top - 10, cx - 30, top, 0.5, jBlack);
        Seg(p, cx + 1, top - 10, cx + 40, top, 0.5, jBlack);
        Box(p, cx + 30, top + 3, cx + 31, top + 30, jBlack);
        Box(p, cx + 26, top + 30, cx + 35, top + 34, jBlack);
    }
}

// The lift: thin rails and a platform slab that covers the rider's feet.
static void PaintLift(Paint &p) {
    double bottom = p.zx ? 22 : 21;
    Box(p, 0, 0, 12, 2, jGrey);
    Box(p, 0, 0, 12, 1, jWhite);
    Box(p, 0, 2, 1, 17, jGrey);
    Box(p, 11, 2, 12, 17, jGrey);
    Box(p, 5.5, -1, 6.5, 1, jBlack);
    Box(p, 0, 17, 12, bottom, jGrey);
    Box(p, 0, 17, 12, 18, jWhite);
    for (int x = 0; x < 12; x += 2) Box(p, x, 19, x + 1, bottom - 1, jYellow);
    Box(p, 0, bottom - 1, 12, bottom, jBlack);
}

void PaintJunkyard() {
    EmitScenery("data/graphics/levelsix.png", "data/graphicszx/levelsixzx.png", JunkPalette(), JunkTones(),
                PaintLevel6);
    EmitScenery("data/graphics/levelsix_front.png", "data/graphicszx/levelsix_frontzx.png", JunkPalette(), JunkTones(),
                PaintLevel6Front);
    EmitScenery("data/graphics/levelsix_skyline.png", "data/graphicszx/levelsix_skylinezx.png", JunkPalette(),
                JunkTones(), PaintLevel6Skyline);
}

void PaintFurnitureDoor();

void PaintFurniture() {
    PaintFurnitureDoor();
    EmitScenery("data/graphics/lift.png", "data/graphicszx/liftzx.png", JunkPalette(), JunkTones(), PaintLift, true,
                -2);
}
