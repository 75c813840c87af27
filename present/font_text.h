// Text in the bitmap font: drawn, typed in letter by letter, and wiped out.
#pragma once

#include <string>

void DrawFontText(const std::string &text, int x, int y);
void DrawTypedText(int mode, int count, const std::string &text, int x, int y);
void AdvanceTyping();
