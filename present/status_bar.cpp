// The status bars: scores, the level clock, weapons, ammunition, energy,
// lives and the PAUSE, DEMO and GAME OVER tags.
#include "present/status_bar.h"

#include "common/catalogue.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "play/play_tables.h"
#include "present/play_screen_internal.h"

// x and y are device positions. Each character takes a cell 8*viewZoom wide, and non-digits leave
// their cell empty. With text "7" and pad 1 the text is no longer than pad, so at viewZoom 2 it
// starts 16 pixels right, in the field's second cell.
void DrawHudNumber(const std::string &text, int pad, int x, int y) {
    TImage digits = zxHud ? imgScoreDigitsZX : imgScoreDigits;
    if (int(text.size()) <= pad) x += pad * 8 * viewZoom;
    for (size_t k = 0; k < text.size(); k++) {
        char c = text[k];
        if (c < '0' || c > '9') continue;
        DrawStripFrame(digits, x + 8 * viewZoom * int(k), y, c - '0');
    }
}

void DrawHudScore(const std::string &text, int x, int y) {
    // Leading zeros are added up to five characters, so "42" becomes "00042"; longer text is kept
    // whole.
    std::string padded = text;
    while (padded.size() < 5) padded = "0" + padded;
    DrawHudNumber(padded, 0, x, y);
}

static int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// Weapon 0, or any value outside 1 to 4, shows 0. The clamp keeps the count to at most two digits
// in the ammunition field.
static int ShownAmmo(int p) {
    int ammo = 0;
    switch (heroWeapon[p]) {
        case 1: ammo = heroAmmo1[p]; break;
        case 2: ammo = heroAmmo2[p]; break;
        case 3: ammo = heroAmmo3[p]; break;
        case 4: ammo = heroAmmo4[p]; break;
    }
    return Clamp(ammo, 0, 99);
}

static int DeviceX(int x) { return viewLeft + x * viewZoom; }
static int DeviceY(int y) { return viewTop + y * viewZoom; }

// One player's half of the bottom bar; x0 is 0 for player 1, 138 for player 2.
static void DrawPlayerItems(int p, int x0, int zx) {
    int weapon = Clamp(heroWeapon[p], 0, 4);
    DrawAtLogical(zx ? imgWeaponsZX : imgWeapons, x0, 146, weapon);
    DrawHudNumber(IntToText(ShownAmmo(p)), 1, DeviceX(x0 + 18), DeviceY(146));
}

// One piece is drawn per energy point, at most 32, each 2 logical units apart: player 1's base of
// 17 puts them at x 36 to 98, and player 2's base of 86 at 174 to 236.
static void DrawEnergy(int p, int base, int zx) {
    for (int i = 1; i <= heroEnergy[p] && i <= 32; i++)
        DrawAtLogical(zx ? imgEnergyBarZX : imgEnergyBar, 2 * (i + base), 148, 0);
}

void DrawStatusBars(int zx) {
    if (zx)
        UseZxScale();
    else
        UseCpcScale();
    // lastPlayer 1 means two players and picks the two-player bar pictures; every other value
    // picks the one-player ones.
    int bar = lastPlayer == 1 ? 1 : 0;
    DrawAtLogical(zx ? imgHudTopZX[bar] : imgHudTop[bar], 0, 0, 0);
    DrawAtLogical(zx ? imgHudBottomZX[bar] : imgHudBottom[bar], 0, 144, 0);
    DrawHudNumber(IntToText(clockMinutes), 0, DeviceX(112), DeviceY(7));
    DrawHudNumber(IntToText(clockSeconds), 1, DeviceX(128), DeviceY(7));
    DrawPlayerItems(0, 0, zx);
    DrawHudNumber(IntToText(Clamp(heroLives[0], 0, kMaxLives)), 0, DeviceX(112), DeviceY(146));
    DrawHudScore(IntToText(heroScore[0]), DeviceX(0), DeviceY(7));
    // In a two-player game this slot, at x 218, shows player 2's score instead of the high score.
    if (lastPlayer != 1) DrawHudScore(IntToText(highScore), DeviceX(218), DeviceY(7));
    DrawEnergy(0, 17, zx);
    if (lastPlayer == 1) {
        DrawPlayerItems(1, 138, zx);
        DrawHudNumber(IntToText(Clamp(heroLives[1], 0, 9)), 0, DeviceX(250), DeviceY(146));
        DrawHudScore(IntToText(heroScore[1]), DeviceX(218), DeviceY(7));
        DrawEnergy(1, 86, zx);
        if (heroLives[0] < 1) DrawAtLogical(zx ? imgGameOverZX : imgGameOver, 0, 146, 0);
        if (heroLives[1] < 1) DrawAtLogical(zx ? imgGameOverZX : imgGameOver, 138, 146, 0);
    }
    if (gamePaused == 1) DrawAtLogical(zx ? imgPauseZX : imgPause, 108, 7, 0);
    if (controlScheme[0] == DemoPlayback) DrawAtLogical(zx ? imgDemoZX : imgDemo, 112, 7, 0);
}
