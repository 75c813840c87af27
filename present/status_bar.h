// The status bars' digit drawers, at device positions.
#pragma once

#include <string>

// Decimal digits; when the text is no longer than pad, moved pad cells right.
void DrawHudNumber(const std::string &text, int pad, int x, int y);
// Zeros in front up to five digits.
void DrawHudScore(const std::string &text, int x, int y);
