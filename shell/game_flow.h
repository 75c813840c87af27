// The game flow: the main loop from the title through the levels to the end.
#pragma once

enum GameState { Playing = 0, StartLevel = 1, GameOver = 2, QuitToTitle = 3, LevelComplete = 4, ArcadeFinished = 5 };
enum SoundOption { FxOnly = 0, MusicOnly = 1, MusicAndFx = 2 };

// GameFlow
extern int gameState;
extern int levelIndex;   // 0..5 (6 after the last level of a MOVIE game)
extern int lastPlayer;   // 0 one player, 1 two players, -1 while the title menu runs
extern int arcadeMode;   // 0 MOVIE, 1 ARCADE
extern int soundOption;
extern int cheatMode;
extern int storyDone;
extern int creditsSeen;
extern int highScore;
extern int keepRemains;

// A new game: level 1, fresh scores and lives (none for player 2 when
// lastPlayer is 0), the story from its start, and gameState StartLevel.
void StartNewGame();

// Runs for ever (leaves only through QuitGame).
void RunMainLoop();
// One pass of the main loop: the title, one game (or the attract demo) and its
// end screens.
void RunMainLoopPass();
