// Text in the bitmap font: drawn, typed in letter by letter, and wiped out.
#pragma once

#include <string>

// The typing of one screen's texts: mode 0 types in, 1 wipes out; count 1..98
// characters shown (or wiped); tick 0..2 frames since count last grew.
struct TypingState {
    int typeMode;
    int typeCount;
    int typeTick;
};

// x -1 centres the text on a 320-pixel-wide screen.
void DrawFontText(const std::string &text, int x, int y);
void DrawTypedText(int mode, int count, const std::string &text, int x, int y);
// One displayed frame: one more character every third frame, at most 98.
void AdvanceTyping(TypingState &state);
// The font frame of an upper-case character; -1 a blank.
int FontFrameOf(char c);
