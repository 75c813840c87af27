// One hero walks every level from its start to its exit through the play
// step, on scripted key-set input: stairs on level 3, lifts on levels 5 and 6.
#include "tests/hero_fixture.h"

#include "platform/platform.h"

namespace {

// One stretch of the walk: keys of the QAOP set held until the hero is at
// (x, y) in the given state (-1 for "any"), or the level has ended; the last
// stretch of a level (state kToTheExit) runs until the level ends.
struct Leg {
    const char *keys;
    int32_t x, y, state;
    int maxTicks;
};

const int32_t kToTheExit = -2;

bool LegDone(const Leg &leg) {
    if (gameState != Playing) return true;
    if (leg.state == kToTheExit) return false;
    return (leg.x < 0 || heroX[0] == leg.x) && (leg.y < 0 || heroY[0] == leg.y) &&
           (leg.state < 0 || heroState[0] == leg.state);
}

void WalkLevel(int level, const Leg *legs, int count) {
    int ticks = 0;
    for (int i = 0; i < count && gameState == Playing; i++) {
        SCOPED_TRACE(testing::Message() << "level " << level << " leg " << i);
        HoldKeys(legs[i].keys);
        int n = 0;
        while (!LegDone(legs[i]) && n < legs[i].maxTicks) {
            RunPlayTick();
            n++;
        }
        ticks += n;
        ASSERT_TRUE(LegDone(legs[i])) << "stuck at (" << heroX[0] << ", " << heroY[0] << ") in state " << heroState[0];
    }
    HoldKeys("");
    EXPECT_EQ(gameState, LevelComplete);
    EXPECT_GE(heroScore[0], level * 1000);
    EXPECT_EQ(heroLives[0], 3);
    EXPECT_GT(ticks, 0);
}

const int kLong = 3000;

}   // namespace

TEST(HeroLevelWalk, Level1) {
    StartHeroLevel(1, 1);
    const Leg legs[] = {{"P", -1, -1, kToTheExit, kLong}};
    WalkLevel(1, legs, 1);
    EXPECT_GE(heroX[0], 1535);
}

TEST(HeroLevelWalk, Level2) {
    StartHeroLevel(2, 1);
    const Leg legs[] = {{"P", -1, -1, kToTheExit, kLong}};
    WalkLevel(2, legs, 1);
    EXPECT_GE(heroX[0], 1639);
}

TEST(HeroLevelWalk, Level3ByTheStaircases) {
    StartHeroLevel(3, 1);
    // clang-format off
    const Leg legs[] = {
        {"QP", 152, 280, Walking, 400},   // staircase 1 up
        {"AP", 230, 360, Walking, 400},   // staircase 4 down from its top
        {"QP", 320, 280, Walking, 400},   // staircase 2 up
        {"QO", 222, 200, Walking, 400},   // staircase 5 up
        {"QO", 62, 120, Walking, 400},    // staircase 6 up
        {"QP", 320, 40, Walking, 600},    // staircase 3 up
        {"O", -1, -1, kToTheExit, 400},           // along the top floor to the exit
    };
    // clang-format on
    WalkLevel(3, legs, int(sizeof legs / sizeof legs[0]));
    EXPECT_LE(heroX[0], 57);
    EXPECT_EQ(heroY[0], 40);
    EXPECT_GE(levelSection, 10);   // the markers along the way
}

TEST(HeroLevelWalk, Level4PastTheWreck) {
    StartHeroLevel(4, 1);
    scrollMinX = -152;   // the war machine's wreck opens the way on
    const Leg legs[] = {{"P", -1, -1, kToTheExit, kLong}};
    WalkLevel(4, legs, 1);
    EXPECT_GE(heroX[0], 228);
    // The spot at x 128 took his 50 rounds; the pickup at x 219 gave him 25.
    EXPECT_EQ(heroWeapon[0], 1);
    EXPECT_EQ(heroAmmo1[0], 25);
}

TEST(HeroLevelWalk, Level5ByTheLifts) {
    StartHeroLevel(5, 1);
    // clang-format off
    const Leg legs[] = {
        {"AO", 56, -1, OnLift, 400},   // along row 40 onto lift 0
        {"A", 56, 120, OnLift, 200},
        {"P", 200, 120, Walking, 400}, // off, along row 120 to lift 1
        {"A", 200, -1, OnLift, 10},
        {"A", 200, 200, OnLift, 200},
        {"O", 56, 200, Walking, 400},  // off, along row 200 to lift 2
        {"A", 56, -1, OnLift, 10},
        {"A", 56, 280, OnLift, 200},
        {"P", -1, -1, kToTheExit, 400},        // along the bottom row to the exit
    };
    // clang-format on
    WalkLevel(5, legs, int(sizeof legs / sizeof legs[0]));
    EXPECT_GE(heroX[0], 255);
    EXPECT_EQ(heroY[0], 280);
}

TEST(HeroLevelWalk, Level6ByTheLiftsPastTheWalls) {
    StartHeroLevel(6, 1);
    scrollMinX = -520;   // the war machine's wreck opens the way on
    // clang-format off
    const Leg legs[] = {
        {"P", 168, 200, Walking, 400},   // to the wall, on lift 1's spot
        {"Q", 168, -1, OnLift, 10},
        {"Q", 168, 120, OnLift, 200},
        {"O", 24, 120, Walking, 400},    // off, along row 120 to lift 0
        {"Q", 24, -1, OnLift, 10},
        {"Q", 24, 40, OnLift, 200},
        {"P", 416, 40, Walking, 600},    // along the open top row to lift 3
        {"A", 416, -1, OnLift, 10},
        {"A", 416, 120, OnLift, 200},
        {"O", 256, 120, Walking, 400},   // off, back to lift 2
        {"A", 256, -1, OnLift, 10},
        {"A", 256, 200, OnLift, 200},
        {"P", -1, -1, kToTheExit, 600},          // along row 200 to the exit
    };
    // clang-format on
    WalkLevel(6, legs, int(sizeof legs / sizeof legs[0]));
    EXPECT_GE(heroX[0], 602);
    EXPECT_EQ(heroY[0], 200);
}
