// The bitmap font, the status bars with their digits, weapon icons and energy
// point, the PAUSE, DEMO and GAME OVER tags, and the wipe scanline.
#include "screens_art.h"

// ---- The font: 44 glyphs of 7 x 7 in 8 x 7 cells, column 7 left empty ----------

// clang-format off
static const char *const kFont[44][7] = {
    {".XXXXX.", "XX...XX", "XX..XXX", "XX.X.XX", "XXX..XX", "XX...XX", ".XXXXX."},   // 0
    {"...XX..", "..XXX..", ".XXXX..", "...XX..", "...XX..", "...XX..", ".XXXXXX"},   // 1
    {".XXXXX.", "XX...XX", ".....XX", "..XXXX.", ".XX....", "XX.....", "XXXXXXX"},   // 2
    {".XXXXX.", "XX...XX", ".....XX", "...XXX.", ".....XX", "XX...XX", ".XXXXX."},   // 3
    {"...XXX.", "..XXXX.", ".XX.XX.", "XX..XX.", "XXXXXXX", "....XX.", "....XX."},   // 4
    {"XXXXXXX", "XX.....", "XXXXXX.", ".....XX", ".....XX", "XX...XX", ".XXXXX."},   // 5
    {"..XXXX.", ".XX....", "XX.....", "XXXXXX.", "XX...XX", "XX...XX", ".XXXXX."},   // 6
    {"XXXXXXX", ".....XX", "....XX.", "...XX..", "..XX...", "..XX...", "..XX..."},   // 7
    {".XXXXX.", "XX...XX", "XX...XX", ".XXXXX.", "XX...XX", "XX...XX", ".XXXXX."},   // 8
    {".XXXXX.", "XX...XX", "XX...XX", ".XXXXXX", ".....XX", "....XX.", ".XXXX.."},   // 9
    {"..XXX..", ".XX.XX.", "XX...XX", "XX...XX", "XXXXXXX", "XX...XX", "XX...XX"},   // A
    {"XXXXXX.", "XX...XX", "XX...XX", "XXXXXX.", "XX...XX", "XX...XX", "XXXXXX."},   // B
    {".XXXXX.", "XX...XX", "XX.....", "XX.....", "XX.....", "XX...XX", ".XXXXX."},   // C
    {"XXXXX..", "XX..XX.", "XX...XX", "XX...XX", "XX...XX", "XX..XX.", "XXXXX.."},   // D
    {"XXXXXXX", "XX.....", "XX.....", "XXXXXX.", "XX.....", "XX.....", "XXXXXXX"},   // E
    {"XXXXXXX", "XX.....", "XX.....", "XXXXXX.", "XX.....", "XX.....", "XX....."},   // F
    {".XXXXX.", "XX...XX", "XX.....", "XX.XXXX", "XX...XX", "XX...XX", ".XXXXXX"},   // G
    {"XX...XX", "XX...XX", "XX...XX", "XXXXXXX", "XX...XX", "XX...XX", "XX...XX"},   // H
    {"XXXXXX.", "..XX...", "..XX...", "..XX...", "..XX...", "..XX...", "XXXXXX."},   // I
    {"....XXX", ".....XX", ".....XX", ".....XX", "XX...XX", "XX...XX", ".XXXXX."},   // J
    {"XX...XX", "XX..XX.", "XX.XX..", "XXXX...", "XX.XX..", "XX..XX.", "XX...XX"},   // K
    {"XX.....", "XX.....", "XX.....", "XX.....", "XX.....", "XX.....", "XXXXXXX"},   // L
    {"XX...XX", "XXX.XXX", "XXXXXXX", "XX.X.XX", "XX...XX", "XX...XX", "XX...XX"},   // M
    {"XX...XX", "XXX..XX", "XXXX.XX", "XX.XXXX", "XX..XXX", "XX...XX", "XX...XX"},   // N
    {".XXXXX.", "XX...XX", "XX...XX", "XX...XX", "XX...XX", "XX...XX", ".XXXXX."},   // O
    {"XXXXXX.", "XX...XX", "XX...XX", "XXXXXX.", "XX.....", "XX.....", "XX....."},   // P
    {".XXXXX.", "XX...XX", "XX...XX", "XX...XX", "XX.X.XX", "XX..XX.", ".XXX.XX"},   // Q
    {"XXXXXX.", "XX...XX", "XX...XX", "XXXXXX.", "XX.XX..", "XX..XX.", "XX...XX"},   // R
    {".XXXXX.", "XX...XX", "XX.....", ".XXXXX.", ".....XX", "XX...XX", ".XXXXX."},   // S
    {"XXXXXX.", "..XX...", "..XX...", "..XX...", "..XX...", "..XX...", "..XX..."},   // T
    {"XX...XX", "XX...XX", "XX...XX", "XX...XX", "XX...XX", "XX...XX", ".XXXXX."},   // U
    {"XX...XX", "XX...XX", "XX...XX", "XX...XX", ".XX.XX.", "..XXX..", "...X..."},   // V
    {"XX...XX", "XX...XX", "XX...XX", "XX.X.XX", "XXXXXXX", "XXX.XXX", "XX...XX"},   // W
    {"XX...XX", "XX...XX", ".XX.XX.", "..XXX..", ".XX.XX.", "XX...XX", "XX...XX"},   // X
    {"XX..XX.", "XX..XX.", "XX..XX.", ".XXXX..", "..XX...", "..XX...", "..XX..."},   // Y
    {"XXXXXXX", ".....XX", "....XX.", "...XX..", "..XX...", ".XX....", "XXXXXXX"},   // Z
    {".......", "..XX...", "..XX...", ".......", "..XX...", "..XX...", "......."},   // :
    {".......", ".......", ".......", ".......", ".......", "..XX...", "..XX..."},   // .
    {".XXXXX.", "XX...XX", ".....XX", "...XXX.", "..XX...", ".......", "..XX..."},   // ?
    {".XXXXX.", "X.....X", "X.XXX.X", "X.X...X", "X.XXX.X", "X.....X", ".XXXXX."},   // copyright
    {".......", "..XX...", "..XX...", "XXXXXX.", "..XX...", "..XX...", "......."},   // +
    {".......", ".......", ".......", "XXXXXX.", ".......", ".......", "......."},   // -
    {".......", ".......", ".......", ".......", ".......", ".......", "XXXXXXX"},   // cursor
    {".......", ".......", ".......", ".......", ".......", ".......", "......."},   // blank
};
// clang-format on

