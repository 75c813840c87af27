// The cost of the shot table's step at its worst: every slot alive, dozens
// of awake enemies and both heroes on the screen, on the real CPC masks.
#include <benchmark/benchmark.h>

#include <cstring>

#include "common/catalogue.h"
#include "common/game_state.h"
#include "platform/platform.h"
#include "play/play.h"
#include "play/play_tables.h"
#include "play/shots.h"
#include "shell/asset_loading.h"

namespace {

struct SavedTables {
    int32_t x[kShotSlots], y[kShotSlots], kind[kShotSlots], owner[kShotSlots], dir[kShotSlots];
    int32_t hp[kEnemySlots], state[kEnemySlots];
};

void LoadMasks() {
    if (imgBullets != 0) return;
    RegisterEmbeddedFiles();
    SetTransparentColour(255, 0, 255);
    SetDefaultImageFlags(MaskedImageFlag);
    LoadCataloguePictures();
}

// 40 walkers across the view, 89 shots of both sides flying through them and
// the heroes, the punch slots empty.
void FillBusyTables(SavedTables *saved) {
    CreateGameTables();
    lastPlayer = 1;
    levelIndex = 0;
    heroLives[0] = heroLives[1] = 3;
    SetUpLevel();
    scrollX = scrollY = 0;
    for (int p = 0; p < 2; p++) {
        heroX[p] = 30 + 50 * p;
        heroY[p] = 120;
        heroState[p] = Walking;
        heroFacing[p] = p;
        heroLegsFrame[p] = 3;
        heroTorsoFrame[p] = 1;
    }
    for (int e = 0; e < 40; e++) {
        enemyType[e] = e % 4;
        enemyX[e] = (e * 7) % 100;
        enemyY[e] = 20 + (e % 3) * 40;
        enemyState[e] = 1;
        enemyFrame[e] = e % 32;
        enemyHp[e] = 99;
    }
    for (int s = 0; s < 89; s++) {
        shotX[s] = 4 + (s * 13) % 118;
        shotY[s] = 20 + (s * 29) % 118;
        shotKind[s] = s % 3 == 0 ? Shell : s % 3 == 1 ? SingleShot : Bullet;
        shotOwner[s] = s % 2 == 0 ? 0 : 2 + s % 40;
        shotDir[s] = s % 8;
    }
    std::memcpy(saved->x, shotX, sizeof saved->x);
    std::memcpy(saved->y, shotY, sizeof saved->y);
    std::memcpy(saved->kind, shotKind, sizeof saved->kind);
    std::memcpy(saved->owner, shotOwner, sizeof saved->owner);
    std::memcpy(saved->dir, shotDir, sizeof saved->dir);
    std::memcpy(saved->hp, enemyHp, sizeof saved->hp);
    std::memcpy(saved->state, enemyState, sizeof saved->state);
}

void RestoreTables(const SavedTables &saved) {
    std::memcpy(shotX, saved.x, sizeof saved.x);
    std::memcpy(shotY, saved.y, sizeof saved.y);
    std::memcpy(shotKind, saved.kind, sizeof saved.kind);
    std::memcpy(shotOwner, saved.owner, sizeof saved.owner);
    std::memcpy(shotDir, saved.dir, sizeof saved.dir);
    std::memcpy(enemyHp, saved.hp, sizeof saved.hp);
    std::memcpy(enemyState, saved.state, sizeof saved.state);
    for (int p = 0; p < 2; p++) {
        heroState[p] = Walking;
        heroInvul[p] = heroSawInvul[p] = 0;
    }
    for (int f = 0; f < kFlashSlots; f++) flashX[f] = flashY[f] = flashAge[f] = kFreeFlash;
}

}   // namespace

// One step of a full table, restored before each step (the restore is a few
// copies of small arrays and is counted in).
static void BM_UpdateShotsFullTable(benchmark::State &state) {
    LoadMasks();
    static SavedTables saved;
    FillBusyTables(&saved);
    for (auto _ : state) {
        RestoreTables(saved);
        UpdateShots();
        UpdateFlashes();
        benchmark::DoNotOptimize(shotX[0]);
    }
}
BENCHMARK(BM_UpdateShotsFullTable);
