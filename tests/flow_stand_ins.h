// Counting and scripted stand-ins for the routines that the main loop and the
// play loop call, shared by the flow tests. They replace the game's own through
// the flow's call pointers, record what the flow did as a trace of short words,
// and end each level attempt by a script of level endings.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/game_state.h"
#include "common/settings.h"
#include "common/sound_pool.h"
#include "platform/platform.h"
#include "platform/testing/test_platform.h"
#include "play/play_tables.h"
#include "tests/flow_calls.h"
#include "shell/game_flow.h"
#include "shell/play_loop.h"
#include "tests/sound_pool_helpers.h"

namespace flowtest {

// What the title returns with, one entry per call of the title.
enum TitleChoice { OnePlayer, TwoPlayers, Demo };

// How the next level attempt ends, taken at its first play step.
enum Ending {
    Die1,          // player 1 dies
    Die2,          // player 2 dies
    Complete,      // the level is completed
    CompleteMax,   // completed with player 1 at the maximum score
    Escape,        // Escape is pressed
};

// Thrown by the stand-in of QuitGame so that a test gets control back.
struct QuitCalled {};

inline std::string trace;
inline std::vector<TitleChoice> titles;
inline size_t titlePos;
inline std::vector<Ending> endings;
inline size_t endingPos;
inline int ticks, draws, quits, totalTicks;
inline std::vector<int> ticksPerDraw;
inline std::vector<std::string> fontTexts;
// Called at each drawing of the play screen with its count (from 1), and at
// each play step with its count; a test scripts a level with these.
inline void (*onDraw)(int draw);
inline void (*onTick)(int tick);

inline void Note(const std::string &word) {
    if (!trace.empty()) trace += ' ';
    trace += word;
}

inline void TitleStandIn() {
    Note("T");
    if (controlScheme[0] == DemoPlayback) controlScheme[0] = savedControlScheme;
    savedControlScheme = controlScheme[0];
    TitleChoice c = titlePos < titles.size() ? titles[titlePos++] : OnePlayer;
    lastPlayer = c == TwoPlayers ? 1 : 0;
    if (c == Demo) controlScheme[0] = DemoPlayback;
}
inline void StillsStandIn(int scene) { Note("S" + std::to_string(scene)); }
inline void CaptionStandIn(int caption) {
    Note("C" + std::to_string(caption));
    if (controlScheme[0] == DemoPlayback) return;
    if (caption == 6 || caption == 7) storyDone = 1;
}
inline void WaitBlankStandIn(int ms) { Note("B" + std::to_string(ms)); }
inline void QuitStandIn() {
    quits++;
    throw QuitCalled();
}
// What the level set-up does that the flow relies on.
inline void SetUpLevelStandIn() {
    Note("L" + std::to_string(levelIndex + 1));
    gameState = Playing;
    gamePaused = 0;
    creditsSeen = 0;
    for (int p = 0; p < 2; p++) {
        heroState[p] = heroLives[p] > 0 ? Walking : OutOfPlay;
        heroEnergy[p] = 32;
        heroX[p] = p == 0 ? 65 : 40;
    }
}
inline void PlaceEnemiesStandIn() {}
inline void WipeStandIn(int kind) { Note("W" + std::to_string(kind)); }

inline void LoseLife(int p) {
    heroLives[p]--;
    heroState[p] = Dying;
    gameState = heroLives[p] > 0 ? StartLevel : GameOver;
}

inline void PressKey(int code) {
    TestPressKey(code);
    TestReleaseKey(code);
}

// The play step: the scripted ending on the first step of an attempt (when
// no onTick script is set).
inline void TickStandIn() {
    ticks++;
    totalTicks++;
    if (onTick) {
        onTick(totalTicks);
        return;
    }
    if (endingPos >= endings.size()) {
        if (totalTicks > 100000) PressKey(VK_ESCAPE);   // a script that never ends its level
        return;
    }
    switch (endings[endingPos++]) {
        case Die1: LoseLife(0); break;
        case Die2: LoseLife(1); break;
        case Complete: gameState = LevelComplete; break;
        case CompleteMax:
            heroScore[0] = 99999;
            gameState = LevelComplete;
            break;
        case Escape: PressKey(VK_ESCAPE); break;
    }
}
inline void DrawStandIn(int frozen) {
    if (frozen) return;
    draws++;
    ticksPerDraw.push_back(ticks);
    ticks = 0;
    if (onDraw) onDraw(draws);
}
inline void FontStandIn(const std::string &text, int, int) { fontTexts.push_back(text); }
inline void ResetRenderStandIn() {}

// Puts every stand-in in place and the game settings in a known state; the
// tear-down puts the game's own routines back.
class FlowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        flowTitleMenu = TitleStandIn;
        flowShowStills = StillsStandIn;
        flowShowCaption = CaptionStandIn;
        flowWaitBlank = WaitBlankStandIn;
        flowQuitGame = QuitStandIn;
        flowSetUpLevel = SetUpLevelStandIn;
        flowPlaceLevelEnemies = PlaceEnemiesStandIn;
        flowScanlineWipe = WipeStandIn;
        flowRunPlayTick = TickStandIn;
        flowDrawPlayScreen = DrawStandIn;
        flowDrawFontText = FontStandIn;
        flowResetRenderState = ResetRenderStandIn;

        trace.clear();
        titles.clear();
        titlePos = 0;
        endings.clear();
        endingPos = 0;
        ticks = draws = quits = totalTicks = 0;
        ticksPerDraw.clear();
        fontTexts.clear();
        onDraw = nullptr;
        onTick = nullptr;

        ClearKeyboardInput();
        while (TakeNextEvent() != 0) {}
        lastPlayer = 0;
        StartNewGame();
        gameState = Playing;
        arcadeMode = 0;
        soundOption = MusicAndFx;
        cheatMode = 0;
        keepRemains = 0;
        lookZX = zxVariant = 0;
        zxTint = 5;
        zxMusic = zxSfx = zxBackdrop = zxSprites = zxHud = 0;
        flipMode = 1;
        controlScheme[0] = KeysQaop;
        controlScheme[1] = KeysCursor;
        savedControlScheme = KeysQaop;
        joyPort[0] = joyPort[1] = 0;
        gamePaused = 0;
        for (int p = 0; p < 2; p++) {
            heroState[p] = Walking;
            heroEnergy[p] = 32;
            heroX[p] = 65;
        }
        MakePool();
    }
    void TearDown() override {
        UseGameRoutines();
        if (playTimer) StopTickTimer(playTimer);
        playTimer = 0;
        GiveBackPool();
        // The start-up defaults again for whatever test runs next.
        gameState = Playing;
        soundOption = MusicAndFx;
        lastPlayer = arcadeMode = storyDone = cheatMode = keepRemains = 0;
        lookZX = zxVariant = 0;
        zxTint = 5;
        zxMusic = zxSfx = zxBackdrop = zxSprites = zxHud = 0;
        flipMode = 1;
        gamePaused = 0;
        controlScheme[0] = KeysQaop;
        controlScheme[1] = KeysCursor;
        savedControlScheme = KeysQaop;
        ClearKeyboardInput();
    }
};

}   // namespace flowtest
