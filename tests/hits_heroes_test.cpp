// Enemy shots striking heroes: the knock-back, the energy of shells and saw
// cuts, the two protection counters, the flash, which shots fly on, and the
// collision frames of legs and upper body (solid sheets: a hit is a meeting
// of rectangles).
#include <gtest/gtest.h>

#include "tests/shots_fixture.h"

namespace {

using HeroHits = ShotSim;

// Player 1 stands at (40, 120): legs on columns 40..55, rows 120..142; upper
// body on columns 38..57, rows 99..120 (107..128 crouching).
const int32_t kHx = 40, kHy = 120;

TEST_F(HeroHits, EachKindAndProtectionHasItsEffect) {
    struct Case {
        const char *why;
        int32_t kind, state, invul, sawInvul;
        int32_t stateAfter, energyLoss, invulAfter, sawInvulAfter;
        bool flash, freed;
    };
    // clang-format off
    const Case cases[] = {
        {"bullet knocks back, costs nothing here", Bullet, Standing, 0, 0, HitStanding, 0, 0, 0, true, true},
        {"bullet during invul: no knock-back", Bullet, Walking, 5, 0, Walking, 0, 5, 0, true, true},
        {"crouching hero goes to HitCrouching", Bullet, Crouching, 0, 0, HitCrouching, 0, 0, 0, true, true},
        {"shell costs 9 and starts invul", Shell, Standing, 0, 0, HitStanding, 9, 30, 0, false, false},
        {"shell during invul does nothing", Shell, Standing, 12, 0, Standing, 0, 12, 0, false, false},
        {"saw cut costs 4 and starts saw invul", SawCut, Standing, 0, 0, HitStanding, 4, 0, 30, false, true},
        {"saw cut during saw invul: knock-back only", SawCut, Standing, 0, 7, HitStanding, 0, 0, 7, false, true},
        {"saw cut during invul: energy only", SawCut, Standing, 9, 0, Standing, 4, 9, 30, false, true},
        {"single shot flies on", SingleShot, Standing, 0, 0, HitStanding, 0, 0, 0, true, false},
        {"spread shot is freed", SpreadShot, Standing, 0, 0, HitStanding, 0, 0, 0, true, true},
        {"a hit during a hit restarts it", Bullet, HitStanding, 0, 0, HitStanding, 0, 0, 0, true, true},
    };
    // clang-format on
    for (const Case &c : cases) {
        PutHero(0, kHx, kHy, c.state);
        heroInvul[0] = c.invul;
        heroSawInvul[0] = c.sawInvul;
        heroStateTimer[0] = 6;
        heroPrevState[0] = Walking;
        for (int f = 0; f < kFlashSlots; f++) flashX[f] = flashY[f] = flashAge[f] = kFreeFlash;
        // The shell is stored by its fireball's corner, the others by the bullet's.
        int32_t x = c.kind == Shell ? kHx - 4 : kHx + 6, y = c.kind == Shell ? kHy - 10 : kHy - 10;
        PutShot(5, x, y, c.kind, 2 + 3, 1);
        HitHeroesWithShot(5);
        EXPECT_EQ(heroState[0], c.stateAfter) << c.why;
        EXPECT_EQ(heroEnergy[0], 32 - c.energyLoss) << c.why;
        EXPECT_EQ(heroInvul[0], c.invulAfter) << c.why;
        EXPECT_EQ(heroSawInvul[0], c.sawInvulAfter) << c.why;
        EXPECT_EQ(heroStateTimer[0], c.stateAfter != c.state || c.state == HitStanding ? 0 : 6) << c.why;
        EXPECT_EQ(LiveFlashes(), c.flash ? 1 : 0) << c.why;
        if (c.flash) {
            EXPECT_EQ(flashX[0], x - 1) << c.why;
            EXPECT_EQ(flashY[0], y - 1) << c.why;
        }
        EXPECT_EQ(ShotFree(5), c.freed) << c.why;
        if (c.stateAfter == HitStanding && c.state != HitStanding) {
            EXPECT_EQ(heroPrevState[0], c.state) << c.why;
        }
        FreeShotSlot(5);
    }
}

TEST_F(HeroHits, HeroesOutOfPlayOrDyingAreNeverHit) {
    for (int32_t state : {OutOfPlay, Dying}) {
        PutHero(0, kHx, kHy, state);
        PutShot(0, kHx + 6, kHy - 10, Bullet, 2, 1);
        HitHeroesWithShot(0);
        EXPECT_EQ(heroState[0], state);
        EXPECT_FALSE(ShotFree(0));
        EXPECT_EQ(LiveFlashes(), 0);
    }
}

TEST_F(HeroHits, ABulletStrikesOnlyThePlayerTestedFirstAShellBoth) {
    PutHero(0, kHx, kHy, Standing);
    PutHero(1, kHx + 4, kHy, Standing);
    PutShot(0, kHx + 8, kHy - 10, Bullet, 2, 1);
    HitHeroesWithShot(0);
    EXPECT_EQ(heroState[0], HitStanding);
    EXPECT_EQ(heroState[1], Standing);
    EXPECT_TRUE(ShotFree(0));

    PutHero(0, kHx, kHy, Standing);
    PutShot(0, kHx, kHy - 10, Shell, 2, 1);
    HitHeroesWithShot(0);
    EXPECT_EQ(heroState[0], HitStanding);
    EXPECT_EQ(heroState[1], HitStanding);
    EXPECT_EQ(heroEnergy[0], 23);
    EXPECT_EQ(heroEnergy[1], 23);
    EXPECT_FALSE(ShotFree(0));
}

TEST_F(HeroHits, InAOnePlayerGamePlayerTwoIsNeverTested) {
    lastPlayer = 0;
    PutHero(1, kHx, kHy, Standing);
    PutShot(0, kHx + 6, kHy - 10, Bullet, 2, 1);
    HitHeroesWithShot(0);
    EXPECT_EQ(heroState[1], Standing);
    EXPECT_FALSE(ShotFree(0));
}

// Where a bullet meets the hero, in rectangles: the upper body sits 2 columns
// left of the legs and 21 rows up, 8 rows lower over the crouching legs.
TEST_F(HeroHits, UpperBodyAndLegsFramesArePlacedAsTheHeroStands) {
    struct Case {
        const char *why;
        int32_t legsFrame;
        int32_t bx, by;
        bool hit;
    };
    // clang-format off
    const Case cases[] = {
        {"head row of a standing hero", 0, kHx + 6, kHy - 21, true},
        {"above the head", 0, kHx + 6, kHy - 25, false},
        {"over a crouching hero's head", 8, kHx + 6, kHy - 17, false},
        {"crouching head row", 8, kHx + 6, kHy - 16, true},
        {"torso reaches two columns left of the legs", 0, kHx - 3, kHy - 10, true},
        {"but no further", 0, kHx - 4, kHy - 10, false},
        {"torso reaches two columns right of the legs", 0, kHx + 17, kHy - 10, true},
        {"the legs' bottom row", 0, kHx + 6, kHy + 22, true},
        {"below the feet", 0, kHx + 6, kHy + 23, false},
        {"beside the legs, below the torso", 0, kHx - 3, kHy + 5, false},
    };
    // clang-format on
    for (const Case &c : cases) {
        PutHero(0, kHx, kHy, Walking);
        heroLegsFrame[0] = c.legsFrame;
        PutShot(0, c.bx, c.by, Bullet, 2, 1);
        HitHeroesWithShot(0);
        EXPECT_EQ(heroState[0] != Walking, c.hit) << c.why;
        FreeShotSlot(0);
    }
}

// Frames 0..16 of the legs and 0..7 of the torso are clear, the right-facing
// ones solid: only a hero facing right can be hit.
TEST_F(HeroHits, FacingRightUsesTheRightFacingFrames) {
    CollisionSheets s = SolidSheets();
    s.legs[0] = SolidStrip(16, 23, 34, 17);
    s.torso[0] = SolidStrip(20, 22, 16, 8);
    UseSheets(s);
    for (int32_t facing : {0, 1}) {
        for (int32_t by : {kHy - 10, kHy + 10}) {
            PutHero(0, kHx, kHy, Standing, facing);
            PutShot(0, kHx + 6, by, Bullet, 2, 1);
            HitHeroesWithShot(0);
            EXPECT_EQ(heroState[0] == HitStanding, facing == 1) << "facing " << facing << " y " << by;
            FreeShotSlot(0);
        }
    }
}

// A saw cut is also tested as the fireball: it reaches further than its bullet frame.
TEST_F(HeroHits, ASawCutStrikesWithTheFireballAsWell) {
    for (int32_t kind : {Bullet, SawCut}) {
        PutHero(0, kHx, kHy, Standing);
        PutShot(0, kHx - 14, kHy, kind, 2, 1);   // the bullet frame alone falls short of the hero
        HitHeroesWithShot(0);
        EXPECT_EQ(heroState[0] == HitStanding, kind == SawCut) << kind;
        FreeShotSlot(0);
    }
}

TEST_F(HeroHits, ASawCutCostsFourInAllAndABulletOneThroughTheHeroUpdate) {
    for (int32_t kind : {SawCut, Bullet}) {
        PutHero(0, kHx, kHy, Standing);
        heroWeapon[0] = 1;
        heroAmmo1[0] = 10;
        PutShot(0, kHx + 6, kHy - 10, kind, 2, 1);
        HitHeroesWithShot(0);
        for (int i = 0; i < 11; i++) {
            inputDir[0] = DirNone;
            inputFire[0] = inputPunch[0] = 0;
            UpdateHero(0);
        }
        EXPECT_EQ(heroEnergy[0], kind == SawCut ? 28 : 31) << kind;
        EXPECT_EQ(heroState[0], Standing) << kind;
    }
}

}   // namespace
