// The routines that the main loop and the play loop call on their way through
// a game. Each starts as the game's own routine; a test may point any of them
// at a stand-in of its own that scripts or counts what the flow does, and
// UseGameFlowCalls puts the game's own back.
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

void UseGameFlowCalls();
