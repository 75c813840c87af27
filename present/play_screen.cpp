// The play screen: the view, the order of the layers, the frame sets of the
// ZX pictures, the scenery (skylines, backdrop, doors, lifts, foregrounds) and
// the ZX3 tint. Nothing is kept between calls: each frame is drawn anew.
#include "present/play_screen.h"

#include "common/catalogue.h"
#include "common/game_state.h"
#include "common/look.h"
#include "common/play_view.h"
#include "common/settings.h"
#include "play/play_tables.h"
#include "present/front_end.h"
#include "present/play_screen_internal.h"

int viewLeft, viewTop, viewZoom = 1;
int sceneryFrameSet, liftFrameSet, effectFrameSet, enemyFrameSet, heroFrameSet;

void UseCpcScale() { SetDrawScale(float(2 * viewZoom), float(viewZoom)); }
void UseZxScale() { SetDrawScale(float(viewZoom), float(viewZoom)); }

void DrawAtWorld(TImage image, int wx, int wy, int frame) {
    DrawStripFrame(image, viewLeft + 2 * viewZoom * (wx + scrollX), viewTop + viewZoom * (wy + scrollY), frame);
}

void DrawAtLogical(TImage image, int x, int y, int frame) {
    DrawStripFrame(image, viewLeft + x * viewZoom, viewTop + y * viewZoom, frame);
}

// Level numbers 1..6 here, as the players count them.
void ComputeFrameSets(int variant, int level) {
    bool l3or6 = level == 3 || level == 6;
    switch (variant) {
        case 0:
            sceneryFrameSet = 0;
            liftFrameSet = level == 6 ? 2 : 1;
            effectFrameSet = 2;
            enemyFrameSet = level == 3 ? 1 : 2;
            heroFrameSet = (level == 3 || level == 4 || level == 5) ? 0 : 1;
            break;
        case 1:
            sceneryFrameSet = 1;
            liftFrameSet = level == 5 ? 0 : 1;
            effectFrameSet = l3or6 ? 1 : 0;
            enemyFrameSet = l3or6 ? 1 : 0;
            heroFrameSet = l3or6 ? 1 : 0;
            break;
        default:
            sceneryFrameSet = l3or6 ? 2 : 1;
            liftFrameSet = 0;
            effectFrameSet = 0;
            enemyFrameSet = 0;
            heroFrameSet = 0;
            break;
    }
}

// Skylines of each level: picture slot, world x offset (added to half the
// scroll), logical y below the scroll. Level 6's also moves at half speed
// vertically.
struct SkylinePlace {
    int slot, offsetX, y;
};
// clang-format off
static const SkylinePlace kSkylines[6][3] = {
    {{11, 600, 16}, {-1, 0, 0}, {-1, 0, 0}},
    {{12, 152, 16}, {13, 628, 16}, {13, 824, 16}},
    {{10, 50, 16}, {-1, 0, 0}, {-1, 0, 0}},
    {{14, 60, 82}, {-1, 0, 0}, {-1, 0, 0}},
    {{-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}},
    {{15, 0, 4}, {-1, 0, 0}, {-1, 0, 0}},
};
// clang-format on

// Doors of level 3: world position and the level section from which each is gone.
struct DoorPlace {
    int x, y, goneFromSection;
};
static const DoorPlace kDoors[4] = {{188, 334, 3}, {220, 254, 4}, {163, 94, 13}, {363, 94, 15}};

// Foreground picture slot of each level, -1 none.
static const int kForegroundSlot[6] = {-1, -1, 6, 8, 7, 9};

static const int kDrawnRows = kPlayViewDrawnRows;

static void DrawScenery(int zx) {
    TImage *pictures = zx ? imgLevelZX : imgLevel;
    int set = zx ? sceneryFrameSet : 0;
    if (zx)
        UseZxScale();
    else
        UseCpcScale();
    int h = scrollX / 2;
    for (const SkylinePlace &s : kSkylines[levelIndex]) {
        if (s.slot < 0) continue;
        int y = levelIndex == 5 ? scrollY / 2 + s.y : scrollY + s.y;
        DrawStripFrame(pictures[s.slot], viewLeft + viewZoom * 2 * (h + s.offsetX), viewTop + viewZoom * y, set);
    }
    DrawAtWorld(pictures[levelIndex], 0, 16, set);
    if (levelIndex == 2)
        for (const DoorPlace &d : kDoors)
            if (levelSection < d.goneFromSection) DrawAtWorld(zx ? imgDoorZX : imgDoor, d.x, d.y, set);
}

