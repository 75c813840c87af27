// The play screen: frame sets, layers, status-bar digits, the ZX3 tint and
// the drawing state left behind.
#include <gtest/gtest.h>

#include "common/catalogue.h"
#include "common/random.h"
#include "common/settings.h"
#include "play/play_tables.h"
#include "play_scene.h"
#include "present/play_screen.h"
#include "present/play_screen_internal.h"
#include "present/status_bar.h"
#include "render_test_support.h"
#include "tests/random_state.h"

// Each row names a variant and a level and the five frame-set globals that ComputeFrameSets must
// leave behind. The call writes all five on every row, so each row's checks see only that row's
// result. In the rows shown, variant 2 keeps the lift, effect, enemy and hero sets at 0, and only
// its scenery set moves between 1 and 2.
TEST(PlayScreenFrameSets, ByVariantAndLevel) {
    struct Case {
        int variant, level, scenery, lift, effect, enemy, hero;
        // clang-format off
    } cases[] = {
        {0, 1, 0, 1, 2, 2, 1}, {0, 3, 0, 1, 2, 1, 0}, {0, 4, 0, 1, 2, 2, 0}, {0, 6, 0, 2, 2, 2, 1},
        {1, 1, 1, 1, 0, 0, 0}, {1, 3, 1, 1, 1, 1, 1}, {1, 5, 1, 0, 0, 0, 0}, {1, 6, 1, 1, 1, 1, 1},
        {2, 1, 1, 0, 0, 0, 0}, {2, 3, 2, 0, 0, 0, 0}, {2, 6, 2, 0, 0, 0, 0}, {2, 5, 1, 0, 0, 0, 0},
    };
    // clang-format on
    for (const Case &c : cases) {
        ComputeFrameSets(c.variant, c.level);
        EXPECT_EQ(sceneryFrameSet, c.scenery) << c.variant << "/" << c.level;
        EXPECT_EQ(liftFrameSet, c.lift) << c.variant << "/" << c.level;
        EXPECT_EQ(effectFrameSet, c.effect) << c.variant << "/" << c.level;
        EXPECT_EQ(enemyFrameSet, c.enemy) << c.variant << "/" << c.level;
        EXPECT_EQ(heroFrameSet, c.hero) << c.variant << "/" << c.level;
    }
}

// A 256 by 160 display at zoom 1, empty tables, synthetic pictures.
class PlayScreen : public ::testing::Test {
protected:
    // Every pixel the tests read comes from one of these pictures or from the cleared back buffer,
    // so any pixel left untouched reads 0.
    void SetUp() override {
        OpenTestDisplay(256, 160);
        zoom = 1;
        EmptyCpcScreen();
        // The backdrop is white so that multiplying it by a tint gives the tint colour exactly,
        // which lets the tint test compare against plain colours.
        imgLevel[0] = SolidStrip(256, 128, {0xffffff});
        imgHudTop[0] = SolidStrip(128, 16, {0x808080});
        imgHudBottom[0] = SolidStrip(128, 9, {0x808080});
        std::vector<uint32_t> digits;
        // Each digit frame gets its own colour from FrameColour, so a single pixel read back tells
        // which digit was drawn there.
        for (int d = 0; d < 10; d++) digits.push_back(FrameColour(d));
        imgScoreDigits = SolidStrip(3, 7, digits);
        ClearFrame();
    }
    void TearDown() override {
        // The shared pictures are emptied so that the next test does not inherit these strips.
        imgLevel[0] = imgHudTop[0] = imgHudBottom[0] = imgScoreDigits = 0;
        CloseDisplay();
    }
};

TEST_F(PlayScreen, LayersStayInTheViewAndTheStateIsLeftWhole) {
    DrawPlayScreen(0);
    Frame f = ReadBack();
    EXPECT_EQ(f.at(100, 8), 0x808080u) << "top bar";
    EXPECT_EQ(f.at(100, 60), 0xffffffu) << "backdrop on the play field";
    EXPECT_EQ(f.at(100, 150), 0x808080u) << "bottom bar";
    EXPECT_EQ(f.at(100, 155), 0u) << "rows 153 to 159 are never drawn";
    // After the call the clip is the whole display and the scale 1 by 1.
    SetDrawColour(10, 20, 30);
    // Row 158 lies outside the play screen. If the clip were left on the view, this pixel would be
    // dropped. If the scale were left above 1, the rectangle would spread into (1, 158).
    FillRectangle(0, 158, 1, 1);
    SetDrawColour(255, 255, 255);
    f = ReadBack();
    // 0x0a141e is 10, 20, 30 packed as red, green, blue.
    EXPECT_EQ(f.at(0, 158), 0x0a141eu);
    EXPECT_EQ(f.at(1, 158), 0u) << "a 1 by 1 rectangle stays 1 by 1";
}

