// Bullets, the fireball, the hit flash and the pickups of both looks.
#include "sprite_kit.h"

// ---- Bullets (cell 4 x 4 logical, CPC 2 x 4): frame = shot direction ------------

// Direction of travel per frame on screen (logical x, rows), from the shot table.
static const double kDir[16][2] = {{-4, 4}, {-4, 0}, {-4, -4}, {0, -4},  {4, -4}, {4, 0},  {4, 4}, {0, 4},
                                   {-2, 3}, {-4, 1}, {-4, -1}, {-2, -3}, {2, -3}, {4, -1}, {4, 1}, {2, 3}};

// Draws one bullet frame into a 4 x 4 logical cell. f picks the kDir row and must lie in 0..15. It
// chooses a level streak, a vertical streak, a shallow slant or a diagonal capsule, and each puts
// the white head on the side the shot travels.
static void BulletModel(int f, bool) {
    double dx = kDir[f][0], dy = kDir[f][1];
    double d = Sqrt(dx * dx + dy * dy);
    double ux = dx / d, uy = dy / d;
    // Frames 1 and 5 are level. In frame 1, dx is -4, so ux < 0 and the white half fills x 0..2,
    // the left end.
    if (dy == 0) {   // level: a streak in rows 1-2
        PRect(0.0, 1.0, 4.0, 3.0, M_FIREY);
        PRect(ux < 0 ? 0.0 : 2.0, 1.0, ux < 0 ? 2.0 : 4.0, 3.0, M_WHITE);
        return;
    }
    if (dx == 0) {   // vertical: a 4-row streak
        PRect(0.0, 0.0, 2.0, 4.0, M_FIREY);
        // Frames 3 and 7 are vertical. In frame 3, dy is -4, so the white head takes rows 0..2.
        PRect(0.0, uy < 0 ? 0.0 : 2.0, 2.0, uy < 0 ? 2.0 : 4.0, M_WHITE);
        return;
    }
    // These four rows have |dx| 4 and |dy| 1. In frame 9, (-4, 1) puts white at x 0..2, rows 2..3:
    // low on the left.
    if (f == 9 || f == 10 || f == 13 || f == 14) {   // shallow: level with a slant
        PRect(0.0, 1.0, 4.0, 3.0, M_FIREY);
        PRect(ux < 0 ? 0.0 : 2.0, uy < 0 ? 1.0 : 2.0, ux < 0 ? 2.0 : 4.0, uy < 0 ? 2.0 : 3.0, M_WHITE);
        return;
    }
    // Diagonal streak through the cell, the head bright.
    PCap(2 - ux * 2.2, 2 - uy * 2.2, 2 + ux * 2.2, 2 + uy * 2.2, 0.9, M_FIREY);
    // The white overlay covers only 1.0..2.2 ahead of the centre, so just the leading end turns
    // white.
    PCap(2 + ux * 1.0, 2 + uy * 1.0, 2 + ux * 2.2, 2 + uy * 2.2, 0.8, M_WHITE);
}

// ---- Fireball (cell 28 x 23 logical): a round blob, two flicker looks ---------------

static void FireballModel(int f, bool) {
    // The centre of the 28 x 23 cell.
    double cx = 14, cy = 11.5;
    PEll(cx, cy, 11.8, 10.4, M_FIRER);
    for (int k = 0; k < 8; k++) {
        // a steps by 1/8 per lobe. Frame 1 adds 1/16, so its lobes sit between frame 0's and the
        // two frames alternate.
        double a = (k + (f ? 0.5 : 0)) / 8.0;
        PEll(cx + CosTurn(a) * 9.5, cy + SinTurn(a) * 8.2, 2.6, 2.4, M_FIRER);
    }
    // The inner layers shift in opposite directions in the two frames, which gives the flicker.
    PEll(cx + (f ? 0.8 : -0.8), cy + (f ? -0.6 : 0.6), 8.0, 7.2, M_FIREO);
    PEll(cx + (f ? -0.6 : 0.6), cy, 5.0, 4.4, M_FIREY);
    PEll(cx, cy + (f ? 0.5 : -0.5), 2.4, 2.2, M_WHITE);
}

// ---- Hit flash (cell 8 x 6 logical) --------------------------------------------------

static void FlashModel(int, bool) {
    PEll(4, 3, 3.8, 2.8, M_FIREO);
    // Corner-to-corner diagonals stop at 7.9 and 5.9 so they stay inside the 8 x 6 cell.
    PLine(0, 0, 7.9, 5.9, M_FIREY);
    PLine(0, 5.9, 7.9, 0, M_FIREY);
    PEll(4, 3, 1.8, 1.4, M_WHITE);
}

