// The foot soldiers' shared skeleton: waking, the target, the walk cycle,
// the screen limits, the long walk, the turning walls and the death with
// its body.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "play/enemy_walker.h"
#include "tests/enemy_fixture.h"

namespace {

using WalkerFamily = EnemySim;

TEST_F(WalkerFamily, WakesByScrollOnLevels124AndBySectionOn356AndWalksAtOnce) {
    struct Case {
        int level;
        int32_t dir, triggerX, scroll, section, levelSectionNow;
        bool wakes;
    };
    // clang-format off
    const Case cases[] = {
        {1, 0, -200, -72, -1, 0, true},  {1, 0, -200, -71, -1, 0, false},
        {2, 1, -200, -250, -1, 0, true}, {2, 1, -200, -249, -1, 0, false},
        {4, 0, -200, -71, -1, 0, false}, {4, 0, -300, -100, 5, 5, false}, {4, 0, 50, -1, -1, 0, true},
        {3, 1, 0, 0, 4, 4, true},        {3, 1, -9999, -9999, 4, 3, false},
        {5, 0, 0, -50, 2, 2, true},      {6, 1, 9999, 0, 7, 6, false},  {6, 0, 0, 0, 0, 0, true},
        // A section already passed still wakes; no section set never does.
        {3, 0, 0, 0, 1, 2, true},        {5, 1, 0, 0, -1, 3, false},
    };
    // clang-format on
    for (const Case &c : cases) {
        BeginEnemyLevel(c.level, 1);
        scrollX = c.scroll;
        levelSection = c.levelSectionNow;
        int32_t x = 60 - c.scroll;
        int s = Place(ChainsawMan, x, 500, 0, c.dir, c.triggerX, c.section);
        UpdateEnemies();
        std::string why = "level " + std::to_string(c.level) + " scroll " + std::to_string(c.scroll);
        if (!c.wakes) {
            EXPECT_EQ(enemyState[s], WfDormant) << why;
            EXPECT_EQ(enemyX[s], x) << why;
            continue;
        }
        EXPECT_EQ(enemyState[s], c.dir == 0 ? WfWalkLeft : WfWalkRight) << why;
        EXPECT_EQ(enemyFrame[s], c.dir == 0 ? 0 : 16) << why;
        EXPECT_EQ(enemyX[s], c.dir == 0 ? x - 1 : x + 1) << why;
        EXPECT_EQ(enemyTimer[s], 1) << why;
    }
}

// Both heroes take a section marker in the same step: the section jumps from
// 0 to 2, and the enemies of section 1 wake all the same.
TEST_F(WalkerFamily, TwoMarkersTakenInOneStepWakeTheSkippedSection) {
    BeginEnemyLevel(3, 2);
    scrollX = scrollY = 0;
    int s1 = Place(Walker, 40, 177, 0, 0, 0, 1);
    int s2 = Place(Walker, 80, 177, 0, 1, 0, 2);
    int s3 = Place(Walker, 60, 17, 0, 0, 0, 3);
    for (int p = 0; p < 2; p++) {
        PutHeroAt(p, 20 + 60 * p, 280);
        pickupX[p] = heroX[p];
        pickupY[p] = heroY[p] + 7;
        pickupKind[p] = SectionMarker;
    }
    RunPlayTick();
    EXPECT_EQ(levelSection, 2);
    EXPECT_EQ(enemyState[s1], WfWalkLeft);
    EXPECT_EQ(enemyState[s2], WfWalkRight);
    EXPECT_EQ(enemyState[s3], WfDormant);
}

TEST_F(WalkerFamily, TheTargetIsTheNearerHeroInPlayAndATieGoesToHeroZero) {
    struct Case {
        int32_t state0, x0, state1, x1;
        int32_t targetX, player;
    };
    // The enemy's centre line is at 100.
    // clang-format off
    const Case cases[] = {
        {Standing, 150, OutOfPlay, 90, 158, 0},
        {OutOfPlay, 150, Walking, 10, 18, 1},
        {Standing, 72, Crouching, 112, 80, 0},   // 20 and 20
        {Standing, 72, Crouching, 111, 119, 1},  // 20 and 19
        {HitStanding, 200, Dying, 95, 103, 1},
    };
    // clang-format on
    for (const Case &c : cases) {
        BeginEnemyLevel(1, 2);
        Place(Jumper, 75, 500, 0, 0, -9999);
        PutHeroAt(0, c.x0, 120, c.state0);
        PutHeroAt(1, c.x1, 120, c.state1);
        UpdateEnemies();
        EXPECT_EQ(targetX, c.targetX);
        EXPECT_EQ(targetPlayer, c.player);
        if (c.state0 > 0 && c.state1 > 0) {
            EXPECT_EQ(targetDist0, std::abs(100 - (c.x0 + 8)));
            EXPECT_EQ(targetDist1, std::abs(100 - (c.x1 + 8)));
        }
    }
}

TEST_F(WalkerFamily, TheWalkCycleFollowsTheLookOfTheGame) {
    for (int zx = 0; zx <= 1; zx++) {
        for (int dir = 0; dir <= 1; dir++) {
            BeginEnemyLevel(1, 1);
            lookZX = zx;
            int s = Place(ChainsawMan, 60, 500, dir == 0 ? 1 : 2, dir);
            enemyFrame[s] = dir * 16;
            for (int n = 1; n <= 40; n++) {
                UpdateEnemies();
                int32_t want = zx ? (n / 4) % 4 : (n / 3) % 7;
                EXPECT_EQ(enemyFrame[s], want + dir * 16) << "zx " << zx << " step " << n;
                enemyX[s] = 60;
                enemyTimer[s] = 0;
            }
        }
    }
    // Switching to the ZX look restarts a cycle standing past frame 3.
    BeginEnemyLevel(1, 1);
    int s = Place(Walker, 60, 500, 1, 0);
    enemyFrame[s] = 5;
    lookZX = 1;
    UpdateEnemies();
    EXPECT_EQ(enemyFrame[s], 0);
    enemyFrame[s] = 2;
    UpdateEnemies();
    EXPECT_EQ(enemyFrame[s], 2);
}

TEST_F(WalkerFamily, TurnsAtTheScreenLimitsAndAfterALongWalkLeft) {
    // Left limit: turns and moves back in the same step.
    scrollX = -300;
    int s = Place(Jumper, 250, 500, 1, 0);
    UpdateEnemies();
    EXPECT_EQ(enemyState[s], WfWalkRight);
    EXPECT_EQ(enemyDir[s], 1);
    EXPECT_EQ(enemyX[s], 250);
    EXPECT_EQ(enemyTimer[s], 1);
    // Right limit: turns without moving back.
    int r = Place(Jumper, 428, 500, 2, 1);
    UpdateEnemies();
    EXPECT_EQ(enemyState[r], WfWalkLeft);
    EXPECT_EQ(enemyDir[r], 0);
    EXPECT_EQ(enemyX[r], 429);
    EXPECT_EQ(enemyTimer[r], 0);

    // After 301 steps walking left the chainsaw man turns even with the
    // target to his left; walking right he keeps on.
    BeginEnemyLevel(1, 1);
    PutHeroAt(0, 0, 300);
    int left = Place(ChainsawMan, 100, 97, 1, 0);
    int right = Place(ChainsawMan, 20, 97, 2, 1);
    enemyTimer[left] = 299;
    enemyTimer[right] = 299;
    PutHeroAt(0, 90, 300);
    UpdateEnemies();
    EXPECT_EQ(enemyState[left], WfWalkLeft);
    EXPECT_EQ(enemyTimer[left], 300);
    UpdateEnemies();
    EXPECT_EQ(enemyState[left], WfWalkRight);
    EXPECT_EQ(enemyTimer[left], 1);
    EXPECT_EQ(enemyState[right], WfWalkRight) << "target ahead: no long-walk turn";
    EXPECT_EQ(enemyTimer[right], 301);
}

// After a long walk only a target behind him turns a walker about; a target
// on his centre line counts as ahead, and the rocket man launches at it.
TEST_F(WalkerFamily, AfterALongWalkATargetOnHisCentreLineIsAhead) {
    struct Case {
        int32_t state, dir;
        int32_t targetFromCentre;   // after the step's pixel of walking
        int32_t stateAfter;
    };
    const Case cases[] = {
        {WfWalkLeft, 0, 0, WfAttack},  {WfWalkLeft, 0, -1, WfAttack}, {WfWalkLeft, 0, 1, WfWalkRight},
        {WfWalkRight, 1, 0, WfAttack}, {WfWalkRight, 1, 1, WfAttack}, {WfWalkRight, 1, -1, WfWalkLeft},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " target " << c.targetFromCentre);
        BeginEnemyLevel(1, 1);
        int s = Place(RocketMan, 100, 97, c.state, c.dir);
        enemyTimer[s] = kLongWalkSteps;
        int32_t centre = 100 + (c.state == WfWalkLeft ? -1 : 1) + 25;
        PutHeroAt(0, centre + c.targetFromCentre - 8, 300);   // on another floor: no launch by sight
        UpdateEnemies();
        EXPECT_EQ(targetX, centre + c.targetFromCentre);
        EXPECT_EQ(enemyState[s], c.stateAfter);
        EXPECT_EQ(enemyDir[s], c.stateAfter == WfWalkRight ? 1 : c.stateAfter == WfWalkLeft ? 0 : c.dir);
    }
}

