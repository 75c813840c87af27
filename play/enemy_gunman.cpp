// The walker gunman: patrols and shoots bullets at the nearest hero, level,
// crouched, up or down at an angle or straight down; killed over a target
// below, he falls to the floor underneath.
#include "common/game_state.h"
#include "common/random.h"
#include "play/enemies.h"
#include "play/enemy_walker.h"
#include "play/play_tables.h"
#include "play/shots.h"

// How far ahead a level target stops a gunman: a fresh draw in this range
// each step; the close-range gunmen of the table below draw from the shorter
// ranges, which differ by one between walking left and right.
static constexpr int32_t kShootRange[2] = {35, 45};
static constexpr int32_t kCloseRangeLeft[2] = {22, 26};
static constexpr int32_t kCloseRangeRight[2] = {23, 27};

// The close-range gunmen by level: enemy-table slots, -1 ends a row.
// clang-format off
static constexpr int kCloseRangeSlots[kLevelCount][8] = {
    {42, -1},
    {33, 34, 35, 36, 43, 44, 45, -1},
    {5, 15, 17, 28, 29, 30, -1},
    {-1},
    {12, -1},
    {13, 16, 17, 25, -1},
};
// clang-format on

// Heights at which a target counts as above or below the gunman.
static constexpr int32_t kAboveMargin = 11;
static constexpr int32_t kBelowMargin = 36;
// The angled distance: the height difference less these, at least kAngleMin.
static constexpr int32_t kAngleUpLess = 13;
static constexpr int32_t kAngleDownLess = 58;
static constexpr int32_t kAngleMin = 25;

// The shooting states 3..7: poses, muzzles and the walk that follows.
enum AfterShooting { WalkAwayFromTarget, WalkTowardTarget, WalkEitherWay };
struct ShootingPose {
    int32_t frameLeft;
    int32_t leftX, leftY, leftDir;
    int32_t rightX, rightY, rightDir;
    int32_t after;
};
// clang-format off
static constexpr ShootingPose kShootingPoses[5] = {
    {7, 13, 9, 1, 36, 9, 5, WalkAwayFromTarget},     // 3 standing shot
    {8, 13, 22, 1, 36, 22, 5, WalkAwayFromTarget},   // 4 crouched shot
    {10, 14, 3, 2, 35, 3, 4, WalkTowardTarget},      // 5 up at an angle
    {9, 15, 23, 0, 34, 23, 6, WalkTowardTarget},     // 6 down at an angle
    {11, 25, 33, 7, 25, 33, 7, WalkEitherWay},       // 7 straight down
};
// clang-format on
static constexpr int32_t kBulletTimes[3] = {10, 16, 22};
static constexpr int32_t kShootingSteps = 80;

static constexpr int32_t kFallingFrame = 15;
static constexpr int32_t kSlowFallStep = 4;
static constexpr int32_t kFastFallStep = 6;
static constexpr int32_t kLastSlowFallState = 21;

static bool IsCloseRange(int slot) {
    if (levelIndex < 0 || levelIndex >= kLevelCount) return false;
    for (int i = 0; kCloseRangeSlots[levelIndex][i] >= 0; i++) {
        if (kCloseRangeSlots[levelIndex][i] == slot) return true;
    }
    return false;
}

static void WorkOutTargetSide(int slot, int target) {
    int32_t h = heroY[target];
    int32_t y = enemyY[slot];
    targetSide = 0;
    targetDy = 0;
    if (h < y - kAboveMargin) {
        targetSide = 1;
        targetDy = y - h;
    }
    if (h > y + kBelowMargin) {
        targetSide = 2;
        targetDy = h - y;
    }
}

// A long walk toward the target ends in shooting by its side.
static void StartShootingBySide(int slot) {
    static constexpr int32_t kStateBySide[3] = {WfAttack, WfShootUpAngled, WfShootDownAngled};
    enemyState[slot] = kStateBySide[targetSide];
    enemyTimer[slot] = 0;
}

static int32_t AngledDistance() {
    int32_t d = targetSide == 1 ? targetDy - kAngleUpLess : targetDy - kAngleDownLess;
    return d < kAngleMin ? kAngleMin : d;
}