static void MakeFont() {
    // Stacks the 44 glyphs down a strip 8 wide, glyph g in rows g * 7 to g * 7 + 6, in kFont's
    // order. Only columns 0 to 6 are written, so column 7 stays black.
    Picture p(8, 44 * 7, {{0, 0, 0}, {255, 255, 255}}, 0);
    for (int g = 0; g < 44; g++)
        for (int r = 0; r < 7; r++)
            for (int c = 0; c < 7; c++)
                if (kFont[g][r][c] == 'X') p.at(c, g * 7 + r) = 1;
    EmitPicture("data/graphics/fontwhite.png", p);
}

// ---- Colour art: small pictures as letters, one letter per colour ----------------

struct ArtColour {
    // key is the letter used in the art, cpc and zx the colours painted for each machine; '.' maps
    // to kMagenta in both.
    char key;
    Rgb cpc, zx;
};
// clang-format off
static const ArtColour kArtColours[] = {
    {'.', kMagenta, kMagenta},
    {'k', {0, 0, 0}, {0, 0, 0}},
    {'g', {128, 128, 128}, {205, 205, 205}},
    {'w', {255, 255, 255}, {255, 255, 255}},
    {'s', {255, 128, 128}, {255, 255, 0}},   // skin
    {'o', {255, 128, 0}, {205, 205, 0}},
    {'y', {255, 255, 0}, {255, 255, 0}},
    {'r', {255, 0, 0}, {255, 0, 0}},
    {'c', {0, 255, 255}, {0, 255, 255}},
    {'b', {0, 128, 255}, {0, 0, 255}},
    {'d', {0, 0, 128}, {0, 0, 205}},
    {'m', {128, 0, 0}, {205, 0, 0}},
};
// clang-format on

static Rgb ArtRgb(char key, bool zx) {
    // Linear lookup. An unknown letter prints the letter and stops the program.
    for (const ArtColour &a : kArtColours)
        if (a.key == key) return zx ? a.zx : a.cpc;
    std::fprintf(stderr, "assetgen: unknown art colour '%c'\n", key);
    std::abort();
}

