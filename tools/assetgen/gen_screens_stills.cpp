// The title screens, the menu logos and the 36 story stills of both looks.
//
// Each picture is one model drawn twice: on wide pixels for the CPC look
// (then doubled horizontally) and at full resolution for the ZX look (then
// mapped to ZX inks with attribute clash).
#include "screens_kit.h"

#include <cstdio>
#include <cstdlib>
#include <string>

// ---- The logo word -------------------------------------------------------------

// Letters on a grid of blocks; the T is one block narrower so the word fits 80.
// clang-format off
static const char *const kLogoLetters[7][5] = {
    {".XXXX", "XX...", "XX...", "XX...", ".XXXX"},   // C
    {"XX.XX", "XX.XX", ".XXXX", "...XX", "XXXX."},   // Y
    {"XXXX.", "XX.XX", "XXXX.", "XX.XX", "XXXX."},   // B
    {"XXXX.", "XX.XX", "XXXX.", "XX.XX", "XX.XX"},   // R
    {".XXX.", "XX.XX", "XXXXX", "XX.XX", "XX.XX"},   // A
    {"XXXX.", "XX.XX", "XX.XX", "XX.XX", "XX.XX"},   // N
    {"XXXX", ".XX.", ".XX.", ".XX.", ".XX."},        // T
};
// clang-format on

struct LogoColours {
    // The five tones of a block: light for exposed top and left edges, face for the upper part,
    // low for the lower 45%, dark for exposed bottom and right edges, and shadow for the drop
    // shadow.
    uint8_t light, face, low, dark, shadow;
};

// Draws the word with blocks bw x bh logical pixels from (x, y): a drop
// shadow, then bevelled blocks (light top, dark bottom; light left and dark
// right edges where the sampling is fine enough to show them).
static void DrawLogoWord(Canvas &c, double x, double y, double bw, double bh, const LogoColours &L) {
    // Pass 0 paints every block's shadow and pass 1 every block's face, so no shadow can land on a
    // block already drawn. Each letter's width comes from its first row, 5 blocks or 4 for the T.
    // Letters advance by their width plus one blank block, so 34 block columns and 6 gaps make 40
    // blocks, or 80 logical pixels at bw 2.
    for (int pass = 0; pass < 2; pass++) {
        double lx = x;
        for (int l = 0; l < 7; l++) {
            int w = int(std::string(kLogoLetters[l][0]).size());
            // Cells outside the letter's grid count as empty, so blocks on a letter's border
            // always get their edge bevels.
            auto filled = [&](int col, int row) {
                return col >= 0 && row >= 0 && col < w && row < 5 && kLogoLetters[l][row][col] == 'X';
            };
            for (int row = 0; row < 5; row++)
                for (int col = 0; col < w; col++) {
                    if (!filled(col, row)) continue;
                    double bx = lx + col * bw, by = y + row * bh;
                    if (pass == 0) {
                        // The shadow is the block's own size, offset 0.4 of a block right and
                        // down.
                        FillRect(c, bx + bw * 0.4, by + bh * 0.4, bx + bw * 1.4, by + bh * 1.4, L.shadow);
                        continue;
                    }
                    FillRect(c, bx, by, bx + bw, by + bh, L.face);
                    FillRect(c, bx, by + bh * 0.55, bx + bw, by + bh, L.low);
                    // The top and bottom bevels are a fifth of the block height but never less
                    // than one unit: 1 at bh 3, and 1.4 at bh 7.
                    double e = bh / 5 < 1 ? 1 : bh / 5;
                    if (!filled(col, row - 1)) FillRect(c, bx, by, bx + bw, by + e, L.light);
                    if (!filled(col, row + 1)) FillRect(c, bx, by + bh - e, bx + bw, by + bh, L.dark);
                    // Side bevels are always drawn on full-resolution canvases, but on wide-pixel
                    // canvases only when blocks are at least 6 wide. They are 2 units on wide
                    // pixels and a sixth of bw (at least 1) at full resolution. The 2-wide CPC
                    // logo therefore has no side bevels, while the title at bw 6 gets 2-unit ones
                    // on wide pixels and 1-unit ones at full resolution.
                    if (c.sx == 1 || bw >= 6) {
                        double ew = c.sx == 1 ? (bw / 6 < 1 ? 1 : bw / 6) : 2;
                        if (!filled(col - 1, row)) FillRect(c, bx, by, bx + ew, by + bh - e, L.light);
                        if (!filled(col + 1, row)) FillRect(c, bx + bw - ew, by + e, bx + bw, by + bh, L.dark);
                    }
                }
            lx += (w + 1) * bw;
        }
    }
}

// Aborts the whole run with a message naming the picture if any model pixel equals the colour
// reserved as the transparent key. A picture that passes this check contains no pixel of that
// colour.
static void CheckNoKey(const Picture &model, const char *what) {
    for (uint8_t v : model.px)
        if (v == K(2, 0, 2)) {
            std::fprintf(stderr, "assetgen: %s uses the transparent key as a colour\n", what);
            std::abort();
        }
}

static void MakeLogos() {
    // The CPC logo is drawn 40 units wide on wide pixels, starting one row down, and doubled to 80
    // pixels before its palette is compacted.
    Canvas cpc = MakeCanvas(40, 17, 2, 0, 0, Cpc27Palette(), cBlack);
    DrawLogoWord(cpc, 0, 1, 2, 3, {cPink, cRed, cRed, cDRed, cBlack});
    CheckNoKey(cpc.pic, "the logo");
    EmitPicture("data/graphics/titlelogored.png", CompactPalette(DoubleWide(cpc.pic, 80)));
    // ZX: the same word at full resolution, bright yellow over red by attribute rows.
    Canvas zx = MakeCanvas(80, 17, 1, 0, 0, Cpc27Palette(), cBlack);
    DrawLogoWord(zx, 0, 1, 2, 3, {cWhite, cYellow, cYellow, cBlack, cBlack});
    // Every non-black pixel becomes yellow in rows 0 to 7 and red from row 8 down. The bevel
    // colours vanish, and each 8-row attribute band holds one ink over black; the black shadow
    // merges with the background.
    for (int y = 0; y < 17; y++)
        for (int x = 0; x < 80; x++) {
            uint8_t &v = zx.pic.at(x, y);
            if (v != cBlack) v = y < 8 ? cYellow : cRed;
        }
    EmitPicture("data/graphicszx/titlelogozx.png", CompactPalette(ZxFromModel(zx.pic, {})));
}

// ---- Common layers ------------------------------------------------------------------

