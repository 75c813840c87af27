// Shots and flashes: one table of 91 shots (the heroes' bullets, shells and
// punches, the enemies' bullets, rockets and saw cuts) and one of 16 flashes.
#include "play/shots.h"

#include "common/sound_pool.h"
#include "play/play.h"
#include "play/play_tables.h"

// The move of one step by direction: 0..7 the main directions, 8..15 the
// in-between ones of the spread gun's side shots. Two units across by four
// rows down is 45 degrees on screen, the units being two pixels wide.
const int32_t shotStepX[16] = {-2, -2, -2, 0, 2, 2, 2, 0, -1, -2, -2, -1, 1, 2, 2, 1};
const int32_t shotStepY[16] = {4, 0, -4, -4, -4, 0, 4, 4, 3, 1, -1, -3, -3, -1, 1, 3};

// Steps taken per play step, by ShotKind.
static const int32_t kShotSpeed[6] = {0, 1, 2, 1, 2, 0};

// A shot may only start inside the play field.
static const int32_t kSpawnMinX = 0, kSpawnMaxX = 126;
static const int32_t kSpawnMinY = 16, kSpawnMaxY = 142;

// A shell is stored by the top-left corner of its fireball, up and left of the muzzle.
static const int32_t kShellOffsetX = 6, kShellOffsetY = 9;

void FreeShotSlot(int slot) {
    if (slot < 0 || slot >= kShotSlots) return;
    shotX[slot] = kFreeShotPos;
    shotY[slot] = kFreeShotPos;
    shotKind[slot] = kFreeShot;
    shotOwner[slot] = kFreeShot;
    shotDir[slot] = kFreeShot;
}

void SpawnFlash(int32_t x, int32_t y) {
    for (int slot = 0; slot < kFlashSlots; slot++) {
        if (flashAge[slot] != kFreeFlash) continue;
        flashX[slot] = x;
        flashY[slot] = y;
        flashAge[slot] = 1;
        return;
    }
}

// A hero's main shot spends a unit of the gun he carries now, whatever the
// kind fired, with the gun's flash and sound. No count is left below 0.
static void SpendHeroAmmo(int player, int32_t x, int32_t y) {
    switch (heroWeapon[player]) {
        case 1:
            heroAmmo1[player]--;
            SpawnFlash(x - 1, y - 1);
            PlayGameSound(SndShoot);
            break;
        case 2:
            heroAmmo2[player]--;
            SpawnFlash(x - 1, y - 1);
            PlayGameSound(SndSingle);
            break;
        case 3:
            heroAmmo3[player]--;
            SpawnFlash(x - 1, y - 1);
            PlayGameSound(SndShoot);
            break;
        case 4:
            heroAmmo4[player]--;
            PlayGameSound(SndRocket);
            break;
        default: break;
    }
    if (heroAmmo1[player] < 0) heroAmmo1[player] = 0;
    if (heroAmmo2[player] < 0) heroAmmo2[player] = 0;
    if (heroAmmo3[player] < 0) heroAmmo3[player] = 0;
    if (heroAmmo4[player] < 0) heroAmmo4[player] = 0;
}

void SpawnShot(int32_t x, int32_t y, int32_t kind, int32_t owner, int32_t dir) {
    int32_t sx = x + scrollX, sy = y + scrollY;
    if (sx < kSpawnMinX || sx > kSpawnMaxX || sy < kSpawnMinY || sy > kSpawnMaxY) return;
    int slot = 0;
    while (slot < kShotSlots && shotKind[slot] != kFreeShot) slot++;
    if (slot == kShotSlots) return;
    shotX[slot] = x;
    shotY[slot] = y;
    if (kind == Shell) {
        shotX[slot] = x - kShellOffsetX;
        shotY[slot] = y - kShellOffsetY;
    }
    shotKind[slot] = kind;
    shotOwner[slot] = owner;
    shotDir[slot] = dir;
    if ((owner == 0 || owner == 1) && dir < 8)
        SpendHeroAmmo(owner, x, y);
    else if (owner >= 2 && kind >= Punch && kind <= SpreadShot)
        SpawnFlash(x - 1, y - 1);
}

// Gone once it is clear of the screen, by the scroll of this moment; the
// fireball is bigger than a bullet, so its margins are wider.
static int ShotOffScreen(int slot) {
    int32_t sx = shotX[slot] + scrollX, sy = shotY[slot] + scrollY;
    if (shotKind[slot] == Shell) return sx < -14 || sx > 128 || sy < -23 || sy > 153;
    return sx < -2 || sx > 128 || sy < -4 || sy > 153;
}

void UpdateShots() {
    for (int slot = 0; slot < kShotSlots; slot++) {
        int32_t kind = shotKind[slot];
        if (kind == kFreeShot) continue;
        int32_t dir = shotDir[slot];
        if (kind >= 0 && kind <= SawCut && dir >= 0 && dir < 16) {
            for (int step = 0; step < kShotSpeed[kind]; step++) {
                shotX[slot] += shotStepX[dir];
                shotY[slot] += shotStepY[dir];
            }
        }
        if (shotOwner[slot] >= 2) HitHeroesWithShot(slot);
        if (shotOwner[slot] == 0 || shotOwner[slot] == 1) HitEnemiesWithShot(slot);
        if (shotKind[slot] != kFreeShot && ShotOffScreen(slot)) FreeShotSlot(slot);
    }
}

void UpdateFlashes() {
    for (int slot = 0; slot < kFlashSlots; slot++) {
        if (flashAge[slot] <= kFreeFlash) continue;
        flashAge[slot]++;
        if (flashAge[slot] > 3) {
            flashX[slot] = kFreeFlash;
            flashY[slot] = kFreeFlash;
            flashAge[slot] = kFreeFlash;
        }
    }
}