// ---- Pickups (cell 32 x 16 logical): ammunition 1-4, energy; frame 5 empty --------

static void Digit(int n, double x, double y, uint8_t col) {
    // 3 x 5 digits 1 to 5 (n 0..4), one row a dot, two logical columns wide.
    static const char *g[5] = {"010110010010111", "111001111100111", "111001011001111", "101101111001001",
                               "111100111001111"};
    // Any n of 5 or more falls back to glyph 0. Each '1' becomes a 2 x 1 rect, so a glyph is 6
    // logical pixels wide and 5 rows tall.
    const char *s = g[n < 5 ? n : 0];
    for (int j = 0; j < 5; j++)
        for (int i = 0; i < 3; i++)
            if (s[j * 3 + i] == '1') PRect(x + i * 2, y + j, x + i * 2 + 2, y + j + 1, col);
}

static void PickupModel(int f, bool) {
    // Frame 5 draws nothing and stays an empty cell.
    if (f == 5) return;
    if (f == 4) {   // energy: a heart-shaped medical pack
        PEll(11, 6.5, 5.5, 4.6, M_OUT);
        PEll(21, 6.5, 5.5, 4.6, M_OUT);
        PPoly({{5.0, 7.0}, {27.0, 7.0}, {16.0, 15.8}}, M_OUT);
        PEll(11, 6.5, 4.4, 3.6, M_FIRER);
        PEll(21, 6.5, 4.4, 3.6, M_FIRER);
        PPoly({{6.6, 7.5}, {25.4, 7.5}, {16.0, 14.6}}, M_FIRER);
        PShade(9.5, 5.0, 2.0, 1.4, M_FIRER, M_WHITE);
        // Together with the next line, this makes a white cross over the red heart.
        PRect(14, 5.0, 18, 11.0, M_WHITE);
        PRect(12, 7.0, 20, 9.0, M_WHITE);
        return;
    }
    // Ammunition crate with the gun's number.
    PRect(3, 4, 29, 15.8, M_OUT);
    PRect(4.5, 5, 27.5, 14.8, M_MAIN);
    PRect(4.5, 5, 27.5, 6.4, M_LIGHT);
    PRect(4.5, 13.4, 27.5, 14.8, M_DARK);
    PRect(6, 7.4, 9, 12.6, M_DARK);
    PRect(23, 7.4, 26, 12.6, M_DARK);
    PRect(11, 7.2, 21, 12.8, M_OUT);
    // Frames 0..3 show glyphs 0..3. The digit spans x 13..19 and rows 7.6..12.6, inside the M_OUT
    // plate drawn just above.
    Digit(f, 13, 7.6, M_FIREY);
    // Cartridges on top.
    for (int k = 0; k < 3; k++) {
        // Three cartridges start at x 9, 14.5 and 20. They end on row 4, where the crate begins.
        PRect(9 + k * 5.5, 0.8, 12 + k * 5.5, 4.0, M_OUT);
        PRect(9.6 + k * 5.5, 1.4, 11.4 + k * 5.5, 4.0, M_FIREO);
    }
}

// ---- Sheets ---------------------------------------------------------------------------

static const Look kEffectLook = {{{-1, -1, -1},
                                  {0, 0, 0},
                                  {0, 1, 0},
                                  {0, 1, 0},
                                  {1, 2, 1},
                                  {0, 0, 0},
                                  {0, 0, 0},
                                  {0, 0, 0},
                                  {2, 1, 1},
                                  {1, 1, 1},
                                  {2, 2, 2},
                                  {2, 2, 0},
                                  {2, 2, 2},
                                  {2, 0, 0},
                                  {2, 1, 0},
                                  {2, 2, 0}},
                                 {0, 3, 1, 1, 2, 3, 3, 3, 2, 1, 2, 2, 2, 1, 2, 2}};