static void NightSky(Canvas &c, Rng &rng, double h) {
    // The gradient spans the full 266-unit logical width of a still, and stars fill only the top
    // 60% of the sky.
    Gradient(c, 0, 0, 266, h, {cBlack, cNavy, cPurple});
    Stars(c, rng, 40, 0, 0, 266, h * 0.6, cWhite);
}

static void City(Canvas &c, Rng &rng, double base, double scale) {
    // Two layers: a taller distant one, with heights scaled by scale and pale lights in 12% of
    // windows, then a lower black one in front with yellow lights in 25%.
    Skyline(c, rng, 0, 266, base, 30 * scale, 80 * scale, 14, 30, cNavy, cBlue, cPale, 12);
    Skyline(c, rng, 0, 266, base, 12 * scale, 50 * scale, 18, 40, cBlack, cPurple, cYellow, 25);
}

static void Street(Canvas &c, double y) {
    FillRect(c, 0, y, 266, y + 2, cGrey);
    // A 2-row grey kerb, a road shading down to the bottom at row 153, and 16-unit lane dashes
    // every 40 units, 14 rows below the kerb.
    Gradient(c, 0, y + 2, 266, 153, {cNavy, cBlack});
    for (double x = 8; x < 266; x += 40) FillRect(c, x, y + 14, x + 16, y + 16, cGrey);
}

static void LampPost(Canvas &c, double x, double ground, double h) {
    FillRect(c, x, ground - h, x + 2, ground, cGrey);
    FillRect(c, x, ground - h, x + 12, ground - h + 2, cGrey);
    FillRect(c, x + 8, ground - h + 2, x + 14, ground - h + 4, cPale);
    // The cone of light starts under the 6-unit lamp and widens to 38 units at the ground.
    FillPolygon(c, {{x + 8, ground - h + 4}, {x + 14, ground - h + 4}, {x + 30, ground}, {x - 8, ground}}, cNavy);
}

static void Window(Canvas &c, double x, double y, double w, double h, uint8_t inside) {
    // The frame goes first, then the glass over it, then a white sill 4 units wider on each side
    // just below the frame.
    FillRect(c, x - 2, y - 2, x + w + 2, y + h + 2, cGrey);
    FillRect(c, x, y, x + w, y + h, inside);
    FillRect(c, x - 4, y + h + 2, x + w + 4, y + h + 4, cWhite);
}

// Brick wall by dithering two colours, with mortar lines.
static void Bricks(Canvas &c, double x0, double y0, double x1, double y1, uint8_t a, uint8_t b) {
    // Dither level 5 mixes the two colours, then a 1-row mortar line of b is drawn every 6 rows,
    // starting 5 below the top.
    DitherRect(c, x0, y0, x1, y1, a, b, 5);
    for (double y = y0 + 5; y < y1; y += 6) FillRect(c, x0, y, x1, y + 1, b);
}

static void Smoke(Canvas &c, Rng &rng, double x, double y, int puffs, uint8_t col, uint8_t shade) {
    for (int i = 0; i < puffs; i++) {
        // Each puff is 2 larger than the last and drifts 7 right, plus up to 2 of jitter, and 9
        // up. The col disc sits 1.5 up-left of its shade disc and is 2 smaller, leaving a shaded
        // crescent.
        double r = 6 + i * 2;
        double px = x + i * 7 + rng.range(-2, 2), py = y - i * 9;
        FillCircle(c, px, py, r, shade);
        FillCircle(c, px - 1.5, py - 1.5, r - 2, col);
    }
}

static void ScrapHeap(Canvas &c, Rng &rng, double x, double base, double w, double h) {
    std::vector<Pt> p = {{x, base}};
    // Seven peaks at eighths of w rise to between half and all of h as the draw runs from 0 to 10.
    // The outline starts and ends on the base.
    for (int i = 1; i < 8; i++) p.push_back({x + w * i / 8, base - h * (0.5 + 0.5 * rng.range(0, 10) / 10.0)});
    p.push_back({x + w, base});
    FillPolygon(c, p, cDRed);
    for (int i = 0; i < 14; i++) {
        // Fourteen scraps, each 4 to 12 by 2 to 4 units, are coloured orange or grey with even
        // odds and placed in the lower 60% of the heap.
        double px = x + rng.range(4, int(w) - 8), py = base - rng.range(2, int(h * 0.6));
        FillRect(c, px, py, px + rng.range(4, 12), py + rng.range(2, 4), rng.chance(50) ? cOrange : cGrey);
    }
    // a wrecked car shell on the heap
    FillPolygon(c,
                {{x + w * 0.3, base - h * 0.55},
                 {x + w * 0.6, base - h * 0.7},
                 {x + w * 0.62, base - h * 0.45},
                 {x + w * 0.32, base - h * 0.32}},
                cOlive);
}

static void Crane(Canvas &c, double x, double base, double h, uint8_t col) {
    FillRect(c, x, base - h, x + 4, base, col);
    // Diagonal lines every 8 units brace the 4-wide mast. The jib reaches 20 back and 50 forward,
    // and the hook line hangs 40 down from a point 40 along it.
    for (double y = base - h; y < base; y += 8) Line(c, x, y, x + 4, y + 8, col);
    FillRect(c, x - 20, base - h, x + 50, base - h + 3, col);
    Line(c, x + 40, base - h + 3, x + 40, base - h + 40, col);
    FillRect(c, x + 36, base - h + 40, x + 44, base - h + 44, col);
}

static void Flag(Canvas &c, double x, double y, uint8_t a, uint8_t b) {
    FillRect(c, x, y, x + 2, y + 50, cGrey);
    // Three 6-unit stripes (a, white, b) fly from the top of a 50-unit pole.
    FillRect(c, x + 2, y + 2, x + 24, y + 8, a);
    FillRect(c, x + 2, y + 8, x + 24, y + 14, cWhite);
    FillRect(c, x + 2, y + 14, x + 24, y + 20, b);
}

static void Sparks(Canvas &c, Rng &rng, double x, double y, int n) {
    for (int i = 0; i < n; i++) {
        // Each spark runs from the common point to a random end up to 20 either side and between
        // 16 up and 8 down; colours alternate by index.
        double dx = rng.range(-20, 20), dy = rng.range(-16, 8);
        Line(c, x, y, x + dx, y + dy, i % 2 ? cYellow : cWhite);
    }
}

// ---- The stills -----------------------------------------------------------------------

