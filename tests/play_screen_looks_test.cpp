// Renders the play screen of every level in every look with heroes, enemies,
// shots and both bars placed by hand, so that a person can judge the result.
// Writes PPM files into CYBRANT_RENDER_DIR; skipped when that is not set.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "play/play_tables.h"
#include "present/play_screen.h"
#include "render_test_support.h"
#include "shell/catalogue.h"
#include "shell/game_flow.h"
#include "shell/settings.h"

static void PlaceScene(int level) {
    levelIndex = level;
    const LevelSetup &s = kLevelSetup[level];
    scrollX = s.scrollStartX;
    scrollY = s.scrollStartY;
    levelSection = 0;
    lastPlayer = 1;
    gamePaused = 0;
    clockMinutes = 3, clockSeconds = 7, clockTick = 0;
    blinkCycle = 0;
    highScore = 10000;
    for (int p = 0; p < 2; p++) {
        heroState[p] = Walking;
        heroX[p] = s.heroStartX[1][p];
        heroY[p] = s.heroStartY;
        heroFacing[p] = p;
        heroLegsFrame[p] = 2 + 3 * p;
        heroTorsoFrame[p] = 1;
        heroLives[p] = 3 - p;
        heroWeapon[p] = 1 + 3 * p;
        heroAmmo1[p] = 42;
        heroAmmo4[p] = 7;
        heroEnergy[p] = 32 - 10 * p;
        heroScore[p] = 1250 * (p + 1);
    }
    for (int i = 0; i < kEnemySlots; i++) enemyType[i] = kFreeEnemy, enemyState[i] = -1;
    for (int i = 0; i < 4; i++) {
        enemyType[i] = i;
        enemyState[i] = 1;
        enemyX[i] = heroX[0] + 25 + 14 * i;
        enemyY[i] = heroY[0] - 23;
        enemyDir[i] = 0;
        enemyFrame[i] = 2 * i;
    }
    for (int i = 0; i < kShotSlots; i++) shotKind[i] = kFreeShot;
    shotKind[0] = Bullet, shotX[0] = heroX[0] + 17, shotY[0] = heroY[0] - 10, shotDir[0] = 1;
    shotKind[1] = Shell, shotX[1] = heroX[1] + 20, shotY[1] = heroY[1] - 24, shotDir[1] = 2;
    for (int i = 0; i < kRemainsSlots; i++) remainsKind[i] = kFreeRemains;
    remainsKind[0] = 0, remainsX[0] = heroX[0] + 10, remainsY[0] = heroY[0] + 9;
    for (int i = 0; i < kPickupSlots; i++) pickupKind[i] = kFreePickup;
    pickupKind[0] = Energy, pickupX[0] = heroX[0] - 12, pickupY[0] = heroY[0] + 6;
    for (int i = 0; i < kFlashSlots; i++) flashAge[i] = kFreeFlash;
    for (int i = 0; i < kLiftSlots; i++) {
        liftX[i] = i < s.liftCount ? s.startLifts[i].x : kNoLift;
        liftY[i] = s.startLifts[i].y;
        liftOffset[i] = s.startLifts[i].offset;
    }
}

TEST(PlayScreenLooks, RenderEveryLevelInEveryLook) {
    const char *dir = std::getenv("CYBRANT_RENDER_DIR");
    if (!dir) GTEST_SKIP() << "set CYBRANT_RENDER_DIR to write the pictures";
    RegisterEmbeddedFiles();
    SetTransparentColour(255, 0, 255);
    SetDefaultImageFlags(MaskedImageFlag);
    LoadCataloguePictures();
    OpenTestDisplay(512, 320);
    zoom = 2;
    const char *looks[4] = {"cpc", "zx1", "zx2", "zx3"};
    for (int level = 0; level < 6; level++)
        for (int look = 0; look < 4; look++) {
            PlaceScene(level);
            zxBackdrop = zxSprites = zxHud = look > 0;
            zxVariant = look > 0 ? look - 1 : 0;
            zxTint = 4;
            DrawPlayScreen(0);
            WritePpm(std::string(dir) + "/level" + std::to_string(level + 1) + "_" + looks[look] + ".ppm",
                     ReadBack());
        }
    CloseDisplay();
}
