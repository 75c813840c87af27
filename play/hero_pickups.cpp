// Pickups lying on the floors: ammunition, energy and the invisible markers
// that count a level's sections. A hero takes every one he stands over.
#include "play/hero.h"

#include "common/sound_pool.h"
#include "play/hero_internal.h"
#include "play/play_tables.h"

static const int32_t kMaxAmmo = 99;
static const int32_t kMaxEnergy = 32;
static const int kPickupPoints = 250;

static void CapAmmo(int32_t &ammo) {
    if (ammo > kMaxAmmo) ammo = kMaxAmmo;
}

// Only Ammo1 through Energy play the pickup sound and score 250 points; a section marker is silent
// and only advances levelSection. The slot is emptied whatever the kind.
static void TakePickup(int player, int slot) {
    int32_t kind = pickupKind[slot];
    if (kind >= Ammo1 && kind <= Energy) {
        PlayGameSound(SndPickup);
        AddScore(player, kPickupPoints);
    }
    switch (kind) {
        case Ammo1:
            heroAmmo1[player] += 25;
            SelectBestWeapon(player);
            break;
        case Ammo2:
            heroAmmo2[player] += 20;
            SelectBestWeapon(player);
            break;
        case Ammo3:
            heroAmmo3[player] += 30;
            SelectBestWeapon(player);
            break;
        case Ammo4:
            heroAmmo4[player] += 10;
            SelectBestWeapon(player);
            break;
        case Energy: heroEnergy[player] += 8; break;
        default: break;
    }
    // Picking up ammunition replaces a torso frame past AimStraightUp with the level aim.
    if (kind >= Ammo1 && kind <= Ammo4 && heroTorsoFrame[player] > AimStraightUp) heroTorsoFrame[player] = AimLevel;
    // All four counters are capped after each pickup, so 90 rounds plus a 25-round Ammo1 pickup
    // leaves 99.
    CapAmmo(heroAmmo1[player]);
    CapAmmo(heroAmmo2[player]);
    CapAmmo(heroAmmo3[player]);
    CapAmmo(heroAmmo4[player]);
    // Energy likewise stops at 32: 30 plus 8 gives 32.
    if (heroEnergy[player] > kMaxEnergy) heroEnergy[player] = kMaxEnergy;
    if (kind == SectionMarker) levelSection++;
    pickupX[slot] = kFreePickup;
    pickupY[slot] = kFreePickup;
    pickupKind[slot] = kFreePickup;
}

void TakePickups(int player) {
    for (int s = 0; s < kPickupSlots; s++) {
        if (pickupKind[s] < 0) continue;
        // The hero must be on the pickup's exact column and 6 to 8 rows above it: a pickup at y
        // 128 is taken for heroY 120 to 122. Every match in one call is taken.
        if (heroX[player] == pickupX[s] && heroY[player] >= pickupY[s] - 8 && heroY[player] <= pickupY[s] - 6)
            TakePickup(player, s);
    }
}
