// The cost of one play step of a two-player level, heroes walking.
#include <benchmark/benchmark.h>

#include "common/catalogue.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "platform/platform.h"
#include "platform/testing/test_platform.h"
#include "play/play.h"
#include "play/play_tables.h"

static void BM_PlayStepTwoPlayers(benchmark::State &state) {
    CreateGameTables();
    controlScheme[0] = KeysQaop;
    controlScheme[1] = KeysCursor;
    lastPlayer = 1;
    cheatMode = 1;   // the clock stands, so the level never runs out
    heroLives[0] = heroLives[1] = 3;
    levelIndex = 5;
    SetUpLevel();
    PlaceLevelEnemies();
    TestPressKey('P');
    TestPressKey(VK_RIGHT);
    for (auto _ : state) {
        RunPlayTick();
        if (gameState != Playing) {
            state.PauseTiming();
            SetUpLevel();
            PlaceLevelEnemies();
            state.ResumeTiming();
        }
    }
    TestReleaseKey('P');
    TestReleaseKey(VK_RIGHT);
    ClearKeyboardInput();
}
BENCHMARK(BM_PlayStepTwoPlayers);