// Paints letter art into p at (x, y), each letter pw pixels wide.
static void PaintArt(Picture &p, const char *const *rows, int h, int x, int y, int pw, bool zx) {
    // Each letter becomes pw adjacent pixels. The index comes from PaletteIndex on p's palette,
    // with the CPC or ZX colour as chosen by zx.
    for (int r = 0; r < h; r++)
        for (int k = 0; rows[r][k]; k++)
            for (int d = 0; d < pw; d++)
                p.set(x + k * pw + d, y + r, uint8_t(PaletteIndex(p.palette, ArtRgb(rows[r][k], zx))));
}

// ---- Score digits ------------------------------------------------------------------

// clang-format off
static const char *const kCpcDigits[10][7] = {
    {"www", "w.w", "y.y", "y.y", "y.y", "o.o", "ooo"}, {".w.", "ww.", ".y.", ".y.", ".y.", ".o.", "ooo"},
    {"www", "..w", "..y", "yyy", "y..", "o..", "ooo"}, {"www", "..w", "..y", "yyy", "..y", "..o", "ooo"},
    {"w.w", "w.w", "y.y", "yyy", "..y", "..o", "..o"}, {"www", "w..", "y..", "yyy", "..y", "..o", "ooo"},
    {"www", "w..", "y..", "yyy", "y.y", "o.o", "ooo"}, {"www", "..w", "..y", ".y.", ".y.", ".o.", ".o."},
    {"www", "w.w", "y.y", "yyy", "y.y", "o.o", "ooo"}, {"www", "w.w", "y.y", "yyy", "..y", "..o", "ooo"},
};
// clang-format on

// clang-format off
static const char *const kZxDigits[10][7] = {
    {".XXXX.", "XX..XX", "XX.XXX", "XXXXXX", "XXX.XX", "XX..XX", ".XXXX."},
    {"..XX..", ".XXX..", "..XX..", "..XX..", "..XX..", "..XX..", ".XXXX."},
    {".XXXX.", "XX..XX", "....XX", "..XXX.", ".XX...", "XX....", "XXXXXX"},
    {".XXXX.", "XX..XX", "....XX", "..XXX.", "....XX", "XX..XX", ".XXXX."},
    {"...XX.", "..XXX.", ".XXXX.", "XX.XX.", "XXXXXX", "...XX.", "...XX."},
    {"XXXXXX", "XX....", "XXXXX.", "....XX", "....XX", "XX..XX", ".XXXX."},
    {"..XXX.", ".XX...", "XX....", "XXXXX.", "XX..XX", "XX..XX", ".XXXX."},
    {"XXXXXX", "....XX", "...XX.", "..XX..", ".XX...", ".XX...", ".XX..."},
    {".XXXX.", "XX..XX", "XX..XX", ".XXXX.", "XX..XX", "XX..XX", ".XXXX."},
    {".XXXX.", "XX..XX", "XX..XX", ".XXXXX", "....XX", "...XX.", ".XXX.."},
};
// clang-format on

static void MakeDigits() {
    // The CPC digit d takes columns 3d to 3d + 2 in its own colours. The ZX strip gives each digit
    // 6 columns from 6d, with 'X' cells yellow and everything else transparent.
    Picture cpc(30, 7, {kMagenta}, 0);
    for (int d = 0; d < 10; d++) PaintArt(cpc, kCpcDigits[d], 7, d * 3, 0, 1, false);
    EmitPicture("data/graphics/score.png", cpc);
    Picture zx(60, 7, {kMagenta, {255, 255, 0}}, 0);
    for (int d = 0; d < 10; d++)
        for (int r = 0; r < 7; r++)
            for (int c = 0; c < 6; c++)
                if (kZxDigits[d][r][c] == 'X') zx.at(d * 6 + c, r) = 1;
    EmitPicture("data/graphicszx/scorezx.png", zx);
}

// ---- Weapon icons and the lives helmet (CPC pixels; the ZX look doubles them) ------

