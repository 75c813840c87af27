// The enemies of the streets and the war machine: the biker's ride and
// crash, the window sniper's aim, rhythm of fire and fall, and the boss's
// bursts, destruction, wreck and hold on the heroes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/enemy_fixture.h"

namespace {

using Street = EnemySim;

// Each case puts the biker at screen x 50. Facing left it wakes once scrollX reaches triggerX + 99
// (-201 here), and facing right at triggerX - 57 (-357). The waking step already rides 3 pixels.
TEST_F(Street, ABikerWakesByScrollRidesThreeAStepAndTurnsBeyondTheEdges) {
    struct Case {
        int32_t dir, triggerX, scroll;
        bool wakes;
    };
    const Case cases[] = {{0, -300, -201, true}, {0, -300, -200, false}, {1, -300, -357, true}, {1, -300, -356, false}};
    for (const Case &c : cases) {
        BeginEnemyLevel(2, 1);
        scrollX = c.scroll;
        int s = Place(Biker, 50 - c.scroll, 41, 0, c.dir, c.triggerX);
        UpdateEnemies();
        EXPECT_EQ(enemyState[s], c.wakes ? 1 + c.dir : 0) << c.scroll;
        EXPECT_EQ(enemyX[s], 50 - c.scroll + (c.wakes ? (c.dir == 0 ? -3 : 3) : 0)) << c.scroll;
    }

    // Riding left with the two frames flickering, then the turn at -99.
    BeginEnemyLevel(2, 1);
    int s = Place(Biker, 60, 41, 1, 0);
    bool seen0 = false, seen13 = false;
    int steps = 0;
    // The cap of 100 steps keeps a biker that never turns from looping forever.
    while (enemyState[s] == 1 && steps < 100) {
        int32_t before = enemyX[s];
        UpdateEnemies();
        steps++;
        if (enemyState[s] == 1) {
            EXPECT_EQ(enemyX[s], before - 3);
            seen0 |= enemyFrame[s] == 0;
            seen13 |= enemyFrame[s] == 13;
        } else {
            EXPECT_EQ(enemyX[s], before) << "turned, it rides back in the same step";
            // On the turning step the frame becomes 1 or 14 and the direction 1, and this branch
            // is reached only once before - 3 is under -99.
            EXPECT_TRUE(enemyFrame[s] == 1 || enemyFrame[s] == 14);
            EXPECT_EQ(enemyDir[s], 1);
            EXPECT_LT(before - 3, -99);
        }
    }
    EXPECT_TRUE(seen0 && seen13);
    // Riding right it turns past 141 and rides left from the next step.
    enemyX[s] = 139;
    UpdateEnemies();
    EXPECT_EQ(enemyState[s], 1);
    EXPECT_EQ(enemyX[s], 142);
    UpdateEnemies();
    EXPECT_EQ(enemyX[s], 139);
}

TEST_F(Street, AKilledBikerCrashesInPlaceLeavesItsBodyAndIsGoneAfter43Steps) {
    BeginEnemyLevel(2, 1);
    int s = Place(Biker, 60, 41, 3, 1);
    int32_t frame = -1;
    for (int step = 1; step <= 43; step++) {
        UpdateEnemies();
        // Frame 2 holds for steps 1 to 3, then one frame follows every 4 steps: step 4 shows 3,
        // and step 43 shows 3 + 39 / 4 = 12.
        int32_t want = step < 4 ? 2 : 3 + (step - 4) / 4;
        EXPECT_EQ(enemyFrame[s], want) << step;
        EXPECT_EQ(enemyState[s], 4);
        EXPECT_EQ(enemyX[s], 60);
        // The body is left at step 8, partway through the crash, at 60 + 30, 41 + 87.
        EXPECT_EQ(LiveRemains(), step >= 8 ? 1 : 0) << step;
        frame = enemyFrame[s];
    }
    EXPECT_EQ(frame, 12);
    EXPECT_EQ(remainsKind[0], 3);
    EXPECT_EQ(remainsX[0], 90);
    EXPECT_EQ(remainsY[0], 128);
    UpdateEnemies();
    EXPECT_EQ(enemyType[s], kFreeEnemy);
}

TEST_F(Street, TheSniperAimsAtTheNearerHero) {
    struct Case {
        int players;
        int32_t x0;
        int32_t state;
    };
    // The sniper stands at x 100: one hero is compared by its x, two by x + 8.
    const Case cases[] = {{1, 79, 1}, {1, 80, 2}, {1, 124, 2}, {1, 125, 3},
                          {2, 71, 1}, {2, 72, 2}, {2, 117, 3}, {2, 116, 2}};
    // With the sniper at 100, a compared x under 80 gives state 1, 80 to 124 gives state 2, and
    // 125 and up gives state 3. With two players, 72 + 8 = 80 lands in the middle band. The second
    // hero at 900 is the farther one in every case.
    for (const Case &c : cases) {
        BeginEnemyLevel(1, c.players);
        PutHeroAt(0, c.x0, 120);
        if (c.players == 2) PutHeroAt(1, 900, 120);
        int s = Place(WindowSniper, 100, 25, 2, 0);
        UpdateEnemies();
        EXPECT_EQ(enemyState[s], c.state) << c.players << " " << c.x0;
        // The frame is one below the state, so each band has its own aiming frame.
        EXPECT_EQ(enemyFrame[s], c.state - 1);
    }
}

TEST_F(Street, TheSniperFiresOnItsCountOnceOnLevelOneAndThriceFromLevelTwo) {
    struct Case {
        int level, steps;
        int shotSteps[6];
    };
    // Level 1 fires single shots 120 steps apart from step 100. Level 2 fires three shots 8 steps
    // apart, and the next burst starts 118 steps after the first.
    const Case cases[] = {{1, 345, {100, 220, 340, 0, 0, 0}}, {2, 335, {100, 108, 116, 218, 226, 234}}};
    for (const Case &c : cases) {
        BeginEnemyLevel(c.level, 1);
        PutHeroAt(0, 96, 120);
        int s = Place(WindowSniper, 100, 25, 2, 0);
        int next = 0;
        for (int step = 1; step <= c.steps; step++) {
            int before = LiveShots();
            UpdateEnemies();
            bool fired = LiveShots() > before;
            bool expected = next < 6 && c.shotSteps[next] == step;
            EXPECT_EQ(fired, expected) << "level " << c.level << " step " << step;
            if (expected) next++;
        }
        // The first shot leaves at 100 + 9, 25 + 22.
        EXPECT_EQ(shotX[0], 109);
        EXPECT_EQ(shotY[0], 47);
        EXPECT_EQ(shotDir[0], 7);
        EXPECT_EQ(shotOwner[0], s + 2);
    }
    // At screen x -20 or 128 the counter is reset in the step it counts.
    for (int32_t sx : {-20, 128, -19, 127}) {
        BeginEnemyLevel(1, 1);
        int s = Place(WindowSniper, sx, 25, 0, 0, -9999);
        Steps(5);
        // One pixel inside either edge the count runs one per step up to 5. At the edges it is
        // zeroed in the same step it counts.
        EXPECT_EQ(enemyFireCount[s], (sx == -20 || sx == 128) ? 0 : 5) << sx;
    }
}

TEST_F(Street, AKilledSniperFallsToTheStreetFacingItsTarget) {
    for (int32_t heroX0 : {300, 10}) {
        BeginEnemyLevel(1, 1);
        PutHeroAt(0, heroX0, 120);
        int s = Place(WindowSniper, 100, 25, 4, 0);
        for (int step = 1; step <= 18; step++) {
            UpdateEnemies();
            EXPECT_EQ(enemyFrame[s], 3);
            EXPECT_NE(enemyType[s], kFreeEnemy) << step;
        }
        UpdateEnemies();
        EXPECT_EQ(enemyType[s], kFreeEnemy);
        // The body lands at 100 - 2 on the street at 129. Its kind follows the side the target
        // stands on: 1 for right, 0 for left.
        EXPECT_EQ(remainsX[0], 98);
        EXPECT_EQ(remainsY[0], 129);
        EXPECT_EQ(remainsKind[0], heroX0 > 100 ? 1 : 0);
    }
}

TEST_F(Street, TheBossFiresBurstsOfSixEvery81Steps) {
    BeginEnemyLevel(4, 1);
    // -67 is one past -68, so this first update must leave the boss dormant.
    scrollX = -67;   // wakes at triggerX + 128 = -68
    int s = Place(Boss, 196, 96, 0, 0, -196);
    UpdateEnemies();
    EXPECT_EQ(enemyState[s], 0);
    scrollX = -94;
    // This clears the shots so that the counts below start from none.
    EmptyShots();
    const int burst[6] = {10, 16, 22, 28, 34, 40};
    int fired = 0;
    for (int step = 1; step <= 81 + 40; step++) {
        int before = LiveShots();
        UpdateEnemies();
        EXPECT_EQ(enemyState[s], 1);
        EXPECT_EQ(enemyFrame[s], 11);
        // Steps 1 to 81 and 82 to 162 follow the same pattern; for example, step 91 is cycle step
        // 10, the first shot of the second burst.
        int inCycle = (step - 1) % 81 + 1;
        bool expected = false;
        for (int t : burst) expected |= t == inCycle;
        EXPECT_EQ(LiveShots() > before, expected) << step;
        fired += LiveShots() > before;
    }
    EXPECT_EQ(fired, 12);
    EXPECT_EQ(shotX[0], 198);
    EXPECT_EQ(shotY[0], 103);
    EXPECT_EQ(shotDir[0], 1);
    EXPECT_EQ(shotKind[0], Bullet);
}

TEST_F(Street, TheDestroyedBossShakesCollapsesAndLeavesAWreckThatOpensTheWay) {
    struct Case {
        int level;
        int32_t limitAfter;
    };
    for (Case c : {Case{4, -152}, Case{6, -520}, Case{1, -2000}}) {
        BeginEnemyLevel(c.level, 1);
        int s = Place(Boss, 196, 96, 2, 0);
        for (int step = 1; step <= 138; step++) {
            UpdateEnemies();
            // While it shakes, the frames cycle 0 to 4 every 3 steps and freeze after step 117
            // (117 / 3 = 39, frame 4). From step 120 the collapse adds one frame per 3 steps
            // starting at 5, and holds at 10 from step 135.
            int32_t want = step < 120 ? (std::min(step, 117) / 3) % 5 : std::min(5 + (step - 120) / 3, 10);
            EXPECT_EQ(enemyFrame[s], want) << step;
        }
        EXPECT_EQ(LiveRemains(), 0);
        UpdateEnemies();
        EXPECT_EQ(enemyType[s], kFreeEnemy);
        EXPECT_EQ(remainsKind[0], kBossWreck);
        EXPECT_EQ(remainsX[0], 196);
        EXPECT_EQ(remainsY[0], 96);
        // Freeing the boss sets the scroll limit by level: -152 on level 4 and -520 on level 6,
        // with -2000 expected on level 1.
        EXPECT_EQ(scrollMinX, c.limitAfter) << c.level;
    }
}

TEST_F(Street, TheBossHoldsEveryHeroInPlayToItsLeftUntilItsSlotIsFreed) {
    BeginEnemyLevel(4, 2);
    scrollX = 0;   // dormant: holding all the same
    int s = Place(Boss, 196, 96, 0, 0, -9999);
    PutHeroAt(0, 200, 120);
    PutHeroAt(1, 188, 120);
    UpdateEnemies();
    // Both heroes end at 187, which is 196 - 9: the one at 200 is pushed back, and so is the one
    // at 188.
    EXPECT_EQ(heroX[0], 187);
    EXPECT_EQ(heroX[1], 187);
    PutHeroAt(1, 250, 120, OutOfPlay);
    UpdateEnemies();
    // A hero out of play is left where it stands.
    EXPECT_EQ(heroX[1], 250);

    enemyState[s] = 2;
    // Timer 138 puts the destroyed boss on its last step, so this update frees the slot.
    enemyTimer[s] = 138;
    heroX[0] = 230;
    UpdateEnemies();
    EXPECT_EQ(enemyType[s], kFreeEnemy);
    EXPECT_EQ(heroX[0], 230) << "the step that frees the slot holds no more";
}

}   // namespace
