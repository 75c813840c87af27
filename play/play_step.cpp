// One play step: everything in the world, in its fixed order.
#include "common/game_state.h"
#include "platform/platform.h"
#include "play/hero.h"
#include "play/play.h"
#include "play/play_tables.h"

// levelTicks counts play steps and holds at 3200, which is 80 seconds at 40 steps a second.
inline constexpr int32_t kLevelTicksMax = 3200;
inline constexpr int32_t kLiftBottom = 80;

// clockTick runs 0..39, so the seconds drop once per 40 steps, on tick 1. For example, 4:00
// becomes 3:59, and at 0:00 the clock stays at 0:00. Any non-zero cheatMode stops the countdown.
static void AdvanceClock() {
    clockTick += 1;
    if (clockTick > 39) clockTick = 0;
    if (clockTick == 1 && cheatMode == 0) {
        clockSeconds -= 1;
        if (clockSeconds < 0) {
            clockSeconds = 59;
            clockMinutes -= 1;
            if (clockMinutes < 0) {
                clockMinutes = 0;
                clockSeconds = 0;
            }
        }
    }
}

static bool OnLiftValid(int p) {
    return heroState[p] == OnLift && heroLiftIndex[p] >= 0 && heroLiftIndex[p] < kLiftSlots;
}

// One rider alone moves his lift by his own up and down.
static void DriveAlone(int p, int other) {
    if (!OnLiftValid(p) || heroState[other] == OnLift) return;
    int lift = heroLiftIndex[p];
    if (DirIsUp(inputDir[p])) liftOffset[lift] -= 1;
    if (DirIsDown(inputDir[p])) liftOffset[lift] += 1;
}

// Later tests override earlier ones. Player 1 drives alone in a one-player game or when player 2
// has no lives. Player 2 drives alone only when player 1 has none. Both drive together when both
// have lives and the same heroLiftIndex.
void UpdateLifts() {
    enum { Nobody, Player1, Player2, Both };
    int driver = Nobody;
    bool twoPlayers = lastPlayer == 1;
    if (heroLives[0] > 0 && heroLiftIndex[0] >= 0 && (!twoPlayers || heroLives[1] <= 0)) driver = Player1;
    if (twoPlayers && heroLives[0] <= 0 && heroLives[1] > 0 && heroLiftIndex[1] >= 0) driver = Player2;
    if (twoPlayers && heroLives[0] > 0 && heroLives[1] > 0 && heroLiftIndex[0] == heroLiftIndex[1]) driver = Both;

    if (driver == Player1) DriveAlone(0, 1);
    if (driver == Player2) DriveAlone(1, 0);
    // With two riders, up from one and down from the other cancel out.
    if (driver == Both && OnLiftValid(0) && OnLiftValid(1)) {
        int lift = heroLiftIndex[0];
        if (DirIsUp(inputDir[0]) || DirIsUp(inputDir[1])) liftOffset[lift] -= 1;
        if (DirIsDown(inputDir[0]) || DirIsDown(inputDir[1])) liftOffset[lift] += 1;
    }

    for (int p = 0; p < kHeroSlots; p++) {
        if (!OnLiftValid(p)) continue;
        int lift = heroLiftIndex[p];
        if (liftOffset[lift] < 0) liftOffset[lift] = 0;
        if (liftOffset[lift] > kLiftBottom) liftOffset[lift] = kLiftBottom;
        // Each rider stands one row above the platform: on level 6's first lift, liftY 41 and
        // offset 80 give heroY 120.
        heroY[p] = liftY[lift] + liftOffset[lift] - 1;
    }
}

// A hero out of play counts as at the exit. A dying hero never does: his death
// ends the level as a restart or game over, which the exit must not replace.
static bool HeroAtExit(int p, const LevelSetup &row) {
    if (heroState[p] == OutOfPlay) return true;
    if (heroState[p] == Dying) return false;
    // On level 4 with two players the exit needs heroX at least 239 and heroY 120. Level 3 sets
    // exitAtMost, so there heroX must be at most 57, with heroY 40.
    int32_t exitX = row.exitX[lastPlayer > 0 ? 1 : 0];
    bool xAtExit = row.exitAtMost ? heroX[p] <= exitX : heroX[p] >= exitX;
    return xAtExit && heroY[p] == row.exitY;
}

void CheckLevelExit() {
    if (levelIndex < 0 || levelIndex >= kLevelCount) return;
    const LevelSetup &row = kLevelSetup[levelIndex];
    if (!HeroAtExit(0, row) || !HeroAtExit(1, row) || activeEnemyCount != 0) return;
    gameState = LevelComplete;
    // The bonus is (levelIndex + 1) * 1000, e.g. 3000 on level 3, for each hero not out of play.
    for (int p = 0; p < kHeroSlots; p++)
        if (heroState[p] > OutOfPlay) AddScore(p, (levelIndex + 1) * 1000);
}

void RunPlayTick() {
    if (gamePaused == 1) return;

    if (levelTicks < kLevelTicksMax) levelTicks += 1;

    // After a cheat skip the rest of the step still runs.
    if (cheatMode == 1 && TakeKeyPresses(VK_RETURN) == 1) gameState = LevelComplete;

    AdvanceClock();

    int last = lastPlayer;
    for (int p = 0; p <= last && p < kHeroSlots; p++) {
        if (heroLives[p] <= 0) continue;
        ReadPlayerControls(p);
        UpdateHero(p);
    }

    // Only level indices 4 and 5, which are levels 5 and 6, list lifts in kLevelSetup.
    if (levelIndex == 4 || levelIndex == 5) UpdateLifts();

    UpdateEnemies();
    UpdateShots();
    UpdateFlashes();
    UpdateCamera();
    ClampScroll();
    CheckLevelExit();
}
