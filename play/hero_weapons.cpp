// The hero's guns and fists: which gun he carries, the level-4 spot that
// takes them all away, the aim that follows the direction control, the bursts
// of the four guns and the three-punch combination.
#include "play/hero.h"

#include "common/game_state.h"
#include "common/sound_pool.h"
#include "play/hero_internal.h"
#include "play/play_tables.h"
#include "play/shots.h"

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
    if (levelIndex != 3) return;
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
    if (heroWeapon[player] == 1 && heroAmmo1[player] == 0) SelectBestWeapon(player);
    if (heroWeapon[player] == 2 && heroAmmo2[player] == 0) SelectBestWeapon(player);
    if (heroWeapon[player] == 3 && heroAmmo3[player] == 0) SelectBestWeapon(player);
    if (heroWeapon[player] == 4 && heroAmmo4[player] == 0) SelectBestWeapon(player);
}

// ---------------------------------------------------------------- aiming

// Steps with a direction that does not fit the aim before the aim follows it.
static const int32_t kAimDelay = 5;

// Whether a held direction asks for another aim than the one shown.
static int DirectionMisfitsAim(int32_t aim, int32_t dir) {
    switch (aim) {
        case AimDiagonalDown: return dir >= DirLeft && dir <= DirUpRight;
        case AimLevel: return dir >= DirUp && dir <= DirDownRight;
        case AimDiagonalUp: return dir != DirUpLeft && dir != DirUpRight;
        case AimStraightUp: return dir != DirUp;
        default: return 0;   // no gun, punching, hit: nothing to change
    }
}

void AimHeroGun(int player) {
    int32_t dir = inputDir[player];
    if (dir != DirNone && DirectionMisfitsAim(heroTorsoFrame[player], dir)) heroStateTimer[player]++;
    if (heroState[player] == Crouching || heroTorsoFrame[player] == AimStraightUp) heroStateTimer[player] = kAimDelay;
    if (heroStateTimer[player] >= kAimDelay) {
        // Diagonally down only above the lowest floor; on it, level.
        int32_t downAim = heroY[player] < floorY ? AimDiagonalDown : AimLevel;
        int right = heroFacing[player] == 1;
        if (dir == DirUp)
            heroTorsoFrame[player] = AimStraightUp;
        else if (dir == (right ? DirDownRight : DirDownLeft))
            heroTorsoFrame[player] = downAim;
        else if (dir == (right ? DirRight : DirLeft))
            heroTorsoFrame[player] = AimLevel;
        else if (dir == (right ? DirUpRight : DirUpLeft))
            heroTorsoFrame[player] = AimDiagonalUp;
        heroStateTimer[player] = 0;
    }
    if (heroWeapon[player] == 0) heroTorsoFrame[player] = TorsoNoGun;
}

// ---------------------------------------------------------------- starting

// A running burst blocks a new punch; a running punch does not block a burst.
void StartBurstOrPunch(int player) {
    if (inputFire[player] == 1 && heroWeapon[player] != 0 && heroFireTimer[player] == 0) heroFireTimer[player] = 1;
    if (inputPunch[player] == 1 && heroFireTimer[player] == 0) heroPunching[player] = 1;
}

// ---------------------------------------------------------------- punching

// The combination's timeline: three punches, at 1-9, 20-30 and 40-49, each
// striking on its first step; held punch stops at 50 until released.
static const int32_t kPunchHold = 50;
static const int32_t kPunchRest = 10;   // a loose timer runs out here

static int PunchShows(int32_t t) { return (t >= 1 && t <= 9) || (t >= 20 && t <= 30) || (t >= 40 && t <= 49); }

static int PunchStrikes(int32_t t) { return t == 1 || t == 20 || t == 40; }

// Released in a pause between punches, or after the last, the combination ends.
static int PunchMayEnd(int32_t t) { return (t >= 10 && t <= 19) || (t >= 31 && t <= 39) || t >= kPunchHold; }

// The fist, kept in the player's own slot of the shot table, in front of
// the hero at shoulder height (lower when crouching).
static void PlacePunch(int player) {
    int slot = kPunchSlot[player];
    shotX[slot] = heroFacing[player] == 1 ? heroX[player] + 18 : heroX[player] - 4;
    shotY[slot] = heroState[player] == Crouching ? heroY[player] - 3 : heroY[player] - 11;
    shotKind[slot] = Punch;
    shotOwner[slot] = player;
    shotDir[slot] = 1;
}

