// The state of the game as a whole; the high score starts at 10000 and is
// never saved.
#include "common/game_state.h"

int gameState;
int levelIndex;
int lastPlayer;
int arcadeMode;
int soundOption;
int cheatMode;
int storyDone;
int creditsSeen;
int highScore = 10000;
int keepRemains;