// The attack checks of walking; `ahead` is -1 walking left, +1 walking right.
static void ShootingChecks(int slot, int32_t ahead) {
    int32_t centre = WalkerCentre(slot);
    const int32_t *range = kShootRange;
    if (IsCloseRange(slot)) range = ahead < 0 ? kCloseRangeLeft : kCloseRangeRight;

    bool inRange = false;
    if (ahead < 0 ? targetX < centre : centre < targetX) {
        int32_t r = RandomInRange(range[0], range[1]);
        inRange = ahead < 0 ? centre < targetX + r : targetX - r < centre;
    }
    if (inRange && targetSide == 0) {
        enemyState[slot] = RandomInRange(0, 2) == 2 ? WfShootCrouched : WfAttack;
        enemyTimer[slot] = 0;
    }
    int32_t d = AngledDistance();
    if (centre == targetX - ahead * d) {
        if (targetSide == 1 && RandomInRange(0, 2) > 0) enemyState[slot] = WfShootUpAngled;
        if (targetSide == 2 && RandomInRange(0, 2) > 0) enemyState[slot] = WfShootDownAngled;
        enemyTimer[slot] = 0;
    }
    if (centre == targetX) {
        if (targetSide == 2 && RandomInRange(0, 2) == 2) enemyState[slot] = WfShootDown;
        enemyTimer[slot] = 0;
    }
}

static void RunShooting(int slot, int32_t state) {
    const ShootingPose &pose = kShootingPoses[state - WfAttack];
    enemyFrame[slot] = FacingFrame(slot, pose.frameLeft);
    enemyTimer[slot]++;
    for (int32_t time : kBulletTimes) {
        if (enemyTimer[slot] != time) continue;
        if (enemyDir[slot] == 0)
            SpawnShot(enemyX[slot] + pose.leftX, enemyY[slot] + pose.leftY, Bullet, slot + 2, pose.leftDir);
        else
            SpawnShot(enemyX[slot] + pose.rightX, enemyY[slot] + pose.rightY, Bullet, slot + 2, pose.rightDir);
    }
    if (enemyTimer[slot] <= kShootingSteps) return;
    int32_t centre = WalkerCentre(slot);
    bool right;
    if (pose.after == WalkAwayFromTarget)
        right = targetX < centre;
    else if (pose.after == WalkTowardTarget)
        right = centre < targetX;
    else
        right = RandomInRange(0, 1) == 0;
    if (right)
        StartWalkingRight(slot);
    else
        StartWalkingLeft(slot);
}

static void LeaveFallenBody(int slot, int32_t floor) {
    if (enemyDir[slot] == 0)
        SpawnRemains(enemyX[slot] + 12, floor + 9, 0);
    else
        SpawnRemains(enemyX[slot] + 16, floor + 9, 1);
    FreeEnemySlot(slot);
}

// The floor on which a fast fall lands, by the height of the placement.
static int32_t LandingFloor(int32_t spawnY) {
    if (spawnY == 97) return 200;
    if (spawnY == 177) return 280;
    if (spawnY == 257) return 360;
    return 120;
}

void UpdateWalkerGunman(int slot) {
    WakeWalkerFamily(slot);
    WorkOutTargetSide(slot, ChooseWalkerTarget(slot));

    RunWalkerWalking(slot, ShootingChecks, StartShootingBySide);
    for (int32_t state = WfAttack; state <= WfShootDown; state++) {
        if (enemyState[slot] == state) RunShooting(slot, state);
    }
    if (enemyState[slot] == WfKilled) {
        EnterWalkerDying(slot);
        if (targetSide == 2) {
            enemyFrame[slot] = FacingFrame(slot, kFallingFrame);
            enemyState[slot] = WfFallingSlow;
        }
    }
    RunWalkerDying(slot, nullptr);
    if (enemyState[slot] >= WfFallingSlow && enemyState[slot] < WfFallingFast) {
        enemyState[slot]++;
        enemyY[slot] += kSlowFallStep;
        if (enemyState[slot] > kLastSlowFallState) enemyState[slot] = WfFallingFast;
        if (enemyY[slot] > floorY - 10) LeaveFallenBody(slot, floorY);
    }
    if (enemyState[slot] >= WfFallingFast) {
        enemyState[slot]++;
        enemyY[slot] += kFastFallStep;
        int32_t floor = LandingFloor(enemySpawnY[slot]);
        if (enemyY[slot] > floor - 10) LeaveFallenBody(slot, floor);
    }
    TurnAtWallsWalkingLeft(slot);
    TurnAtWallsWalkingRight(slot);
}
