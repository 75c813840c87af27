// The rocket man: the launch check, the one rocket of a launch, the long
// walk that launches, and the cannon ammunition he drops.
#include <gtest/gtest.h>

#include <string>

#include "tests/enemy_fixture.h"

namespace {

using Rocket = EnemySim;

// The test runs twice: facing left with the hero at x 0, and facing right with him at x 110. The
// right-facing frame is the left one plus 16. The shot must first appear in step 10 and stay the
// only live shot through step 80, so an early launch or a second one breaks the count.
TEST_F(Rocket, ALaunchSendsOneRocketInItsTenthStepAndWalksAwayInItsEightyFirst) {
    for (int32_t dir = 0; dir <= 1; dir++) {
        BeginEnemyLevel(1, 1);
        PutHeroAt(0, dir == 0 ? 0 : 110, 120);
        int s = Place(RocketMan, 40, 97, WfAttack, dir);
        for (int step = 1; step <= 80; step++) {
            UpdateEnemies();
            EXPECT_EQ(enemyFrame[s], dir == 0 ? 7 : 23);
            EXPECT_EQ(enemyState[s], WfAttack);
            EXPECT_EQ(LiveShots(), step < 10 ? 0 : 1) << step;
        }
        EXPECT_EQ(shotKind[0], Shell);
        EXPECT_EQ(shotOwner[0], s + 2);
        // This is the launch point: facing left it is 40 + 9 - 6 = 43 and facing right 40 + 40 - 6
        // = 74. The height is 97 + 16 - 9 = 104 either way.
        EXPECT_EQ(shotX[0], 40 + (dir == 0 ? 9 : 40) - 6);
        EXPECT_EQ(shotY[0], 97 + 16 - 9);
        EXPECT_EQ(shotDir[0], dir == 0 ? 1 : 5);
        // Step 81 ends the launch, and the walk timer starts again from 0.
        UpdateEnemies();
        EXPECT_EQ(enemyState[s], dir == 0 ? WfWalkRight : WfWalkLeft) << "turns away from the target";
        EXPECT_EQ(enemyTimer[s], 0);
    }
}

TEST_F(Rocket, TheLaunchCheckDrawsTheRangeAndOneInThree) {
    struct Case {
        int32_t distance, dy;   // target's centre ahead of his, enemyY - heroY
        bool mayLaunch;
    };
    const Case cases[] = {{34, -23, true},  {45, -23, false}, {20, -35, true},
                          {20, -36, false}, {20, 4, true},    {20, 5, false}};
    for (const Case &c : cases) {
        int launched = 0;
        for (int n = 1; n <= 60; n++) {
            BeginEnemyLevel(1, 1);
            SeedCase(n);
            int s = Place(RocketMan, 60, 97, WfWalkLeft, 0);
            // He walks one pixel left first, so his centre is 59 + 25 = 84. A hero at 84 -
            // distance - 8 has his centre (x + 8) exactly that distance ahead; for example, 34
            // gives x 42.
            PutHeroAt(0, 59 + 25 - c.distance - 8, 97 - c.dy);
            UpdateEnemies();
            launched += enemyState[s] == WfAttack;
        }
        std::string why = "distance " + std::to_string(c.distance) + " dy " + std::to_string(c.dy);
        if (c.mayLaunch) {
            // Sixty seeds at one in three average twenty launches, so these bounds only reject a
            // check that never passes or nearly always does.
            EXPECT_GT(launched, 8) << why;
            EXPECT_LT(launched, 32) << why;
        } else {
            EXPECT_EQ(launched, 0) << why;
        }
    }
}

TEST_F(Rocket, TheLongWalkLaunchesWithTheTargetAheadWhateverTheDistance) {
    PutHeroAt(0, 0, 300);   // far ahead and a floor below
    int s = Place(RocketMan, 100, 97, WfWalkLeft, 0);
    // A walk timer of 300 forces the decision in this step even with the hero far off on another
    // floor, and the launch restarts the timer at 1.
    enemyTimer[s] = 300;
    UpdateEnemies();
    EXPECT_EQ(enemyState[s], WfAttack);
    EXPECT_EQ(enemyTimer[s], 1);
    // Behind him, he turns instead.
    int t = Place(RocketMan, 100, 97, WfWalkRight, 1);
    enemyTimer[t] = 300;
    UpdateEnemies();
    EXPECT_EQ(enemyState[t], WfWalkLeft);
}

TEST_F(Rocket, DyingHeLeavesHisBodyAndCannonAmmunition) {
    scrollX = -1000;   // dropped even off the screen
    for (int p = 0; p < 12; p++) pickupKind[p] = Energy;
    int s = Place(RocketMan, 60, 97, WfKilled, 0);
    Steps(16);
    EXPECT_EQ(enemyType[s], kFreeEnemy);
    EXPECT_EQ(remainsKind[0], 4);
    // Pickup slots 0 to 11 are taken, so the ammunition goes into slot 12, at 60 + 17, 97 + 29.
    EXPECT_EQ(pickupKind[12], Ammo4);
    EXPECT_EQ(pickupX[12], 77);
    EXPECT_EQ(pickupY[12], 126);

    BeginEnemyLevel(1, 1);
    for (int p = 0; p < kPickupSlots; p++) pickupKind[p] = Energy;
    s = Place(RocketMan, 60, 97, WfKilled, 1);
    Steps(16);
    EXPECT_EQ(enemyType[s], kFreeEnemy);
    EXPECT_EQ(remainsKind[0], 5);
    // With every pickup slot full nothing is dropped and no pickup is overwritten, yet the body is
    // still left.
    for (int p = 0; p < kPickupSlots; p++) EXPECT_EQ(pickupKind[p], Energy);
}

}   // namespace
