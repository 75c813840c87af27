// The chainsaw man: patrols, and when he has walked up to his target he
// swings the saw once (a saw cut in front of him), then walks away.
#include "common/random.h"
#include "play/enemies.h"
#include "play/enemy_walker.h"
#include "play/play_tables.h"
#include "play/shots.h"

// Where the target must stand for a cut: enemyX from targetX + lo to
// targetX + hi, by the way he walks; his height against the target's heroY.
static constexpr int32_t kCutWindowLeft[2] = {-19, -18};
static constexpr int32_t kCutWindowRight[2] = {-33, -32};
static constexpr int32_t kCutAbove = 35;   // enemyY at least heroY - 35
static constexpr int32_t kCutBelow = 10;   // enemyY at most heroY + 10
static constexpr int32_t kCuttingSteps = 10;
static constexpr int32_t kCutFrame = 7;   // 7 or 8, flickering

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
    if (enemyState[slot] == WfAttack) {
        enemyFrame[slot] = FacingFrame(slot, kCutFrame + RandomInRange(0, 1));
        enemyTimer[slot]++;
        if (enemyTimer[slot] == 1) {
            if (enemyDir[slot] == 0)
                SpawnShot(enemyX[slot] + 15, enemyY[slot] + 5, SawCut, slot + 2, 1);
            else
                SpawnShot(enemyX[slot] + 22, enemyY[slot] + 5, SawCut, slot + 2, 5);
        }
        if (enemyTimer[slot] > kCuttingSteps) {
            if (targetX < WalkerCentre(slot))
                StartWalkingRight(slot);
            else
                StartWalkingLeft(slot);
        }
    }
    if (enemyState[slot] == WfKilled) EnterWalkerDying(slot);
    RunWalkerDying(slot, nullptr);
    TurnAtWallsWalkingLeft(slot);
    TurnAtWallsWalkingRight(slot);
}
