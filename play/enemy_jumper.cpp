// The jumper: patrols, and leaps at a target on his floor; a pixel-exact
// contact in the air knocks the hero back.
#include "common/catalogue.h"
#include "play/enemies.h"
#include "play/enemy_walker.h"
#include "play/hero.h"
#include "play/play_tables.h"

// Where the target must stand for a leap: enemyX from targetX + lo to
// targetX + hi, by the way he walks; his height 20 to 30 above its heroY.
static constexpr int32_t kLeapWindowLeft[2] = {2, 3};
static constexpr int32_t kLeapWindowRight[2] = {-53, -52};
static constexpr int32_t kLeapAbove[2] = {30, 20};   // enemyY from heroY - 30 to heroY - 20

static constexpr int32_t kLeapFrame = 7;
static constexpr int32_t kLeapPaceTicks = 4;   // one extra pixel every fifth step
static constexpr int32_t kRiseSteps[2] = {1, 11};
static constexpr int32_t kFallSteps[2] = {30, 40};
static constexpr int32_t kLeapRowsPerStep = 2;
static constexpr int32_t kLeapSteps = 40;

// The blow: the jumper's x against the hero's (strict bounds), by facing.
static constexpr int32_t kBlowWindowLeft[2] = {-5, -1};
static constexpr int32_t kBlowWindowRight[2] = {-31, -27};
static constexpr int32_t kBlowEnergy = 2;
static constexpr int32_t kBlowProtection = 30;

// The leap check of walking; `ahead` is -1 walking left, +1 walking right.
static void LeapCheck(int slot, int32_t ahead) {
    const int32_t *window = ahead < 0 ? kLeapWindowLeft : kLeapWindowRight;
    int32_t hy = heroY[targetPlayer];
    if (enemyX[slot] >= targetX + window[0] && enemyX[slot] <= targetX + window[1] &&
        enemyY[slot] >= hy - kLeapAbove[0] && enemyY[slot] <= hy - kLeapAbove[1]) {
        enemyState[slot] = WfAttack;
        enemyTimer[slot] = 0;
    }
}

static void MoveForward(int slot) { enemyX[slot] += enemyDir[slot] == 0 ? -1 : 1; }

static void TryBlow(int slot) {
    int p = targetPlayer;
    if (heroState[p] < Standing || heroState[p] > OnLift) return;
    int32_t torsoY = heroY[p] - 21 + (heroState[p] == Crouching ? kCrouchDrop : 0);
    int32_t torsoFrame = heroTorsoFrame[p] + (heroFacing[p] == 1 ? kTorsoFacingRight : 0);
    if (!FramesOverlap(imgEnemy[Jumper], enemyX[slot] + scrollX, enemyY[slot] + scrollY, FacingFrame(slot, kLeapFrame),
                       imgHeroTorso[p], heroX[p] - 2 + scrollX, torsoY + scrollY, torsoFrame))
        return;
    const int32_t *window = enemyDir[slot] == 0 ? kBlowWindowLeft : kBlowWindowRight;
    if (enemyX[slot] <= heroX[p] + window[0] || enemyX[slot] >= heroX[p] + window[1]) return;
    if (heroInvul[p] != 0) return;
    heroEnergy[p] -= kBlowEnergy;
    heroInvul[p] = kBlowProtection;
    KnockBackHero(p);
}

static void RunLeap(int slot) {
    enemyFrame[slot] = FacingFrame(slot, kLeapFrame);
    enemyAnimTick[slot]++;
    if (enemyAnimTick[slot] > kLeapPaceTicks) {
        enemyAnimTick[slot] = 0;
        MoveForward(slot);
    }
    MoveForward(slot);
    int p = targetPlayer;
    if (heroState[p] == Walking && heroFacing[p] == enemyDir[slot]) {
        int32_t centre = WalkerCentre(slot);
        bool behind = enemyDir[slot] == 0 ? targetX < centre : centre < targetX;
        if (behind) MoveForward(slot);
    }
    enemyTimer[slot]++;
    if (enemyTimer[slot] >= kRiseSteps[0] && enemyTimer[slot] <= kRiseSteps[1]) enemyY[slot] -= kLeapRowsPerStep;
    if (enemyTimer[slot] >= kFallSteps[0] && enemyTimer[slot] <= kFallSteps[1]) enemyY[slot] += kLeapRowsPerStep;
    TryBlow(slot);
    if (enemyTimer[slot] > kLeapSteps) {
        enemyState[slot] = enemyDir[slot] == 0 ? WfWalkLeft : WfWalkRight;
        enemyTimer[slot] = 0;
    }
}

void UpdateJumper(int slot) {
    WakeWalkerFamily(slot);
    targetPlayer = ChooseWalkerTarget(slot);

    RunWalkerWalking(slot, LeapCheck, nullptr);
    if (enemyState[slot] == WfAttack) RunLeap(slot);
    if (enemyState[slot] == WfKilled) EnterWalkerDying(slot);
    // Killed in the air, he sinks back toward his floor while he dies.
    if (enemyState[slot] == WfDying && enemyY[slot] < enemySpawnY[slot]) enemyY[slot]++;
    RunWalkerDying(slot, nullptr);
    TurnAtWallsWalkingLeft(slot);
    TurnAtWallsWalkingRight(slot);
    TurnLeapAtWalls(slot);
}