static void Still0(Canvas &c, Rng &rng) {   // the fallen officer's helmet on a wet street
    // The wet street: sky and skyline down to 90, then a navy-black-navy road with random streaks
    // of reflected light, and a dithered puddle where the helmet lies.
    Gradient(c, 0, 0, 266, 90, {cBlack, cNavy});
    Skyline(c, rng, 0, 266, 90, 20, 60, 16, 34, cBlack, cNavy, cBlue, 8);
    Gradient(c, 0, 90, 266, 153, {cNavy, cBlack, cNavy});
    for (int i = 0; i < 16; i++) {
        double x = rng.range(0, 250), y = rng.range(96, 148);
        FillRect(c, x, y, x + rng.range(8, 30), y + 1, i % 3 ? cBlue : cPaleBlue);
    }
    FillEllipse(c, 140, 132, 62, 10, cNavy);
    DitherRect(c, 84, 126, 196, 138, cNavy, cBlue, 4);
    // the helmet, lying on its side, visor cracked
    DrawFigure(c, 140, 124, 3.2, -1, [&](const Fig &f) {
        // The helmet is drawn directly with Fig calls, facing -1 at scale 3.2: the dome, a dark
        // red visor with a two-segment crack, the chin guard below and a cyan glint.
        Tone a = {cNavy, cSky, cCyan};
        f.Ell(0, -6, 9, 7.4, a);
        f.FlatPoly({{-8.6, -7}, {4, -8.4}, {5, -3.6}, {-8, -2.4}}, cDRed);
        f.FlatLine(-5, -6.6, 0, -4.6, 0.3, cBlack);
        f.FlatLine(0, -4.6, 2, -7, 0.3, cBlack);
        f.Poly({{-9, -1.5}, {3, -2.5}, {2, 1.5}, {-7.5, 2}}, {cGrey, cPaleBlue, cWhite});
        f.FlatLine(-1, -12.6, 5, -10.6, 0.5, cCyan);
    });
    FillEllipse(c, 140, 142, 26, 3, cBlue);
    // Rain is drawn last so the drops cross the helmet and its reflection.
    Rain(c, rng, 90, 0, 0, 266, 150, cPaleBlue);
}

static void Still2(Canvas &c, Rng &rng) {   // the city of Korvath at night
    NightSky(c, rng, 110);
    Moon(c, 200, 30, 16, cPale, cYellow);
    // Two thin mauve beams rise from the ground to the top edge. Three skylines then follow back
    // to front, each based lower and with a larger share of lit windows.
    FillPolygon(c, {{60, 120}, {30, 0}, {44, 0}}, cMauve);
    FillPolygon(c, {{150, 120}, {170, 0}, {186, 0}}, cMauve);
    Skyline(c, rng, 0, 266, 120, 40, 90, 14, 26, cNavy, cBlue, cPale, 10);
    Skyline(c, rng, 0, 266, 135, 20, 70, 18, 34, cPurple, cMauve, cYellow, 22);
    Skyline(c, rng, 0, 266, 153, 10, 40, 24, 44, cBlack, cNavy, cOrange, 30);
}

static void Still3(Canvas &c, Rng &) {   // the officer in a headquarters bay
    Gradient(c, 0, 0, 266, 110, {cBlack, cNavy, cBlue});
    // Bays every 40 units, each a navy frame with a black recess and two sky-blue light bars.
    for (double x = 10; x < 266; x += 40) {
        FillRect(c, x, 10, x + 30, 100, cNavy);
        FillRect(c, x + 2, 12, x + 28, 98, cBlack);
        FillRect(c, x + 4, 30, x + 26, 32, cSky);
        FillRect(c, x + 4, 60, x + 26, 62, cSky);
    }
    for (double x = 20; x < 266; x += 60) FillPolygon(c, {{x, 0}, {x + 20, 0}, {x + 40, 110}, {x - 20, 110}}, cNavy);
    for (double x = 20; x < 266; x += 60) FillRect(c, x, 0, x + 20, 4, cPale);
    Gradient(c, 0, 110, 266, 153, {cGrey, cNavy});
    // Floor lines fan out from the point 133,110 to feet 40 apart from -200 to 466, so the outer
    // lines leave the picture at its sides.
    for (double x = -200; x < 466; x += 40) Line(c, 133, 110, x, 153, cBlack);
    // A black floor shadow, then the officer with arm 0, gun lowered.
    FillEllipse(c, 133, 148, 40, 5, cBlack);
    HeroLook L = HeroP1();
    L.arm = 0;
    DrawHero(c, 133, 147, 2.9, L);
}

static void Still4(Canvas &c, Rng &) {   // the visor lights up
    Gradient(c, 0, 0, 266, 153, {cBlack, cNavy, cBlack});
    // Black lines on every fourth row give a scan-line look.
    for (double y = 4; y < 153; y += 4) FillRect(c, 0, y, 266, y + 1, cBlack);
    // The base is at 168, below the 153-row bottom, so at scale 6.2 the shoulder ellipses fall
    // mostly outside the picture and the helmet fills the frame.
    DrawHelmetHead(c, 133, 168, 6.2, cRed, true);
}

static void Still5(Canvas &c, Rng &rng) {   // the patrol car
    NightSky(c, rng, 100);
    City(c, rng, 110, 1.0);
    Street(c, 110);
    FillEllipse(c, 133, 140, 90, 6, cBlack);
    DrawPatrolCar(c, 133, 142, 3.8, 1, true);
    // A pale wedge from near x 210 to the right edge begins at the front end of the car, which
    // faces +u.
    FillPolygon(c, {{210, 116}, {266, 106}, {266, 130}}, cPale);
}

static void Still6(Canvas &c, Rng &rng) {   // thugs with guns
    NightSky(c, rng, 90);
    City(c, rng, 118, 0.8);
    Street(c, 118);
    LampPost(c, 200, 150, 110);
    ThugLook a = {{cBlack, cDRed, cRed}, {cBlack, cNavy, cBlue}, cPink, 0};
    ThugLook b = {{cBlack, cDGreen, cGreen}, {cBlack, cGrey, cGrey}, cPink, 0};
    ThugLook d = {{cBlack, cPurple, cMauve}, {cBlack, cNavy, cBlue}, cOrange, 3};
    DrawThug(c, 60, 150, 2.9, 1, a);
    // The middle gunman is smaller and stands higher, at 146, so he reads as further back; the
    // right one faces -1, toward the others.
    DrawThug(c, 130, 146, 2.6, 1, d);
    DrawThug(c, 220, 150, 2.9, -1, b);
}

