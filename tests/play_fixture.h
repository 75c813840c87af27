// A fresh play state for the play simulation's tests: zeroed tables, a new
// game's lives and scores, no input pending, and one level set up on demand.
#pragma once

#include <gtest/gtest.h>

#include "common/catalogue.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "platform/platform.h"
#include "platform/testing/test_platform.h"
#include "play/play.h"
#include "play/play_tables.h"
#include "shell/game_flow.h"
#include "shell/startup.h"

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
        TestSetJoyAxes(port, 0, 0);
        for (int button = 0; button < 4; button++) TestSetJoyButton(port, button, 0);
    }
    ClearJoystickInput(-1);
}

inline void ResetPlayState() {
    CreateGameTables();
    GiveDefaults();   // one player in MOVIE mode, each player on his own keys
    StartNewGame();
    gameState = Playing;
    // What the defaults leave at the values the program starts with.
    cheatMode = 0;
    keepRemains = 0;
    highScore = 10000;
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
