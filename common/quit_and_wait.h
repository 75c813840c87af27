// The two services that every screen of the game shares: the one orderly way
// out, and the black pause between screens.
#pragma once

// Stops the music and the effects, blacks the screen, writes the settings
// file, closes the display and ends the program.
void QuitGame();
// Writes the settings file (the sizes in use and the look), saying on
// standard error when it could not; the quit's save, and a lost display's.
void SaveSettings();
// The black pause between screens, in milliseconds.
inline constexpr int kBlankPause = 1000;
// Black for the given time (a window close quits), then all pending input forgotten.
void WaitBlank(int milliseconds);
