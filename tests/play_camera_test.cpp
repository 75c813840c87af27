// The camera follows one hero, or keeps two in view, by each level's rule.
#include "play_fixture.h"
#include "platform/testing/test_platform.h"

namespace {

// The camera holds a lone hero walking right at screen x 57 (heroX[0] + scrollX) until scrollX
// reaches -1432 on level 1; from there the view stays put and the hero walks on past 57.
TEST_F(PlaySim, OneHeroWalkingRightStaysAtScreenX57UntilTheLevelEnds) {
    BeginLevel(1, 1);
    // 'P' stays held through the whole run, so the hero walks right on every tick.
    TestPressKey('P');
    for (int step = 0; step < 1600; step++) {
        RunPlayTick();
        if (scrollX > -1432) {
            ASSERT_EQ(heroX[0] + scrollX, 57) << "step " << step;
        }
        // The scroll must never pass -1432, not even on the tick that reaches it.
        ASSERT_GE(scrollX, -1432);
    }
    EXPECT_EQ(scrollX, -1432);
    EXPECT_GT(heroX[0] + scrollX, 57);
}

// Each case sets up one camera step by hand, then checks the scroll after one UpdateCamera and
// ClampScroll. For example, one hero at x 300 with scrollX -200 sits at screen x 100, right of 57,
// so the camera moves one pixel to -201.
struct CameraCase {
    const char *name;
    // both is written to bothHeroesActive. A player with no lives is out, so the camera follows
    // the other hero.
    int level, players, lives1, lives2, both;
    int x1, y1, dir1, x2, y2, dir2;
    // The scroll before the step. A hero's screen position is its own position plus the scroll.
    int scrollX, scrollY;
    int wantX, wantY;   // after UpdateCamera and the clamp
};

// clang-format off
const CameraCase kCases[] = {
    {"level 4, one hero left of 57", 4, 1, 3, 0, 0, 48, 120, DirNone, 31, 120, DirNone, -1, 0, 0, 0},
    {"one hero right of 57", 1, 1, 3, 0, 0, 300, 120, DirNone, 0, 120, DirNone, -200, 0, -201, 0},
    {"a one-player game follows player 1", 1, 1, 3, 0, 0, 100, 120, DirNone, 400, 120, DirNone, -43, 0, -43, 0},
    {"two players, player 1 out: player 2 followed", 1, 2, 0, 3, 0, 100, 120, DirNone, 400, 120, DirNone,
     -200, 0, -201, 0},
    {"two heroes, the left one not right of 27", 1, 2, 3, 3, 1, 120, 120, DirRight, 170, 120, DirNone,
     -100, 0, -100, 0},
    {"two heroes pushed right", 1, 2, 3, 3, 1, 140, 120, DirNone, 160, 120, DirDownRight, -100, 0, -101, 0},
    {"two heroes pushed left", 1, 2, 3, 3, 1, 140, 120, DirUpLeft, 160, 120, DirNone, -100, 0, -99, 0},
    {"two heroes pushed both ways", 1, 2, 3, 3, 1, 140, 120, DirLeft, 160, 120, DirRight, -100, 0, -100, 0},
    {"two heroes, the right one at 81", 1, 2, 3, 3, 1, 140, 120, DirLeft, 181, 120, DirNone, -100, 0, -100, 0},
    {"level 6 follows the lower hero", 6, 2, 3, 3, 1, 140, 120, DirNone, 160, 200, DirNone, -100, 0, -100, -80},
    {"level 5 shows the hero at screen y 40", 5, 1, 3, 0, 0, 198, 200, DirNone, 0, 0, DirNone, -141, 0, -141, -160},
    {"level 5, upper floor", 5, 1, 3, 0, 0, 198, 120, DirNone, 0, 0, DirNone, -141, 0, -141, -80},
    {"level 3, lower left keeps the view", 3, 1, 3, 0, 0, 200, 360, DirNone, 0, 0, DirNone, -143, -100, -143, -100},
    {"level 3, right of 240", 3, 1, 3, 0, 0, 241, 360, DirNone, 0, 0, DirNone, -184, -100, -184, -240},
    {"level 3, above row 280", 3, 1, 3, 0, 0, 200, 200, DirNone, 0, 0, DirNone, -143, -100, -143, -80},
    {"level 3, row 280 on the left", 3, 1, 3, 0, 0, 200, 280, DirNone, 0, 0, DirNone, -143, -30, -143, -30},
};
// clang-format on

TEST_F(PlaySim, TheCameraRules) {
    for (const CameraCase &c : kCases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a fresh state, so no scroll or hero left over from the case
        // before can change the result.
        ResetPlayState();
        BeginLevel(c.level, c.players);
        heroLives[0] = c.lives1;
        heroLives[1] = c.lives2;
        bothHeroesActive = c.both;
        heroX[0] = c.x1;
        heroY[0] = c.y1;
        inputDir[0] = c.dir1;
        heroX[1] = c.x2;
        heroY[1] = c.y2;
        inputDir[1] = c.dir2;
        scrollX = c.scrollX;
        scrollY = c.scrollY;
        UpdateCamera();
        ClampScroll();
        EXPECT_EQ(scrollX, c.wantX);
        EXPECT_EQ(scrollY, c.wantY);
    }
}

}   // namespace
