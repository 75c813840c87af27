// Shared set-up of the shot and hit tests: a level 1 game with the view at
// the world's origin, empty shot, flash and enemy tables, and the collision
// pictures of the catalogue replaced by either plain solid sheets (a hit is
// then a meeting of rectangles) or the generated CPC pictures.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/catalogue.h"
#include "common/settings.h"
#include "common/sound_pool.h"
#include "platform/platform.h"
#include "platform/testing/test_platform.h"
#include "play/hero.h"
#include "play/play.h"
#include "play/play_tables.h"
#include "play/shots.h"
#include "tests/play_fixture.h"

// The catalogue slots that the hit tests read, kept to be put back.
struct CollisionSheets {
    TImage bullets, fireball, torso[2], legs[2], enemy[7];
};

inline CollisionSheets CurrentSheets() {
    CollisionSheets s;
    s.bullets = imgBullets;
    s.fireball = imgFireball;
    for (int p = 0; p < 2; p++) {
        s.torso[p] = imgHeroTorso[p];
        s.legs[p] = imgHeroLegs[p];
    }
    for (int t = 0; t < 7; t++) s.enemy[t] = imgEnemy[t];
    return s;
}

inline void UseSheets(const CollisionSheets &s) {
    imgBullets = s.bullets;
    imgFireball = s.fireball;
    for (int p = 0; p < 2; p++) {
        imgHeroTorso[p] = s.torso[p];
        imgHeroLegs[p] = s.legs[p];
    }
    for (int t = 0; t < 7; t++) imgEnemy[t] = s.enemy[t];
}

// A strip of `count` cells in one row; the cells from `firstSolid` on are
// wholly opaque, those before it wholly clear.
inline TImage SolidStrip(int cellW, int cellH, int count, int firstSolid = 0) {
    int width = cellW * count;
    std::vector<uint32_t> px(size_t(width) * size_t(cellH), 0u);
    for (int y = 0; y < cellH; y++)
        for (int x = firstSolid * cellW; x < width; x++) px[size_t(y) * size_t(width) + size_t(x)] = 0xffffffffu;
    return TestImageFromPixels(px, width, cellH, cellW, cellH, count, 0);
}

// Every sheet solid, at the CPC cell sizes.
inline const CollisionSheets &SolidSheets() {
    static CollisionSheets s;
    static bool made = false;
    if (!made) {
        s.bullets = SolidStrip(2, 4, 16);
        s.fireball = SolidStrip(14, 23, 2);
        s.torso[0] = s.torso[1] = SolidStrip(20, 22, 16);
        s.legs[0] = s.legs[1] = SolidStrip(16, 23, 34);
        for (int t = 0; t < 4; t++) s.enemy[t] = SolidStrip(50, 50, 32);
        s.enemy[Biker] = SolidStrip(86, 102, 15);
        s.enemy[WindowSniper] = SolidStrip(20, 22, 4);
        s.enemy[Boss] = SolidStrip(27, 48, 12);
        made = true;
    }
    return s;
}

// The generated CPC pictures, as start-up loads them (masked on magenta).
inline const CollisionSheets &CpcSheets() {
    static CollisionSheets s;
    static bool made = false;
    if (!made) {
        SetTransparentColour(255, 0, 255);
        SetDefaultImageFlags(MaskedImageFlag);
        auto load = [](const char *file, int w, int h, int count) {
            return LoadImageStrip(std::string(CYBRANT_DATA_DIR) + "/data/graphics/" + file, w, h, 0, count);
        };
        s.bullets = load("bullets.png", 2, 4, 16);
        s.fireball = load("fireball.png", 14, 23, 2);
        s.torso[0] = load("cybrant_body_1ply_cpc.png", 20, 22, 16);
        s.torso[1] = load("cybrant_body_2ply.png", 20, 22, 16);
        s.legs[0] = load("cybrant_legs_1ply_cpc.png", 16, 23, 34);
        s.legs[1] = load("cybrant_legs_2ply.png", 16, 23, 34);
        s.enemy[Walker] = load("enemy_walker.png", 50, 50, 32);
        s.enemy[ChainsawMan] = load("enemy_chainsaw.png", 50, 50, 32);
        s.enemy[Jumper] = load("enemy_jumper.png", 50, 50, 32);
        s.enemy[RocketMan] = load("enemy_rocket.png", 50, 50, 32);
        s.enemy[Biker] = load("enemy_biker.png", 86, 102, 15);
        s.enemy[WindowSniper] = load("enemy_window.png", 20, 22, 4);
        s.enemy[Boss] = load("enemy_vq.png", 27, 48, 12);
        made = true;
    }
    return s;
}

// Puts a shot straight into a slot, as the table would hold it.
inline void PutShot(int slot, int32_t x, int32_t y, int32_t kind, int32_t owner, int32_t dir) {
    shotX[slot] = x;
    shotY[slot] = y;
    shotKind[slot] = kind;
    shotOwner[slot] = owner;
    shotDir[slot] = dir;
}

inline void PutEnemy(int slot, int32_t type, int32_t x, int32_t y, int32_t state, int32_t hp, int32_t frame = 0) {
    enemyType[slot] = type;
    enemyX[slot] = x;
    enemyY[slot] = y;
    enemyState[slot] = state;
    enemyHp[slot] = hp;
    enemyFrame[slot] = frame;
    enemyTimer[slot] = 0;
}

inline void PutHero(int p, int32_t x, int32_t y, int32_t state, int32_t facing = 0) {
    heroX[p] = x;
    heroY[p] = y;
    heroState[p] = state;
    heroFacing[p] = facing;
    heroLegsFrame[p] = state == Crouching || state == HitCrouching ? 8 : 0;
    heroTorsoFrame[p] = 1;
    heroInvul[p] = 0;
    heroSawInvul[p] = 0;
    heroEnergy[p] = 32;
}

inline int LiveFlashes() {
    int n = 0;
    for (int s = 0; s < kFlashSlots; s++) n += flashAge[s] != kFreeFlash;
    return n;
}

inline bool ShotFree(int slot) {
    return shotX[slot] == kFreeShotPos && shotY[slot] == kFreeShotPos && shotKind[slot] == kFreeShot &&
           shotOwner[slot] == kFreeShot && shotDir[slot] == kFreeShot;
}

// A level 1 game of two players, both heroes in play far out of the way, the
// view at the world's origin, and the chosen collision sheets in the catalogue.
class ShotSim : public PlaySim {
protected:
    CollisionSheets saved;
    virtual const CollisionSheets &Sheets() { return SolidSheets(); }

    void SetUp() override {
        PlaySim::SetUp();
        saved = CurrentSheets();
        UseSheets(Sheets());
        BeginLevel(1, 2);
        scrollX = scrollY = 0;
        PutHero(0, 1000, 120, Standing);
        PutHero(1, 1100, 120, Standing);
    }
    void TearDown() override {
        UseSheets(saved);
        PlaySim::TearDown();
    }
};

class CpcShotSim : public ShotSim {
protected:
    const CollisionSheets &Sheets() override { return CpcSheets(); }
};
