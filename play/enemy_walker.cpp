// The foot soldiers' shared behaviour: waking, the target, walking, the
// turning walls and dying on the spot.
#include "play/enemy_walker.h"

#include <cstdlib>

#include "common/game_state.h"
#include "common/random.h"
#include "common/settings.h"
#include "play/enemies.h"
#include "play/play_tables.h"
#include "play/shots.h"

// Scroll margins of the waking rule on the scrolling levels.
static constexpr int32_t kWakeMarginFacingLeft = 128;
static constexpr int32_t kWakeMarginFacingRight = -50;

// Walk cycles: frames 0..6 one every 3 steps (CPC look), 0..3 one every 4 (ZX).
static constexpr int32_t kWalkLastFrameCpc = 6;
static constexpr int32_t kWalkLastFrameZx = 3;
static constexpr int32_t kWalkTicksCpc = 2;
static constexpr int32_t kWalkTicksZx = 3;

// Screen limits at which a walker turns back.
static constexpr int32_t kLeftScreenLimit = -50;
static constexpr int32_t kRightScreenLimit = 128;

// The death on the spot: frames by the dying timer, the body after it.
static constexpr int32_t kDeathFrameTimer[3] = {1, 5, 10};
static constexpr int32_t kDeathFrame[3] = {12, 13, 14};
static constexpr int32_t kDyingSteps = 15;

// The body each kind leaves, by EnemyType: its remains kind facing left (the
// next kind faces right) and how far in from the enemy's x it lies, by facing;
// it lies kBodyDrop rows below the enemy's y, or below the floor he was placed
// on (the jumper, who may be killed in the air).
struct WalkerBody {
    int32_t kindFacingLeft;
    int32_t xFacingLeft, xFacingRight;
    bool onPlacedFloor;
};
static constexpr WalkerBody kWalkerBodies[4] = {
    {0, 23, 5, false},   // Walker
    {6, 23, 4, false},   // ChainsawMan
    {8, 23, 5, true},    // Jumper
    {4, 23, 5, false},   // RocketMan
};
static constexpr int32_t kBodyDrop = 32;

// The turning walls. Inside the y range, an enemy walking the wall's way
// whose x lies in the x range is set to newX (or left where it is, kKeepX)
// and turned about.
static constexpr int32_t kKeepX = -100000;
struct TurningWall {
    int32_t level;        // levelIndex
    int32_t yMin, yMax;   // enemyY, inclusive
    int32_t walking;      // WfWalkLeft or WfWalkRight
    int32_t xMin, xMax;   // enemyX, inclusive
    int32_t newX;
};
// clang-format off
static constexpr TurningWall kTurningWalls[] = {
    // level 1: the upper walkway keeps its walkers between x 115 and 362
    {0, 18, 18, WfWalkLeft, -100000, 114, kKeepX},
    {0, 18, 18, WfWalkRight, 363, 100000, kKeepX},
    // level 3
    {2, 273, 337, WfWalkLeft, 159, 166, 167},
    {2, 273, 337, WfWalkLeft, 319, 326, 327},
    {2, 273, 337, WfWalkRight, 149, 156, 148},
    {2, 273, 337, WfWalkRight, 309, 316, 308},
    {2, 193, 257, WfWalkLeft, 191, 198, 199},
    {2, 193, 257, WfWalkRight, 181, 189, 180},
    // level 6
    {5, 25, 177, WfWalkLeft, 163, 170, 171},
    {5, 25, 177, WfWalkLeft, 227, 234, 235},
    {5, 25, 177, WfWalkRight, 154, 161, 153},
    {5, 25, 177, WfWalkRight, 218, 225, 217},
    {5, 0, 97, WfWalkLeft, 411, 418, 419},
    {5, 0, 97, WfWalkLeft, 523, 530, 531},
    {5, 0, 97, WfWalkRight, 402, 409, 401},
    {5, 0, 97, WfWalkRight, 514, 521, 513},
};
// clang-format on

