// Shared set-up of the enemy tests: a level set up with empty enemy, remains,
// shot and pickup tables, the view at the world's origin, a fixed seed, and
// helpers that place enemies and heroes by hand and run whole enemy passes.
#pragma once

#include <gtest/gtest.h>

#include "common/random.h"
#include "common/settings.h"
#include "play/enemies.h"
#include "play/play.h"
#include "play/play_tables.h"
#include "play/shots.h"
#include "tests/play_fixture.h"

// Level `level` (1..6) of a game of `players`, nothing placed, the view at
// (0, 0) and both heroes parked far away on the bottom floor.
inline void BeginEnemyLevel(int level, int players) {
    BeginLevel(level, players);
    for (int p = 0; p < kPickupSlots; p++) pickupX[p] = pickupY[p] = pickupKind[p] = kFreePickup;
    scrollX = scrollY = 0;
    scrollMinX = -2000;
    scrollMinY = -400;
    lookZX = 0;
    for (int p = 0; p < kHeroSlots; p++) {
        heroX[p] = 2000;
        heroY[p] = floorY;
        heroState[p] = p < players ? Standing : OutOfPlay;
        heroFacing[p] = 0;
        heroInvul[p] = 0;
        heroSawInvul[p] = 0;
    }
    SeedRandom(12345);
}

// A seed of its own for the n-th of several runs of a case: small seeds would
// all give nearly 0 as their first draw.
inline void SeedCase(int n) { SeedRandom(int64_t(n) * 2654435761LL % 2147483647 + 1); }

// Places one enemy as the level placement does; returns its slot.
inline int Place(int type, int x, int y, int state, int dir, int triggerX = 0, int section = -1) {
    int slot = 0;
    while (slot < kEnemySlots && enemyType[slot] != kFreeEnemy) slot++;
    SpawnEnemy(x, y, triggerX, section, state, dir, type);
    return slot;
}

inline void PutHeroAt(int p, int32_t x, int32_t y, int32_t state = Standing, int32_t facing = 0) {
    heroX[p] = x;
    heroY[p] = y;
    heroState[p] = state;
    heroFacing[p] = facing;
}

inline void Steps(int n) {
    for (int i = 0; i < n; i++) UpdateEnemies();
}

inline int LiveRemains() {
    int n = 0;
    for (int s = 0; s < kRemainsSlots; s++) n += remainsKind[s] != kFreeRemains;
    return n;
}

inline void EmptyShots() {
    for (int s = 0; s < kShotSlots; s++) FreeShotSlot(s);
    for (int f = 0; f < kFlashSlots; f++) flashX[f] = flashY[f] = flashAge[f] = kFreeFlash;
}

class EnemySim : public PlaySim {
protected:
    void SetUp() override {
        PlaySim::SetUp();
        BeginEnemyLevel(1, 1);
    }
    void TearDown() override {
        lookZX = 0;
        PlaySim::TearDown();
    }
};
