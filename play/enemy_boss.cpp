// The boss: the war machine near the end of levels 4 and 6. It fires bursts
// of bullets to the left, keeps every hero to its left, and once destroyed
// shakes, collapses and leaves a wreck, opening the way on.
#include "common/game_state.h"
#include "play/enemies.h"
#include "play/play_tables.h"
#include "play/shots.h"

enum BossState { BossDormant = 0, BossFiring = 1, BossDestroyed = 2 };

static constexpr int32_t kWakeMargin = 128;
static constexpr int32_t kFiringFrame = 11;
static constexpr int32_t kBurstTimes[6] = {10, 16, 22, 28, 34, 40};
static constexpr int32_t kFiringCycle = 80;
// Destruction: shaking frames 0..4 every 3 steps up to 117, then the collapse
// frames 5..10 at 120..135, the wreck after 138.
static constexpr int32_t kFrameStep = 3;
static constexpr int32_t kShakingFrames = 5;
static constexpr int32_t kLastShakeTimer = 117;
static constexpr int32_t kFirstCollapseTimer = 120;
static constexpr int32_t kFirstCollapseFrame = 5;
static constexpr int32_t kLastCollapseFrame = 10;
static constexpr int32_t kDestructionSteps = 138;
// The heroes stay at x - 9 or further left.
static constexpr int32_t kHoldBack = 9;

// The right scroll limit once the wreck is down, by level.
static int32_t ScrollLimitPastWreck() {
    if (levelIndex == 3) return -152;
    if (levelIndex == 5) return -520;
    return scrollMinX;
}

void UpdateBoss(int slot) {
    int32_t x = enemyX[slot];
    int32_t y = enemyY[slot];
    if (enemyState[slot] == BossDormant && enemyDir[slot] == 0 && scrollX <= enemyTriggerX[slot] + kWakeMargin) {
        enemyState[slot] = BossFiring;
        enemyFrame[slot] = kFiringFrame;
    }
    if (enemyState[slot] == BossFiring) {
        enemyFrame[slot] = kFiringFrame;
        enemyTimer[slot]++;
        for (int32_t time : kBurstTimes) {
            if (enemyTimer[slot] == time) SpawnShot(x + 2, y + 7, Bullet, slot + 2, 1);
        }
        if (enemyTimer[slot] > kFiringCycle) enemyTimer[slot] = 0;
    }
    if (enemyState[slot] == BossDestroyed) {
        if (enemyTimer[slot] == 0) enemyFrame[slot] = 0;
        enemyTimer[slot]++;
        int32_t t = enemyTimer[slot];
        if (t % kFrameStep == 0 && t <= kLastShakeTimer) enemyFrame[slot] = (t / kFrameStep) % kShakingFrames;
        if (t % kFrameStep == 0 && t >= kFirstCollapseTimer) {
            int32_t frame = kFirstCollapseFrame + (t - kFirstCollapseTimer) / kFrameStep;
            if (frame <= kLastCollapseFrame) enemyFrame[slot] = frame;
        }
        if (t > kDestructionSteps) {
            SpawnRemains(x, y, kBossWreck);
            FreeEnemySlot(slot);
            scrollMinX = ScrollLimitPastWreck();
        }
    }
    if (enemyState[slot] >= BossDormant && enemyState[slot] <= BossDestroyed) {
        for (int p = 0; p < kHeroSlots; p++) {
            if (heroState[p] > 0 && heroX[p] > x - kHoldBack) heroX[p] = x - kHoldBack;
        }
    }
}
