// A busy play screen placed by hand: every layer filled (heroes, enemies of
// every kind, shots, remains, pickups, flashes, lifts), the look groups as the
// scene asks.
#pragma once

#include "common/game_state.h"
#include "common/look.h"
#include "common/settings.h"
#include "play/play_tables.h"

struct PlayScene {
    const char *name;
    int level;   // levelIndex
    int backdrop, sprites, hud, variant, tint;
    int players;   // lastPlayer
    int paused, demo, livesOfPlayer2;
};

// Nothing on the play field: every shot, flash, enemy, remains, pickup and
// lift slot free.
inline void EmptyPlayField() {
    for (int i = 0; i < kShotSlots; i++) shotKind[i] = kFreeShot;
    for (int i = 0; i < kFlashSlots; i++) flashAge[i] = kFreeFlash;
    for (int i = 0; i < kEnemySlots; i++) enemyType[i] = kFreeEnemy, enemyState[i] = -1;
    for (int i = 0; i < kRemainsSlots; i++) remainsKind[i] = kFreeRemains;
    for (int i = 0; i < kPickupSlots; i++) pickupKind[i] = kFreePickup;
    for (int i = 0; i < kLiftSlots; i++) liftX[i] = kNoLift;
}

// Level 1 in the CPC look for one player, scrolled to 0, unpaused, no hero
// in play and nothing on the field.
inline void EmptyCpcScreen() {
    levelIndex = 0;
    lastPlayer = 0;
    zxBackdrop = zxSprites = zxHud = 0;
    zxVariant = 0;
    zxTint = kTintWhite;
    scrollX = scrollY = 0;
    levelSection = 0;
    gamePaused = 0;
    clockTick = 0;
    blinkCycle = 0;
    controlScheme[0] = KeysQaop;
    EmptyPlayField();
    heroState[0] = heroState[1] = OutOfPlay;
}

inline void PlaceScene(const PlayScene &sc) {
    const int level = sc.level;
    const LevelSetup &s = kLevelSetup[level];
    levelIndex = level;
    zxBackdrop = sc.backdrop;
    zxSprites = sc.sprites;
    zxHud = sc.hud;
    zxVariant = sc.variant;
    zxTint = sc.tint;
    lastPlayer = sc.players;
    gamePaused = sc.paused;
    controlScheme[0] = sc.demo ? DemoPlayback : KeysQaop;
    // An odd scroll, so that the skylines sit half a step off.
    scrollX = s.scrollStartX - 3;
    scrollY = s.scrollStartY;
    levelSection = 0;
    clockMinutes = 3, clockSeconds = 5, clockTick = 4;
    blinkCycle = 1;
    highScore = 10000;
    for (int p = 0; p < 2; p++) {
        heroState[p] = Walking;
        heroX[p] = s.heroStartX[1][p];
        heroY[p] = s.heroStartY;
        heroFacing[p] = p;
        heroLegsFrame[p] = p == 0 ? 8 : 5;   // player 1 crouches
        heroTorsoFrame[p] = 1 + p;
        heroLives[p] = p == 0 ? 1 : sc.livesOfPlayer2;
        heroWeapon[p] = p == 0 ? 4 : 2;
        heroAmmo2[p] = 7;
        heroAmmo4[p] = 12;
        heroEnergy[p] = 32 - 9 * p;
        heroScore[p] = 250 + 1000 * p;
    }
    for (int i = 0; i < kEnemySlots; i++) enemyType[i] = kFreeEnemy, enemyState[i] = -1;
    for (int i = 0; i < 14; i++) {
        enemyType[i] = i % 7;
        enemyState[i] = 1;
        enemyX[i] = -scrollX + 9 * i - 5;
        enemyY[i] = heroY[0] - 23 - (i % 3) * 7;
        enemyFrame[i] = enemyType[i] == WindowSniper ? i % 4 : i % 12;
    }
    for (int i = 0; i < kShotSlots; i++) shotKind[i] = kFreeShot;
    for (int i = 0; i < 24; i++) {
        shotKind[i] = i % 4 == 0 ? Shell : Bullet;
        shotX[i] = -scrollX + 5 * i - 3;
        shotY[i] = 40 + 4 * i;
        shotDir[i] = i % 16;
    }
    for (int i = 0; i < kRemainsSlots; i++) remainsKind[i] = i < 11 ? i : kFreeRemains;
    for (int i = 0; i < 11; i++) remainsX[i] = -scrollX + 11 * i, remainsY[i] = heroY[0] + 9;
    for (int i = 0; i < kPickupSlots; i++) pickupKind[i] = i < 6 ? i : kFreePickup;
    for (int i = 0; i < 6; i++) pickupX[i] = -scrollX + 17 * i + 3, pickupY[i] = heroY[0] + 6;
    for (int i = 0; i < kFlashSlots; i++) flashAge[i] = i < 6 ? 1 : kFreeFlash;
    for (int i = 0; i < 6; i++) flashX[i] = -scrollX + 19 * i, flashY[i] = heroY[0] - 15;
    for (int i = 0; i < kLiftSlots; i++) {
        liftX[i] = i < s.liftCount ? s.startLifts[i].x : kNoLift;
        liftY[i] = s.startLifts[i].y;
        liftOffset[i] = s.startLifts[i].offset;
    }
}
