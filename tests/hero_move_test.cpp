// Standing, walking, turning and crouching, and the bounds of the level and
// the screen.
#include "tests/hero_fixture.h"

namespace {

struct MoveRow {
    int32_t dir;
    int32_t x, state, legs, facing, walkTick;
};

void RunTimeline(const MoveRow *rows, int count) {
    for (int i = 0; i < count; i++) {
        StepHero(0, rows[i].dir);
        SCOPED_TRACE(testing::Message() << "step " << i + 1);
        EXPECT_EQ(heroX[0], rows[i].x);
        EXPECT_EQ(heroState[0], rows[i].state);
        EXPECT_EQ(heroLegsFrame[0], rows[i].legs);
        EXPECT_EQ(heroFacing[0], rows[i].facing);
        EXPECT_EQ(heroWalkTick[0], rows[i].walkTick);
        EXPECT_EQ(heroY[0], 120);
    }
}

}   // namespace

TEST(HeroMove, WalkingTurningAndStopping) {
    StartHeroLevel(1, 1);   // x 65, walking, legs 1, facing right
    // clang-format off
    const MoveRow rows[] = {
        {DirRight, 66, Walking, 1, 1, 1},
        {DirRight, 67, Walking, 1, 1, 2},
        {DirRight, 68, Walking, 2, 1, 0},    // every third step the legs move on
        {DirLeft, 67, Walking, 2, 0, 1},     // turning costs no step
        {DirNone, 67, Standing, 2, 0, 1},    // a standing hero keeps his last frame
        {DirLeft, 66, Walking, 3, 0, 0},     // from standing he walks at once
        {DirUp, 66, Walking, 3, 0, 0},       // Up alone: walking on the spot
        {DirDownLeft, 65, Walking, 3, 0, 1}, // a down diagonal walks, never crouches
        {DirDownRight, 66, Walking, 3, 1, 2},
        {DirUpRight, 67, Walking, 4, 1, 0},
    };
    // clang-format on
    RunTimeline(rows, int(sizeof rows / sizeof rows[0]));
}

TEST(HeroMove, WalkingCycleWrapsAndForeignFramesFallBack) {
    StartHeroLevel(1, 1);
    heroLegsFrame[0] = 7;
    heroWalkTick[0] = 2;
    StepHero(0, DirRight);
    EXPECT_EQ(heroLegsFrame[0], 0);
    heroLegsFrame[0] = 8;   // the crouching frame
    StepHero(0, DirRight);
    EXPECT_EQ(heroLegsFrame[0], 0);
}

TEST(HeroMove, CrouchingTimeline) {
    StartHeroLevel(1, 1);
    // clang-format off
    const MoveRow rows[] = {
        {DirDown, 65, Crouching, 8, 1, 0},     // crouches at once
        {DirLeft, 65, Crouching, 8, 0, 0},     // the other way only turns him
        {DirLeft, 65, Crouching, 8, 0, 1},
        {DirNone, 65, Crouching, 8, 0, 1},     // the count need not be unbroken
        {DirLeft, 65, Crouching, 8, 0, 2},
        {DirUpRight, 65, Crouching, 8, 0, 2},  // up diagonal away from the facing: nothing
        {DirLeft, 65, Walking, 8, 0, 2},       // third step facing left: up
        {DirLeft, 64, Walking, 0, 0, 0},
        {DirDown, 64, Crouching, 8, 0, 0},
        {DirDownLeft, 64, Crouching, 8, 0, 0}, // counts, and crouches him again
        {DirDownLeft, 64, Crouching, 8, 0, 0},
        {DirDownLeft, 64, Crouching, 8, 0, 0},
        {DirDownRight, 64, Crouching, 8, 1, 0},
        {DirUp, 64, Walking, 1, 1, 2},         // Up stands him up at once
    };
    // clang-format on
    RunTimeline(rows, int(sizeof rows / sizeof rows[0]));
}

// Turning round and getting up: the turn does not count as the first of the
// three steps that stand him up.
TEST(HeroMove, CrouchingTurnThenThreeStepsStandsUp) {
    StartHeroLevel(1, 1);
    PlaceHero(0, 80, 120, Crouching, 0);
    StepHero(0, DirRight);
    EXPECT_EQ(heroFacing[0], 1);
    EXPECT_EQ(heroState[0], Crouching);
    StepHero(0, DirRight);
    StepHero(0, DirRight);
    EXPECT_EQ(heroState[0], Crouching);
    StepHero(0, DirRight);
    EXPECT_EQ(heroState[0], Walking);
    EXPECT_EQ(heroX[0], 80);
}

struct BoundsCase {
    const char *what;
    int level, players;
    int32_t scroll, x, y, dir;
    int32_t wantX, wantY;
};

TEST(HeroMove, LevelAndScreenBounds) {
    // clang-format off
    const BoundsCase cases[] = {
        {"left end of the level", 1, 1, 0, 9, 120, DirLeft, 9, 120},
        {"right end of level 1", 1, 1, -1432, 1535, 120, DirRight, 1535, 120},
        {"right end of level 5", 5, 1, -152, 255, 280, DirRight, 255, 280},
        {"below the lowest floor", 1, 1, -8, 100, 130, DirNone, 100, 120},
        {"above the top floor row", 6, 1, -8, 100, 30, DirNone, 100, 40},
        {"one hero may leave the screen's middle", 1, 1, -100, 105, 120, DirLeft, 104, 120},
        {"two heroes: not left of screen x 9", 1, 2, -100, 105, 120, DirLeft, 109, 120},
        {"two heroes: not right of screen x 103", 1, 2, -100, 210, 120, DirRight, 203, 120},
    };
    // clang-format on
    for (const BoundsCase &c : cases) {
        SCOPED_TRACE(c.what);
        StartHeroLevel(c.level, c.players);
        scrollX = c.scroll;
        PlaceHero(0, c.x, c.y, Walking, 1);
        StepHero(0, c.dir);
        EXPECT_EQ(heroX[0], c.wantX);
        EXPECT_EQ(heroY[0], c.wantY);
    }
}

TEST(HeroMove, AtTheLeftEndTheLegsStillWalk) {
    StartHeroLevel(1, 1);
    PlaceHero(0, 9, 120, Walking, 0);
    heroLegsFrame[0] = 3;
    for (int i = 0; i < 3; i++) StepHero(0, DirLeft);
    EXPECT_EQ(heroX[0], 9);
    EXPECT_EQ(heroLegsFrame[0], 4);
}

// With two heroes, a hero on a staircase is not held to the screen.
TEST(HeroMove, TwoHeroesScreenRuleSkipsStaircases) {
    StartHeroLevel(3, 2);
    scrollX = -100;
    PlaceHero(0, 105, 300, HitStanding, 1);
    heroPrevState[0] = StairsUp;
    heroStairStep[0] = 40;
    StepHero(0, DirNone);
    EXPECT_EQ(heroX[0], 105);
}

// While a punch runs a walking hero neither moves nor changes state.
TEST(HeroMove, PunchFreezesAWalkingHero) {
    StartHeroLevel(1, 1);
    heroPunching[0] = 1;
    StepHero(0, DirRight);
    EXPECT_EQ(heroX[0], 65);
    EXPECT_EQ(heroState[0], Walking);
    StepHero(0, DirNone);
    EXPECT_EQ(heroState[0], Walking);
    StepHero(0, DirDown);
    EXPECT_EQ(heroState[0], Walking);
    heroPunching[0] = 0;
    StepHero(0, DirRight);
    EXPECT_EQ(heroX[0], 66);
}
