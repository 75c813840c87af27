// Hits on the generated CPC pictures, the game's collision masks, at the
// positions the heroes and enemies really shoot from: whole play steps of
// the shot table with its moves.
#include <gtest/gtest.h>

#include "play/enemies.h"
#include "tests/real_content.h"
#include "tests/shots_fixture.h"
#include "platform/testing/test_platform.h"

namespace {

using CpcHits = CpcShotSim;

const int32_t kHx = 40, kHy = 120;   // a hero on floor 120, the view at the origin

// Runs the shot table until the slot is freed or the steps run out.
int StepsUntilFreed(int slot, int most) {
    for (int i = 1; i <= most; i++) {
        UpdateShots();
        if (ShotFree(slot)) return i;
    }
    return 0;
}

TEST_F(CpcHits, SheetsAreLoaded) {
    const CollisionSheets &s = CpcSheets();
    EXPECT_NE(s.bullets, 0);
    EXPECT_NE(s.fireball, 0);
    EXPECT_NE(s.torso[0], 0);
    EXPECT_NE(s.legs[1], 0);
    for (int t = 0; t < 7; t++) EXPECT_NE(s.enemy[t], 0) << t;
}

// A standing gunman (enemyY = floor - 23) fires level from 9 rows down.
TEST_F(CpcHits, AGunmansLevelShotHitsAStandingHeroAndPassesOverACrouchingOne) {
    SKIP_WITHOUT_REAL_CONTENT();
    for (int32_t state : {Standing, Crouching}) {
        PutHero(0, kHx, kHy, state, 1);
        PutShot(0, kHx + 30, kHy - 23 + 9, Bullet, 2 + 5, 1);
        int steps = StepsUntilFreed(0, 40);
        if (state == Standing) {
            EXPECT_GT(steps, 0);
            EXPECT_EQ(heroState[0], HitStanding);
            EXPECT_EQ(LiveFlashes(), 1);
        } else {
            EXPECT_EQ(heroState[0], Crouching);
            EXPECT_LT(shotX[0], kHx - 4) << "the shot flew on past the hero";
        }
        FreeShotSlot(0);
    }
}

TEST_F(CpcHits, AHeroBulletStrikesAGunmanAtTheLevelShotRows) {
    PutEnemy(12, Walker, kHx + 40, kHy - 23, 1, 2, 0);
    PutShot(0, kHx + 17, kHy - 23 + 13, Bullet, 0, 5);
    int steps = StepsUntilFreed(0, 40);
    EXPECT_GT(steps, 0);
    EXPECT_EQ(enemyHp[12], 1);
    EXPECT_EQ(heroScore[0], 10);
    // The second bullet finishes him: a kill of 50 more.
    PutShot(0, kHx + 17, kHy - 23 + 13, Bullet, 0, 5);
    EXPECT_GT(StepsUntilFreed(0, 40), 0);
    EXPECT_EQ(enemyState[12], 8);
    EXPECT_EQ(heroScore[0], 70);
}

// The war machine holds the heroes at its x - 9, where a standing punch
// lands on it and a crouching one passes under its guns.
TEST_F(CpcHits, APunchAtTheHeldPlaceTakesOneFromTheBossAndACrouchedOneMisses) {
    SKIP_WITHOUT_REAL_CONTENT();
    const int32_t bossX = 196, bossY = 96;
    scrollX = -150;
    PutEnemy(0, Boss, bossX, bossY, 1, 135, 11);
    PutShot(kPunchSlot[0], bossX + 9, kHy - 11, Punch, 0, 1);
    UpdateShots();
    EXPECT_EQ(enemyHp[0], 134);
    EXPECT_FALSE(ShotFree(kPunchSlot[0])) << "a punch stays while the punching frame shows";
    UpdateShots();
    EXPECT_EQ(enemyHp[0], 133) << "and strikes again in the next step";

    PutShot(kPunchSlot[0], bossX + 9, kHy - 3, Punch, 0, 1);
    UpdateShots();
    EXPECT_EQ(enemyHp[0], 133);
}

TEST_F(CpcHits, AFloorLevelShotHitsTheBikerAndAChestHighOnePassesOver) {
    SKIP_WITHOUT_REAL_CONTENT();
    const int32_t bikerX = 60, bikerY = 41;
    struct Case {
        int32_t y;
        bool hit;
    };
    for (const Case &c : {Case{118, true}, Case{110, false}}) {
        PutEnemy(0, Biker, bikerX, bikerY, 1, 4, 0);
        heroScore[0] = 0;
        PutShot(0, bikerX + 40, c.y, SingleShot, 0, 1);
        UpdateShots();
        EXPECT_EQ(enemyHp[0], c.hit ? 2 : 4) << c.y;
        EXPECT_EQ(heroScore[0], c.hit ? 10 : 0) << c.y;
        FreeShotSlot(0);
    }
}

TEST_F(CpcHits, AChainsawMansCutReachesAHeroInFrontAndCostsFour) {
    PutHero(0, kHx, kHy, Standing, 1);
    const int32_t ex = kHx - 2, ey = kHy - 23;
    SpawnShot(ex + 15, ey + 5, SawCut, 2 + 0, 1);
    ASSERT_EQ(shotKind[0], SawCut);
    UpdateShots();
    EXPECT_TRUE(ShotFree(0));
    EXPECT_EQ(heroState[0], HitStanding);
    EXPECT_EQ(heroEnergy[0], 28);
    EXPECT_EQ(heroSawInvul[0], 30);
}

TEST_F(CpcHits, AShellFliesThroughARocketManAndStillKillsTheOneBehind) {
    PutEnemy(0, RocketMan, 30, 97, 1, 7, 16);
    PutEnemy(1, RocketMan, 45, 97, 1, 7, 16);
    SpawnShot(10, 97 + 20, Shell, 0, 5);
    for (int i = 0; i < 30 && !ShotFree(0); i++) UpdateShots();
    EXPECT_EQ(enemyState[0], 8);
    EXPECT_EQ(enemyState[1], 8);
    EXPECT_EQ(enemyHp[0], 0);
    EXPECT_EQ(enemyHp[1], 0);
}

}   // namespace

