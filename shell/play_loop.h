// The play of one level: the level music, the 40 Hz passes with their catch-up,
// the pause and the hot keys, and the closing wipe.
#pragma once

#include "platform/platform.h"

// The 40 Hz timer of the play steps, alive while a level plays.
extern TTimer playTimer;
// The frames-per-second counters (F10 shows them), alive for the whole run.
extern int fpsFrameCount;
extern unsigned fpsLastTime;
extern int fpsShown;

// Runs the level from the start of its music to the end of its closing; returns
// with gameState 1 to 5, a black screen and the drawing state reset.
void PlayLevel();

// The parts of PlayLevel, in their order.
void StartLevelMusic();
void RunPlayPass();
void CloseLevel();

// The option hot keys of one pass (not in the demo).
void HandleHotKeys();
