// The play screen is composed at zoom 1 and shown with one zoomed copy. Its
// picture must be the one that drawing every layer at the display's size
// gives, pixel for pixel, at every zoom and in every look.
#include <gtest/gtest.h>

#include "play/play_tables.h"
#include "present/font_text.h"
#include "present/play_screen.h"
#include "present/play_screen_internal.h"
#include "render_test_support.h"
#include "shell/catalogue.h"
#include "shell/game_flow.h"
#include "shell/random.h"
#include "shell/settings.h"
#include "shell/startup.h"

namespace {

struct Scene {
    const char *name;
    int level;               // levelIndex
    int backdrop, sprites, hud, variant, tint;
    int players;             // lastPlayer
    int paused, demo, livesOfPlayer2;
};

// Busy scenes: every layer filled, the look groups mixed, the tags shown.
const Scene kScenes[] = {
    {"level 1 CPC, two players", 0, 0, 0, 0, 0, 6, 1, 0, 0, 2},
    {"level 3 ZX3 red tint, doors, paused", 2, 1, 1, 1, 2, 1, 0, 1, 0, 2},
    {"level 5 ZX1 lifts, demo, player 2 game over", 4, 1, 1, 1, 0, 6, 1, 0, 1, 0},
    {"level 6 ZX2 scenery and bars over CPC sprites", 5, 1, 0, 1, 1, 6, 1, 0, 0, 2},
    {"level 4 ZX3 cyan tint over CPC scenery and bars", 3, 0, 1, 0, 2, 4, 0, 0, 0, 2},
};

void PlaceScene(const Scene &sc) {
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

// The frames-per-second read-out goes on top, at display pixels, as in play.
void DrawReadOut() { DrawFontText("fps 60", 10, 10); }

// Every layer drawn at the display's size, straight into the back buffer.
Frame DrawAtDisplaySize(int frozen) {
    ClearFrame();
    ComposePlayScreen(frozen, (DisplayWidth() - 256 * zoom) / 2, (DisplayHeight() - 160 * zoom) / 2, zoom);
    SetClipRect(0, 0, DisplayWidth(), DisplayHeight());
    SetDrawScale(1, 1);
    DrawReadOut();
    return ReadBack();
}

Frame DrawZoomedOnce(int frozen) {
    DrawPlayScreen(frozen);
    DrawReadOut();
    return ReadBack();
}

}  // namespace

TEST(PlayScreenZoom, OneZoomedCopyShowsTheSamePixelsAsDrawingAtDisplaySize) {
    RegisterEmbeddedFiles();
    SetTransparentColour(255, 0, 255);
    SetDefaultImageFlags(MaskedImageFlag);
    if (!imgFont) imgFont = LoadImageStrip("incbin::data/graphics/fontwhite.png", 8, 7, 0, 44);
    LoadCataloguePictures();
    struct Display {
        int width, height, zoom;
    } displays[] = {
        {641, 481, 1},    // odd sizes: the view's corner rounds toward zero
        {641, 481, 2},
        {800, 450, 3},    // taller than the display: the top and bottom are cut
        {1024, 600, 4},
    };
    for (const Display &d : displays) {
        OpenTestDisplay(d.width, d.height);
        zoom = d.zoom;
        for (const Scene &sc : kScenes) {
            for (int frozen = 0; frozen <= 1; frozen++) {
                PlaceScene(sc);
                SCOPED_TRACE(std::string(sc.name) + " at " + std::to_string(d.width) + "x" +
                             std::to_string(d.height) + " zoom " + std::to_string(d.zoom) +
                             (frozen ? ", frozen" : ""));
                SeedRandom(4321);   // the fireballs take the same numbers both ways
                Frame want = DrawAtDisplaySize(frozen);
                int32_t drawsOld = RandomState();
                SeedRandom(4321);
                Frame got = DrawZoomedOnce(frozen);
                EXPECT_EQ(RandomState(), drawsOld) << "the same random numbers are taken";
                ASSERT_EQ(got.w, want.w);
                ASSERT_EQ(got.h, want.h);
                int differ = 0, firstX = -1, firstY = -1, lit = 0;
                for (int y = 0; y < want.h; y++)
                    for (int x = 0; x < want.w; x++) {
                        if (want.at(x, y) != 0) lit++;
                        if (got.at(x, y) == want.at(x, y)) continue;
                        if (differ++ == 0) firstX = x, firstY = y;
                    }
                EXPECT_EQ(differ, 0) << "first at " << firstX << "," << firstY;
                int viewPixels = 256 * d.zoom * std::min(153 * d.zoom, d.height);
                EXPECT_GT(lit, viewPixels / 3) << "the scene is drawn (night skies are black)";
            }
        }
    }
    CloseDisplay();
}
