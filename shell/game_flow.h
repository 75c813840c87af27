// The game flow: the main loop from the title through the levels to the end.
#pragma once

// A new game: level 1, fresh scores and lives (none for player 2 when
// lastPlayer is 0), the story from its start, and gameState StartLevel.
void StartNewGame();

// Runs for ever (leaves only through QuitGame).
void RunMainLoop();
// One pass of the main loop: the title, one game (or the attract demo) and its
// end screens.
void RunMainLoopPass();
