// The rocket man: patrols, stops now and then to launch one rocket at a
// target ahead on his floor, and drops cannon ammunition when he dies.
#include "common/random.h"
#include "play/enemies.h"
#include "play/enemy_walker.h"
#include "play/play_tables.h"

static constexpr int32_t kLaunchRange[2] = {35, 45};
static constexpr int32_t kLaunchAbove = 35;   // enemyY at least heroY - 35
static constexpr int32_t kLaunchBelow = 4;    // enemyY at most heroY + 4
// The launch: frame 7, the rocket in its tenth step, eighty steps.
// clang-format off
static constexpr WalkerAttack kLaunch = {.leftFrame = 7, .flickers = false, .shotStep = 10, .shotKind = Shell,
                                         .shotLeftX = 9, .shotRightX = 40, .shotY = 16, .steps = 80};
// clang-format on

// The launch check of walking; `ahead` is -1 walking left, +1 walking right.
static void LaunchCheck(int slot, int32_t ahead) {
    int32_t centre = WalkerCentre(slot);
    if (!(ahead < 0 ? targetX < centre : centre < targetX)) return;
    int32_t r = RandomInRange(kLaunchRange[0], kLaunchRange[1]);
    bool inRange = ahead < 0 ? centre < targetX + r : targetX - r < centre;
    int32_t hy = heroY[targetPlayer];
    if (!inRange || enemyY[slot] < hy - kLaunchAbove || enemyY[slot] > hy + kLaunchBelow) return;
    if (RandomInRange(0, 2) == 2) {
        enemyState[slot] = WfAttack;
        enemyTimer[slot] = 0;
    }
}

// A long walk toward the target ends in a launch.
static void StartLaunch(int slot) {
    enemyState[slot] = WfAttack;
    enemyTimer[slot] = 0;
}

// The ammunition for the cannon, in the first free pickup slot.
static void DropCannonAmmo(int slot) {
    for (int p = 0; p < kPickupSlots; p++) {
        if (pickupKind[p] != kFreePickup) continue;
        pickupX[p] = enemyX[slot] + 17;
        pickupY[p] = enemyY[slot] + 29;
        pickupKind[p] = Ammo4;
        return;
    }
}

void UpdateRocketMan(int slot) {
    WakeWalkerFamily(slot);
    targetPlayer = ChooseWalkerTarget(slot);

    RunWalkerWalking(slot, LaunchCheck, StartLaunch);
    RunWalkerAttack(slot, kLaunch);
    if (enemyState[slot] == WfKilled) EnterWalkerDying(slot);
    RunWalkerDying(slot, DropCannonAmmo);
    TurnAtWallsWalkingLeft(slot);
    TurnAtWallsWalkingRight(slot);
}