// clang-format off
static const char *const kWeapons[5][7] = {
    {"........", "..sss...", ".sssss..", "sksksks.", "sssssss.", ".ssssss.", "..ssss.."},   // fist
    {"........", "wwwwwww.", "gggggggw", "gkgg....", "gg.g....", "gg......", "........"},   // machine gun
    {"........", "........", "wwwwwwww", "gggggggk", "gggkg...", "gg......", "g......."},   // rifle
    {"......yy", "...wwy..", "wwwwwwyy", "ggggg...", "gg.ww...", "gg...yy.", "........"},   // spread gun
    {"........", ".wwwwwww", "wggggggw", "wgkkgggw", ".wwwwww.", "..gg.g..", "........"},   // cannon
};
// clang-format on

// clang-format off
static const char *const kHelmet[2][7] = {
    {"..bbb...", ".bccb...", "bccccb..", "brrrrb..", "bbbbbb..", ".b..b...", "........"},
    {"..mmm...", ".mrrm...", "mrrrrm..", "myyyym..", "mmmmmm..", ".m..m...", "........"},
};
// clang-format on

static void MakeWeapons() {
    // Icons sit 8 columns apart on the CPC and 16 on the ZX, where every letter is painted 2
    // pixels wide in its ZX colour.
    Picture cpc(40, 7, {kMagenta}, 0), zx(80, 7, {kMagenta}, 0);
    for (int w = 0; w < 5; w++) {
        PaintArt(cpc, kWeapons[w], 7, w * 8, 0, 1, false);
        PaintArt(zx, kWeapons[w], 7, w * 16, 0, 2, true);
    }
    EmitPicture("data/graphics/weapons.png", cpc);
    EmitPicture("data/graphicszx/weaponszx.png", zx);
}

// ---- Status bars -------------------------------------------------------------------

enum HudColour : uint8_t { HBlack, HPanel, HLine, HHigh, HBright, HLabel, HEdge, HWhite, HRed, HDark };

// Entries follow HudColour's order, ten of each. On the ZX, HBlack and HPanel are both black.
static std::vector<Rgb> HudPalette(bool zx) {
    if (zx)
        return {{0, 0, 0},     {0, 0, 0},       {0, 0, 255},     {0, 0, 205}, {0, 255, 255},
                {255, 255, 0}, {205, 205, 205}, {255, 255, 255}, {255, 0, 0}, {205, 0, 0}};
    return {{0, 0, 0},     {0, 0, 128},     {0, 0, 255},     {0, 128, 255}, {0, 255, 255},
            {255, 255, 0}, {128, 128, 128}, {255, 255, 255}, {255, 0, 0},   {128, 0, 0}};
}

// A black field with a light edge, in logical pixels.
static void Field(Canvas &c, int x0, int y0, int x1, int y1) {
    // The light edge extends two columns past each side and one row above and below, then the
    // interior is cleared to black.
    FillRect(c, x0 - 2, y0 - 1, x1 + 2, y1 + 1, HEdge);
    FillRect(c, x0, y0, x1, y1, HBlack);
}

static void Label(Canvas &c, bool zx, const std::string &text, int x, int y, uint8_t col) {
    // The ZX uses the 5 x 5 font at width 1; the CPC uses the 3 x 5 font with each pixel 2 wide.
    if (zx)
        DrawText(c, text, Zx5x5, 5, 5, 1, 3, x, y, 1, col);
    else
        DrawText(c, text, Micro3x5, 3, 5, 1, 3, x, y, 2, col);
}

static int LabelWidth(bool zx, const std::string &text) {
    // Mirrors Label's two fonts. For "TIME", the ZX gives 5 * 4 + 3 = 23 and the CPC 2 * (3 * 4 +
    // 3) = 30.
    return zx ? TextWidth(text, 5, 1, 3) : 2 * TextWidth(text, 3, 1, 3);
}

// A rail of rivets and stripes over [x0, x1) of the top bar.
static void TopRail(Canvas &c, int x0, int x1) {
    // Two lines at rows 8 and 11, with 4-column blocks between them every 8 columns from x0 + 2,
    // for as long as a block and its gap fit before x1.
    FillRect(c, x0, 8, x1, 9, HLine);
    FillRect(c, x0, 11, x1, 12, HLine);
    for (int x = x0 + 2; x + 6 <= x1; x += 8) FillRect(c, x, 9, x + 4, 11, HHigh);
}

