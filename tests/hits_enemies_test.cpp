// Hero shots striking enemies: the damage by kind and type, kills with their
// dying states and points, enemies already dying, which shots fly on, the
// heights at which bikers and the boss are open, and dormant enemies (solid
// sheets: a hit is a meeting of rectangles).
#include <gtest/gtest.h>

#include "tests/shots_fixture.h"

namespace {

using EnemyHits = ShotSim;

// An enemy's sheet at (60, 60); a shot at (70, 80) lies inside every one.
const int32_t kEx = 60, kEy = 60, kSx = 70, kSy = 80;

TEST_F(EnemyHits, DamageKillsAndPointsByKindAndType) {
    struct Case {
        const char *why;
        int32_t type, kind, hp, state;
        int32_t hpAfter, stateAfter, points;
        bool freed;
    };
    // clang-format off
    const Case cases[] = {
        {"bullet wounds a walker", Walker, Bullet, 2, 3, 1, 3, 10, true},
        {"bullet kills a wounded walker", Walker, Bullet, 1, 3, 0, 8, 60, true},
        {"single shot takes two", ChainsawMan, SingleShot, 6, 1, 4, 1, 10, false},
        {"spread shot takes two and kills", Jumper, SpreadShot, 2, 2, 0, 8, 60, true},
        {"punch kills at once", RocketMan, Punch, 7, 1, 0, 8, 60, false},
        {"shell kills at once", RocketMan, Shell, 7, 1, 0, 8, 60, false},
        {"biker dies into state 3", Biker, Shell, 4, 1, 0, 3, 60, false},
        {"sniper dies into state 4", WindowSniper, Bullet, 1, 2, 0, 4, 60, true},
        {"punch takes one from the boss", Boss, Punch, 135, 1, 134, 1, 10, false},
        {"single shot takes one from the boss", Boss, SingleShot, 135, 1, 134, 1, 10, false},
        {"shell takes three from the boss", Boss, Shell, 135, 1, 132, 1, 10, false},
        {"the boss's kill is worth 100", Boss, Bullet, 1, 1, 0, 2, 110, true},
        {"the boss's overkill stops at 0", Boss, Shell, 2, 1, 0, 2, 110, false},
        {"a dying walker scores the hit alone", Walker, Bullet, 0, 8, 0, 8, 10, true},
        {"a dying biker likewise", Biker, Shell, 0, 5, 0, 5, 10, false},
        {"a dying boss likewise", Boss, Shell, 0, 2, 0, 2, 10, false},
    };
    // clang-format on
    for (const Case &c : cases) {
        PutEnemy(7, c.type, kEx, kEy, c.state, c.hp);
        enemyTimer[7] = 13;
        heroScore[0] = 0;
        for (int f = 0; f < kFlashSlots; f++) flashX[f] = flashY[f] = flashAge[f] = kFreeFlash;
        PutShot(4, kSx, kSy, c.kind, 0, c.kind == Punch ? 1 : 5);
        HitEnemiesWithShot(4);
        EXPECT_EQ(enemyHp[7], c.hpAfter) << c.why;
        EXPECT_EQ(enemyState[7], c.stateAfter) << c.why;
        EXPECT_EQ(enemyTimer[7], c.stateAfter != c.state ? 0 : 13) << c.why;
        EXPECT_EQ(heroScore[0], c.points) << c.why;
        EXPECT_EQ(ShotFree(4), c.freed) << c.why;
        bool flash = c.kind != Shell;
        EXPECT_EQ(LiveFlashes(), flash ? 1 : 0) << c.why;
        if (flash) {
            EXPECT_EQ(flashX[0], kSx - 1) << c.why;
            EXPECT_EQ(flashY[0], kSy - 1) << c.why;
        }
        FreeShotSlot(4);
    }
}

TEST_F(EnemyHits, DormantEnemiesAndFreeSlotsAreNeverStruck) {
    PutEnemy(0, Walker, kEx, kEy, 0, 2);
    PutEnemy(1, Walker, kEx, kEy, kFreeEnemy, 2);
    PutShot(0, kSx, kSy, Bullet, 0, 5);
    HitEnemiesWithShot(0);
    EXPECT_EQ(enemyHp[0], 2);
    EXPECT_EQ(heroScore[0], 0);
    EXPECT_FALSE(ShotFree(0));
}

TEST_F(EnemyHits, ASingleShotPiercesOverlappingWalkersAndABulletStopsAtTheFirstSlot) {
    PutEnemy(3, Walker, kEx, kEy, 1, 2);
    PutEnemy(9, Walker, kEx + 4, kEy, 1, 2);
    PutShot(0, kSx, kSy, SingleShot, 0, 5);
    HitEnemiesWithShot(0);
    EXPECT_EQ(enemyState[3], 8);
    EXPECT_EQ(enemyState[9], 8);
    EXPECT_EQ(heroScore[0], 120);
    EXPECT_EQ(LiveFlashes(), 2);

    PutEnemy(3, Walker, kEx, kEy, 1, 2);
    PutEnemy(9, Walker, kEx + 4, kEy, 1, 2);
    PutShot(0, kSx, kSy, Bullet, 0, 5);
    HitEnemiesWithShot(0);
    EXPECT_EQ(enemyHp[3], 1);
    EXPECT_EQ(enemyHp[9], 2);
    EXPECT_TRUE(ShotFree(0));
}

TEST_F(EnemyHits, PointsGoToThePlayerWhoFiredEvenWithTheOtherOutOfPlay) {
    heroState[0] = OutOfPlay;
    heroLives[0] = 0;
    PutEnemy(0, Walker, kEx, kEy, 1, 2);
    PutShot(0, kSx, kSy, Punch, 1, 1);
    HitEnemiesWithShot(0);
    EXPECT_EQ(heroScore[1], 60);
    EXPECT_EQ(heroScore[0], 0);
}

// The biker is open low on the screen only, the boss high up only, by the
// shot's screen y; shells have their own rule.
TEST_F(EnemyHits, BikerAndBossAreOpenAtTheirHeightsOnly) {
    struct Case {
        int32_t type, kind, screenY;
        bool hit;
    };
    // clang-format off
    const Case cases[] = {
        {Biker, Bullet, 116, false}, {Biker, Bullet, 117, true}, {Biker, Punch, 117, true},
        {Biker, Shell, 60, true},    {Boss, Bullet, 117, true},  {Boss, Bullet, 118, false},
        {Boss, SingleShot, 118, false}, {Boss, Shell, 108, true}, {Boss, Shell, 109, false},
        {Walker, Bullet, 140, true}, {WindowSniper, Bullet, 40, true},
    };
    // clang-format on
    scrollX = -200;
    scrollY = -300;
    for (const Case &c : cases) {
        // The enemy's sheet reaches over the shot wherever it is.
        int32_t enemyScreenY = c.screenY - 5;
        PutEnemy(0, c.type, 260, enemyScreenY + 300, 1, 135);
        heroScore[0] = 0;
        PutShot(0, 265, c.screenY + 300, c.kind, 0, c.kind == Punch ? 1 : 5);
        HitEnemiesWithShot(0);
        EXPECT_EQ(heroScore[0] > 0, c.hit) << "type " << c.type << " kind " << c.kind << " y " << c.screenY;
        FreeShotSlot(0);
    }
}

TEST_F(EnemyHits, ShotsAreTestedOnScreenPositions) {
    // The same world positions meet whatever the scroll; the shot is
    // tested against the enemy's frame, not just its slot.
    scrollX = -77;
    scrollY = -33;
    PutEnemy(0, Walker, kEx + 77, kEy + 33, 1, 2);
    PutShot(0, kSx + 77, kSy + 33, Bullet, 0, 5);
    PutShot(1, kEx + 77 + 50, kSy + 33, Bullet, 0, 5);   // one column past the sheet
    HitEnemiesWithShot(1);
    EXPECT_EQ(enemyHp[0], 2);
    HitEnemiesWithShot(0);
    EXPECT_EQ(enemyHp[0], 1);
}

TEST_F(EnemyHits, TheEnemyFrameDecidesTheShape) {
    CollisionSheets s = SolidSheets();
    s.enemy[Walker] = SolidStrip(50, 50, 32, 16);   // frames 0..15 clear
    UseSheets(s);
    for (int32_t frame : {3, 19}) {
        PutEnemy(0, Walker, kEx, kEy, 1, 2, frame);
        PutShot(0, kSx, kSy, Bullet, 0, 5);
        HitEnemiesWithShot(0);
        EXPECT_EQ(enemyHp[0], frame >= 16 ? 1 : 2) << frame;
        FreeShotSlot(0);
    }
}

}   // namespace
