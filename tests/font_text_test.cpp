// Text in the bitmap font: the character rule, centring, typing and wiping.
#include <gtest/gtest.h>

#include "common/catalogue.h"
#include "present/font_text.h"
#include "render_test_support.h"

TEST(FontText, CharacterRule) {
    struct Case {
        char c;
        int frame;
    } cases[] = {{'0', 0},  {'9', 9},  {'A', 10}, {'Z', 35}, {':', 36}, {'.', 37}, {'?', 38},
                 {'!', 39}, {'#', 40}, {'+', 40}, {'-', 41}, {' ', -1}, {'&', 38}, {'(', 38},
                 {';', 38}, {'<', 38}, {'=', 38}, {'>', 38}, {'@', 38}, {'[', 38}, {'_', 38}};
    for (const Case &c : cases) EXPECT_EQ(FontFrameOf(c.c), c.frame) << c.c;
}

TEST(FontText, AdvanceTypingGrowsEveryThirdFrameUpTo98) {
    TypingState t = {0, 1, 0};
    int counts[9];
    for (int &c : counts) {
        AdvanceTyping(t);
        c = t.typeCount;
    }
    const int expected[9] = {1, 1, 2, 2, 2, 3, 3, 3, 4};
    for (int i = 0; i < 9; i++) EXPECT_EQ(counts[i], expected[i]) << i;
    t = {0, 98, 2};
    AdvanceTyping(t);
    EXPECT_EQ(t.typeCount, 98);
}

// The font replaced by 44 solid cells of telling colours on a 320 by 200 display.
class FontDrawing : public ::testing::Test {
protected:
    TImage saved = 0;
    void SetUp() override {
        OpenTestDisplay(320, 200);
        std::vector<uint32_t> colours;
        for (int f = 0; f < 44; f++) colours.push_back(f == 43 ? 0x000000 : FrameColour(f));
        saved = imgFont;
        imgFont = SolidStrip(8, 7, colours);
        ClearFrame();
    }
    void TearDown() override {
        imgFont = saved;
        CloseDisplay();
    }
    // The frame drawn in each of the cells from x (by colour), -1 untouched, -2 unknown.
    std::vector<int> Cells(int x, int y, int count) {
        Frame f = ReadBack();
        std::vector<int> out;
        for (int k = 0; k < count; k++) {
            uint32_t c = f.at(x + 8 * k + 3, y + 3);
            int frame = c == 0 ? -1 : -2;
            for (int g = 0; g < 43; g++)
                if (FrameColour(g) == c) frame = g;
            out.push_back(frame);
        }
        return out;
    }
};

TEST_F(FontDrawing, CentredTextLeavesBlanksUntouched) {
    DrawFontText("on patrol", -1, 80);
    // O N _ P A T R O L from x 123, the blank's cell left alone
    EXPECT_EQ(Cells(123, 80, 9), (std::vector<int>{24, 23, -1, 25, 10, 29, 27, 24, 21}));
    Frame f = ReadBack();
    EXPECT_EQ(f.at(122, 83), 0u) << "nothing left of the centred start";
    ClearFrame();
    DrawFontText("", 10, 10);
    DrawFontText("a!#", 0, 0);
    EXPECT_EQ(Cells(0, 0, 3), (std::vector<int>{10, 39, 40}));
}

TEST_F(FontDrawing, TypingInAndWipingOut) {
    struct Case {
        int mode, count;
        std::vector<int> cells;
        // clang-format off
    } cases[] = {
        {0, 1, {24, 42, -1, -1, -1, -1, -1, -1, -1}},
        {0, 3, {24, 23, -1, 42, -1, -1, -1, -1, -1}},
        {0, 12, {24, 23, -1, 25, 10, 29, 27, 24, 21}},
        {1, 1, {24, 23, -1, 25, 10, 29, 42, 43, 43}},
        {1, 8, {43, 43, 43, 43, 43, 43, 43, 43, 43}},
    };
    // clang-format on
    for (const Case &c : cases) {
        ClearFrame();
        DrawTypedText(c.mode, c.count, "on patrol", -1, 80);
        std::vector<int> cells = Cells(123, 80, 9);
        // frame 43 is all black, so a wiped cell reads like an untouched one
        std::vector<int> expected = c.cells;
        for (int &v : expected)
            if (v == 43) v = -1;
        EXPECT_EQ(cells, expected) << "mode " << c.mode << " count " << c.count;
    }
    ClearFrame();
    DrawTypedText(0, 1, "", -1, 80);
    Frame f = ReadBack();
    for (uint32_t p : f.px) ASSERT_EQ(p & 0xffffff, 0u) << "an empty text draws nothing, not even a cursor";
}
