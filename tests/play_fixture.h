// A fresh play state for the play simulation's tests: zeroed tables, a new
// game's lives and scores, no input pending, and one level set up on demand.
#pragma once

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "play/play.h"
#include "play/play_tables.h"
#include "shell/catalogue.h"
#include "shell/game_flow.h"
#include "shell/settings.h"

// Shot slots in use.
inline int LiveShots() {
    int n = 0;
    for (int s = 0; s < kShotSlots; s++) n += shotKind[s] != kFreeShot;
    return n;
}

inline void ReleaseAllInput() {
    ClearKeyboardInput();
    ClearJoystickInput(-1);
    for (int port = 0; port < 2; port++) {
        TestSetJoyAxes(port, 0.0f, 0.0f);
        for (int button = 0; button < 4; button++) TestSetJoyButton(port, button, 0);
    }
    ClearJoystickInput(-1);
}

inline void ResetPlayState() {
    CreateGameTables();
    lastPlayer = 0;
    StartNewGame();
    gameState = Playing;
    arcadeMode = 0;
    cheatMode = 0;
    creditsSeen = 0;
    keepRemains = 0;
    highScore = 10000;
    controlScheme[0] = KeysQaop;
    controlScheme[1] = KeysCursor;
    joyPort[0] = 0;
    joyPort[1] = 0;
    floorY = bothHeroesActive = gamePaused = 0;
    clockMinutes = clockSeconds = clockTick = 0;
    levelTicks = demoRow = levelSection = activeEnemyCount = blinkCycle = 0;
    scrollX = scrollY = scrollMinX = scrollMinY = 0;
    ReleaseAllInput();
}

// A new game of one (players 1) or two players, set up on a level 1..6.
inline void BeginLevel(int level, int players) {
    lastPlayer = players - 1;
    StartNewGame();
    levelIndex = level - 1;
    SetUpLevel();
}

class PlaySim : public ::testing::Test {
protected:
    void SetUp() override { ResetPlayState(); }
    void TearDown() override { ReleaseAllInput(); }
};
