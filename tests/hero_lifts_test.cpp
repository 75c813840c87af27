// The lifts of levels 5 and 6 from the rider's side, and the walls and floor
// rows of levels 3, 5 and 6.
#include "tests/hero_fixture.h"

#include "platform/platform.h"

struct BoardCase {
    const char *what;
    int32_t startX, dir;
    int32_t wantState, wantLift;
};

TEST(HeroLifts, BoardingAtTheSpot) {
    // Level 5, lift 0 at (58, 41) offset 0: boarded from (56, 40).
    // clang-format off
    const BoardCase cases[] = {
        {"arriving with DownLeft", 57, DirDownLeft, OnLift, 0},
        {"arriving with UpLeft", 57, DirUpLeft, OnLift, 0},
        {"plain Left walks past", 57, DirLeft, Walking, kNoLift},
        {"Up on the spot", 56, DirUp, OnLift, 0},
        {"Down on the spot boards rather than crouching", 56, DirDown, OnLift, 0},
        {"one column off", 58, DirDownLeft, Walking, kNoLift},
    };
    // clang-format on
    for (const BoardCase &c : cases) {
        SCOPED_TRACE(c.what);
        StartHeroLevel(5, 1);
        PlaceHero(0, c.startX, 40, Walking, 0);
        StepHero(0, c.dir);
        EXPECT_EQ(heroState[0], c.wantState);
        EXPECT_EQ(heroLiftIndex[0], c.wantLift);
    }
}

TEST(HeroLifts, LaterSlotWinsWhenTwoMatch) {
    StartHeroLevel(5, 1);
    liftX[3] = 58;
    liftY[3] = 41;
    liftOffset[3] = 0;
    PlaceHero(0, 56, 40, Walking, 0);
    StepHero(0, DirUp);
    EXPECT_EQ(heroLiftIndex[0], 3);
}

// Riding through the play step: the rider's Down lowers the lift a row a step
// to its bottom stop, he turns without leaving, and steps off at a stop.
TEST(HeroLifts, RidingAndSteppingOff) {
    StartHeroLevel(5, 1);
    PlaceHero(0, 56, 40, Walking, 0);
    HoldKeys("A");
    RunPlayTick();   // Down on the spot: aboard, and the lift moves in the same step
    ASSERT_EQ(heroState[0], OnLift);
    EXPECT_EQ(liftOffset[0], 1);
    EXPECT_EQ(heroY[0], 41);
    for (int i = 0; i < 39; i++) RunPlayTick();
    EXPECT_EQ(liftOffset[0], 40);
    EXPECT_EQ(heroY[0], 80);
    HoldKeys("P");   // halfway: Right only turns him
    RunPlayTick();
    EXPECT_EQ(heroState[0], OnLift);
    EXPECT_EQ(heroFacing[0], 1);
    EXPECT_EQ(heroX[0], 56);
    HoldKeys("A");
    for (int i = 0; i < 45; i++) RunPlayTick();
    EXPECT_EQ(liftOffset[0], 80);   // held at the bottom stop
    EXPECT_EQ(heroY[0], 120);
    HoldKeys("O");
    RunPlayTick();
    EXPECT_EQ(heroState[0], Walking);
    EXPECT_EQ(heroLiftIndex[0], kNoLift);
    EXPECT_EQ(heroX[0], 56);
    RunPlayTick();   // walks off from the next step
    EXPECT_EQ(heroX[0], 55);
    EXPECT_EQ(heroY[0], 120);
    HoldKeys("");
}