void RunPunchCombination(int player) {
    if (heroPunching[player] == 1) {
        int32_t t = ++heroPunchTimer[player];
        if (PunchShows(t)) {
            heroTorsoFrame[player] = TorsoPunching;
            if (PunchStrikes(t)) {
                PlayGameSound(SndPunch);
                PlacePunch(player);
            }
            int32_t state = heroState[player];
            if (state == Standing || state == Walking || state == OnLift) heroLegsFrame[player] = 0;
        } else {
            heroTorsoFrame[player] = heroWeapon[player] == 0 ? TorsoNoGun : AimLevel;
        }
        if (heroPunchTimer[player] > kPunchHold) heroPunchTimer[player] = kPunchHold;
        if (inputPunch[player] == 0 && PunchMayEnd(heroPunchTimer[player])) {
            heroPunching[player] = 0;
            heroPunchTimer[player] = 0;
        }
    } else if (heroPunchTimer[player] > 0) {
        heroPunchTimer[player]++;
        if (heroPunchTimer[player] >= kPunchRest) heroPunchTimer[player] = 0;
    }
    // The fist exists in the shot table exactly while the punching frame
    // shows; this also clears a stray shot that took the slot.
    if (heroTorsoFrame[player] != TorsoPunching) FreeShotSlot(kPunchSlot[player]);
}

// ---------------------------------------------------------------- firing

// The longest burst: the timer stops here until fire is released.
static const int32_t kBurstEnd = 20;

// Where the shots of each aim leave the gun, relative to the legs picture's
// corner (crouching lowers them by kCrouchDrop), by facing and aim: the main
// shot, then the two side shots of the spread gun.
struct Muzzle {
    int32_t dx, dy, dir;
};
// clang-format off
static const Muzzle kMainMuzzle[2][4] = {
    {{-3, 0, 0}, {-3, -10, 1}, {-3, -23, 2}, {10, -27, 3}},   // facing left
    {{17, 0, 6}, {17, -10, 5}, {17, -23, 4}, {9, -25, 3}},    // facing right
};
// clang-format on
static const Muzzle kSideMuzzle[2][4][2] = {
    {{{-3, 0, 8}, {-3, 0, 9}},
     {{-3, -10, 9}, {-3, -10, 10}},
     {{-3, -23, 10}, {-3, -23, 11}},
     {{10, -27, 11}, {7, -27, 12}}},
    {{{17, 0, 14}, {17, 0, 15}},
     {{17, -10, 13}, {17, -10, 14}},
     {{17, -23, 12}, {17, -23, 13}},
     {{10, -27, 11}, {7, -27, 12}}},
};

static int ShotMoment(int32_t weapon, int32_t t) {
    if (t == 2) return 1;
    return (weapon == 1 || weapon == 3) && (t == 9 || t == 16);
}

// One press of fire: the first shot at once, for guns 1 and 3 two more 7 and
// 14 steps later while fire is held. A gun shoots only while it is aimed.
void FireBurst(int player) {
    if (heroFireTimer[player] < 1) return;
    if (heroFireTimer[player] < kBurstEnd) heroFireTimer[player]++;
    int32_t weapon = heroWeapon[player];
    int32_t aim = heroTorsoFrame[player];
    if (inputFire[player] == 1 && ShotMoment(weapon, heroFireTimer[player]) && aim >= AimDiagonalDown &&
        aim <= AimStraightUp) {
        int face = heroFacing[player] == 1 ? 1 : 0;
        int32_t x = heroX[player];
        int32_t y = heroY[player] + (heroState[player] == Crouching ? kCrouchDrop : 0);
        const Muzzle &m = kMainMuzzle[face][aim];
        SpawnShot(x + m.dx, y + m.dy, weapon, player, m.dir);
        if (weapon == 3) {
            for (int i = 0; i < 2; i++) {
                const Muzzle &side = kSideMuzzle[face][aim][i];
                SpawnShot(x + side.dx, y + side.dy, weapon, player, side.dir);
            }
        }
    }
    if (inputFire[player] == 0) heroFireTimer[player] = 0;
}
