// Start-up, the orderly way out, and the black pause between screens.
#pragma once

// The program's entry: start-up, then the main loop; never returns.
void RunGame();
void QuitGame();
void WaitBlank(int milliseconds);

// The largest zoom 1..10 at which 256 by 192 fits the given display.
int ZoomForDisplay(int width, int height);

// The frames-per-second counters of the play loop, alive for the whole run.
extern int fpsFrameCount;
extern unsigned fpsLastTime;
extern int fpsShown;
