// The cost of one whole frame of a busy play screen and of a title screen
// (the drawing and its way to the display, without waiting for a vertical
// blank), and of loading every asset. Each frame case draws once before it
// is timed, so that it measures a steady frame, not the pictures' first draw.
#include <benchmark/benchmark.h>

#include "common/catalogue.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "play/play_tables.h"
#include "present/font_text.h"
#include "present/front_end.h"
#include "present/front_end_internal.h"
#include "present/play_screen.h"
#include "shell/asset_loading.h"
#include "shell/display_setup.h"

static bool picturesLoaded = false;

static void LoadOnce() {
    if (picturesLoaded) return;
    RegisterEmbeddedFiles();
    SetTransparentColour(255, 0, 255);
    SetDefaultImageFlags(MaskedImageFlag);
    imgFont = LoadImageStrip("incbin::data/graphics/fontwhite.png", 8, 7, 0, 44);
    LoadCataloguePictures();
    imgScreen320 = CreateBlankImage(320, 200, 1, DynamicImageFlag);
    picturesLoaded = true;
}

// Every layer busy: two heroes, 20 enemies, 30 shots, remains, pickups, flashes.
static void FillBusyLevel(int level) {
    levelIndex = level;
    lastPlayer = 1;
    scrollX = kLevelSetup[level].scrollMinX < -300 ? -300 : kLevelSetup[level].scrollMinX;
    scrollY = kLevelSetup[level].scrollMinY / 2;
    levelSection = 0;
    gamePaused = 0;
    clockTick = 0;
    blinkCycle = 0;
    for (int p = 0; p < 2; p++) {
        heroState[p] = Walking;
        heroX[p] = -scrollX + 40 + 20 * p;
        heroY[p] = 120;
        heroLegsFrame[p] = 3;
        heroTorsoFrame[p] = 1;
        heroLives[p] = 3;
        heroWeapon[p] = 4;
        heroAmmo4[p] = 10;
        heroEnergy[p] = 32;
    }
    for (int i = 0; i < kEnemySlots; i++) enemyType[i] = kFreeEnemy, enemyState[i] = -1;
    for (int i = 0; i < 20; i++) {
        enemyType[i] = i % 4;
        enemyState[i] = 1;
        enemyX[i] = -scrollX + 6 * i;
        enemyY[i] = 97;
        enemyFrame[i] = i % 7;
    }
    for (int i = 0; i < kShotSlots; i++) shotKind[i] = i < 30 ? (i % 5 == 0 ? Shell : Bullet) : kFreeShot;
    for (int i = 0; i < 30; i++) {
        shotX[i] = -scrollX + 4 * i;
        shotY[i] = 60 + i;
        shotDir[i] = i % 16;
    }
    for (int i = 0; i < kRemainsSlots; i++) remainsKind[i] = i < 8 ? i : kFreeRemains;
    for (int i = 0; i < 8; i++) remainsX[i] = -scrollX + 15 * i, remainsY[i] = 130;
    for (int i = 0; i < kPickupSlots; i++) pickupKind[i] = i < 5 ? i : kFreePickup;
    for (int i = 0; i < 5; i++) pickupX[i] = -scrollX + 20 * i, pickupY[i] = 126;
    for (int i = 0; i < kFlashSlots; i++) flashAge[i] = i < 8 ? 1 : kFreeFlash;
    for (int i = 0; i < 8; i++) flashX[i] = -scrollX + 10 * i, flashY[i] = 100;
    for (int i = 0; i < kLiftSlots; i++) liftX[i] = kNoLift;
}

static void DrawPlayFrames(benchmark::State &state, int width, int height, int zoomUsed, int zx) {
    LoadOnce();
    CloseDisplay();
    OpenDisplay(width, height, 0, 60);
    zoom = zoomUsed ? zoomUsed : ZoomForDisplay(width, height);
    zxBackdrop = zxSprites = zxHud = zx;
    zxVariant = 0;
    FillBusyLevel(0);
    DrawPlayScreen(0);
    PresentFrame(0);
    for (auto _ : state) {
        DrawPlayScreen(0);
        PresentFrame(0);
    }
    state.SetLabel(zxSprites ? "ZX, software renderer" : "CPC, software renderer");
    CloseDisplay();
}