static void Still7(Canvas &c, Rng &rng) {   // a gunman in a window
    Bricks(c, 0, 0, 266, 153, cDRed, cBlack);
    // Windows sit on a 64 by 60 grid, x 14 to 206 and y 14 to 134, each lit orange with a 30%
    // chance. The one at 78,74 is skipped here and drawn lit yellow afterwards.
    for (double x = 14; x < 266; x += 64)
        for (double y = 14; y < 153; y += 60)
            if (!(x == 78 && y == 74)) Window(c, x, y, 34, 40, rng.chance(30) ? cOrange : cNavy);
    Window(c, 78, 74, 34, 40, cYellow);
    ThugLook g = {{cBlack, cPurple, cMauve}, {cBlack, cNavy, cBlue}, cPink, 0};
    // The gunman's feet are at 176, below the picture. The wall and sill repainted under the
    // window hide everything below its frame, so only his upper body shows in it.
    DrawThug(c, 90, 176, 3.0, 1, g);
    FillRect(c, 74, 116, 116, 153, cDRed);
    Bricks(c, 74, 116, 116, 153, cDRed, cBlack);
    FillRect(c, 74, 114, 116, 118, cWhite);
    Rain(c, rng, 30, 0, 0, 266, 153, cGrey);
}

static void Still8(Canvas &c, Rng &rng) {   // a biker gang
    NightSky(c, rng, 80);
    City(c, rng, 100, 0.8);
    Gradient(c, 0, 100, 266, 153, {cBlack, cNavy});
    // Each road streak covers a random stretch from the left third into the right part, one every
    // 9 rows.
    for (double y = 108; y < 153; y += 9) FillRect(c, rng.range(0, 100), y, rng.range(140, 266), y + 1, cGrey);
    // Three riders facing -1, each lower and larger than the last so they appear nearer.
    DrawMotorbike(c, 70, 122, 2.4, -1, {cDRed, cRed, cPink}, true);
    DrawMotorbike(c, 150, 134, 2.8, -1, {cDGreen, cGreen, cLime}, true);
    DrawMotorbike(c, 215, 150, 3.2, -1, {cPurple, cMauve, cPaleBlue}, true);
}

static void Still9(Canvas &c, Rng &rng) {   // the officer steps out
    NightSky(c, rng, 90);
    City(c, rng, 116, 0.9);
    Street(c, 116);
    DrawPatrolCar(c, 60, 146, 3.0, 1, false);
    HeroLook L = HeroP1();
    // The officer aims forward with arm 2 beside a car whose light colours are swapped.
    L.arm = 2;
    DrawHero(c, 170, 150, 2.6, L);
}

static void Still11(Canvas &c, Rng &rng) {   // the drug factory
    Gradient(c, 0, 0, 266, 100, {cBlack, cDGreen, cTeal});
    Stars(c, rng, 20, 0, 0, 266, 40, cMint);
    // Four chimneys 50 apart; odd ones start 10 lower, and their red band and smoke follow.
    for (int i = 0; i < 4; i++) {
        double x = 40 + i * 50;
        FillRect(c, x, 20 + i % 2 * 10, x + 12, 90, cGrey);
        FillRect(c, x, 26 + i % 2 * 10, x + 12, 28 + i % 2 * 10, cRed);
        Smoke(c, rng, x + 6, 14 + i % 2 * 10, 4, cGrey, cTeal);
    }
    FillRect(c, 10, 70, 256, 130, cDGreen);
    // A saw-tooth roof over the factory block, then windows every 20 units, each lit lime with a
    // 60% chance.
    FillPolygon(c, {{10, 70}, {70, 52}, {130, 70}, {190, 52}, {256, 70}}, cDGreen);
    for (double x = 20; x < 250; x += 20) FillRect(c, x, 84, x + 10, 96, rng.chance(60) ? cLime : cBlack);
    FillRect(c, 110, 104, 156, 130, cBlack);
    FillRect(c, 112, 106, 154, 130, cTeal);
    Gradient(c, 0, 130, 266, 153, {cGrey, cBlack});
    // Fence posts every 6 units, with their top rail painted last over the yard.
    for (double x = 0; x < 266; x += 6) FillRect(c, x, 118, x + 2, 142, cGrey);
    FillRect(c, 0, 118, 266, 120, cGrey);
}

static void Still12(Canvas &c, Rng &rng) {   // guards at the factory gate
    Gradient(c, 0, 0, 266, 153, {cBlack, cDGreen, cBlack});
    FillRect(c, 0, 30, 266, 130, cBlack);
    Bricks(c, 0, 30, 266, 130, cDGreen, cBlack);
    FillRect(c, 90, 50, 176, 130, cBlack);
    FillRect(c, 94, 54, 172, 130, cTeal);
    // The gate bars are painted before the cone of light and again after it, so the second set
    // shows over the cone.
    for (double x = 98; x < 172; x += 8) FillRect(c, x, 54, x + 2, 130, cBlack);
    FillRect(c, 120, 36, 146, 44, cGrey);
    FillRect(c, 126, 44, 140, 48, cPale);
    FillPolygon(c, {{126, 48}, {140, 48}, {176, 130}, {90, 130}}, cSea);
    for (double x = 98; x < 172; x += 8) FillRect(c, x, 54, x + 2, 130, cBlack);
    Gradient(c, 0, 130, 266, 153, {cGrey, cBlack});
    // Both guards share one look with pose 3, guns held low, and face each other across the gate.
    ThugLook g = {{cBlack, cOlive, cLime}, {cBlack, cGrey, cGrey}, cPink, 3};
    DrawThug(c, 70, 150, 2.8, 1, g);
    DrawThug(c, 196, 150, 2.8, -1, g);
    (void)rng;
}

static void Still14(Canvas &c, Rng &rng) {   // vats
    Gradient(c, 0, 0, 266, 153, {cBlack, cTeal, cBlack});
    for (double x = 0; x < 266; x += 30) FillRect(c, x, 0, x + 4, 153, cBlack);
    // Three vats 82 apart. Each has a grey rim, pale glass, green liquid with a dithered lighter
    // top, an elliptical lid and a pipe from the top edge, plus four bubbles at random spots in
    // the liquid.
    for (int i = 0; i < 3; i++) {
        double x = 20 + i * 82;
        FillRect(c, x, 40, x + 64, 140, cGrey);
        FillRect(c, x + 4, 40, x + 60, 140, cPaleBlue);
        FillRect(c, x + 8, 60, x + 56, 136, cGreen);
        DitherRect(c, x + 8, 60, x + 56, 80, cGreen, cLime, 8);
        FillEllipse(c, x + 32, 40, 32, 6, cGrey);
        FillEllipse(c, x + 32, 40, 28, 4, cLime);
        FillRect(c, x + 30, 0, x + 34, 36, cGrey);
        for (int b = 0; b < 4; b++) FillCircle(c, x + 16 + rng.range(0, 32), 70 + rng.range(0, 50), 2, cMint);
    }
    // The catwalk rail: a top bar, posts every 10 units and a base rail.
    FillRect(c, 0, 140, 266, 144, cGrey);
    for (double x = 0; x < 266; x += 10) FillRect(c, x, 128, x + 2, 140, cGrey);
    FillRect(c, 0, 126, 266, 128, cGrey);
    Gradient(c, 0, 144, 266, 153, {cDGreen, cBlack});
}

