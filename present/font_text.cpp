// Text in the bitmap font: 8 by 7 cells, drawn whole, typed in or wiped out.
#include "present/font_text.h"

#include "common/catalogue.h"
#include "common/play_view.h"
#include "platform/platform.h"

// Font strip frames past the characters: 42 the typing cursor, 43 an empty cell drawn over a wiped
// one.
enum { CursorFrame = 42, BlankFrame = 43, QuestionFrame = 38 };

// Only a to z are raised; other bytes stay as they are and map to the "?" frame unless FontFrameOf
// knows them.
static std::string UpperCase(std::string text) {
    for (char &c : text)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return text;
}

// The font frame of one character; -1 for a blank, which draws nothing.
// Digits and letters draw their glyphs, ": . ? -" their own, "!" the copyright
// sign, "#" and "+" the plus; anything else shows the "?".
int FontFrameOf(char c) {
    // Digits take frames 0 to 9 and letters follow from 10, so 'A' is 10 and 'Z' is 35.
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    switch (c) {
        case ' ': return -1;
        case ':': return 36;
        case '.': return 37;
        case '?': return 38;
        case '!': return 39;
        case '#':
        case '+': return 40;
        case '-': return 41;
        default: return QuestionFrame;
    }
}

// Centres by the cell width of 8: for a width of 320, a 10-character line starts at -1 + (320 -
// 80) / 2 = 119.
static int StartX(int x, int length) { return x == -1 ? -1 + (kScreen320Width - 8 * length) / 2 : x; }

void DrawFontText(const std::string &text, int x, int y) {
    std::string t = UpperCase(text);
    int start = StartX(x, int(t.size()));
    for (size_t k = 0; k < t.size(); k++) {
        int frame = FontFrameOf(t[k]);
        if (frame >= 0) DrawStripFrame(imgFont, start + 8 * int(k), y, frame);
    }
}

void DrawTypedText(int mode, int count, const std::string &text, int x, int y) {
    std::string t = UpperCase(text);
    int n = int(t.size());
    if (n == 0) return;
    int start = StartX(x, n);
    if (count > n) count = n;
    if (mode == 0) {
        for (int k = 1; k <= count; k++) {
            int frame = FontFrameOf(t[k - 1]);
            if (frame >= 0) DrawStripFrame(imgFont, start + 8 * (k - 1), y, frame);
        }
        // The cursor stands in the cell after the last typed character, and goes once the whole
        // line shows.
        if (count < n && count >= 1) DrawStripFrame(imgFont, start + 8 * count, y, CursorFrame);
        return;
    }
    for (int k = 1; k <= n; k++) {
        int frame = FontFrameOf(t[k - 1]);
        if (frame >= 0) DrawStripFrame(imgFont, start + 8 * (k - 1), y, frame);
        // Wiping blanks the last count + 1 cells: with n 10 and count 1, cells 9 and 10 go and the
        // cursor lands on cell 8, just left of them.
        if (k >= n - count) DrawStripFrame(imgFont, start + 8 * (k - 1), y, BlankFrame);
        if (k == n - count && k > 1) DrawStripFrame(imgFont, start + 8 * (k - 2), y, CursorFrame);
    }
}

void AdvanceTyping(TypingState &state) {
    state.typeTick++;
    if (state.typeTick > 2) {
        state.typeTick = 0;
        state.typeCount++;
    }
    if (state.typeCount > 98) state.typeCount = 98;
}
