// The enemy table: placing and freeing slots, the near-screen count, the
// remains' blink and ageing, and the order of the pass.
#include <gtest/gtest.h>

#include "tests/enemy_fixture.h"

namespace {

using EnemyTable = EnemySim;

TEST_F(EnemyTable, SpawnTakesTheLowestFreeSlotWithTheHitPointsOfItsType) {
    const int32_t hitPoints[7] = {2, 6, 2, 7, 4, 2, 135};
    for (int type = Walker; type <= Boss; type++) {
        Place(type, 10 + type, 20 + type, 0, type % 2, -5 - type, type);
        EXPECT_EQ(enemyType[type], type);
        EXPECT_EQ(enemyHp[type], hitPoints[type]) << type;
        EXPECT_EQ(enemyX[type], 10 + type);
        EXPECT_EQ(enemySpawnY[type], 20 + type);
        EXPECT_EQ(enemyTriggerX[type], -5 - type);
        EXPECT_EQ(enemyTriggerSection[type], type);
        EXPECT_EQ(enemyDir[type], type % 2);
        EXPECT_EQ(enemyFrame[type], 0);
        EXPECT_EQ(enemyTimer[type], 0);
        EXPECT_EQ(enemyAnimTick[type], 0);
        EXPECT_EQ(enemyFireCount[type], 0);
    }
    // A freed slot in the middle is the next one taken.
    FreeEnemySlot(3);
    SpawnEnemy(99, 98, 0, -1, 1, 0, Walker);
    EXPECT_EQ(enemyX[3], 99);
    EXPECT_EQ(enemyState[3], 1);
}

TEST_F(EnemyTable, FreeingKeepsSpawnHeightTimerAndTickAndAFullTableTakesNothing) {
    int s = Place(Jumper, 40, 97, 2, 1);
    enemyTimer[s] = 16;
    enemyAnimTick[s] = 3;
    FreeEnemySlot(s);
    for (const int32_t *field : {enemyX, enemyY, enemyState, enemyDir, enemyFrame, enemyHp, enemyType, enemyFireCount,
                                 enemyTriggerX, enemyTriggerSection})
        EXPECT_EQ(field[s], -1);
    EXPECT_EQ(enemySpawnY[s], 97);
    EXPECT_EQ(enemyTimer[s], 16);
    EXPECT_EQ(enemyAnimTick[s], 3);

    for (int i = 0; i < kEnemySlots; i++) SpawnEnemy(i, 1, 0, -1, 0, 0, Walker);
    SpawnEnemy(555, 1, 0, -1, 0, 0, Boss);
    for (int i = 0; i < kEnemySlots; i++) EXPECT_NE(enemyX[i], 555);

    for (int i = 0; i < kRemainsSlots; i++) SpawnRemains(i, 7, 0);
    EXPECT_EQ(remainsX[99], 99);
    SpawnRemains(555, 7, 1);
    for (int i = 0; i < kRemainsSlots; i++) EXPECT_NE(remainsX[i], 555);
}

TEST_F(EnemyTable, NearScreenCountByLevelWithStrictBounds) {
    struct Case {
        int level;
        int32_t x, y, scrollX, scrollY;
        int counted;
    };
    // clang-format off
    const Case cases[] = {
        {1, -151, 500, 0, 0, 1}, {1, -152, 500, 0, 0, 0}, {1, 227, 97, 0, 0, 1}, {1, 228, 97, 0, 0, 0},
        {2, 327, 97, -100, 0, 1}, {2, 328, 97, -100, 0, 0}, {4, -51, 97, -100, 0, 1}, {6, -52, 97, -100, 0, 0},
        // Level 3 counts everything above screen row 177 whatever its x.
        {3, 5000, 176, 0, 0, 1}, {3, -5000, 416, 0, -240, 1}, {3, 0, 177, 0, 0, 0},
        // Level 5 everything below screen row -63.
        {5, 5000, -62, 0, 0, 1}, {5, 0, 97, 0, -160, 0}, {5, 0, 98, 0, -160, 1},
    };
    // clang-format on
    for (const Case &c : cases) {
        BeginEnemyLevel(c.level, 1);
        scrollX = c.scrollX;
        scrollY = c.scrollY;
        // A rocket man launching stands still, so where it is counted is where it stood.
        int s = Place(RocketMan, c.x, c.y, WfAttack, 0);
        enemyTimer[s] = 20;
        UpdateEnemies();
        EXPECT_EQ(activeEnemyCount, c.counted) << "level " << c.level << " x " << c.x << " y " << c.y;
    }
}

TEST_F(EnemyTable, ADormantEnemyNeverCountsAndOneWokenCountsFromTheNextStep) {
    int s = Place(Walker, 400, 97, 0, 0, -200);
    UpdateEnemies();
    EXPECT_EQ(activeEnemyCount, 0);
    EXPECT_EQ(enemyState[s], WfDormant);
    scrollX = -328;   // at most triggerX + 128
    UpdateEnemies();
    EXPECT_EQ(enemyState[s], WfWalkLeft);
    EXPECT_EQ(activeEnemyCount, 0) << "counted before its own step woke it";
    UpdateEnemies();
    EXPECT_EQ(activeEnemyCount, 1);

    // A killed one still counts until its slot is freed.
    enemyState[s] = WfKilled;
    enemyTimer[s] = 0;
    int steps = 0;
    while (enemyType[s] != kFreeEnemy && steps < 40) {
        UpdateEnemies();
        steps++;
        if (enemyType[s] != kFreeEnemy) {
            EXPECT_EQ(activeEnemyCount, 1);
        }
    }
    EXPECT_EQ(steps, 16);
    UpdateEnemies();
    EXPECT_EQ(activeEnemyCount, 0);
}

TEST_F(EnemyTable, BlinkCycleRunsOneToSevenThenZeroAndStopsWhileRemainsAreKept) {
    const int32_t expected[10] = {1, 2, 3, 4, 5, 6, 7, 0, 1, 2};
    for (int32_t want : expected) {
        UpdateEnemies();
        EXPECT_EQ(blinkCycle, want);
    }
    SpawnRemains(50, 129, 0);
    UpdateEnemies();
    EXPECT_EQ(remainsAge[0], 1);
    keepRemains = 1;
    for (int i = 0; i < 100; i++) {
        UpdateEnemies();
        EXPECT_EQ(blinkCycle, 0);
    }
    EXPECT_EQ(remainsAge[0], 1) << "kept remains neither age nor vanish";
    keepRemains = 0;
    UpdateEnemies();
    EXPECT_EQ(blinkCycle, 1);
    EXPECT_EQ(remainsAge[0], 2);
}

TEST_F(EnemyTable, BodiesVanishInTheStepTheirAgeWouldReach61AndTheWreckStays) {
    SpawnRemains(50, 129, 3);
    SpawnRemains(80, 96, kBossWreck);
    for (int step = 1; step <= 60; step++) {
        UpdateEnemies();
        EXPECT_EQ(remainsAge[0], step);
    }
    UpdateEnemies();
    EXPECT_EQ(remainsKind[0], kFreeRemains);
    EXPECT_EQ(remainsX[0], -1);
    EXPECT_EQ(remainsAge[0], -1);
    Steps(500);
    EXPECT_EQ(remainsKind[1], kBossWreck);
    EXPECT_EQ(remainsAge[1], 0);
}

// A walker's death, from the kill to the freed slot, with its body left on
// the spot in the sixteenth step; a body placed in a remains slot above the
// enemy's own slot is aged in the step that placed it.
TEST_F(EnemyTable, ADeathLeavesItsBodyInTheSixteenthStepAndAgesByTheSlotOrder) {
    struct Case {
        int enemySlot, wrecksBelow;
        int32_t ageAfterThatStep;
    };
    // Body in remains slot 0 left by enemy 0: aged from the next step; body
    // in remains slot 6 left by enemy 5: aged once already.
    for (Case c : {Case{0, 0, 0}, Case{5, 6, 1}}) {
        BeginEnemyLevel(1, 1);
        for (int i = 0; i < c.wrecksBelow; i++) SpawnRemains(0, 0, kBossWreck);
        for (int i = 0; i < c.enemySlot; i++) Place(RocketMan, 3000, 97, 0, 0, -9999);
        int s = Place(Walker, 60, 97, WfKilled, 1);
        PutHeroAt(0, 40, 120);
        const int32_t frames[16] = {28, 28, 28, 28, 29, 29, 29, 29, 29, 30, 30, 30, 30, 30, 30, 30};
        for (int step = 0; step < 15; step++) {
            UpdateEnemies();
            EXPECT_EQ(enemyState[s], WfDying);
            EXPECT_EQ(enemyFrame[s], frames[step]) << step;
        }
        EXPECT_EQ(LiveRemains(), c.wrecksBelow);
        UpdateEnemies();
        EXPECT_EQ(enemyType[s], kFreeEnemy);
        int body = c.wrecksBelow;
        EXPECT_EQ(remainsKind[body], 1);
        EXPECT_EQ(remainsX[body], 65);
        EXPECT_EQ(remainsY[body], 129);
        EXPECT_EQ(remainsAge[body], c.ageAfterThatStep);
    }
}

}   // namespace
