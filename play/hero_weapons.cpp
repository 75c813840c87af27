// The hero's guns: which one he carries, and the level-4 spot that takes
// them all away. Aiming, bursts and punches come in with the weapon work;
// until then their steps are empty and the update calls them by name.
#include "play/hero.h"

#include "play/hero_internal.h"
#include "play/play_tables.h"
#include "shell/game_flow.h"

void SelectBestWeapon(int player) {
    if (heroAmmo4[player] != 0)
        heroWeapon[player] = 4;
    else if (heroAmmo3[player] != 0)
        heroWeapon[player] = 3;
    else if (heroAmmo2[player] != 0)
        heroWeapon[player] = 2;
    else if (heroAmmo1[player] != 0)
        heroWeapon[player] = 1;
    else
        heroWeapon[player] = 0;
}

// On level 4 the spot at x 128 strips every hero standing on it of his guns,
// whichever player's update finds him there.
void DropGunsAtLevelFourSpot() {
    if (levelIndex != 3)
        return;
    for (int p = 0; p < kHeroSlots; p++) {
        if (heroX[p] == 128 && heroLives[p] > 0 && heroWeapon[p] > 0) {
            heroWeapon[p] = 0;
            heroAmmo1[p] = 0;
            heroAmmo2[p] = 0;
            heroAmmo3[p] = 0;
            heroAmmo4[p] = 0;
        }
    }
}

// An empty gun is swapped for the best one left; each test sees the gun an
// earlier one chose.
void ReplaceEmptyGun(int player) {
    if (heroWeapon[player] == 1 && heroAmmo1[player] == 0)
        SelectBestWeapon(player);
    if (heroWeapon[player] == 2 && heroAmmo2[player] == 0)
        SelectBestWeapon(player);
    if (heroWeapon[player] == 3 && heroAmmo3[player] == 0)
        SelectBestWeapon(player);
    if (heroWeapon[player] == 4 && heroAmmo4[player] == 0)
        SelectBestWeapon(player);
}

// The aim follows the direction control after a short delay.
void AimHeroGun(int) {}

// Fire starts a burst, punch a combination.
void StartBurstOrPunch(int) {}

// The three-punch combination and the hero's punch slot.
void RunPunchCombination(int) {}

// The shots of a running burst.
void FireBurst(int) {}