static Picture TopBar(bool zx, bool twoPlayers) {
    // Both variants draw with the same coordinates up to 256; only the canvas set-up, 256 / sx
    // wide at scale sx, differs.
    int sx = zx ? 1 : 2;
    Canvas c = MakeCanvas(256 / sx, 16, sx, 0, 0, HudPalette(zx), HPanel);
    FillRect(c, 0, 0, 256, 1, HLine);
    FillRect(c, 0, 14, 256, 15, HLine);
    FillRect(c, 0, 15, 256, 16, HBright);
    TopRail(c, 42, 104);
    TopRail(c, 150, 212);
    // Player 1 score, clock, high score or player 2 score.
    Field(c, 0, 7, 38, 14);
    Field(c, 110, 7, 144, 14);
    Field(c, 216, 7, 256, 14);
    FillRect(c, 0, 6, 40, 7, HEdge);
    FillRect(c, 120, 9, 122, 10, HLabel);
    FillRect(c, 120, 11, 122, 12, HLabel);
    Label(c, zx, "1UP", 0, 1, HLabel);
    // Centred on column 127. For example, the ZX label starts at 127 - 11 = 116 and the CPC label
    // at 127 - 15 = 112.
    Label(c, zx, "TIME", 127 - LabelWidth(zx, "TIME") / 2, 1, HBright);
    // Two players show 2UP in the label colour; one player shows HI in red.
    Label(c, zx, twoPlayers ? "2UP" : "HI", 218, 1, twoPlayers ? HLabel : HRed);
    return c.pic;
}

static void PlayerHalf(Canvas &c, int x, int player) {
    // Offsets run from x: weapon field, two ammunition cells, energy trough, then the lives helmet
    // at x + 102 and the lives field.
    Field(c, x, 2, x + 16, 9);        // weapon icon
    Field(c, x + 18, 2, x + 32, 9);   // ammunition, two cells
    FillRect(c, x + 34, 3, x + 102, 8, HEdge);
    FillRect(c, x + 36, 4, x + 100, 7, HBlack);   // energy trough
    Field(c, x + 112, 2, x + 118, 9);             // lives
    const char *const *art = kHelmet[player];
    for (int r = 0; r < 7; r++)
        for (int k = 0; art[r][k]; k++) {
            char key = art[r][k];
            if (key == '.') continue;
            // Maps the helmet letters onto bar colours: 'b' to HLine, 'c' to HBright, 'r' to HRed,
            // 'm' to HDark, and any other letter to HLabel.
            uint8_t col = key == 'b' ? HLine : key == 'c' ? HBright : key == 'r' ? HRed : key == 'm' ? HDark : HLabel;
            FillRect(c, x + 102 + 2 * k, 2 + r, x + 104 + 2 * k, 3 + r, col);
        }
}

static Picture BottomBar(bool zx, bool twoPlayers) {
    int sx = zx ? 1 : 2;
    Canvas c = MakeCanvas(256 / sx, 9, sx, 0, 0, HudPalette(zx), HPanel);
    FillRect(c, 0, 0, 256, 1, HBright);
    PlayerHalf(c, 0, 0);
    // With one player, the right half is filled with 4-column blocks from 142 while x + 6 <= 254,
    // fourteen in all.
    if (twoPlayers)
        PlayerHalf(c, 138, 1);
    else
        for (int x = 142; x + 6 <= 254; x += 8) FillRect(c, x, 4, x + 4, 7, HLine);
    // The divider between the halves.
    FillRect(c, 122, 2, 124, 9, HLine);
    FillRect(c, 126, 3, 130, 8, HHigh);
    FillRect(c, 132, 2, 134, 9, HLine);
    return c.pic;
}

static void MakeBars() {
    const char *top[2][2] = {{"data/graphics/hudtop_1ply.png", "data/graphics/hudtop_2ply.png"},
                             {"data/graphicszx/hudtop_1ply_zx.png", "data/graphicszx/hudtop_2ply_zx.png"}};
    const char *bot[2][2] = {{"data/graphics/hudbot_1ply.png", "data/graphics/hudbot_2ply.png"},
                             {"data/graphicszx/hudbot_1ply_zx.png", "data/graphicszx/hudbot_2ply_zx.png"}};
    // The int loop counters are passed as the zx and twoPlayers flags. Each bar goes through
    // CompactPalette, which, with ten HUD colours, only drops unused entries and renumbers the
    // rest.
    for (int zx = 0; zx < 2; zx++)
        for (int two = 0; two < 2; two++) {
            EmitPicture(top[zx][two], CompactPalette(TopBar(zx, two)));
            EmitPicture(bot[zx][two], CompactPalette(BottomBar(zx, two)));
        }
}