TEST_F(PlayScreen, TheTintColoursOnlyThePlayField) {
    zxVariant = 2;
    zxTint = 1;   // RED
    DrawPlayScreen(0);
    Frame f = ReadBack();
    // The white backdrop multiplied by red gives 0xff0000. The point at (250, 140) sits near the
    // field's lower right corner and is still inside rows 16 to 143.
    EXPECT_EQ(f.at(100, 60), 0xff0000u);
    EXPECT_EQ(f.at(250, 140), 0xff0000u);
    EXPECT_EQ(f.at(100, 8), 0x808080u) << "the top bar is not tinted";
    EXPECT_EQ(f.at(100, 150), 0x808080u) << "the bottom bar is not tinted";
    zxTint = 6;   // WHITE tints nothing
    DrawPlayScreen(0);
    EXPECT_EQ(ReadBack().at(100, 60), 0xffffffu);
    zxVariant = 1;
    zxTint = 1;   // only ZX3 is tinted
    DrawPlayScreen(0);
    EXPECT_EQ(ReadBack().at(100, 60), 0xffffffu);
}

// UseCpcScale changes the draw scale, which the test puts back with SetDrawScale(1, 1) at the end.
// Cells are read 8 pixels apart and 2 pixels in, at row 149, which is 3 rows into digits drawn
// from row 146.
TEST_F(PlayScreen, HudNumbersAndScores) {
    UseCpcScale();
    // With pad 1 a one-digit text leaves the first cell empty: "7" at x 18 reads 0 at pixel 20 and
    // digit 7's colour at 28. A two-digit text fills both cells. With pad 0, "3" takes the first
    // cell and the second stays empty.
    struct Case {
        const char *text;
        int pad, x;
        std::vector<int> cells;   // digit in the cells from x, -1 empty
        // clang-format off
    } cases[] = {
        {"7", 1, 18, {-1, 7}}, {"12", 1, 18, {1, 2}}, {"5", 1, 128, {-1, 5}}, {"3", 0, 112, {3, -1}},
    };
    // clang-format on
    for (const Case &c : cases) {
        ClearFrame();
        DrawHudNumber(c.text, c.pad, c.x, 146);
        Frame f = ReadBack();
        for (size_t k = 0; k < c.cells.size(); k++) {
            uint32_t got = f.at(c.x + 8 * int(k) + 2, 149);
            // An empty cell must still hold the 0 that ClearFrame left.
            uint32_t want = c.cells[k] < 0 ? 0 : FrameColour(c.cells[k]);
            EXPECT_EQ(got, want) << c.text << " cell " << k;
        }
    }
    ClearFrame();
    // Here "250" is read as five cells from x 2 in steps of 8, at row 10, giving 0 0 2 5 0.
    DrawHudScore("250", 0, 7);
    Frame f = ReadBack();
    const int digits[5] = {0, 0, 2, 5, 0};
    for (int k = 0; k < 5; k++) EXPECT_EQ(f.at(8 * k + 2, 10), FrameColour(digits[k])) << k;
    // The scale is put back so that later drawing is not stretched by the CPC scale.
    SetDrawScale(1, 1);
}

// A Shell in shot slot 3 is drawn with the two-frame fireball strip. The cases cover every
// combination of paused and frozen.
TEST_F(PlayScreen, FireballsTakeARandomNumberOnlyWhileTheGameRuns) {
    imgFireball = SolidStrip(14, 23, {0xff8000, 0xffff00});
    shotKind[3] = Shell;
    shotX[3] = 20;
    shotY[3] = 60;
    struct Case {
        int paused, frozen;
        bool draws;
    } cases[] = {{0, 0, true}, {1, 0, false}, {0, 1, true}, {1, 1, false}};
    for (const Case &c : cases) {
        gamePaused = c.paused;
        // The seed is reset before each draw, so a changed state afterwards shows that a random
        // number was taken. Only the paused cases are expected to leave it at 777.
        SeedRandom(777);
        DrawPlayScreen(c.frozen);
        EXPECT_EQ(RandomState() != 777, c.draws) << "paused " << c.paused << " frozen " << c.frozen;
        // When no random pick decides the frame, frame 1 (yellow) must be shown. In the running
        // case either frame may come, so its colour is not checked.
        if (c.paused || c.frozen) {
            EXPECT_EQ(ReadBack().at(45, 70), 0xffff00u) << "frame 1 is held";
        }
    }
    imgFireball = 0;
}
