// The start of every attempt at a level: the level's constants and emptied tables.
#include "common/game_state.h"
#include "common/settings.h"
#include "play/enemies.h"
#include "play/play.h"
#include "play/play_tables.h"

// A freed slot gets kind and owner -1, so HitEnemiesWithShot returns at its kind test and
// HitHeroesWithShot returns at its owner test. The loop also frees the punch slots 89 and 90.
static void FreeAllShots() {
    for (int slot = 0; slot < kShotSlots; slot++) {
        shotX[slot] = kFreeShotPos;
        shotY[slot] = kFreeShotPos;
        shotKind[slot] = kFreeShot;
        shotOwner[slot] = kFreeShot;
        shotDir[slot] = kFreeShot;
    }
}

static void FreeAllFlashes() {
    for (int slot = 0; slot < kFlashSlots; slot++) {
        flashX[slot] = kFreeFlash;
        flashY[slot] = kFreeFlash;
        flashAge[slot] = kFreeFlash;
    }
}

// All four slots are emptied first, so no lift of an earlier level remains. Levels 1 to 4 list no
// lifts, and level 5 lists three, which leaves slot 3 empty. The i < kLiftSlots test keeps a
// larger count inside the tables.
static void PlaceLifts(const LevelSetup &row) {
    for (int slot = 0; slot < kLiftSlots; slot++) {
        liftX[slot] = kNoLift;
        liftY[slot] = kNoLift;
        liftOffset[slot] = 0;
    }
    for (int i = 0; i < row.liftCount && i < kLiftSlots; i++) {
        liftX[i] = row.startLifts[i].x;
        liftY[i] = row.startLifts[i].y;
        liftOffset[i] = row.startLifts[i].offset;
    }
}

// slot runs on from the start pickups into the pair pickups. On level 2 the start pickups fill
// slots 0..4, and the pair pickups fill 5..9 when both heroes have lives. Section markers ignore
// slot and always begin at kFirstSectionMarkerSlot, so level 3's 21 markers take slots 10..30.
static void PlacePickups(const LevelSetup &row) {
    for (int slot = 0; slot < kPickupSlots; slot++) {
        pickupX[slot] = kFreePickup;
        pickupY[slot] = kFreePickup;
        pickupKind[slot] = kFreePickup;
    }
    int slot = 0;
    for (int i = 0; i < row.startPickupCount; i++, slot++) {
        pickupX[slot] = row.startPickups[i].x;
        pickupY[slot] = row.startPickups[i].y;
        pickupKind[slot] = row.startPickups[i].kind;
    }
    if (heroLives[0] > 0 && heroLives[1] > 0) {
        for (int i = 0; i < row.pairPickupCount; i++, slot++) {
            pickupX[slot] = row.pairPickups[i].x;
            pickupY[slot] = row.pairPickups[i].y;
            pickupKind[slot] = row.pairPickups[i].kind;
        }
    }
    for (int i = 0; i < row.sectionMarkerCount; i++) {
        int marker = kFirstSectionMarkerSlot + i;
        pickupX[marker] = row.sectionMarkers[i].x;
        pickupY[marker] = row.sectionMarkers[i].y;
        pickupKind[marker] = SectionMarker;
    }
}

static void EmptyEnemiesAndRemains() {
    for (int slot = 0; slot < kEnemySlots; slot++) {
        FreeEnemySlot(slot);   // and the two fields a freed slot keeps
        enemySpawnY[slot] = kFreeEnemy;
        enemyTimer[slot] = kFreeEnemy;
    }
    for (int slot = 0; slot < kRemainsSlots; slot++) {
        remainsX[slot] = kFreeRemains;
        remainsY[slot] = kFreeRemains;
        remainsKind[slot] = kFreeRemains;
        remainsAge[slot] = kFreeRemains;
    }
    blinkCycle = 0;
}

