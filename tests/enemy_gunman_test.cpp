// The walker gunman: the side of his target, when he stops to shoot, his
// five shooting poses with their bullets, and his fall when killed over a
// target below.
#include <gtest/gtest.h>

#include <string>

#include "tests/enemy_fixture.h"

namespace {

using Gunman = EnemySim;

TEST_F(Gunman, TheTargetSideComesFromTheTargetHeroHeight) {
    struct Case {
        int32_t heroY;
        int32_t side, dy;
    };
    // The gunman stands at y 97.
    const Case cases[] = {{86, 0, 0}, {85, 1, 12}, {40, 1, 57}, {133, 0, 0}, {134, 2, 37}, {200, 2, 103}};
    for (const Case &c : cases) {
        BeginEnemyLevel(1, 1);
        Place(Walker, 60, 97, 0, 0, -9999);
        PutHeroAt(0, 10, c.heroY);
        UpdateEnemies();
        EXPECT_EQ(targetSide, c.side) << c.heroY;
        EXPECT_EQ(targetDy, c.dy) << c.heroY;
    }
    // With player 1 out of play, his hero left standing at player 2's x on
    // the floor below: the side is that of player 2, the target.
    BeginEnemyLevel(1, 2);
    Place(Walker, 60, 97, 0, 0, -9999);
    PutHeroAt(0, 10, 200, OutOfPlay);
    PutHeroAt(1, 10, 120);
    UpdateEnemies();
    EXPECT_EQ(targetSide, 0);
    EXPECT_EQ(targetDy, 0);
    PutHeroAt(1, 10, 40);
    UpdateEnemies();
    EXPECT_EQ(targetSide, 1);
    EXPECT_EQ(targetDy, 57);
}

TEST_F(Gunman, ShootingPosesFireThreeBulletsAndWalkOnInTheEightyFirstStep) {
    struct Case {
        int32_t state, dir;
        int32_t frame, bulletDx, bulletDy, bulletDir;
        int32_t walkAfter;   // WfWalkLeft, WfWalkRight, or 0 for either
    };
    // The target stands at x 0, to the gunman's left.
    // clang-format off
    const Case cases[] = {
        {WfAttack, 0, 7, 13, 9, 1, WfWalkRight},           {WfAttack, 1, 23, 36, 9, 5, WfWalkRight},
        {WfShootCrouched, 0, 8, 13, 22, 1, WfWalkRight},   {WfShootCrouched, 1, 24, 36, 22, 5, WfWalkRight},
        {WfShootUpAngled, 0, 10, 14, 3, 2, WfWalkLeft},    {WfShootUpAngled, 1, 26, 35, 3, 4, WfWalkLeft},
        {WfShootDownAngled, 0, 9, 15, 23, 0, WfWalkLeft},  {WfShootDownAngled, 1, 25, 34, 23, 6, WfWalkLeft},
        {WfShootDown, 0, 11, 25, 33, 7, 0},                {WfShootDown, 1, 27, 25, 33, 7, 0},
    };
    // clang-format on
    for (const Case &c : cases) {
        BeginEnemyLevel(1, 1);
        PutHeroAt(0, 0, 120);
        int s = Place(Walker, 60, 97, c.state, c.dir);
        std::string why = "state " + std::to_string(c.state) + " dir " + std::to_string(c.dir);
        for (int step = 1; step <= 80; step++) {
            UpdateEnemies();
            EXPECT_EQ(enemyState[s], c.state) << why << " step " << step;
            EXPECT_EQ(enemyFrame[s], c.frame) << why;
            EXPECT_EQ(enemyX[s], 60) << why;
            int want = step < 10 ? 0 : step < 16 ? 1 : step < 22 ? 2 : 3;
            EXPECT_EQ(LiveShots(), want) << why << " step " << step;
        }
        for (int b = 0; b < 3; b++) {
            EXPECT_EQ(shotKind[b], Bullet) << why;
            EXPECT_EQ(shotOwner[b], s + 2) << why;
            EXPECT_EQ(shotX[b], 60 + c.bulletDx) << why;
            EXPECT_EQ(shotY[b], 97 + c.bulletDy) << why;
            EXPECT_EQ(shotDir[b], c.bulletDir) << why;
        }
        UpdateEnemies();
        if (c.walkAfter != 0) {
            EXPECT_EQ(enemyState[s], c.walkAfter) << why;
        } else {
            EXPECT_TRUE(enemyState[s] == WfWalkLeft || enemyState[s] == WfWalkRight) << why;
        }
        EXPECT_EQ(enemyDir[s], enemyState[s] == WfWalkRight ? 1 : 0) << why;
        EXPECT_EQ(enemyTimer[s], 0) << why;
    }
}

TEST_F(Gunman, ALevelTargetAheadStopsHimWithinTheDrawnRange) {
    struct Case {
        bool closeRange;
        int32_t dir, distance;   // from his centre line to the target's, after his step
        bool stops;
    };
    // clang-format off
    const Case cases[] = {
        {false, 0, 34, true}, {false, 0, 45, false}, {false, 1, 34, true}, {false, 1, 45, false},
        {true, 0, 21, true},  {true, 0, 26, false},  {true, 1, 22, true},  {true, 1, 27, false},
    };
    // clang-format on
    for (const Case &c : cases) {
        int stopped = 0, crouched = 0;
        for (int seed = 1; seed <= 60; seed++) {
            BeginEnemyLevel(1, 1);
            SeedCase(seed);
            // Level 1 slot 42 is a close-range gunman; fill the slots below it.
            if (c.closeRange)
                for (int i = 0; i < 42; i++) Place(Walker, 3000, 500, 0, 0, -9999);
            int32_t x = 300;
            int s = Place(Walker, x, 97, c.dir == 0 ? WfWalkLeft : WfWalkRight, c.dir);
            scrollX = -250;
            int32_t centre = x + (c.dir == 0 ? -1 : 1) + 25;
            int32_t tx = c.dir == 0 ? centre - c.distance : centre + c.distance;
            PutHeroAt(0, tx - 8, 120);
            UpdateEnemies();
            if (enemyState[s] == WfAttack || enemyState[s] == WfShootCrouched) stopped++;
            if (enemyState[s] == WfShootCrouched) crouched++;
        }
        std::string why = std::string(c.closeRange ? "close " : "") + "dir " + std::to_string(c.dir) + " distance " +
                          std::to_string(c.distance);
        EXPECT_EQ(stopped, c.stops ? 60 : 0) << why;
        if (c.stops) {
            EXPECT_GT(crouched, 5) << why;
            EXPECT_LT(crouched, 40) << why;
        }
    }
}

TEST_F(Gunman, AngledAndStraightDownShotsComeAtExactDistances) {
    struct Case {
        int32_t heroDy, distance;   // the target's height and distance ahead (walking left)
        int32_t state;              // the shot that may start
    };
    const Case cases[] = {
        {-57, 44, WfShootUpAngled}, {103, 45, WfShootDownAngled}, {103, 0, WfShootDown}, {-57, 45, 0}, {103, 44, 0}};
    for (const Case &c : cases) {
        int started = 0;
        for (int seed = 1; seed <= 60; seed++) {
            BeginEnemyLevel(3, 1);
            SeedCase(seed);
            scrollX = -200;
            int s = Place(Walker, 250, 177, WfWalkLeft, 0);
            enemyTimer[s] = 50;
            int32_t centre = 249 + 25;
            PutHeroAt(0, centre - c.distance - 8, 177 + c.heroDy);
            UpdateEnemies();
            if (c.state == 0) {
                EXPECT_EQ(enemyState[s], WfWalkLeft);
                EXPECT_EQ(enemyTimer[s], 51);
                continue;
            }
            // The timer restarts whatever the draw; a shot begun runs its
            // first step at once.
            if (enemyState[s] == c.state) {
                started++;
                EXPECT_EQ(enemyTimer[s], 1);
            } else {
                EXPECT_EQ(enemyState[s], WfWalkLeft);
                EXPECT_EQ(enemyTimer[s], 0);
            }
        }
        if (c.state == WfShootDown) {
            EXPECT_GT(started, 8);   // one in three
            EXPECT_LT(started, 32);
        } else if (c.state != 0) {
            EXPECT_GT(started, 28);   // two in three
            EXPECT_LT(started, 52);
        }
    }
}

TEST_F(Gunman, KilledOverATargetBelowHeFallsToTheFloorUnderneath) {
    // Level 3, placed at y 97: 12 slow steps of 4, then 6 a step to floor 200.
    BeginEnemyLevel(3, 1);
    scrollX = scrollY = 0;
    PutHeroAt(0, 10, 300);
    int s = Place(Walker, 60, 97, WfKilled, 1);
    int32_t y = 97;
    for (int step = 1; step <= 18; step++) {
        UpdateEnemies();
        y += step <= 11 ? 4 : step == 12 ? 10 : 6;
        EXPECT_EQ(enemyY[s], y) << step;
        EXPECT_EQ(enemyFrame[s], 31);
        EXPECT_EQ(enemyX[s], 60);
        EXPECT_EQ(enemyState[s], step < 12 ? 10 + step : 10 + step + 1) << step;
    }
    UpdateEnemies();
    EXPECT_EQ(enemyType[s], kFreeEnemy);
    EXPECT_EQ(remainsKind[0], 1);
    EXPECT_EQ(remainsX[0], 76);
    EXPECT_EQ(remainsY[0], 209);

    // The walkway of level 1 (y 18) lands on floor 120, the body at 129.
    BeginEnemyLevel(1, 1);
    PutHeroAt(0, 10, 120);
    s = Place(Walker, 200, 18, WfKilled, 0);
    Steps(40);
    EXPECT_EQ(enemyType[s], kFreeEnemy);
    EXPECT_EQ(remainsKind[0], 0);
    EXPECT_EQ(remainsX[0], 212);
    EXPECT_EQ(remainsY[0], 129);
}

}   // namespace
