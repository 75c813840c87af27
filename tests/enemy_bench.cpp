// The cost of one enemy pass over a level's full placement, everyone awake.
#include <benchmark/benchmark.h>

#include "common/catalogue.h"
#include "common/game_state.h"
#include "common/random.h"
#include "play/enemies.h"
#include "play/play.h"
#include "play/play_tables.h"
#include "play/shots.h"

static void WakeLevelOne() {
    CreateGameTables();
    lastPlayer = 1;
    heroLives[0] = heroLives[1] = 3;
    levelIndex = 0;
    SetUpLevel();
    PlaceLevelEnemies();
    scrollX = -1432;   // every scroll trigger holds
    for (int p = 0; p < kHeroSlots; p++) {
        heroState[p] = 1;
        heroX[p] = 1500 + 40 * p;
        heroY[p] = 120;
    }
}

static void BM_EnemyPassLevelOne(benchmark::State &state) {
    WakeLevelOne();
    SeedRandom(7);
    int steps = 0;
    for (auto _ : state) {
        UpdateEnemies();
        // Shots are never moved here: empty the table now and then so the
        // enemies keep finding free slots.
        if (++steps % 64 == 0) {
            state.PauseTiming();
            for (int s = 0; s < kShotSlots; s++) FreeShotSlot(s);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_EnemyPassLevelOne);
