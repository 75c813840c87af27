// The play-field sprites: remains and the boss wreck, window snipers, pickups,
// heroes, the other enemies, flashes and shots, in either look.
#include "common/catalogue.h"
#include "common/game_state.h"
#include "common/random.h"
#include "common/settings.h"
#include "play/play_tables.h"
#include "present/play_screen_internal.h"

// Sets the scale for the look in zx (nonzero for ZX); each drawer here calls it first, so
// DrawAtWorld matches the sheets that the same zx picks.
static void UseScale(int zx) {
    if (zx)
        UseZxScale();
    else
        UseCpcScale();
}

// Body sheets by remains kind / 2.
static TImage BodySheet(int pair, int zx) {
    // One sheet per pair of remains kinds: 0 and 1 walker/window, 2 and 3 biker, 4 and 5 rocket, 6
    // and 7 chainsaw, and 8 and 9 or any higher pair the jumper.
    switch (pair) {
        case 0: return zx ? imgBodyWalkerWindowZX : imgBodyWalkerWindow;
        case 1: return zx ? imgBodyBikerZX : imgBodyBiker;
        case 2: return zx ? imgBodyRocketZX : imgBodyRocket;
        case 3: return zx ? imgBodyChainsawZX : imgBodyChainsaw;
        default: return zx ? imgBodyJumperZX : imgBodyJumper;
    }
}

void DrawSpriteRemains(int zx) {
    UseScale(zx);
    for (int i = 0; i < kRemainsSlots; i++) {
        int kind = remainsKind[i];
        // Body remains, kinds 0 to 9, show only while blinkCycle is below 3. The low bit picks the
        // frame, and the ZX sheets hold one pair per enemyFrameSet, so kind 5 with set 2 draws
        // rocket frame 1 + 4 = 5.
        if (kind >= 0 && kind <= 9 && blinkCycle < 3) {
            int frame = (kind & 1) + (zx ? 2 * enemyFrameSet : 0);
            DrawAtWorld(BodySheet(kind / 2, zx), remainsX[i], remainsY[i], frame);
        }
        // The wreck ignores the blink; in ZX it sits 4 pixels higher, at frame 10 of the current
        // 12-frame set.
        if (kind == kBossWreck) {
            if (zx)
                DrawAtWorld(imgEnemyZX[Boss], remainsX[i], remainsY[i] - 4, 12 * enemyFrameSet + 10);
            else
                DrawAtWorld(imgEnemy[Boss], remainsX[i], remainsY[i], 10);
        }
    }
    // DrawSpriteEnemies skips window snipers, so they are drawn only here, and only while their
    // state is positive.
    for (int i = 0; i < kEnemySlots; i++) {
        if (enemyType[i] != WindowSniper || enemyState[i] <= 0) continue;
        if (zx)
            DrawAtWorld(imgEnemyZX[WindowSniper], enemyX[i] - 1, enemyY[i] - 3, enemyFrame[i] + 4 * enemyFrameSet);
        else
            DrawAtWorld(imgEnemy[WindowSniper], enemyX[i], enemyY[i], enemyFrame[i]);
    }
}

void DrawSpritePickups(int zx) {
    // Pickups blink: they are shown for clockTick 0 to 9 and 20 to 28 only.
    if (!(clockTick < 10 || (clockTick >= 20 && clockTick < 29))) return;
    UseScale(zx);
    for (int i = 0; i < kPickupSlots; i++) {
        int kind = pickupKind[i];
        if (kind < 0 || kind > 4) continue;
        DrawAtWorld(zx ? imgPickupsZX : imgPickups, pickupX[i], pickupY[i], kind + (zx ? 6 * effectFrameSet : 0));
    }
}

