// The chainsaw man: the cut window, the one cut of an attack and the walk
// away from the target.
#include <gtest/gtest.h>

#include <string>

#include "tests/enemy_fixture.h"

namespace {

using Chainsaw = EnemySim;

TEST_F(Chainsaw, CutsOnlyInsideTheWindowAheadAndTheHeightWindow) {
    struct Case {
        int32_t dir;
        int32_t dx;   // enemyX - targetX after his step
        int32_t dy;   // enemyY - heroY
        bool cuts;
    };
    // clang-format off
    const Case cases[] = {
        {0, -19, -23, true}, {0, -18, -23, true}, {0, -20, -23, false}, {0, -17, -23, false},
        {1, -33, -23, true}, {1, -32, -23, true}, {1, -34, -23, false}, {1, -31, -23, false},
        {0, -18, -35, true}, {0, -18, -36, false}, {0, -18, 10, true},  {0, -18, 11, false},
    };
    // clang-format on
    for (const Case &c : cases) {
        BeginEnemyLevel(1, 1);
        int32_t x = 60;
        int s = Place(ChainsawMan, x, 97, c.dir == 0 ? WfWalkLeft : WfWalkRight, c.dir);
        int32_t after = c.dir == 0 ? x - 1 : x + 1;
        PutHeroAt(0, after - c.dx - 8, 97 - c.dy);
        UpdateEnemies();
        std::string why =
            "dir " + std::to_string(c.dir) + " dx " + std::to_string(c.dx) + " dy " + std::to_string(c.dy);
        EXPECT_EQ(enemyState[s], c.cuts ? WfAttack : (c.dir == 0 ? WfWalkLeft : WfWalkRight)) << why;
        EXPECT_EQ(LiveShots(), c.cuts ? 1 : 0) << why << ": the cut is made in the attack's first step";
    }
}

TEST_F(Chainsaw, OneAttackIsElevenStepsWithOneCutInItsFirst) {
    struct Case {
        int32_t dir, heroX;
        int32_t cutDx, cutDir, walkAfter;
    };
    // clang-format off
    const Case cases[] = {
        {0, 30, 15, 1, WfWalkRight},   // target to his left: walks right, away
        {1, 90, 22, 5, WfWalkLeft},
        {0, 77, 15, 1, WfWalkLeft},    // target on his centre line: walks left
    };
    // clang-format on
    for (const Case &c : cases) {
        BeginEnemyLevel(1, 1);
        PutHeroAt(0, c.heroX, 120);
        int s = Place(ChainsawMan, 60, 97, WfAttack, c.dir);
        bool seen[2] = {false, false};
        for (int step = 1; step <= 10; step++) {
            UpdateEnemies();
            EXPECT_EQ(enemyState[s], WfAttack);
            EXPECT_EQ(enemyX[s], 60);
            int32_t base = c.dir == 0 ? 7 : 23;
            ASSERT_TRUE(enemyFrame[s] == base || enemyFrame[s] == base + 1) << enemyFrame[s];
            seen[enemyFrame[s] - base] = true;
            EXPECT_EQ(LiveShots(), 1) << step;
        }
        EXPECT_TRUE(seen[0] && seen[1]) << "the saw flickers between two frames";
        EXPECT_EQ(shotKind[0], SawCut);
        EXPECT_EQ(shotOwner[0], s + 2);
        EXPECT_EQ(shotX[0], 60 + c.cutDx);
        EXPECT_EQ(shotY[0], 102);
        EXPECT_EQ(shotDir[0], c.cutDir);
        EXPECT_EQ(flashAge[0], kFreeFlash) << "a cut makes no flash";
        UpdateEnemies();
        EXPECT_EQ(enemyState[s], c.walkAfter);
        EXPECT_EQ(enemyDir[s], c.walkAfter == WfWalkRight ? 1 : 0);
    }
    // A cut whose start lies off the screen is not made.
    BeginEnemyLevel(1, 1);
    Place(ChainsawMan, 112, 97, WfAttack, 0);
    UpdateEnemies();
    EXPECT_EQ(LiveShots(), 0);
}

}   // namespace
