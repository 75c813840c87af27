// Standing, walking and crouching, and the bounds every hero is kept in.
#include "common/game_state.h"
#include "play/hero_internal.h"
#include "play/play_tables.h"

// The screen columns a hero is kept between (and the right end of a level).
static const int32_t kScreenLeft = 9;
static const int32_t kScreenRight = 103;

void RunStanding(int player) {
    if (inputDir[player] != DirNone) {
        heroState[player] = Walking;
        heroWalkTick[player] = 2;
    }
}

static void StepAlong(int player, int facing, int dx) {
    heroFacing[player] = facing;
    heroX[player] += dx;
    heroWalkTick[player]++;
    if (heroWalkTick[player] > 2) {
        heroLegsFrame[player]++;
        heroWalkTick[player] = 0;
    }
}

// Runs only for a walking hero with no punch running (the caller checks).
void RunWalking(int player) {
    int32_t dir = inputDir[player];
    if (DirIsLeft(dir)) StepAlong(player, 0, -1);
    if (DirIsRight(dir)) StepAlong(player, 1, 1);
    if (heroLegsFrame[player] < 0 || heroLegsFrame[player] > kLegsWalkLast) heroLegsFrame[player] = 0;
    if (dir == DirNone) heroState[player] = Standing;
    if (dir == DirDown) {
        heroState[player] = Crouching;
        heroWalkTick[player] = 0;
    }
    // The staircases and lifts are tested where the walk has just put him;
    // Down at a lift's boarding spot boards it rather than crouching.
    if (levelIndex == 2) EnterStaircase(player);
    if (levelIndex == 4 || levelIndex == 5) BoardLift(player);
}

void RunCrouching(int player) {
    int32_t dir = inputDir[player];
    // Which way he faced when the step began decides what the sideways codes
    // do: turning round does not count towards getting up in the same step.
    int32_t facing = heroFacing[player];
    heroLegsFrame[player] = kLegsCrouching;
    if (dir == DirUp) {
        heroState[player] = Walking;
        heroWalkTick[player] = 2;
        heroLegsFrame[player] = 1;
    }
    if (facing == 0) {
        if (dir == DirLeft || dir == DirDownLeft || dir == DirUpLeft) {
            heroWalkTick[player]++;
            if (heroWalkTick[player] > 2) {
                heroState[player] = Walking;
                heroWalkTick[player] = 2;
            }
        }
        if (dir == DirRight || dir == DirDownRight) {
            heroFacing[player] = 1;
            heroWalkTick[player] = 0;
        }
    }
    if (facing == 1) {
        if (dir == DirRight || dir == DirDownRight || dir == DirUpRight) {
            heroWalkTick[player]++;
            if (heroWalkTick[player] > 2) {
                heroState[player] = Walking;
                heroWalkTick[player] = 2;
            }
        }
        if (dir == DirLeft || dir == DirDownLeft) {
            heroFacing[player] = 0;
            heroWalkTick[player] = 0;
        }
    }
    if (DirIsDown(dir)) {
        heroState[player] = Crouching;
        heroWalkTick[player] = 0;
    }
}

void KeepHeroInBounds(int player) {
    if (heroState[player] <= OutOfPlay) return;
    if (heroX[player] < kScreenLeft) heroX[player] = kScreenLeft;
    if (heroX[player] > kScreenRight - scrollMinX) heroX[player] = kScreenRight - scrollMinX;
    if (heroY[player] < 40) heroY[player] = 40;
    if (heroY[player] > floorY) heroY[player] = floorY;
    if (bothHeroesActive == 1 && heroStairStep[player] == kNotOnStairs) {
        if (heroX[player] + scrollX < kScreenLeft) heroX[player] = kScreenLeft - scrollX;
        if (heroX[player] + scrollX > kScreenRight) heroX[player] = kScreenRight - scrollX;
    }
    ApplyLevelWallsAndFloorRows(player);
}