// Two placements walk right while facing left: they walk with the right-facing
// frames, but an attack faces and aims by their direction.
TEST_F(WalkerFamily, WalkingRightWhileFacingLeftAttacksToTheLeft) {
    PutHeroAt(0, 10, 120);   // a level target behind him, to the left
    int s = Place(Walker, 60, 97, WfWalkRight, 0);
    UpdateEnemies();
    EXPECT_EQ(enemyFrame[s], 16);
    EXPECT_EQ(enemyX[s], 61);
    enemyState[s] = WfAttack;
    enemyTimer[s] = 9;
    UpdateEnemies();
    EXPECT_EQ(enemyFrame[s], 7);
    EXPECT_EQ(shotDir[0], 1);
    EXPECT_EQ(shotX[0], 61 + 13);
}

TEST_F(WalkerFamily, TurningWallsOfLevels136) {
    struct Case {
        int level;
        int32_t type, y, state, x;   // x before the step's pixel of walking
        int32_t xAfter, stateAfter;
    };
    // clang-format off
    const Case cases[] = {
        {1, Walker, 18, WfWalkLeft, 115, 114, WfWalkRight},
        {1, Walker, 18, WfWalkLeft, 116, 115, WfWalkLeft},
        {1, Walker, 18, WfWalkRight, 362, 363, WfWalkLeft},
        {1, Walker, 97, WfWalkLeft, 100, 99, WfWalkLeft},
        {3, Walker, 300, WfWalkLeft, 167, 167, WfWalkRight},
        {3, ChainsawMan, 273, WfWalkLeft, 160, 167, WfWalkRight},
        {3, Walker, 300, WfWalkLeft, 159, 158, WfWalkLeft},
        {3, Jumper, 337, WfWalkRight, 148, 148, WfWalkLeft},
        {3, Walker, 337, WfWalkRight, 315, 308, WfWalkLeft},
        {3, Walker, 272, WfWalkLeft, 167, 166, WfWalkLeft},
        {3, RocketMan, 257, WfWalkLeft, 199, 199, WfWalkRight},
        {3, Walker, 193, WfWalkRight, 188, 180, WfWalkLeft},
        {6, Walker, 177, WfWalkLeft, 235, 235, WfWalkRight},
        {6, Walker, 97, WfWalkRight, 408, 401, WfWalkLeft},
        {6, Walker, 0, WfWalkLeft, 531, 531, WfWalkRight},
        {6, Walker, 98, WfWalkLeft, 531, 530, WfWalkLeft},
        {6, Walker, 50, WfWalkLeft, 164, 171, WfWalkRight},
        // Attacking inside a wall's range is not moved.
        {3, RocketMan, 300, WfAttack, 160, 160, WfAttack},
    };
    // clang-format on
    for (const Case &c : cases) {
        BeginEnemyLevel(c.level, 1);
        scrollX = 64 - c.x;
        heroY[0] = c.y;   // level with the enemy, far to the right
        int s = Place(c.type, c.x, c.y, c.state, c.state == WfWalkRight ? 1 : 0);
        enemyTimer[s] = 20;
        UpdateEnemies();
        std::string why =
            "level " + std::to_string(c.level) + " y " + std::to_string(c.y) + " x " + std::to_string(c.x);
        EXPECT_EQ(enemyX[s], c.xAfter) << why;
        EXPECT_EQ(enemyState[s], c.stateAfter) << why;
        if (c.stateAfter != c.state) {
            EXPECT_EQ(enemyDir[s], c.stateAfter == WfWalkRight ? 1 : 0) << why;
            EXPECT_EQ(enemyTimer[s], 0) << why;
        }
    }
}