static void DrawLifts(int zx) {
    if (levelIndex != 4 && levelIndex != 5) return;
    if (zx)
        UseZxScale();
    else
        UseCpcScale();
    for (int i = 0; i < kLiftSlots; i++) {
        if (liftX[i] < 0) continue;
        if (zx)
            DrawAtWorld(imgLiftZX, liftX[i] - 1, liftY[i] + liftOffset[i], liftFrameSet);
        else
            DrawAtWorld(imgLift, liftX[i], liftY[i] + liftOffset[i], 0);
    }
}

static void DrawForeground(int zx) {
    int slot = kForegroundSlot[levelIndex];
    if (slot < 0) return;
    if (zx)
        UseZxScale();
    else
        UseCpcScale();
    DrawAtWorld(zx ? imgLevelZX[slot] : imgLevel[slot], 0, 16, zx ? sceneryFrameSet : 0);
}

static void DrawTint() {
    if (zxVariant != 2 || zxTint < 0 || zxTint >= kTintWhite) return;   // white: no tint
    const int *c = kTintColours[zxTint];
    SetDrawColour(c[0], c[1], c[2]);
    SetBlendMode(ShadeBlend);
    FillRectangle(viewLeft, viewTop + 16 * viewZoom, kPlayViewWidth, 128);   // at the scale the status bars left
    SetBlendMode(MaskBlend);
    SetDrawColour(255, 255, 255);
}

void ComposePlayScreen(int frozen, int left, int top, int z) {
    viewLeft = left;
    viewTop = top;
    viewZoom = z;
    SetClipRect(viewLeft, viewTop, kPlayViewWidth * viewZoom, kDrawnRows * viewZoom);
    ComputeFrameSets(zxVariant, levelIndex + 1);

    DrawScenery(zxBackdrop);
    DrawSpriteRemains(zxSprites);
    DrawSpritePickups(zxSprites);
    DrawSpriteHeroes(zxSprites);
    DrawSpriteEnemies(zxSprites);
    if (!zxSprites) DrawSpriteShots(0, frozen);
    if (!zxBackdrop) DrawLifts(0);
    if (zxSprites) DrawSpriteShots(1, frozen);
    if (zxBackdrop) DrawLifts(1);
    DrawForeground(zxBackdrop);
    DrawStatusBars(zxHud);
    DrawTint();
}

int PlayViewLeft() { return (DisplayWidth() - kPlayViewWidth * zoom) / 2; }
// The rows of the view below kDrawnRows are never drawn; the view is centred as if they were.
int PlayViewTop() { return (DisplayHeight() - kPlayViewHeight * zoom) / 2; }

void DrawPlayScreen(int frozen) {
    // Composed at zoom 1 into an image of the view's size, then shown with one
    // zoomed copy: the cost hardly grows with the size of the display.
    static TImage composition = 0;
    if (!composition) composition = CreateBlankImage(kPlayViewWidth, kDrawnRows, 1, DynamicImageFlag);
    int left = PlayViewLeft();
    int top = PlayViewTop();
    SetClipRect(0, 0, kPlayViewWidth, kDrawnRows);
    SetDrawScale(1, 1);
    if (DrawIntoImage(composition, 0)) {   // it starts black
        ComposePlayScreen(frozen, 0, 0, 1);
        DrawIntoBackBuffer();
        ShowZoomedImage(composition, kPlayViewWidth, kDrawnRows, left, top);
        return;
    }
    // No image to draw into: composed in the corner of the back buffer and
    // copied. Only the corner is blacked out here, as ClearFrame would (the
    // game clears to black throughout); the zoomed copy clears the rest.
    SetDrawColour(0, 0, 0);
    FillRectangle(0, 0, kPlayViewWidth, kDrawnRows);
    SetDrawColour(255, 255, 255);
    ComposePlayScreen(frozen, 0, 0, 1);
    ShowZoomedComposition(composition, kPlayViewWidth, kDrawnRows, left, top);
}

void ResetRenderState() {
    SetDrawColour(255, 255, 255);
    SetBlendMode(MaskBlend);
    SetDrawAlpha(1.0f);
    SetDrawScale(1, 1);
}
