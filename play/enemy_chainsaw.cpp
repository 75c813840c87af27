// The chainsaw man: patrols, and when he has walked up to his target he
// swings the saw once (a saw cut in front of him), then walks away.
#include "play/enemies.h"
#include "play/enemy_walker.h"
#include "play/play_tables.h"

// Where the target must stand for a cut: enemyX from targetX + lo to
// targetX + hi, by the way he walks; his height against the target's heroY.
static constexpr int32_t kCutWindowLeft[2] = {-19, -18};
static constexpr int32_t kCutWindowRight[2] = {-33, -32};
static constexpr int32_t kCutAbove = 35;   // enemyY at least heroY - 35
static constexpr int32_t kCutBelow = 10;   // enemyY at most heroY + 10
// The swing: frames 7 and 8 flickering, the cut in its first step, ten steps.
// clang-format off
static constexpr WalkerAttack kSwing = {.leftFrame = 7, .flickers = true, .shotStep = 1, .shotKind = SawCut,
                                        .shotLeftX = 15, .shotRightX = 22, .shotY = 5, .steps = 10};
// clang-format on

// The cut check of walking; `ahead` is -1 walking left, +1 walking right.
static void CutCheck(int slot, int32_t ahead) {
    const int32_t *window = ahead < 0 ? kCutWindowLeft : kCutWindowRight;
    int32_t hy = heroY[targetPlayer];
    if (enemyX[slot] >= targetX + window[0] && enemyX[slot] <= targetX + window[1] && enemyY[slot] >= hy - kCutAbove &&
        enemyY[slot] <= hy + kCutBelow) {
        enemyState[slot] = WfAttack;
        enemyTimer[slot] = 0;
    }
}

void UpdateChainsawMan(int slot) {
    WakeWalkerFamily(slot);
    targetPlayer = ChooseWalkerTarget(slot);

    RunWalkerWalking(slot, CutCheck, nullptr);
    RunWalkerAttack(slot, kSwing);
    if (enemyState[slot] == WfKilled) EnterWalkerDying(slot);
    RunWalkerDying(slot, nullptr);
    TurnAtWallsWalkingLeft(slot);
    TurnAtWallsWalkingRight(slot);
}
