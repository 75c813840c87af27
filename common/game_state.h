// The state of the game as a whole, read and written at every level of the
// program: where the game flow stands, the level, the players, the mode, the
// sound option, the cheat, the story and the high score.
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
