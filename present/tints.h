// The tints of ZX3, by zxTint: each name is drawn in its colour on the title
// menu, and the same colour tints the play field (WHITE leaves it as it is).
#pragma once

#include "common/look.h"

inline constexpr const char *kTintNames[kTintCount] = {"BLUE", "RED", "PURPLE", "GREEN", "CYAN", "YELLOW", "WHITE"};
// clang-format off
inline constexpr int kTintColours[kTintCount][3] = {
    {0, 0, 255}, {255, 0, 0}, {255, 0, 255}, {0, 255, 0}, {0, 255, 255}, {255, 255, 0}, {255, 255, 255},
};
// clang-format on