// The ZX pickups: white; cyan with white; each item in its own ink.
static void EmitZxPickups(const std::vector<Picture> &frames) {
    const PictureRow &sheetRow = RowOf("data/graphicszx/pickupszx.png");
    // Index 0 is the background that each Picture is filled with, and index 1 is black.
    std::vector<Rgb> pal = {kMagenta, {0, 0, 0}};
    auto ink = [&](int i, bool b) { return uint8_t(PaletteIndex(pal, ZxColour(i, b))); };
    Picture sheet(sheetRow.w, sheetRow.h, pal, 0);
    static const int multi[6] = {ZxYellow, ZxCyan, ZxGreen, ZxWhite, ZxRed, ZxWhite};
    // There are three strips of six cells: s 0 is all white, s 1 is cyan with white highlights,
    // and s 2 takes each item's ink from multi.
    for (int s = 0; s < 3; s++)
        for (int f = 0; f < 6; f++) {
            Picture cell(sheetRow.cellW, sheetRow.cellH, pal, 0);
            for (int y = 0; y < cell.h; y++)
                for (int x = 0; x < cell.w; x++) {
                    uint8_t m = frames[f].at(x, y);
                    if (m == M_CLEAR) continue;
                    // Outline and dark pixels become black in every strip.
                    if (m == M_OUT || m == M_DARK) {
                        cell.at(x, y) = 1;
                        continue;
                    }
                    bool bright = m == M_LIGHT || m == M_WHITE || m == M_FIREY;
                    // For example, at f 4 and s 2, M_FIRER takes ZxRed unbright, and M_WHITE is
                    // switched to ZxWhite on the next line.
                    int i = s == 0 ? ZxWhite : s == 1 ? (bright ? ZxWhite : ZxCyan) : multi[f];
                    if (s == 2 && (m == M_FIREY || m == M_WHITE)) i = ZxWhite;
                    cell.at(x, y) = ink(i, s == 1 ? true : bright);
                }
            // Cells are laid out strip by strip: index s*6+f runs 0..17.
            BlitCell(sheet, cell, s * 6 + f, sheetRow.cellW, sheetRow.cellH);
        }
    sheet.palette = pal;
    EmitPicture(sheetRow.path, sheet);
}

void GenerateEffects() {
    // Bullets carry no outline: their whole cell is the shot.
    std::vector<Picture> cpc, zx;
    // There is one frame per kDir row, drawn once for each look.
    for (int f = 0; f < 16; f++) {
        std::vector<Rgb> pal(M_COUNT, Rgb{0, 0, 0});
        Canvas c = MakeCanvas(2, 4, 2, 0, 0, pal, M_CLEAR);
        penCanvas = &c;
        // penX and penY are shared pen state that other models set (CannonModel uses 6 and 8), so
        // they are zeroed before drawing. The ZX pass reuses these zeros.
        penX = penY = 0;
        BulletModel(f, false);
        cpc.push_back(c.pic);
        Canvas z = MakeCanvas(7, 6, 1, -2, -1, pal, M_CLEAR);
        penCanvas = &z;
        BulletModel(f, false);
        zx.push_back(z.pic);
        // c and z go out of scope at the end of each iteration, so the pen must not keep pointing
        // at them.
        penCanvas = nullptr;
    }
    EmitCpcSheet("data/graphics/bullets.png", cpc, kEffectLook);
    EmitZxSheet("data/graphicszx/bulletszx.png", zx, kEffectLook);

    SheetShape fire = {14, 23, 28, 23, 0, 0};
    // Two jobs give the two flicker looks of FireballModel.
    std::vector<FrameJob> fj = {{0, false, false}, {1, false, false}};
    EmitCpcSheet("data/graphics/fireball.png", RenderJobs(FireballModel, fj, fire, false), kEffectLook);
    EmitZxSheet("data/graphicszx/fireballzx.png", RenderJobs(FireballModel, fj, fire, true), kEffectLook);

    SheetShape flash = {4, 6, 10, 8, 2, 1};
    std::vector<FrameJob> one = {{0, false, false}};
    EmitCpcSheet("data/graphics/hit_spark.png", RenderJobs(FlashModel, one, flash, false), kEffectLook);
    EmitZxSheet("data/graphicszx/hit_sparkzx.png", RenderJobs(FlashModel, one, flash, true), kEffectLook);

    SheetShape pick = {16, 16, 32, 16, 0, 0};
    std::vector<FrameJob> pj;
    // Six jobs are made, including the empty frame 5.
    for (int f = 0; f < 6; f++) pj.push_back({f, false, false});
    EmitCpcSheet("data/graphics/pickups.png", RenderJobs(PickupModel, pj, pick, false), kEffectLook);
    // The ZX pickups skip EmitZxSheet and use the three-strip colouring of EmitZxPickups instead.
    EmitZxPickups(RenderJobs(PickupModel, pj, pick, true));
}
