// The start-up question, the opening of the display from the settings file,
// and the zoom that fits the display.
#pragma once

// Tidies the settings file's unfinished saves, writes the file when there is
// none, asks "Full screen?" (Cancel ends the program), reads the file and
// opens the full screen or the window, falling back to the default size where
// the file's is unusable; then blacks out the display.
void SetupDisplay();
// Clears to black and presents, twice, so that both of the display's buffers
// are black.
void BlackOutDisplay();

// The largest zoom 1..10 at which 256 by 192 (the play view's width, and a
// height above the play view's 160) fits the given display.
int ZoomForDisplay(int width, int height);