// A hero struck while his fist is out: the fist stays in the shot table
// until his next update, the first of the hit, so it may strike in the step
// of the blow, once, but not in the eleven steps of the hit. Whole play
// steps, punch held on the keyboard (and down, for a crouching hero).
TEST_F(CpcHits, AFistOutAtAKnockBackStrikesInThatStepAndNeverAfter) {
    struct Case {
        const char *what;
        int32_t type, enemyX, enemyY, state, hp, frame, timer;
        int32_t heroX, heroState, facing, scroll;
        int32_t wantHp, wantScore;             // after the first punch
        int32_t wantHpAfter, wantScoreAfter;   // after the step of the blow, and for good
    };
    // A gunman in the middle of a standing shot, his bullets all fired (the
    // fist still meets him while he dies); the war machine between two
    // bursts, holding the hero at its x - 9. A crouched hero's fist, lower,
    // still meets the gunman's legs, and his hit is a crouched one.
    // clang-format off
    const Case cases[] = {
        {"gunman", Walker, 11, 97, 3, 2, 7, 23, 40, Standing, 0, 0, 0, 60, 0, 70},
        {"war machine", Boss, 196, 96, 1, 135, 11, 41, 187, Standing, 1, -150, 134, 10, 133, 20},
        {"gunman, crouched", Walker, 11, 97, 3, 2, 7, 23, 40, Crouching, 0, 0, 0, 60, 0, 70},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ResetPlayState();
        BeginLevel(1, 1);
        scrollX = c.scroll;
        scrollY = 0;
        PutEnemy(0, c.type, c.enemyX, c.enemyY, c.state, c.hp, c.frame);
        enemyDir[0] = 0;
        enemyTimer[0] = c.timer;
        bool crouched = c.heroState == Crouching;
        PutHero(0, c.heroX, kHy, c.heroState, c.facing);
        if (crouched) TestPressKey('A');
        TestPressKey('W');
        RunPlayTick();   // the first punch lands
        ASSERT_FALSE(ShotFree(kPunchSlot[0]));
        EXPECT_EQ(heroScore[0], c.wantScore);
        if (c.type == Boss) {
            EXPECT_EQ(enemyHp[0], c.wantHp);
        } else {
            EXPECT_EQ(enemyState[0], 8);
        }

        // An enemy bullet inside the hero's upper body strikes him next step.
        PutShot(0, c.heroX + 6, kHy - 14 + (crouched ? kCrouchDrop : 0), Bullet, 2, 1);
        RunPlayTick();
        EXPECT_EQ(heroState[0], crouched ? HitCrouching : HitStanding);
        EXPECT_FALSE(ShotFree(kPunchSlot[0])) << "the punching frame still shows in the step of the blow";
        EXPECT_EQ(heroScore[0], c.wantScoreAfter);
        RunPlayTick();
        EXPECT_TRUE(ShotFree(kPunchSlot[0])) << "the first update of the hit clears the fist";
        for (int step = 4; step <= 14; step++) RunPlayTick();
        EXPECT_EQ(heroScore[0], c.wantScoreAfter);
        if (c.type == Boss) {
            EXPECT_EQ(enemyHp[0], c.wantHpAfter);
        }
        EXPECT_TRUE(ShotFree(kPunchSlot[0])) << "the held punch does not strike again";
        EXPECT_EQ(heroState[0], c.heroState) << "the hit is over";
        TestReleaseKey('W');
        if (crouched) TestReleaseKey('A');
    }
}

// A leaping jumper's blow knocks the hero back in the very step his fist
// comes out and reaches the jumper: the hero update placed the fist before
// the jumper struck, so the fist still lands in that step and kills him.
TEST_F(CpcHits, AJumpersBlowInTheStepTheFistComesOutDoesNotSaveHim) {
    ResetPlayState();
    BeginLevel(1, 1);
    scrollX = scrollY = 0;
    const int32_t hx = 100;
    PutHero(0, hx, kHy, Standing, 1);
    // Rising at him from the right, six steps into the leap.
    PutEnemy(0, Jumper, hx - 1, 87, WfAttack, 2, 7);
    enemyDir[0] = 0;
    enemySpawnY[0] = 97;
    enemyTimer[0] = 5;
    TestPressKey('W');
    RunPlayTick();
    ASSERT_EQ(enemyX[0], hx - 2);
    EXPECT_EQ(heroState[0], HitStanding) << "the jumper's blow";
    EXPECT_EQ(heroEnergy[0], 30);
    EXPECT_EQ(enemyHp[0], 0) << "the fist of the same step";
    EXPECT_EQ(enemyState[0], WfKilled);
    EXPECT_EQ(heroScore[0], 60);

    for (int step = 2; step <= 12; step++) {
        RunPlayTick();
        EXPECT_TRUE(ShotFree(kPunchSlot[0])) << step;
    }
    EXPECT_EQ(heroScore[0], 60) << "one strike, not one in every step of the hit";
    TestReleaseKey('W');
}