// ---- Energy point, tags and scanline -----------------------------------------------

static Picture Tag(bool zx, int w, const std::string &text, Rgb top, Rgb bottom, bool banner) {
    Rgb frame = {255, 0, 0};
    // Palette slots: 0 black, 1 top colour, 2 bottom colour, 3 red frame. The text is drawn in
    // slot 1.
    Canvas c = MakeCanvas(w, 7, 1, 0, 0, {{0, 0, 0}, top, bottom, frame}, 0);
    int tw, x;
    if (zx) {
        // The ZX uses the 7-row font from row 0; the CPC uses the 5-row font from row 1. Both are
        // centred with integer division. For example, "PAUSE" on the CPC is 19 wide, so x is 0 in
        // a 19-wide tag; on the ZX it is 33 wide, so x is 2 in 38.
        tw = TextWidth(text, 5, 2, 5);
        x = (w - tw) / 2;
        DrawText(c, text, Zx5x7, 5, 7, 2, 5, x, 0, 1, 1);
    } else {
        tw = TextWidth(text, 3, 1, 3);
        x = (w - tw) / 2;
        DrawText(c, text, Micro3x5, 3, 5, 1, 3, x, 1, 1, 1);
    }
    // Lower half of the letters in the second colour.
    for (int y = 4; y < 7; y++)
        for (int i = 0; i < w; i++)
            if (c.pic.at(i, y) == 1) c.pic.at(i, y) = 2;
    if (banner) {
        int m = zx ? 4 : 2;
        // Stripes fill the margin left of the text from m up to x - m and are mirrored on the
        // right. For "GAME OVER", the CPC text starts at 12 and gets stripes at 2, 4, 6 and 8; the
        // ZX text starts at 28 and gets 2-wide stripes at 4, 8, 12, 16 and 20.
        for (int i = m; i < x - m; i += zx ? 4 : 2) {
            FillRect(c, i, 2, i + (zx ? 2 : 1), 5, 3);
            FillRect(c, w - 1 - i - (zx ? 1 : 0), 2, w - i + (zx ? 0 : 0), 5, 3);
        }
    }
    // Compaction drops colours the tag never used, such as the red frame when there is no banner.
    return CompactPalette(c.pic);
}

static void MakeTags() {
    // The energy point is a single-colour block, 1 x 3 on the CPC and 2 x 3 on the ZX.
    EmitPicture("data/graphics/energybar.png", Picture(1, 3, {{255, 255, 128}}, 0));
    EmitPicture("data/graphicszx/energybarzx.png", Picture(2, 3, {{0, 255, 0}}, 0));
    EmitPicture("data/graphics/pause.png", Tag(false, 19, "PAUSE", {255, 255, 255}, {0, 255, 255}, false));
    // Each ZX tag is exactly twice the width of its CPC counterpart.
    EmitPicture("data/graphicszx/pausezx.png", Tag(true, 38, "PAUSE", {255, 255, 255}, {0, 255, 255}, false));
    EmitPicture("data/graphics/demo.png", Tag(false, 15, "DEMO", {255, 255, 0}, {255, 128, 0}, false));
    EmitPicture("data/graphicszx/demozx.png", Tag(true, 30, "DEMO", {255, 255, 0}, {205, 205, 0}, false));
    EmitPicture("data/graphics/gameover.png", Tag(false, 59, "GAME OVER", {255, 255, 255}, {255, 255, 0}, true));
    EmitPicture("data/graphicszx/gameoverzx.png", Tag(true, 118, "GAME OVER", {255, 255, 255}, {255, 255, 0}, true));
    // A black top row and a red bottom row, 128 wide.
    Picture line(128, 2, {{0, 0, 0}, {255, 0, 0}}, 0);
    for (int x = 0; x < 128; x++) line.at(x, 1) = 1;
    EmitPicture("data/graphics/scanline.png", line);
}

void GenerateFontAndHud() {
    MakeFont();
    MakeDigits();
    MakeWeapons();
    MakeBars();
    MakeTags();
}
