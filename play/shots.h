// The shot table and the flash table: spawning, moving, removing, and the
// hit tests of every live shot against the heroes and the enemies.
#pragma once

#include <cstdint>

// The move of one step by shot direction 0..15 (x in world units, y in rows).
extern const int32_t shotStepX[16];
extern const int32_t shotStepY[16];

// Places a shot when its start lies on the screen and a slot is free; a
// hero's main shot (direction 0..7) spends one unit of the current gun's
// ammunition, with its flash and sound. Nothing tells the caller whether a
// slot was taken. A Shell is stored at (x - 6, y - 9).
void SpawnShot(int32_t x, int32_t y, int32_t kind, int32_t owner, int32_t dir);
// Empties a shot slot: position -99, kind, owner and direction -1.
void FreeShotSlot(int slot);
// A flash in the first free flash slot, age 1; dropped when none is free.
void SpawnFlash(int32_t x, int32_t y);

// (UpdateShots and UpdateFlashes are declared in play/play.h as well.)
void UpdateShots();
void UpdateFlashes();

// The two hit phases of UpdateShots, for the shot in `slot` after it moved:
// an enemy's shot against the heroes, a hero's shot against the enemies.
void HitHeroesWithShot(int slot);
void HitEnemiesWithShot(int slot);
