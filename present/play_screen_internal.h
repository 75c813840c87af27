// What the layers of the play screen share while one frame is drawn.
#pragma once

#include "platform/platform.h"
#include "present/tints.h"   // the ZX3 tint, the last layer

// Where the layers draw: the top-left corner of the view in pixels of the back
// buffer and the size of a logical pixel. DrawPlayScreen composes at zoom 1
// in the top-left corner and zooms the result once.
extern int viewLeft, viewTop, viewZoom;
// The frame sets of the ZX pictures.
extern int sceneryFrameSet, liftFrameSet, effectFrameSet, enemyFrameSet, heroFrameSet;

// Draw scales of the two looks: a CPC pixel is two logical pixels across.
void UseCpcScale();
void UseZxScale();
// A frame at a world position (scrolled) or at a logical position of the play screen.
void DrawAtWorld(TImage image, int wx, int wy, int frame);
void DrawAtLogical(TImage image, int x, int y, int frame);
// The frame sets of the ZX pictures for the variant and level.
void ComputeFrameSets(int variant, int level);

void DrawSpriteRemains(int zx);
void DrawSpritePickups(int zx);
void DrawSpriteHeroes(int zx);
void DrawSpriteEnemies(int zx);
void DrawSpriteShots(int zx, int frozen);
void DrawStatusBars(int zx);

// Every layer, drawn at `z` times the logical size with the view's top-left
// corner at left, top and the clip on its kPlayViewDrawnRows drawn rows.
void ComposePlayScreen(int frozen, int left, int top, int z);
