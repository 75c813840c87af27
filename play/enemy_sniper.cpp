// The window sniper: aims down-left, down or down-right at the nearer hero
// and fires on a fixed count of steps while on screen; killed, he falls from
// his window to the street.
#include <cstdlib>

#include "common/game_state.h"
#include "play/enemies.h"
#include "play/enemy_walker.h"
#include "play/play_tables.h"
#include "play/shots.h"

enum SniperState {
    SniperDormant = 0,
    AimDownLeft = 1,
    AimDown = 2,
    AimDownRight = 3,
    SniperFallingSlow = 4,
    SniperFallingFast = 15
};

// Aim: down-left when the target is at most x - 21, down-right at least x + 25.
static constexpr int32_t kAimLeftOf = -21;
static constexpr int32_t kAimRightOf = 25;
// The fire counter runs while the screen x is from -20 to 128.
static constexpr int32_t kCountFrom = -20;
static constexpr int32_t kCountTo = 128;
static constexpr int32_t kFirstShotCount = 100;
static constexpr int32_t kLaterShotCounts[2] = {109, 118};   // level 2 onward
static constexpr int32_t kLastCount = 120;
// The muzzle and direction of each aim (states 1..3).
static constexpr int32_t kMuzzleX[3] = {-2, 9, 20};
static constexpr int32_t kMuzzleY[3] = {17, 22, 17};
static constexpr int32_t kMuzzleDir[3] = {0, 7, 6};
static constexpr int32_t kAimFrame[3] = {0, 1, 2};
static constexpr int32_t kFallingFrame = 3;
static constexpr int32_t kSlowFallStep = 4;
static constexpr int32_t kFastFallStep = 6;

static void ChooseSniperTarget(int slot) {
    targetX = heroState[0] == OutOfPlay ? heroX[1] : heroX[0];
    if (heroState[0] > 0 && heroState[1] > 0) {
        int32_t centre = enemyX[slot] + 10;
        targetDist0 = std::abs(centre - HeroCentre(0));
        targetDist1 = std::abs(centre - HeroCentre(1));
        targetX = targetDist1 < targetDist0 ? HeroCentre(1) : HeroCentre(0);
    }
}

static bool IsFiringCount(int32_t count) {
    if (count == kFirstShotCount) return true;
    return levelIndex >= 1 && (count == kLaterShotCounts[0] || count == kLaterShotCounts[1]);
}

void UpdateWindowSniper(int slot) {
    if (enemyState[slot] == SniperDormant && scrollX <= enemyTriggerX[slot]) enemyState[slot] = AimDown;
    ChooseSniperTarget(slot);
    int32_t x = enemyX[slot];
    if (enemyState[slot] >= AimDownLeft && enemyState[slot] <= AimDownRight) {
        enemyState[slot] = AimDown;
        if (targetX <= x + kAimLeftOf) enemyState[slot] = AimDownLeft;
        if (targetX >= x + kAimRightOf) enemyState[slot] = AimDownRight;
    }
    int32_t screenX = x + scrollX;
    if (screenX >= kCountFrom && screenX <= kCountTo) enemyFireCount[slot]++;
    if (IsFiringCount(enemyFireCount[slot]) && screenX > kCountFrom && screenX < kCountTo) {
        enemyFireCount[slot]++;
        int32_t state = enemyState[slot];
        if (state >= AimDownLeft && state <= AimDownRight) {
            int aim = state - AimDownLeft;
            SpawnShot(x + kMuzzleX[aim], enemyY[slot] + kMuzzleY[aim], Bullet, slot + 2, kMuzzleDir[aim]);
        }
    }
    if (enemyFireCount[slot] > kLastCount || screenX <= kCountFrom || screenX >= kCountTo) enemyFireCount[slot] = 0;
    if (enemyState[slot] >= AimDownLeft && enemyState[slot] <= AimDownRight)
        enemyFrame[slot] = kAimFrame[enemyState[slot] - AimDownLeft];
    if (enemyState[slot] >= SniperFallingSlow && enemyState[slot] < SniperFallingFast) {
        enemyFrame[slot] = kFallingFrame;
        enemyY[slot] += kSlowFallStep;
        enemyState[slot]++;
    }
    if (enemyState[slot] == SniperFallingFast) {
        enemyFrame[slot] = kFallingFrame;
        enemyY[slot] += kFastFallStep;
        if (enemyY[slot] >= floorY + 3) {
            SpawnRemains(x - 2, floorY + 9, targetX > x ? 1 : 0);
            FreeEnemySlot(slot);
        }
    }
}