void SetUpLevel() {
    // levelIndex is 0..5 whenever a level is set up; anything else reads the
    // nearest row rather than memory beyond the table.
    int level = levelIndex < 0 ? 0 : (levelIndex >= kLevelCount ? kLevelCount - 1 : levelIndex);
    const LevelSetup &row = kLevelSetup[level];
    // players is 0 for one player and 1 for two. It picks the heroStartX row and can force
    // bothHeroesActive to 0 below.
    int players = lastPlayer > 0 ? 1 : 0;

    gameState = Playing;
    gamePaused = 0;
    creditsSeen = 0;
    clockSeconds = 0;
    clockTick = 0;
    levelTicks = 0;
    demoRow = 0;
    // Clearing cheatMode for a demo keeps AdvanceClock counting down and stops RunPlayTick's
    // Return key from ending the level.
    if (controlScheme[0] == DemoPlayback) cheatMode = 0;

    for (int p = 0; p < kHeroSlots; p++) {
        heroEnergy[p] = kFullEnergy;
        heroInvul[p] = 0;
        heroSawInvul[p] = 0;
        heroTorsoFrame[p] = AimLevel;
        heroLegsFrame[p] = 1;
        heroState[p] = Walking;
        heroWalkTick[p] = 0;
        heroStateTimer[p] = 0;
        heroPunchTimer[p] = 0;
        heroPunching[p] = 0;
        heroFireTimer[p] = 0;
        heroStairStep[p] = kNotOnStairs;
        heroLiftIndex[p] = kNoLift;
    }

    // Levels 1, 2, 3 and 6 give both heroes weapon 1 with 50 rounds and no other ammunition.
    // Levels 4 and 5 carry weapons and ammunition over.
    if (row.resetsWeapons) {
        for (int p = 0; p < kHeroSlots; p++) {
            heroWeapon[p] = 1;
            heroAmmo1[p] = 50;
            heroAmmo2[p] = 0;
            heroAmmo3[p] = 0;
            heroAmmo4[p] = 0;
        }
    }
    // Only weapon 1 is checked. With it empty the hero goes gunless and shows TorsoNoGun, and
    // heroSavedAim starts from whichever torso frame results.
    for (int p = 0; p < kHeroSlots; p++) {
        if (heroWeapon[p] == 1 && heroAmmo1[p] == 0) heroWeapon[p] = 0;
        if (heroWeapon[p] == 0) heroTorsoFrame[p] = TorsoNoGun;
        heroSavedAim[p] = heroTorsoFrame[p];
    }

    FreeAllShots();
    FreeAllFlashes();
    PlaceLifts(row);
    PlacePickups(row);

    for (int p = 0; p < kHeroSlots; p++) {
        inputDir[p] = DirNone;
        inputFire[p] = 0;
        inputPunch[p] = 0;
    }

    scrollMinX = row.scrollMinX;
    scrollMinY = row.scrollMinY;
    scrollX = row.scrollStartX;
    scrollY = row.scrollStartY;
    floorY = row.floorY;
    clockMinutes = row.clockStartMinutes;
    for (int p = 0; p < kHeroSlots; p++) {
        heroX[p] = row.heroStartX[players][p];
        heroY[p] = row.heroStartY;
        heroFacing[p] = row.heroStartFacing;
    }

    // A hero without lives is taken out of play, overriding the Walking state set above. The other
    // hero then starts at player 1's x, e.g. 57 instead of 40 in a two-player level 4.
    if (heroLives[0] < 1) {
        heroState[0] = OutOfPlay;
        heroX[1] = row.heroStartX[players][0];
    }
    if (heroLives[1] < 1) heroState[1] = OutOfPlay;

    bothHeroesActive = heroLives[0] > 0 && heroLives[1] > 0 ? 1 : 0;
    if (players == 0) bothHeroesActive = 0;

    // Enemies are emptied last, and PlaceLevelEnemies places the level's enemies after this call.
    EmptyEnemiesAndRemains();
    levelSection = 0;
}