static void BM_DrawPlayScreen(benchmark::State &state) {
    DrawPlayFrames(state, int(state.range(0)), int(state.range(1)), 0, int(state.range(2)));
}
BENCHMARK(BM_DrawPlayScreen)
    ->Args({640, 480, 0})
    ->Args({640, 480, 1})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Unit(benchmark::kMillisecond);

// The floor of a play frame: the least any frame of a 320x200 game shown
// zoomed costs on the same renderer - the back buffer cleared, one zoomed
// plain copy of an opaque 320x200 picture (at the zoom the play screen takes
// for the display) and the back buffer's way to the screen. BM_DrawPlayScreen
// at the same arguments over this is the play frame's cost above the floor.
static void BM_PlayFrameFloor(benchmark::State &state) {
    LoadOnce();
    int width = int(state.range(0)), height = int(state.range(1));
    CloseDisplay();
    OpenDisplay(width, height, 0, 60);
    int z = ZoomForDisplay(width, height);
    // An opaque picture: a level's scenery put into the 320x200 image.
    ClearFrame();
    SetClipRect(0, 0, 320, 200);
    SetDrawScale(2, 1);
    DrawStripFrame(imgLevel[0], 0, 0, 0);
    SetDrawScale(1, 1);
    CopyBackBufferToImage(imgScreen320, 0, 0, 0);
    auto frame = [&] {
        ClearFrame();
        SetDrawScale(float(z), float(z));
        SetClipRect(0, 0, width, height);
        DrawStripFrame(imgScreen320, (width - 320 * z) / 2, (height - 200 * z) / 2, 0);
        SetDrawScale(1, 1);
        PresentFrame(0);
    };
    frame();
    for (auto _ : state) frame();
    state.SetLabel("floor, software renderer");
    CloseDisplay();
}
BENCHMARK(BM_PlayFrameFloor)->Args({640, 480})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// A zoom larger than the display's own: the view is cut at the top and the bottom.
static void BM_DrawPlayScreenCut(benchmark::State &state) {
    DrawPlayFrames(state, int(state.range(0)), int(state.range(1)), int(state.range(2)), int(state.range(3)));
}
BENCHMARK(BM_DrawPlayScreenCut)->Args({1920, 1080, 7, 0})->Args({1920, 1080, 7, 1})->Unit(benchmark::kMillisecond);

// The title menu of a look as the menu frame draws it, shown at the zoom given:
// at 1280x960 zoom 5 cuts the 320x200 screen at both sides, zoom 4 does not.
static void BM_DrawTitleScreen(benchmark::State &state) {
    LoadOnce();
    int width = int(state.range(0)), height = int(state.range(1));
    CloseDisplay();
    OpenDisplay(width, height, 0, 60);
    zoom = int(state.range(2));
    int zx = int(state.range(3));
    auto frame = [&] {
        BeginScreen320();
        DrawStripFrame(zx ? imgLogoZX : imgLogo, 120, 31, 0);
        for (int row = 0; row < 6; row++) DrawFontText("5  CONTROLS", 109, 80 + 16 * row);
        ShowZoomedComposition(imgScreen320, 320, 200, (width - 320 * zoom) / 2, (height - 200 * zoom) / 2);
        PresentFrame(0);
    };
    frame();
    for (auto _ : state) frame();
    state.SetLabel(zx ? "ZX, software renderer" : "CPC, software renderer");
    CloseDisplay();
}
BENCHMARK(BM_DrawTitleScreen)
    ->Args({1280, 960, 4, 0})
    ->Args({1280, 960, 5, 0})
    ->Args({1280, 960, 5, 1})
    ->Unit(benchmark::kMillisecond);

static void BM_LoadAllAssets(benchmark::State &state) {
    RegisterEmbeddedFiles();
    SetTransparentColour(255, 0, 255);
    for (auto _ : state) {
        LoadFirstAssets();
        LoadAllAssets();
    }
}
BENCHMARK(BM_LoadAllAssets)->Unit(benchmark::kMillisecond)->Iterations(1);