static bool WallHolds(const TurningWall &wall, int slot) {
    return wall.level == levelIndex && enemyY[slot] >= wall.yMin && enemyY[slot] <= wall.yMax &&
           enemyX[slot] >= wall.xMin && enemyX[slot] <= wall.xMax;
}

static bool WakesBySection() { return levelIndex == 2 || levelIndex == 4 || levelIndex == 5; }

void WakeWalkerFamily(int slot) {
    if (enemyState[slot] != WfDormant) return;
    bool wakes;
    if (WakesBySection())
        // Reached or passed: two markers taken in one step skip a section.
        wakes = enemyTriggerSection[slot] != kNoSectionTrigger && enemyTriggerSection[slot] <= levelSection;
    else if (enemyDir[slot] == 0)
        wakes = scrollX <= enemyTriggerX[slot] + kWakeMarginFacingLeft;
    else
        wakes = scrollX <= enemyTriggerX[slot] + kWakeMarginFacingRight;
    if (!wakes) return;
    if (enemyDir[slot] == 0) {
        enemyState[slot] = WfWalkLeft;
        enemyFrame[slot] = 0;
    } else {
        enemyState[slot] = WfWalkRight;
        enemyFrame[slot] = kFacingRightFrames;
    }
}

int ChooseWalkerTarget(int slot) {
    int target = heroState[0] == OutOfPlay ? 1 : 0;
    if (heroState[0] > 0 && heroState[1] > 0) {
        targetDist0 = std::abs(WalkerCentre(slot) - HeroCentre(0));
        targetDist1 = std::abs(WalkerCentre(slot) - HeroCentre(1));
        target = targetDist1 < targetDist0 ? 1 : 0;
    }
    targetX = HeroCentre(target);
    return target;
}

// The walk cycle from firstFrame, in the look of the whole game.
static void AdvanceWalkCycle(int slot, int32_t firstFrame) {
    enemyAnimTick[slot]++;
    if (enemyAnimTick[slot] > (lookZX ? kWalkTicksZx : kWalkTicksCpc)) {
        enemyFrame[slot]++;
        enemyAnimTick[slot] = 0;
    }
    int32_t frame = enemyFrame[slot] - firstFrame;
    if (frame < 0 || frame > kWalkLastFrameCpc) enemyFrame[slot] = firstFrame;
    if (lookZX && frame > kWalkLastFrameZx) enemyFrame[slot] = firstFrame;
}

void WalkLeftMove(int slot) {
    AdvanceWalkCycle(slot, 0);
    enemyX[slot] -= 1;
    enemyTimer[slot] += 1;
}

void WalkRightMove(int slot) {
    AdvanceWalkCycle(slot, kFacingRightFrames);
    enemyX[slot] += 1;
    enemyTimer[slot] += 1;
}

void StartWalkingLeft(int slot) {
    enemyState[slot] = WfWalkLeft;
    enemyDir[slot] = 0;
    enemyTimer[slot] = 0;
}

void StartWalkingRight(int slot) {
    enemyState[slot] = WfWalkRight;
    enemyDir[slot] = 1;
    enemyTimer[slot] = 0;
}

void WalkLeftLimit(int slot) {
    if (enemyX[slot] + scrollX < kLeftScreenLimit || enemyTimer[slot] > kLongWalkSteps) StartWalkingRight(slot);
}

void WalkRightLimit(int slot) {
    if (enemyX[slot] + scrollX > kRightScreenLimit) StartWalkingLeft(slot);
}

void RunWalkerWalking(int slot, WalkerCheck attackCheck, WalkerAct longWalkAhead) {
    if (enemyState[slot] == WfWalkLeft) {
        WalkLeftMove(slot);
        if (enemyTimer[slot] > kLongWalkSteps) {
            if (WalkerCentre(slot) < targetX)
                StartWalkingRight(slot);
            else if (longWalkAhead)
                longWalkAhead(slot);
        }
        attackCheck(slot, -1);
        WalkLeftLimit(slot);
    }
    if (enemyState[slot] == WfWalkRight) {
        WalkRightMove(slot);
        if (enemyTimer[slot] > kLongWalkSteps) {
            if (targetX < WalkerCentre(slot))
                StartWalkingLeft(slot);
            else if (longWalkAhead)
                longWalkAhead(slot);
        }
        attackCheck(slot, +1);
        WalkRightLimit(slot);
    }
}