static void Still15(Canvas &c, Rng &rng) {   // the door is kicked in
    FillRect(c, 0, 0, 266, 153, cBlack);
    Bricks(c, 0, 0, 266, 153, cTeal, cBlack);
    FillRect(c, 80, 10, 186, 153, cGrey);
    FillRect(c, 86, 16, 180, 153, cPale);
    FillPolygon(c, {{86, 153}, {180, 153}, {266, 153}, {0, 153}}, cPale);
    // The door hangs open at an angle, as an olive slab with a green panel and a yellow handle.
    FillPolygon(c, {{140, 20}, {200, 40}, {196, 150}, {136, 146}}, cOlive);
    FillPolygon(c, {{146, 30}, {192, 46}, {189, 90}, {143, 80}}, cDGreen);
    FillRect(c, 186, 90, 192, 96, cYellow);
    HeroLook L = HeroP1();
    L.arm = 1;
    DrawHero(c, 118, 152, 2.6, L);
    // The sparks are drawn after the officer, so they show over him.
    Sparks(c, rng, 140, 60, 12);
}

static void Still16(Canvas &c, Rng &) {   // the stairs
    Gradient(c, 0, 0, 266, 153, {cBlack, cDGreen, cTeal});
    // Twelve steps, each 18 units right of and 12 higher than the last, with a dark riser line
    // below each.
    for (int i = 0; i < 12; i++) {
        double x = 20 + i * 18, y = 150 - i * 12;
        FillRect(c, x, y - 4, x + 40, y, cGrey);
        FillRect(c, x, y, x + 40, y + 2, cBlack);
    }
    // The handrail runs from 20,110 up past the top edge; posts rise from every other step.
    Line(c, 20, 110, 236, -20, cWhite);
    for (int i = 0; i < 12; i += 2) Line(c, 20 + i * 18, 110 - i * 12 + 40 - 40, 20 + i * 18, 146 - i * 12, cGrey);
    HeroLook L = HeroP1();
    L.arm = 1;
    // A smaller officer at scale 1.9, partway up the stairs.
    DrawHero(c, 94, 110, 1.9, L);
}

static void Still18(Canvas &c, Rng &rng) {   // the roof
    NightSky(c, rng, 120);
    Skyline(c, rng, 0, 266, 120, 20, 50, 16, 30, cNavy, cBlue, cPale, 10);
    // The tower: a purple tapered shaft, and a grey mast with a red lamp, with yellow lights every
    // 8 rows.
    FillPolygon(c, {{200, 120}, {206, 20}, {216, 20}, {222, 120}}, cPurple);
    FillRect(c, 209, 8, 212, 20, cGrey);
    FillCircle(c, 210.5, 8, 2, cRed);
    for (double y = 30; y < 118; y += 8) FillRect(c, 208, y, 214, y + 2, cYellow);
    // The roof floor, with a vent block at left and a round fan housing at right.
    FillRect(c, 0, 120, 266, 153, cDGreen);
    FillRect(c, 0, 120, 266, 124, cGrey);
    FillRect(c, 20, 100, 50, 120, cGrey);
    FillRect(c, 24, 96, 46, 100, cOlive);
    FillCircle(c, 240, 110, 8, cGrey);
    HeroLook L = HeroP1();
    L.arm = 0;
    DrawHero(c, 110, 150, 2.4, L);
}

static void Still19(Canvas &c, Rng &rng) {   // the ZQD tower
    NightSky(c, rng, 153);
    Skyline(c, rng, 0, 266, 153, 20, 50, 16, 30, cNavy, cBlue, cPale, 10);
    // The tower is a black silhouette with a lit purple left face and a navy right face meeting
    // near x 128 to 130.
    FillPolygon(c, {{90, 153}, {110, 10}, {156, 10}, {176, 153}}, cBlack);
    FillPolygon(c, {{94, 153}, {112, 14}, {130, 14}, {128, 153}}, cPurple);
    FillPolygon(c, {{130, 14}, {154, 14}, {172, 153}, {128, 153}}, cNavy);
    // Four window columns 10 apart on every eighth row, each window lit with a 40% chance.
    for (double y = 24; y < 150; y += 8)
        for (double x = 0; x < 4; x++)
            FillRect(c, 112 + x * 10, y, 116 + x * 10, y + 3, rng.chance(40) ? cPale : cBlack);
    FillRect(c, 108, 4, 158, 12, cGrey);
    FillRect(c, 131, 0, 134, 4, cGrey);
    FillCircle(c, 132.5, 2, 2, cRed);
    // Searchlight beams spread from the top of the tower to both side edges.
    FillPolygon(c, {{133, 8}, {0, 40}, {0, 56}}, cMauve);
    FillPolygon(c, {{133, 8}, {266, 30}, {266, 46}}, cMauve);
}

static void Still20(Canvas &c, Rng &rng) {   // the villain at his desk
    FillRect(c, 0, 0, 266, 153, cBlack);
    FillRect(c, 30, 10, 236, 100, cNavy);
    // The window's city is a skyline between the window's sides, crossed by mullions every 51
    // units from 30 to 234 and a transom at 52.
    Skyline(c, rng, 30, 236, 100, 20, 70, 12, 26, cBlack, cPurple, cYellow, 20);
    for (double x = 30; x <= 236; x += 51) FillRect(c, x, 10, x + 3, 100, cGrey);
    FillRect(c, 30, 52, 236, 54, cGrey);
    // The villain is drawn before the desk, which then hides everything of him below its top edge
    // at 110.
    DrawSuit(c, 133, 128, 2.6, {cBlack, cPurple, cMauve}, cPink, cGrey, false);
    FillPolygon(c, {{20, 110}, {246, 110}, {266, 153}, {0, 153}}, cDRed);
    FillRect(c, 20, 108, 246, 112, cOrange);
    FillRect(c, 200, 92, 204, 108, cGrey);
    // A desk lamp: stand, green shade, and an olive cone of light down to the desk.
    FillPolygon(c, {{192, 92}, {212, 92}, {206, 84}, {198, 84}}, cGreen);
    FillPolygon(c, {{192, 92}, {212, 92}, {230, 110}, {176, 110}}, cOlive);
    FillRect(c, 124, 100, 130, 103, cRed);
}