// Only at a stop does plain Left or Right step him off; anywhere between it
// only turns him, right up to the row before the bottom stop.
TEST(HeroLifts, SteppingOffOnlyAtAStop) {
    const struct {
        int32_t offset, dir;
        bool off;
        // clang-format off
    } cases[] = {
        {0, DirLeft, true},   {1, DirLeft, false},  {40, DirRight, false},
        {79, DirLeft, false}, {79, DirRight, false}, {80, DirRight, true},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << " dir " << c.dir);
        StartHeroLevel(5, 1);
        liftOffset[0] = c.offset;
        PlaceHero(0, liftX[0] - 2, liftY[0] + c.offset - 1, OnLift, 0);
        heroLiftIndex[0] = 0;
        StepHero(0, c.dir);
        EXPECT_EQ(heroState[0], c.off ? Walking : OnLift);
        EXPECT_EQ(heroLiftIndex[0], c.off ? kNoLift : 0);
        EXPECT_EQ(heroFacing[0], c.dir == DirRight ? 1 : 0);
    }
}

struct WallCase {
    const char *what;
    int level;
    int32_t x, y, stairStep, liftIndex;
    int32_t wantX, wantY;
};

// The walls and floor rows, applied to a hero standing still where he was put.
TEST(HeroWalls, WallsAndFloorRows) {
    // clang-format off
    const WallCase cases[] = {
        {"level 3 lower wall, left half", 3, 170, 360, -1, -1, 162, 360},
        {"level 3 lower wall, right half", 3, 175, 360, -1, -1, 188, 360},
        {"level 3 second lower wall", 3, 334, 360, -1, -1, 322, 360},
        {"level 3 second lower wall, right", 3, 335, 360, -1, -1, 348, 360},
        {"level 3 middle wall on row 280", 3, 206, 280, -1, -1, 194, 280},
        {"level 3 middle wall, right", 3, 207, 280, -1, -1, 220, 280},
        {"level 3 no middle wall on row 200", 3, 206, 200, -1, -1, 206, 200},
        {"level 3 floor row off the stairs", 3, 100, 250, -1, -1, 100, 280},
        {"level 3 no floor row on the stairs", 3, 100, 250, 50, -1, 100, 250},
        {"level 3 rows round to their band", 3, 100, 321, -1, -1, 100, 360},
        {"level 6 wall on row 120", 6, 169, 120, -1, -1, 168, 120},
        {"level 6 wall, right half", 6, 212, 200, -1, -1, 256, 200},
        {"level 6 no wall on row 40", 6, 200, 40, -1, -1, 200, 40},
        {"level 6 right wall above row 185", 6, 430, 120, -1, -1, 416, 120},
        {"level 6 right part open on row 200", 6, 430, 200, -1, -1, 430, 200},
        {"level 6 floor row off the lifts", 6, 100, 150, -1, -1, 100, 120},
        {"level 6 no floor row on a lift", 6, 24, 90, -1, 0, 24, 90},
        {"level 5 floor rows", 5, 100, 81, -1, -1, 100, 120},
        {"level 5 no walls", 5, 200, 200, -1, -1, 200, 200},
        {"level 1 no floor rows", 1, 100, 100, -1, -1, 100, 100},
    };
    // clang-format on
    for (const WallCase &c : cases) {
        SCOPED_TRACE(c.what);
        StartHeroLevel(c.level, 1);
        scrollX = -100;
        PlaceHero(0, c.x, c.y, HitStanding, 1);   // the hit state stands still
        heroPrevState[0] = Walking;
        heroStairStep[0] = c.stairStep;
        heroLiftIndex[0] = c.liftIndex;
        StepHero(0, DirNone);
        EXPECT_EQ(heroX[0], c.wantX);
        EXPECT_EQ(heroY[0], c.wantY);
    }
}

TEST(HeroWalls, Level6WallStopsAWalker) {
    StartHeroLevel(6, 1);
    PlaceHero(0, 160, 120, Walking, 1);
    for (int i = 0; i < 20; i++) StepHero(0, DirRight);
    EXPECT_EQ(heroX[0], 168);
    PlaceHero(0, 160, 40, Walking, 1);
    for (int i = 0; i < 20; i++) StepHero(0, DirRight);
    EXPECT_EQ(heroX[0], 180);
}