void DrawSpriteHeroes(int zx) {
    UseScale(zx);
    int levelSet = heroFrameSet;
    // Players are drawn from the last one down, so index 0 comes last and covers the other where
    // they overlap.
    for (int p = lastPlayer; p >= 0; p--) {
        int set = levelSet;
        // In a two-player ZX game each player takes frame set 0 or 1 by its index, except in
        // variant 2, where both take set 0.
        if (zx && lastPlayer == 1) set = zxVariant == 2 ? 0 : p;
        if (heroState[p] == OutOfPlay) continue;
        int right = heroFacing[p] != 0;
        int legsFrame = heroLegsFrame[p] + (right ? kLegsFacingRight : 0) + (zx ? 2 * kLegsFacingRight * set : 0);
        DrawAtWorld(zx ? imgHeroLegsZX[p] : imgHeroLegs[p], heroX[p], heroY[p], legsFrame);

        // The cannon body needs weapon 4 with ammunition left; the face body shows once lives drop
        // below 2.
        bool cannon = heroWeapon[p] == 4 && heroAmmo4[p] > 0;
        bool face = heroLives[p] < 2;
        TImage body;
        if (cannon)
            body = face ? (zx ? imgHeroCannonFaceZX[p] : imgHeroCannonFace[p])
                        : (zx ? imgHeroCannonZX[p] : imgHeroCannon[p]);
        else
            body = face ? (zx ? imgHeroFaceZX[p] : imgHeroFace[p]) : (zx ? imgHeroTorsoZX[p] : imgHeroTorso[p]);
        int bodyFrame = heroTorsoFrame[p] + (right ? kTorsoFacingRight : 0) + (zx ? 2 * kTorsoFacingRight * set : 0);
        int d = heroLegsFrame[p] == kLegsCrouching ? kCrouchDrop : 0;
        // The larger cannon cells (26 by 31 in CPC, against 20 by 22) sit further left and higher.
        int bx = cannon ? (zx ? -6 : -5) : (zx ? -4 : -2);
        int by = cannon ? (zx ? -34 : -29) : (zx ? -24 : -21);
        DrawAtWorld(body, heroX[p] + bx, heroY[p] + by + d, bodyFrame);
    }
    heroFrameSet = levelSet;
}

void DrawSpriteEnemies(int zx) {
    UseScale(zx);
    for (int i = 0; i < kEnemySlots; i++) {
        int type = enemyType[i];
        if (type < 0 || type > 6 || type == WindowSniper || enemyState[i] <= 0) continue;
        if (!zx) {
            DrawAtWorld(imgEnemy[type], enemyX[i], enemyY[i], enemyFrame[i]);
            continue;
        }
        // ZX sheets hold three frame sets of 15 (biker), 12 (boss) or 32 frames; a walker at frame
        // 5 in set 2 draws frame 69.
        int setLength = type == Biker ? 15 : type == Boss ? 12 : 32;
        int dy = type == ChainsawMan ? -2 : type == Boss ? -4 : 0;
        DrawAtWorld(imgEnemyZX[type], enemyX[i], enemyY[i] + dy, enemyFrame[i] + setLength * enemyFrameSet);
    }
}

void DrawSpriteShots(int zx, int frozen) {
    UseScale(zx);
    for (int i = 0; i < kFlashSlots; i++) {
        if (flashAge[i] <= kFreeFlash) continue;
        if (zx)
            DrawAtWorld(imgFlashZX, flashX[i] - 1, flashY[i] - 1, effectFrameSet);
        else
            DrawAtWorld(imgFlash, flashX[i], flashY[i], 0);
    }
    for (int i = 0; i < kShotSlots; i++) {
        int kind = shotKind[i];
        if (kind == Bullet || kind == SingleShot || kind == SpreadShot) {
            if (zx)
                DrawAtWorld(imgBulletsZX, shotX[i] - 1, shotY[i] - 1, shotDir[i] + 16 * effectFrameSet);
            else
                DrawAtWorld(imgBullets, shotX[i], shotY[i], shotDir[i]);
        } else if (kind == Shell) {
            // The flicker takes a number from the shared generator while the
            // game runs, even inside a wipe, where the frame is then held.
            int f = gamePaused == 0 ? RandomInRange(0, 1) : 1;
            if (frozen > 0) f = 1;
            if (zx)
                DrawAtWorld(imgFireballZX, shotX[i], shotY[i], f + 2 * effectFrameSet);
            else
                DrawAtWorld(imgFireball, shotX[i], shotY[i], f);
        }
    }
}
