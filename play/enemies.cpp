// The enemy table and its pass: placing, freeing, the near-screen count, the
// remains' blink and ageing, and each occupied slot's step in slot order.
#include "play/enemies.h"

#include "common/game_state.h"
#include "play/play.h"
#include "play/play_tables.h"

// clang-format off
const int32_t kEnemyHitPoints[7] = {
    2,    // Walker
    6,    // ChainsawMan
    2,    // Jumper
    7,    // RocketMan
    4,    // Biker
    2,    // WindowSniper
    135,  // Boss
};
// clang-format on

int32_t targetX, targetPlayer, targetSide, targetDy, targetDist0, targetDist1;

// Remains older than this vanish (the boss's wreck never).
static constexpr int32_t kRemainsLifetime = 60;
static constexpr int32_t kBlinkCycleLast = 7;

void SpawnEnemy(int x, int y, int triggerX, int triggerSection, int state, int dir, int type) {
    for (int slot = 0; slot < kEnemySlots; slot++) {
        if (enemyType[slot] != kFreeEnemy) continue;
        enemyX[slot] = x;
        enemyY[slot] = y;
        enemySpawnY[slot] = y;
        enemyState[slot] = state;
        enemyDir[slot] = dir;
        enemyType[slot] = type;
        enemyTriggerX[slot] = triggerX;
        enemyTriggerSection[slot] = triggerSection;
        enemyFrame[slot] = 0;
        enemyFireCount[slot] = 0;
        enemyTimer[slot] = 0;
        enemyAnimTick[slot] = 0;
        enemyHp[slot] = (type >= Walker && type <= Boss) ? kEnemyHitPoints[type] : 0;
        return;
    }
}

void SpawnRemains(int x, int y, int kind) {
    for (int slot = 0; slot < kRemainsSlots; slot++) {
        if (remainsKind[slot] != kFreeRemains) continue;
        remainsX[slot] = x;
        remainsY[slot] = y;
        remainsKind[slot] = kind;
        remainsAge[slot] = 0;
        return;
    }
}

void FreeEnemySlot(int slot) {
    enemyX[slot] = kFreeEnemy;
    enemyY[slot] = kFreeEnemy;
    enemyState[slot] = kFreeEnemy;
    enemyDir[slot] = kFreeEnemy;
    enemyFrame[slot] = kFreeEnemy;
    enemyHp[slot] = kFreeEnemy;
    enemyType[slot] = kFreeEnemy;
    enemyFireCount[slot] = kFreeEnemy;
    enemyTriggerX[slot] = kFreeEnemy;
    enemyTriggerSection[slot] = kFreeEnemy;
}

// Whether an awake enemy counts as near the screen on the running level.
static bool NearScreen(int slot) {
    if (levelIndex == 2) return enemyY[slot] + scrollY < 177;   // climbing level 3
    if (levelIndex == 4) return enemyY[slot] + scrollY > -63;   // descending level 5
    int screenX = enemyX[slot] + scrollX;
    return -152 < screenX && screenX < 228;
}

static void AgeRemains(int slot) {
    if (remainsAge[slot] > -1 && remainsKind[slot] != kBossWreck) remainsAge[slot]++;
    if (remainsAge[slot] > kRemainsLifetime && remainsKind[slot] != kBossWreck) {
        remainsX[slot] = kFreeRemains;
        remainsY[slot] = kFreeRemains;
        remainsKind[slot] = kFreeRemains;
        remainsAge[slot] = kFreeRemains;
    }
}

void UpdateEnemies() {
    activeEnemyCount = 0;

    if (keepRemains == 0) {
        blinkCycle++;
        if (blinkCycle > kBlinkCycleLast) blinkCycle = 0;
    } else {
        blinkCycle = 0;
    }

    for (int slot = 0; slot < kEnemySlots; slot++) {
        if (enemyState[slot] > 0 && NearScreen(slot)) activeEnemyCount++;
        if (slot < kRemainsSlots && keepRemains == 0) AgeRemains(slot);

        // Each kind's step sees the type as the steps before it left it.
        if (enemyType[slot] == Walker) UpdateWalkerGunman(slot);
        if (enemyType[slot] == ChainsawMan) UpdateChainsawMan(slot);
        if (enemyType[slot] == Jumper) UpdateJumper(slot);
        if (enemyType[slot] == RocketMan) UpdateRocketMan(slot);
        if (enemyType[slot] == Biker) UpdateBiker(slot);
        if (enemyType[slot] == WindowSniper) UpdateWindowSniper(slot);
        if (enemyType[slot] == Boss) UpdateBoss(slot);
    }
}