static void Still21(Canvas &c, Rng &rng) {   // the war machine
    Gradient(c, 0, 0, 266, 153, {cBlack, cDRed, cBlack});
    // Dark vertical strips every 24 units over the red glow above the floor at 120.
    for (double x = 0; x < 266; x += 24) FillRect(c, x, 0, x + 10, 120, cBlack);
    FillRect(c, 0, 120, 266, 153, cGrey);
    Gradient(c, 0, 124, 266, 153, {cGrey, cBlack});
    // The mech faces 1 with a red eye. At scale 3.2 its twin barrels lie around x 54 to 76 near y
    // 58, which is where the sparks start.
    DrawMech(c, 140, 148, 3.2, 1, {cGrey, cOlive, cPale}, cRed);
    Sparks(c, rng, 60, 58, 10);
}

static void Still22(Canvas &c, Rng &) {   // alarms
    Gradient(c, 0, 0, 266, 153, {cDRed, cRed, cDRed});
    // Black side walls narrow toward a door at 100 to 166, with a dark red floor between them.
    FillPolygon(c, {{0, 0}, {100, 50}, {100, 100}, {0, 153}}, cBlack);
    FillPolygon(c, {{266, 0}, {166, 50}, {166, 100}, {266, 153}}, cBlack);
    FillPolygon(c, {{0, 153}, {100, 100}, {166, 100}, {266, 153}}, cDRed);
    FillRect(c, 100, 50, 166, 100, cBlack);
    FillRect(c, 104, 54, 162, 100, cPurple);
    // Three alarm lamps down each side, mirrored at 266 - x, each smaller and lower than the one
    // before.
    for (int i = 0; i < 3; i++) {
        double x = 30 + i * 30, y = 20 + i * 12;
        FillCircle(c, x, y, 8 - i * 2, cRed);
        FillCircle(c, x - 1, y - 1, 4 - i, cYellow);
        FillCircle(c, 266 - x, y, 8 - i * 2, cRed);
        FillCircle(c, 265 - x, y - 1, 4 - i, cYellow);
    }
    // Floor lines every 10 rows are shifted 20 lower, starting at 122, so the last ones fall below
    // the bottom edge.
    for (double y = 102; y < 153; y += 10) Line(c, 0, y + 20, 266, y + 20, cBlack);
    HeroLook L = HeroP1();
    L.arm = 2;
    DrawHero(c, 120, 150, 2.2, L);
}

static void Still23(Canvas &c, Rng &) {   // the lift shaft
    FillRect(c, 0, 0, 266, 153, cBlack);
    FillRect(c, 60, 0, 206, 153, cNavy);
    for (double y = 0; y < 153; y += 20) FillRect(c, 60, y, 206, y + 2, cBlue);
    FillRect(c, 60, 0, 66, 153, cGrey);
    FillRect(c, 200, 0, 206, 153, cGrey);
    FillRect(c, 112, 0, 114, 100, cGrey);
    FillRect(c, 152, 0, 154, 100, cGrey);
    // The lift car's platform at 100, with a white top and a shadow beneath; the officer stands on
    // it.
    FillRect(c, 80, 100, 186, 108, cGrey);
    FillRect(c, 80, 100, 186, 102, cWhite);
    FillRect(c, 84, 108, 182, 112, cBlack);
    HeroLook L = HeroP1();
    L.arm = 1;
    DrawHero(c, 133, 101, 1.9, L);
    // A black band with a yellow warning strip is painted over the bottom of the shaft after the
    // officer.
    FillRect(c, 60, 130, 206, 153, cBlack);
    FillRect(c, 90, 134, 176, 138, cYellow);
}

static void Still24(Canvas &c, Rng &rng) {   // the junkyard gate
    Gradient(c, 0, 0, 266, 110, {cDRed, cOrange, cYellow});
    Crane(c, 190, 110, 90, cBlack);
    ScrapHeap(c, rng, 0, 116, 120, 50);
    ScrapHeap(c, rng, 150, 116, 116, 40);
    // The ground covers both heaps below 110 before its gradient. Then come the fence and two gate
    // posts, with triangular leaves meeting at 133.
    FillRect(c, 0, 110, 266, 153, cOlive);
    Gradient(c, 0, 112, 266, 153, {cOlive, cDRed, cBlack});
    for (double x = 0; x < 266; x += 10) FillRect(c, x, 60, x + 2, 130, cGrey);
    FillRect(c, 0, 60, 266, 62, cGrey);
    FillRect(c, 0, 94, 266, 96, cGrey);
    FillRect(c, 100, 48, 104, 130, cGrey);
    FillRect(c, 162, 48, 166, 130, cGrey);
    FillPolygon(c, {{104, 62}, {133, 80}, {104, 96}}, cDRed);
    FillPolygon(c, {{162, 62}, {133, 80}, {162, 96}}, cDRed);
}

static void Still25(Canvas &c, Rng &rng) {   // the second machine among scrap
    Gradient(c, 0, 0, 266, 120, {cBlack, cDRed, cOrange});
    ScrapHeap(c, rng, -10, 130, 110, 70);
    ScrapHeap(c, rng, 170, 130, 110, 60);
    Gradient(c, 0, 126, 266, 153, {cOlive, cBlack});
    // The second machine faces -1 in rust tones with a yellow eye.
    DrawMech(c, 133, 146, 2.9, -1, {cDRed, cOrange, cPale}, cYellow);
}

static void Still27(Canvas &c, Rng &) {   // the rescue
    FillRect(c, 0, 0, 266, 153, cBlack);
    Bricks(c, 0, 0, 266, 120, cNavy, cBlack);
    FillRect(c, 100, 0, 166, 70, cBlue);
    FillRect(c, 102, 0, 164, 68, cSky);
    FillRect(c, 132, 0, 134, 68, cBlue);
    Gradient(c, 0, 120, 266, 153, {cGrey, cBlack});
    // The prisoner stands beside this grey bar, which is the broken chains.
    FillRect(c, 150, 130, 200, 136, cGrey);   // the broken chains
    DrawSuit(c, 180, 146, 2.5, {cBlack, cNavy, cBlue}, cPink, cWhite, false);
    HeroLook L = HeroP1();
    L.arm = 1;
    DrawHero(c, 84, 148, 2.7, L);
}

