// The shared skeleton of the four foot soldiers (gunman, chainsaw man, jumper,
// rocket man): waking, target choice, the walk cycle, turning walls and the
// death on the spot. Each kind's step calls these in its own fixed order.
#pragma once

#include <cstdint>

#include "play/play_tables.h"

// Walks left or right this long before the kind's long-walk rule applies.
inline constexpr int32_t kLongWalkSteps = 300;
// Frames facing right are the left-facing frame plus this.
inline constexpr int32_t kFacingRightFrames = 16;

// The enemy's centre line.
inline int32_t WalkerCentre(int slot) { return enemyX[slot] + 25; }
// A hero's centre line, the x an enemy makes for.
inline int32_t HeroCentre(int player) { return heroX[player] + 8; }

// Wakes a dormant family enemy by the scroll (levels 1, 2, 4) or the level
// section (levels 3, 5, 6): state 1 frame 0 facing left, state 2 frame 16
// facing right.
void WakeWalkerFamily(int slot);
// Picks the nearer hero in play (hero 0 on a tie): sets targetX and, with
// both heroes in play, targetDist0 and targetDist1. Returns the player.
int ChooseWalkerTarget(int slot);

// The first three steps of walking left / right: the walk cycle of the
// game's look, one pixel of movement and the state timer.
void WalkLeftMove(int slot);
void WalkRightMove(int slot);
// The last step of walking left: turn at the left screen limit or after a
// long walk. Runs whatever the earlier steps did to the state.
void WalkLeftLimit(int slot);
// The last step of walking right: turn at the right screen limit.
void WalkRightLimit(int slot);

// What a kind does while it walks: its attack check, run every step of walking
// with `ahead` -1 walking left and +1 walking right, and what it does after a
// long walk toward its target (nullptr: walk on).
using WalkerCheck = void (*)(int slot, int32_t ahead);
using WalkerAct = void (*)(int slot);
// The walking states, left then right, each in its fixed order: the move, the
// long-walk rule (a target behind turns him), the kind's check, the screen
// limit. Turned about while walking left, he walks right in the same step.
void RunWalkerWalking(int slot, WalkerCheck attackCheck, WalkerAct longWalkAhead);

// An attack of the chainsaw man or the rocket man: the pose, one shot at a
// fixed step of the attack, and its length.
struct WalkerAttack {
    int32_t leftFrame;    // the pose, facing left
    bool flickers;        // the pose takes leftFrame or the next one at random, every step
    int32_t shotStep;     // the shot goes at this value of the timer
    int32_t shotKind;     // a ShotKind, fired in direction 1 facing left, 5 facing right
    int32_t shotLeftX;    // from enemyX, facing left
    int32_t shotRightX;   // from enemyX, facing right
    int32_t shotY;        // from enemyY
    int32_t steps;        // past this value of the timer he walks on, away from the target
};
// One step of the attack state (WfAttack; any other state is left alone):
// the pose, the timer, the shot at its step and, once the attack is over,
// the walk back, away from where the target stands now.
void RunWalkerAttack(int slot, const WalkerAttack &attack);

// Sets a walking state together with its direction and restarts the timer.
void StartWalkingLeft(int slot);
void StartWalkingRight(int slot);
// The frame of a left-facing pose, turned by enemyDir.
int32_t FacingFrame(int slot, int32_t leftFrame);

// State 8 becomes 9 (Dying) at once.
void EnterWalkerDying(int slot);
// One step of Dying on the spot (state 9): the three death frames, then the
// kind's body, one remains facing his way, and the slot freed. lastAct, when
// given, runs between the body and the freeing (the slot still filled).
void RunWalkerDying(int slot, WalkerAct lastAct);

// The fixed walls of levels 1, 3 and 6 that turn walking enemies.
void TurnAtWallsWalkingLeft(int slot);
void TurnAtWallsWalkingRight(int slot);
// The jumper's leap meets the walls of levels 3 and 6 too: the wall puts it
// back and reverses its direction only.
void TurnLeapAtWalls(int slot);
