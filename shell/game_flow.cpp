// The main loop: the title menu, a new game, the level loop with the story
// between the levels, and what follows each level's end: a restart after a
// death, the next level, a new ARCADE cycle, the game over or the ending.
#include "shell/game_flow.h"

#include "common/game_state.h"
#include "common/look.h"
#include "common/quit_and_wait.h"
#include "common/settings.h"
#include "play/play.h"
#include "play/play_tables.h"
#include "present/front_end.h"
#include "shell/play_loop.h"

static const int kMaxScore = 99999;
static const int kLevels = 6;
static const int kSkippedLevel = 3;   // level 4, left out once the story is done

// True once the current level's stills and caption were shown, so that a
// restart after a death goes straight to the level.
static bool introShown;

// The scene of stills and the caption before each level; 0: no caption.
static const int kIntroStills[kLevels] = {1, 2, 3, 4, 5, 6};
static const int kIntroCaption[kLevels] = {0, 1, 2, 3, 4, 5};

void StartNewGame() {
    levelIndex = 0;
    for (int p = 0; p < 2; p++) {
        heroScore[p] = 0;
        heroLives[p] = kMaxLives;
        heroNextLifeScore[p] = kExtraLifeEvery;
    }
    introShown = false;
    storyDone = 0;
    if (lastPlayer == 0) heroLives[1] = 0;
    // Whatever ended the last game, this one starts by playing its first level.
    gameState = StartLevel;
}

static void ShowLevelIntro() {
    if (introShown) return;
    ShowStills(kIntroStills[levelIndex]);
    if (kIntroCaption[levelIndex] != 0) ShowCaption(kIntroCaption[levelIndex]);
    introShown = true;
}

static bool FinishedArcade(int p) { return heroScore[p] >= kMaxScore || heroState[p] == OutOfPlay; }

static void AfterLevelComplete() {
    levelIndex++;
    introShown = false;
    if (storyDone == 1 && levelIndex == kSkippedLevel) levelIndex++;
    if (levelIndex < kLevels) {
        gameState = StartLevel;
        WaitBlank(kBlankPause);
        return;
    }
    if (arcadeMode == 1) {
        if (FinishedArcade(0) && FinishedArcade(1)) {
            gameState = ArcadeFinished;
        } else {
            gameState = StartLevel;
            levelIndex = 0;
            ShowCaption(6);
        }
    }
    // MOVIE: the game stays LevelComplete and ends after the last level.
}

static void PlayLevels() {
    while (gameState < GameOver) {
        ShowLevelIntro();
        SetUpLevel();
        PlaceLevelEnemies();
        PrepareImageTextures();   // the first frame of play must not wait for pictures
        ScanlineWipe(WipeOpen);
        PlayLevel();

        // Two-player continue: the player with lives left plays on alone.
        if (gameState == GameOver && lastPlayer == 1 && (heroLives[0] > 0 || heroLives[1] > 0)) gameState = StartLevel;
        if (gameState == LevelComplete) AfterLevelComplete();
    }
}

static void ShowGameEnd() {
    if (gameState == GameOver) {
        ShowStills(0);
        ShowCaption(8);
    } else if (gameState == LevelComplete || gameState == ArcadeFinished) {
        ShowStills(7);
        ShowCaption(7);
        ShowCaption(10);
        if (gameState == ArcadeFinished) ShowCaption(9);
    }
}

void RunMainLoopPass() {
    // The look chosen last decides all five look flags again.
    SetLookFlags(lookZX);
    TitleMenu();
    WaitBlank(kBlankPause);
    PrepareImageTextures();   // on the black screen, so that no level waits for its pictures
    StartNewGame();
    PlayLevels();
    ShowGameEnd();
}

void RunMainLoop() {
    for (;;) RunMainLoopPass();
}