static void Still28(Canvas &c, Rng &rng) {   // the escort
    NightSky(c, rng, 110);
    City(c, rng, 116, 0.8);
    FillRect(c, 0, 116, 266, 153, cGrey);
    Gradient(c, 0, 118, 266, 153, {cGrey, cNavy});
    // The helicopter is small and high on the right, facing -1, above the prisoner and the
    // officer.
    DrawHelicopter(c, 210, 90, 2.0, -1, {cDGreen, cOlive, cLime});
    DrawSuit(c, 110, 148, 2.1, {cBlack, cNavy, cBlue}, cPink, cWhite, false);
    HeroLook L = HeroP1();
    L.arm = 2;
    DrawHero(c, 60, 150, 2.2, L);
}

static void Still29(Canvas &c, Rng &rng) {   // the helicopter
    // A four-stop dusk gradient down to 130, a moon, one skyline, and a large helicopter facing 1
    // at scale 4.2.
    Gradient(c, 0, 0, 266, 130, {cNavy, cPurple, cRose, cOrange});
    Moon(c, 60, 30, 10, cPale, cYellow);
    Skyline(c, rng, 0, 266, 153, 20, 50, 12, 26, cBlack, cPurple, cYellow, 15);
    DrawHelicopter(c, 140, 100, 4.2, 1, {cDGreen, cOlive, cLime});
}

static void Still30(Canvas &c, Rng &rng) {   // the cheering crowd
    Gradient(c, 0, 0, 266, 100, {cNavy, cBlue, cSky});
    Skyline(c, rng, 0, 266, 100, 20, 60, 12, 26, cNavy, cBlue, cPale, 10);
    FillRect(c, 0, 100, 266, 153, cGrey);
    static const Tone jackets[5] = {{cBlack, cDRed, cRed},
                                    {cBlack, cDGreen, cGreen},
                                    {cBlack, cNavy, cBlue},
                                    {cBlack, cOlive, cYellow},
                                    {cBlack, cPurple, cMauve}};
    // Three rows of nine spectators; odd rows are offset 15 and each figure jitters by up to 4.
    // Lower rows are larger (1.7, 2.0 then 2.3), and facing alternates.
    for (int row = 0; row < 3; row++)
        for (int i = 0; i < 9; i++) {
            double x = 10 + i * 30 + (row % 2) * 15 + rng.range(-4, 4);
            ThugLook t = {
                jackets[(i + row * 2) % 5], {cBlack, cNavy, cBlue}, i % 3 ? cPink : cOrange, rng.chance(70) ? 2 : 1};
            DrawThug(c, x, 120 + row * 18, 1.7 + row * 0.3, (i + row) % 2 ? 1 : -1, t);
        }
    // Sixty 2x2 confetti squares cycle through four colours by index.
    for (int i = 0; i < 60; i++) {
        double x = rng.range(0, 264), y = rng.range(0, 120);
        static const uint8_t conf[4] = {cYellow, cRed, cWhite, cGreen};
        FillRect(c, x, y, x + 2, y + 2, conf[i % 4]);
    }
}

static void Still31(Canvas &c, Rng &rng) {   // the ceremony
    Gradient(c, 0, 0, 266, 153, {cDRed, cRed, cDRed});
    for (double x = 0; x < 266; x += 16) FillRect(c, x, 0, x + 6, 120, cDRed);
    // Two pale spotlight beams cross toward the stage from the top corners.
    FillPolygon(c, {{40, 0}, {70, 0}, {120, 130}, {80, 130}}, cPale);
    FillPolygon(c, {{226, 0}, {196, 0}, {146, 130}, {186, 130}}, cPale);
    Flag(c, 20, 40, cBlue, cRed);
    Flag(c, 222, 40, cBlue, cRed);
    FillRect(c, 70, 126, 196, 153, cGrey);
    FillRect(c, 70, 126, 196, 130, cWhite);
    HeroLook L = HeroP1();
    L.arm = 0;
    // The officer and the dignitary stand on the stage top at 128. A yellow medal disc is then
    // placed at 108,63, near the officer's chest.
    DrawHero(c, 110, 128, 2.3, L);
    DrawSuit(c, 170, 128, 2.2, {cBlack, cGrey, cPaleBlue}, cPink, cWhite, false);
    FillCircle(c, 108, 63, 3, cYellow);
    (void)rng;
}

static void Still32(Canvas &c, Rng &rng) {   // sunrise
    Gradient(c, 0, 0, 266, 120, {cNavy, cMauve, cRose, cOrange, cYellow});
    // A yellow-rimmed pale sun, crossed by orange bands every 6 rows between 80 and 132, behind
    // two skyline layers.
    FillCircle(c, 133, 96, 36, cYellow);
    FillCircle(c, 133, 96, 30, cPale);
    for (double y = 80; y < 132; y += 6) FillRect(c, 90, y, 176, y + 2, cOrange);
    Skyline(c, rng, 0, 266, 136, 10, 40, 14, 28, cPurple, cRose, cYellow, 5);
    Skyline(c, rng, 0, 266, 153, 6, 24, 20, 40, cBlack, cPurple, cOrange, 10);
}

static void Still34(Canvas &c, Rng &) {   // the chairman at a lectern
    FillRect(c, 0, 0, 266, 153, cDRed);
    for (double x = 0; x < 266; x += 12) FillRect(c, x, 0, x + 4, 153, cBlack);
    // A purple spotlight trapezoid, then the flags. The chairman raises his hands, and the lectern
    // drawn after him covers his body below 100.
    FillPolygon(c, {{90, 0}, {176, 0}, {210, 153}, {56, 153}}, cPurple);
    Flag(c, 30, 30, cNavy, cRed);
    Flag(c, 212, 30, cNavy, cRed);
    DrawSuit(c, 133, 150, 3.0, {cBlack, cGrey, cPaleBlue}, cPink, cWhite, true);
    FillPolygon(c, {{90, 100}, {176, 100}, {166, 153}, {100, 153}}, cOlive);
    FillRect(c, 86, 96, 180, 102, cOrange);
    // An emblem on the lectern front, with a microphone stand and head above it.
    FillCircle(c, 133, 122, 10, cYellow);
    FillCircle(c, 133, 122, 6, cOlive);
    FillRect(c, 132, 78, 134, 96, cGrey);
    FillEllipse(c, 133, 77, 3, 2, cBlack);
}

static void Still35(Canvas &c, Rng &) {   // the officer's face revealed
    Gradient(c, 0, 0, 266, 153, {cNavy, cSky, cPaleBlue});
    HeroLook L = HeroP1();
    L.helmet = false;
    L.arm = 0;
    // The feet are placed 289 units down, far below the frame, so at scale 5.5 the bare head at v
    // -40 lands at 289 - 220 = 69, in the upper middle of the picture.
    DrawHero(c, 133, 153 + 32 * 5.5 - 40, 5.5, L);
}

