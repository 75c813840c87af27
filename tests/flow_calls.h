// The routines that the main loop and the play loop call on their way through
// a game, as the test program links them: every call of them goes through a
// pointer of the tests' (tests/flow_calls.cpp, and the --wrap options of the
// test program's link), which is null for the game's own routine and may be
// pointed at a stand-in that scripts or counts what the flow does. The game's
// own program calls its routines directly.
#pragma once

#include <string>

extern void (*flowTitleMenu)();
extern void (*flowShowStills)(int scene);
extern void (*flowShowCaption)(int caption);
extern void (*flowWaitBlank)(int milliseconds);
extern void (*flowQuitGame)();
extern void (*flowSetUpLevel)();
extern void (*flowPlaceLevelEnemies)();
extern void (*flowScanlineWipe)(int kind);
extern void (*flowRunPlayTick)();
extern void (*flowDrawPlayScreen)(int frozen);
extern void (*flowDrawFontText)(const std::string &text, int x, int y);
extern void (*flowResetRenderState)();

// Every pointer back at null: the game's own routines.
void UseGameRoutines();

// The game's own routines themselves, for a stand-in that wraps one.
void GameTitleMenu() asm("__real__Z9TitleMenuv");
void GameShowStills(int scene) asm("__real__Z10ShowStillsi");
void GameShowCaption(int caption) asm("__real__Z11ShowCaptioni");
void GameSetUpLevel() asm("__real__Z10SetUpLevelv");
void GameScanlineWipe(int kind) asm("__real__Z12ScanlineWipei");
void GameRunPlayTick() asm("__real__Z11RunPlayTickv");