void RunWalkerAttack(int slot, const WalkerAttack &attack) {
    if (enemyState[slot] != WfAttack) return;
    enemyFrame[slot] = FacingFrame(slot, attack.leftFrame + (attack.flickers ? RandomInRange(0, 1) : 0));
    enemyTimer[slot]++;
    if (enemyTimer[slot] == attack.shotStep) {
        if (enemyDir[slot] == 0)
            SpawnShot(enemyX[slot] + attack.shotLeftX, enemyY[slot] + attack.shotY, attack.shotKind, slot + 2, 1);
        else
            SpawnShot(enemyX[slot] + attack.shotRightX, enemyY[slot] + attack.shotY, attack.shotKind, slot + 2, 5);
    }
    if (enemyTimer[slot] > attack.steps) {
        if (targetX < WalkerCentre(slot))
            StartWalkingRight(slot);
        else
            StartWalkingLeft(slot);
    }
}

int32_t FacingFrame(int slot, int32_t leftFrame) {
    return enemyDir[slot] == 1 ? leftFrame + kFacingRightFrames : leftFrame;
}

void EnterWalkerDying(int slot) {
    if (enemyState[slot] == WfKilled) enemyState[slot] = WfDying;
}

void RunWalkerDying(int slot, WalkerAct lastAct) {
    if (enemyState[slot] != WfDying) return;
    enemyTimer[slot]++;
    for (int i = 0; i < 3; i++) {
        if (enemyTimer[slot] == kDeathFrameTimer[i]) enemyFrame[slot] = FacingFrame(slot, kDeathFrame[i]);
    }
    if (enemyTimer[slot] <= kDyingSteps) return;
    const WalkerBody &body = kWalkerBodies[enemyType[slot]];
    int32_t y = (body.onPlacedFloor ? enemySpawnY[slot] : enemyY[slot]) + kBodyDrop;
    if (enemyDir[slot] == 0)
        SpawnRemains(enemyX[slot] + body.xFacingLeft, y, body.kindFacingLeft);
    else
        SpawnRemains(enemyX[slot] + body.xFacingRight, y, body.kindFacingLeft + 1);
    if (lastAct) lastAct(slot);
    FreeEnemySlot(slot);
}

void TurnAtWallsWalkingLeft(int slot) {
    for (const TurningWall &wall : kTurningWalls) {
        if (wall.walking != WfWalkLeft || enemyState[slot] != WfWalkLeft || !WallHolds(wall, slot)) continue;
        if (wall.newX != kKeepX) enemyX[slot] = wall.newX;
        StartWalkingRight(slot);
    }
}

void TurnAtWallsWalkingRight(int slot) {
    for (const TurningWall &wall : kTurningWalls) {
        if (wall.walking != WfWalkRight || enemyState[slot] != WfWalkRight || !WallHolds(wall, slot)) continue;
        if (wall.newX != kKeepX) enemyX[slot] = wall.newX;
        StartWalkingLeft(slot);
    }
}

void TurnLeapAtWalls(int slot) {
    // Level 1's walkway walls turn walkers only, never a leap.
    if (enemyState[slot] != WfAttack || levelIndex == 0) return;
    // The walls of walking left hold a leap facing left, then those of
    // walking right one facing right.
    for (int32_t facing = 0; facing <= 1; facing++) {
        int32_t walking = facing == 0 ? WfWalkLeft : WfWalkRight;
        for (const TurningWall &wall : kTurningWalls) {
            if (wall.walking != walking || enemyDir[slot] != facing || !WallHolds(wall, slot)) continue;
            if (wall.newX != kKeepX) enemyX[slot] = wall.newX;
            enemyDir[slot] = 1 - facing;
        }
    }
}