// ---- Assembly ----------------------------------------------------------------------------

typedef void (*Scene)(Canvas &, Rng &);

// A colour swap for the cheap variants of the stills never shown.
struct Recolour {
    // from and to are palette indices of the 27-colour model.
    uint8_t from, to;
};

// Builds an identity table for the 27 palette entries, overwrites the listed sources, then maps
// every pixel once. The mapping is not chained: swaps a to b and b to c send a to b, and a later
// swap of the same source wins. An empty list leaves the picture untouched.
static void ApplyRecolour(Picture &p, const std::vector<Recolour> &swaps) {
    if (swaps.empty()) return;
    uint8_t map[27];
    for (int i = 0; i < 27; i++) map[i] = uint8_t(i);
    for (const Recolour &r : swaps) map[r.from] = r.to;
    for (uint8_t &v : p.px) v = map[v];
}

// Renders the scene twice: once on a 133-wide wide-pixel canvas, doubled for the CPC picture, and
// once on a 265-wide full-resolution canvas, mapped to ZX inks. Each pass gets a fresh Rng seeded
// with the same text, so both looks draw the same random buildings, stars and rain.
static void MakeStill(int n, Scene scene, const std::vector<Recolour> &swaps = {}) {
    std::string name = std::to_string(n) + ".png";
    Canvas cpc = MakeCanvas(133, 153, 2, 0, 0, Cpc27Palette(), cBlack);
    // The seed includes the still's number, so a recoloured variant such as still 1 gets different
    // random detail from its base, still 0.
    Rng a("still" + name);
    scene(cpc, a);
    ApplyRecolour(cpc.pic, swaps);
    CheckNoKey(cpc.pic, "a still");
    EmitPicture("data/stills/" + name, CompactPalette(DoubleWide(cpc.pic, 265)));
    Canvas zx = MakeCanvas(265, 153, 1, 0, 0, Cpc27Palette(), cBlack);
    Rng b("still" + name);
    scene(zx, b);
    ApplyRecolour(zx.pic, swaps);
    EmitPicture("data/stillszx/" + name, CompactPalette(ZxFromModel(zx.pic, {})));
}

// The title scene, in a 256 by 192 logical space: sky, stars from y 40, moon, two skylines, a
// street, and the officer holding his gun upright. The logo word is painted last, in 6 by 7 blocks
// spanning x 5 to 245, so it sits over the sky.
static void TitleScene(Canvas &c, Rng &rng) {
    Gradient(c, 0, 0, 256, 150, {cBlack, cNavy, cPurple, cMauve});
    Stars(c, rng, 40, 0, 40, 256, 100, cWhite);
    Moon(c, 206, 60, 14, cPale, cYellow);
    Skyline(c, rng, 0, 256, 160, 40, 100, 14, 28, cNavy, cBlue, cPale, 10);
    Skyline(c, rng, 0, 256, 176, 20, 70, 18, 36, cBlack, cPurple, cYellow, 24);
    FillRect(c, 0, 176, 256, 192, cBlack);
    FillRect(c, 0, 176, 256, 178, cGrey);
    FillEllipse(c, 128, 188, 60, 4, cNavy);
    HeroLook L = HeroP1();
    L.arm = 1;
    DrawHero(c, 128, 188, 3.0, L);
    DrawLogoWord(c, 5, 4, 6, 7, {cPink, cRed, cRed, cDRed, cBlack});
}

// Follows the same two-pass pattern as MakeStill with the seed "title": 128 units wide on wide
// pixels, doubled to 256 for the CPC, and 256 at full resolution for the ZX.
static void MakeTitles() {
    Canvas cpc = MakeCanvas(128, 192, 2, 0, 0, Cpc27Palette(), cBlack);
    Rng a("title");
    TitleScene(cpc, a);
    CheckNoKey(cpc.pic, "the title");
    EmitPicture("data/graphics/titlescreencpc.png", CompactPalette(DoubleWide(cpc.pic, 256)));
    Canvas zx = MakeCanvas(256, 192, 1, 0, 0, Cpc27Palette(), cBlack);
    Rng b("title");
    TitleScene(zx, b);
    EmitPicture("data/graphicszx/titlescreenzx.png", CompactPalette(ZxFromModel(zx.pic, {})));
}

void GenerateTitles() {
    MakeLogos();
    MakeTitles();
}

void GenerateStills() {
    // Thirty-six stills, numbered 0 to 35. Stills 1, 10, 13, 17, 26 and 33 have no drawing of
    // their own; each reuses the scene of the still before it with colour swaps.
    MakeStill(0, Still0);
    // Every navy, blue and pale blue pixel of the scene becomes purple, mauve or pink
    // respectively.
    MakeStill(1, Still0, {{cNavy, cPurple}, {cBlue, cMauve}, {cPaleBlue, cPink}});
    MakeStill(2, Still2);
    MakeStill(3, Still3);
    MakeStill(4, Still4);
    MakeStill(5, Still5);
    MakeStill(6, Still6);
    MakeStill(7, Still7);
    MakeStill(8, Still8);
    MakeStill(9, Still9);
    MakeStill(10, Still9, {{cNavy, cDGreen}, {cPurple, cTeal}, {cBlue, cGreen}});
    MakeStill(11, Still11);
    MakeStill(12, Still12);
    MakeStill(13, Still12, {{cDGreen, cNavy}, {cTeal, cBlue}, {cMint, cPaleBlue}});
    MakeStill(14, Still14);
    MakeStill(15, Still15);
    MakeStill(16, Still16);
    MakeStill(17, Still16, {{cDGreen, cDRed}, {cTeal, cOrange}});
    MakeStill(18, Still18);
    MakeStill(19, Still19);
    MakeStill(20, Still20);
    MakeStill(21, Still21);
    MakeStill(22, Still22);
    MakeStill(23, Still23);
    MakeStill(24, Still24);
    MakeStill(25, Still25);
    MakeStill(26, Still25, {{cDRed, cNavy}, {cOrange, cSky}});
    MakeStill(27, Still27);
    MakeStill(28, Still28);
    MakeStill(29, Still29);
    MakeStill(30, Still30);
    MakeStill(31, Still31);
    MakeStill(32, Still32);
    MakeStill(33, Still32, {{cOrange, cRed}, {cYellow, cOrange}, {cRose, cPurple}});
    MakeStill(34, Still34);
    MakeStill(35, Still35);
}
