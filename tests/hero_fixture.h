// Shared set-up of the hero tests: a fresh game at a chosen level, and a
// hero placed by hand.
#pragma once

#include <gtest/gtest.h>

#include "common/game_state.h"
#include "common/settings.h"
#include "platform/platform.h"
#include "platform/testing/test_platform.h"
#include "play/hero.h"
#include "play/play.h"
#include "play/play_tables.h"
#include "shell/game_flow.h"

// Holds the QAOP keys of one direction (none for "") for the play step's
// control reading.
inline void HoldKeys(const char *keys) {
    static const int all[] = {'Q', 'A', 'O', 'P'};
    for (int k : all) TestReleaseKey(k);
    for (const char *c = keys; *c; c++) TestPressKey(*c);
}

// A new game of `players` (1 or 2) at `level` (1..6), as the game flow starts
// it, with gun 1 and 50 rounds, and no enemies.
inline void StartHeroLevel(int level, int players) {
    lastPlayer = players - 1;
    StartNewGame();
    levelIndex = level - 1;
    cheatMode = 0;
    highScore = 10000;
    gameState = Playing;
    controlScheme[0] = KeysQaop;
    controlScheme[1] = KeysCursor;
    for (int p = 0; p < kHeroSlots; p++) {
        heroWeapon[p] = 1;
        heroAmmo1[p] = 50;
        heroAmmo2[p] = heroAmmo3[p] = heroAmmo4[p] = 0;
        heroPrevState[p] = Walking;
    }
    SetUpLevel();
}

// Puts player p somewhere in a given state, off staircases and lifts.
inline void PlaceHero(int p, int32_t x, int32_t y, int32_t state, int32_t facing) {
    heroX[p] = x;
    heroY[p] = y;
    heroState[p] = state;
    heroFacing[p] = facing;
    heroWalkTick[p] = 0;
    heroStairStep[p] = kNotOnStairs;
    heroLiftIndex[p] = kNoLift;
}

// One hero update with the given direction held.
inline void StepHero(int p, int32_t dir) {
    inputDir[p] = dir;
    inputFire[p] = 0;
    inputPunch[p] = 0;
    UpdateHero(p);
}