TEST_F(WalkerFamily, EachKindDiesOnTheSpotAndLeavesItsBody) {
    struct Case {
        int32_t type, dir;
        int32_t kind, dx;
    };
    // clang-format off
    const Case cases[] = {
        {Walker, 0, 0, 23},      {Walker, 1, 1, 5},      {ChainsawMan, 0, 6, 23}, {ChainsawMan, 1, 7, 4},
        {Jumper, 0, 8, 23},      {Jumper, 1, 9, 5},      {RocketMan, 0, 4, 23},   {RocketMan, 1, 5, 5},
    };
    // clang-format on
    for (const Case &c : cases) {
        BeginEnemyLevel(1, 1);
        PutHeroAt(0, 2000, 120);   // level with the enemy: the gunman does not fall
        int s = Place(c.type, 60, 97, WfKilled, c.dir);
        Steps(15);
        EXPECT_EQ(enemyFrame[s], 14 + 16 * c.dir);
        EXPECT_EQ(LiveRemains(), 0);
        UpdateEnemies();
        EXPECT_EQ(enemyType[s], kFreeEnemy) << c.type;
        EXPECT_EQ(remainsKind[0], c.kind) << c.type;
        EXPECT_EQ(remainsX[0], 60 + c.dx) << c.type;
        EXPECT_EQ(remainsY[0], 129) << c.type;
        EXPECT_EQ(enemyTimer[s], 16) << "the timer keeps its last value";
    }
    // With the remains table full the slot is freed all the same.
    BeginEnemyLevel(1, 1);
    for (int i = 0; i < kRemainsSlots; i++) SpawnRemains(0, 0, kBossWreck);
    int s = Place(ChainsawMan, 60, 97, WfKilled, 0);
    Steps(16);
    EXPECT_EQ(enemyType[s], kFreeEnemy);
}

}   // namespace
