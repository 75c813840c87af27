// Hit resolution: whom a live shot strikes and what the strike does. Enemy
// shots strike only heroes, hero shots only enemies. Every test is pixel for
// pixel on the CPC pictures at scale 1, whatever the look on screen.
#include "play/shots.h"

#include "common/catalogue.h"
#include "common/game_state.h"
#include "play/hero.h"
#include "play/play_tables.h"

static const int32_t kShellEnergyCost = 9;
static const int32_t kSawEnergyCost = 4;
static const int32_t kProtectionSteps = 30;

// A biker is struck low on the screen only, the boss high up only.
static const int32_t kBikerLowestShotY = 117;
static const int32_t kBossHighestShotY = 117;
static const int32_t kBossHighestShellY = 108;

// Damage by ShotKind: a change of enemyHp, or kSetHpToZero.
static const int32_t kSetHpToZero = -1000;
static const int32_t kBossDamage[6] = {-1, -1, -1, -1, -3, -1};
static const int32_t kEnemyDamage[6] = {kSetHpToZero, -1, -2, -2, kSetHpToZero, -1};

// The dying state of each EnemyType, and the points of a kill.
static const int32_t kDyingState[7] = {8, 8, 8, 8, 3, 4, 2};
static const int32_t kKillPoints[7] = {50, 50, 50, 50, 50, 50, 100};

// The picture and frame that stand for a shot in the hit tests.
static void ShotShape(int slot, TImage *image, int *frame) {
    if (shotKind[slot] == Shell) {
        *image = imgFireball;
        *frame = 0;
    } else {
        *image = imgBullets;
        *frame = shotDir[slot];
    }
}

static int ShotHitsHero(int slot, int player) {
    TImage image;
    int frame;
    ShotShape(slot, &image, &frame);
    int32_t sx = shotX[slot] + scrollX, sy = shotY[slot] + scrollY;
    int32_t hx = heroX[player] + scrollX, hy = heroY[player] + scrollY;
    int right = heroFacing[player] == 1;
    int legsFrame = heroLegsFrame[player] + (right ? kLegsFacingRight : 0);
    int torsoFrame = heroTorsoFrame[player] + (right ? kTorsoFacingRight : 0);
    // The crouching legs lower the upper body.
    int32_t torsoY = hy - 21 + (heroLegsFrame[player] == kLegsCrouching ? kCrouchDrop : 0);
    int saw = shotKind[slot] == SawCut;
    TImage legs = imgHeroLegs[player], torso = imgHeroTorso[player];
    // A saw cut is the bullet shape and the fireball shape together.
    return FramesOverlap(image, sx, sy, frame, legs, hx, hy, legsFrame) ||
           (saw && FramesOverlap(imgFireball, sx, sy, 0, legs, hx, hy, legsFrame)) ||
           FramesOverlap(image, sx, sy, frame, torso, hx - 2, torsoY, torsoFrame) ||
           (saw && FramesOverlap(imgFireball, sx, sy, 0, torso, hx - 2, torsoY, torsoFrame));
}

void HitHeroesWithShot(int slot) {
    for (int p = 0; p <= lastPlayer && p < kHeroSlots; p++) {
        if (shotOwner[slot] < 2) return;
        if (heroState[p] < Standing || heroState[p] > HitCrouching) continue;
        if (!ShotHitsHero(slot, p)) continue;
        int32_t kind = shotKind[slot];
        if (heroInvul[p] == 0) {
            KnockBackHero(p);
            if (kind == Shell) {
                heroEnergy[p] -= kShellEnergyCost;
                heroInvul[p] = kProtectionSteps;
            }
        }
        if (heroSawInvul[p] == 0 && kind == SawCut) {
            heroEnergy[p] -= kSawEnergyCost;
            heroSawInvul[p] = kProtectionSteps;
        }
        if (kind < Shell) SpawnFlash(shotX[slot] - 1, shotY[slot] - 1);
        if (kind == Bullet || kind == SpreadShot || kind == SawCut) FreeShotSlot(slot);
    }
}

// Whether an enemy can be struck by this shot at all: awake (dying counts),
// and for the biker and the boss only at the heights where they are open.
static int EnemyExposed(int e, int32_t kind, int32_t shotScreenY) {
    if (enemyState[e] <= 0) return 0;
    switch (enemyType[e]) {
        case Walker:
        case ChainsawMan:
        case Jumper:
        case RocketMan:
        case WindowSniper: return 1;
        case Biker: return kind == Shell || shotScreenY >= kBikerLowestShotY;
        case Boss: return kind == Shell ? shotScreenY <= kBossHighestShellY : shotScreenY <= kBossHighestShotY;
        default: return 0;
    }
}

void HitEnemiesWithShot(int slot) {
    int32_t kind = shotKind[slot];
    if (kind < 0 || kind > SawCut) return;
    TImage image;
    int frame;
    ShotShape(slot, &image, &frame);
    int32_t sx = shotX[slot] + scrollX, sy = shotY[slot] + scrollY;
    for (int e = 0; e < kEnemySlots; e++) {
        int32_t owner = shotOwner[slot];
        if (owner != 0 && owner != 1) return;
        if (!EnemyExposed(e, kind, sy)) continue;
        int32_t type = enemyType[e];
        if (!FramesOverlap(image, sx, sy, frame, imgEnemy[type], enemyX[e] + scrollX, enemyY[e] + scrollY,
                           enemyFrame[e]))
            continue;
        AddScore(owner, 10);
        if (kind <= SpreadShot) SpawnFlash(shotX[slot] - 1, shotY[slot] - 1);
        int32_t damage = type == Boss ? kBossDamage[kind] : kEnemyDamage[kind];
        if (damage == kSetHpToZero)
            enemyHp[e] = 0;
        else
            enemyHp[e] += damage;
        if (enemyHp[e] < 1) {
            enemyHp[e] = 0;
            if (enemyState[e] < kDyingState[type]) {
                enemyState[e] = kDyingState[type];
                enemyTimer[e] = 0;
                AddScore(owner, kKillPoints[type]);
            }
        }
        if (kind == Bullet || kind == SpreadShot) FreeShotSlot(slot);
    }
}
