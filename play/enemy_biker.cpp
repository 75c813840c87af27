// The biker: crosses the view at a constant speed, turns about beyond either
// edge and comes back, for as long as he lives; killed, he crashes in place.
#include "common/random.h"
#include "common/sound_pool.h"
#include "play/enemies.h"
#include "play/play_tables.h"

// BikerKilled lasts a single step: the block below turns it into Crashing, and since the blocks
// run in order, the crash timer already counts that step.
enum BikerState { BikerDormant = 0, RideLeft = 1, RideRight = 2, BikerKilled = 3, Crashing = 4 };

// A dormant biker wakes when scrollX is at most triggerX plus the margin for his facing. Most
// bikers are placed with triggerX = -x, so a left-facing biker at x 336 wakes once scrollX <=
// -237, that is when his screen x falls to 99.
static constexpr int32_t kWakeMarginFacingLeft = 99;
// With triggerX = -x, a right-facing biker wakes when his screen x falls to -57.
static constexpr int32_t kWakeMarginFacingRight = -57;
static constexpr int32_t kRideSpeed = 3;
// The turn tests use screen x (enemyX + scrollX) after the 3-pixel move, so a biker can end up to
// 3 pixels past either limit.
static constexpr int32_t kTurnLeftOf = -99;    // screen x below this: turn right
static constexpr int32_t kTurnRightOf = 141;   // screen x above this: turn left
// Frames: riding left 0 or 13, riding right 1 or 14, the crash 2..12.
static constexpr int32_t kRideFrame[2] = {0, 1};
// Ride uses these instead of kRideFrame whenever RandomInRange(0, 1) gives 1.
static constexpr int32_t kRideFrameAlt[2] = {13, 14};
static constexpr int32_t kFirstCrashFrame = 2;
static constexpr int32_t kBodyFrame = 4;
static constexpr int32_t kLastCrashFrame = 12;
// The frame advances when the timer passes 3, once every fourth step. Frame 4 drops the body. The
// slot is freed when the frame passes 12, on the 44th step counting the kill step.
static constexpr int32_t kCrashFrameSteps = 3;

static void Ride(int slot, int32_t dir) {
    enemyFrame[slot] = kRideFrame[dir];
    enemyDir[slot] = dir;
    if (RandomInRange(0, 1) == 1) enemyFrame[slot] = kRideFrameAlt[dir];
    enemyX[slot] += dir == 0 ? -kRideSpeed : kRideSpeed;
}

void UpdateBiker(int slot) {
    if (enemyState[slot] == BikerDormant) {
        if (enemyDir[slot] == 0 && scrollX <= enemyTriggerX[slot] + kWakeMarginFacingLeft) {
            enemyState[slot] = RideLeft;
            enemyDir[slot] = 0;
        } else if (enemyDir[slot] == 1 && scrollX <= enemyTriggerX[slot] + kWakeMarginFacingRight) {
            enemyState[slot] = RideRight;
            enemyDir[slot] = 1;
        }
    }
    if (enemyState[slot] == RideLeft) {
        Ride(slot, 0);
        if (enemyX[slot] + scrollX < kTurnLeftOf) {
            enemyState[slot] = RideRight;
            enemyDir[slot] = 1;
        }
    }
    // When the RideLeft block above has just turned him, this block rides him right in the same
    // step, undoing that step's move. A turn from RideRight only takes effect on the next step.
    if (enemyState[slot] == RideRight) {
        Ride(slot, 1);
        if (enemyX[slot] + scrollX > kTurnRightOf) {
            enemyState[slot] = RideLeft;
            enemyDir[slot] = 0;
        }
    }
    if (enemyState[slot] == BikerKilled) {
        enemyState[slot] = Crashing;
        enemyTimer[slot] = 0;
        enemyFrame[slot] = kFirstCrashFrame;
        PlayGameSound(SndPower);
    }
    if (enemyState[slot] == Crashing) {
        enemyTimer[slot]++;
        if (enemyTimer[slot] > kCrashFrameSteps) {
            enemyFrame[slot]++;
            if (enemyFrame[slot] == kBodyFrame) {
                if (enemyDir[slot] == 0)
                    SpawnRemains(enemyX[slot] + 31, enemyY[slot] + 87, 2);
                else
                    SpawnRemains(enemyX[slot] + 30, enemyY[slot] + 87, 3);
            }
            // FreeEnemySlot leaves enemyTimer alone, so the reset below still runs on the freed
            // slot. enemyState is now -1, so no later block matches.
            if (enemyFrame[slot] > kLastCrashFrame) FreeEnemySlot(slot);
            enemyTimer[slot] = 0;
        }
    }
}
