// The look of the whole game: CPC, or ZX in its three colour variants, with
// the tint of the third; and the five flags that carry the look into the
// tunes, the effects, the scenery, the sprites and the status bars.
#pragma once

// The tints of ZX3, by zxTint: each name is drawn in its colour on the menu,
// and the same colour tints the play field (WHITE leaves it as it is).
inline constexpr int kTintCount = 7;
inline constexpr int kTintYellow = 5;   // the tint the game starts with, and every return to CPC
inline constexpr int kTintWhite = 6;
inline constexpr const char *kTintNames[kTintCount] = {"BLUE", "RED", "PURPLE", "GREEN", "CYAN", "YELLOW", "WHITE"};
// clang-format off
inline constexpr int kTintColours[kTintCount][3] = {
    {0, 0, 255}, {255, 0, 0}, {255, 0, 255}, {0, 255, 0}, {0, 255, 255}, {255, 255, 0}, {255, 255, 255},
};
// clang-format on

// All five look flags follow one look: 1 (or any non-zero) the ZX look, 0 CPC.
void SetLookFlags(int zx);
// One step of the cycle CPC, ZX1, ZX2, ZX3 and back to CPC, where the tint
// returns to yellow. The look flags are left to the caller.
void StepLook();
// The next tint, after WHITE back to BLUE.
void StepTint();
