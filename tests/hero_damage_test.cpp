// Knock-backs and their protection, dying by energy and by the clock, game
// over and the two-player continue, cheat energy and biker contact.
#include "tests/hero_fixture.h"

#include "common/catalogue.h"
#include "platform/testing/test_platform.h"
#include "shell/asset_loading.h"

namespace {

struct HitRow {
    int updates;   // updates run before the check
    int32_t state, energy, timer, torso;
};

void RunHitTimeline(const HitRow *rows, int count) {
    for (int i = 0; i < count; i++) {
        for (int u = 0; u < rows[i].updates; u++) StepHero(0, DirRight);
        SCOPED_TRACE(testing::Message() << "row " << i);
        EXPECT_EQ(heroState[0], rows[i].state);
        EXPECT_EQ(heroEnergy[0], rows[i].energy);
        EXPECT_EQ(heroStateTimer[0], rows[i].timer);
        EXPECT_EQ(heroTorsoFrame[0], rows[i].torso);
    }
}

}   // namespace

TEST(HeroDamage, KnockBackLastsElevenUpdatesAndCostsOne) {
    StartHeroLevel(1, 1);
    heroTorsoFrame[0] = 2;
    heroPunchTimer[0] = 5;
    heroFireTimer[0] = 7;
    KnockBackHero(0);
    EXPECT_EQ(heroState[0], HitStanding);
    EXPECT_EQ(heroPrevState[0], Walking);
    // clang-format off
    const HitRow rows[] = {
        {1, HitStanding, 31, 1, 6},
        {9, HitStanding, 31, 10, 6},
        {1, Walking, 31, 0, 2},        // the eleventh update: back, aiming as before
    };
    // clang-format on
    RunHitTimeline(rows, 3);
    EXPECT_EQ(heroPunchTimer[0], 100);
    EXPECT_EQ(heroFireTimer[0], 0);
    EXPECT_EQ(heroX[0], 65);   // he did not move while hit
    StepHero(0, DirRight);
    EXPECT_EQ(heroX[0], 66);
}

TEST(HeroDamage, KnockedBackAgainRestartsAndRemembersTheFirstState) {
    StartHeroLevel(1, 1);
    PlaceHero(0, 80, 120, Standing, 1);
    KnockBackHero(0);
    for (int i = 0; i < 5; i++) StepHero(0, DirNone);
    KnockBackHero(0);
    EXPECT_EQ(heroStateTimer[0], 0);
    EXPECT_EQ(heroPrevState[0], Standing);
    // clang-format off
    const HitRow rows[] = {
        {1, HitStanding, 30, 1, 6},     // one more energy
        {9, HitStanding, 30, 10, 6},
        {1, Standing, 30, 0, 1},        // eleven updates after the last knock-back
    };
    // clang-format on
    RunHitTimeline(rows, 3);
}

TEST(HeroDamage, NoKnockBackOutOfPlayOrDying) {
    StartHeroLevel(1, 1);
    KnockBackHero(1);
    EXPECT_EQ(heroState[1], OutOfPlay);
    heroState[0] = Dying;
    heroStateTimer[0] = 4;
    KnockBackHero(0);
    EXPECT_EQ(heroState[0], Dying);
    EXPECT_EQ(heroStateTimer[0], 4);
}

TEST(HeroDamage, CrouchingHeroComesBackCrouching) {
    StartHeroLevel(1, 1);
    PlaceHero(0, 80, 120, Crouching, 1);
    heroLegsFrame[0] = 8;
    KnockBackHero(0);
    EXPECT_EQ(heroState[0], HitCrouching);
    KnockBackHero(0);
    EXPECT_EQ(heroState[0], HitCrouching);
    for (int i = 0; i < 11; i++) StepHero(0, DirNone);
    EXPECT_EQ(heroState[0], Crouching);
    EXPECT_EQ(heroLegsFrame[0], 8);
}

// A saw's protection spares the knock-back's own energy on its first update;
// a gunless hero shows the gunless hit frame and comes back gunless.
TEST(HeroDamage, SawProtectionAndTheGunlessHero) {
    StartHeroLevel(1, 1);
    heroWeapon[0] = 0;
    heroAmmo1[0] = 0;
    heroTorsoFrame[0] = 4;
    heroSawInvul[0] = 30;
    KnockBackHero(0);
    // clang-format off
    const HitRow rows[] = {
        {1, HitStanding, 32, 1, 7},
        {10, Walking, 32, 0, 4},
    };
    // clang-format on
    RunHitTimeline(rows, 2);
    EXPECT_EQ(heroSavedAim[0], 1);
    EXPECT_EQ(heroSawInvul[0], 19);
}

TEST(HeroDamage, ProtectionCountsDownToZero) {
    StartHeroLevel(1, 1);
    heroInvul[0] = 2;
    heroSawInvul[0] = 1;
    StepHero(0, DirNone);
    EXPECT_EQ(heroInvul[0], 1);
    EXPECT_EQ(heroSawInvul[0], 0);
    StepHero(0, DirNone);
    StepHero(0, DirNone);
    EXPECT_EQ(heroInvul[0], 0);
    EXPECT_EQ(heroSawInvul[0], 0);
}

// Energy at or below 0 outside a knock-back (a cut during protection) is kept
// as it is: only the end of the next knock-back turns it into dying.
TEST(HeroDamage, NoEnergyLeftDiesAtTheEndOfTheKnockBack) {
    StartHeroLevel(1, 1);
    heroEnergy[0] = -3;
    for (int i = 0; i < 5; i++) StepHero(0, DirRight);
    EXPECT_EQ(heroState[0], Walking);
    EXPECT_EQ(heroEnergy[0], -3);
    KnockBackHero(0);
    // clang-format off
    const HitRow rows[] = {
        {1, HitStanding, -4, 1, 6},
        {9, HitStanding, -4, 10, 6},
    };
    // clang-format on
    RunHitTimeline(rows, 2);
    EXPECT_EQ(gameState, Playing);
    StepHero(0, DirRight);
    EXPECT_EQ(heroState[0], Dying);
    EXPECT_EQ(heroLegsFrame[0], 8);
    EXPECT_EQ(heroTorsoFrame[0], 6);
    EXPECT_EQ(heroLives[0], 2);
    EXPECT_EQ(gameState, StartLevel);
}

TEST(HeroDamage, LastEnergyPointDiesAndTheLastLifeEndsTheGame) {
    StartHeroLevel(2, 1);
    heroLives[0] = 1;
    heroEnergy[0] = 1;
    KnockBackHero(0);
    for (int i = 0; i < 11; i++) StepHero(0, DirNone);
    EXPECT_EQ(heroState[0], Dying);
    EXPECT_EQ(heroLives[0], 0);
    EXPECT_EQ(gameState, GameOver);
}

TEST(HeroDamage, CheatEnergyNeverLetsTheHeroDie) {
    StartHeroLevel(1, 1);
    cheatMode = 1;
    heroEnergy[0] = 2;   // a Shell's 9 would have taken it below 0
    KnockBackHero(0);
    for (int i = 0; i < 11; i++) StepHero(0, DirNone);
    EXPECT_EQ(heroState[0], Walking);
    EXPECT_EQ(heroEnergy[0], 32);   // every update starts by restoring it
    cheatMode = 0;
}

struct ClockCase {
    int32_t state;
    int32_t stairStep, liftIndex;
};

TEST(HeroDamage, TheClockAtZeroKillsInEveryState) {
    // clang-format off
    const ClockCase cases[] = {
        {Standing, -1, -1}, {Walking, -1, -1}, {Crouching, -1, -1}, {StairsUp, 30, -1},
        {StairsDown, 30, -1}, {OnLift, -1, 0}, {HitStanding, -1, -1}, {HitCrouching, -1, -1},
    };
    // clang-format on
    for (const ClockCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state);
        StartHeroLevel(3, 1);
        heroState[0] = c.state;
        heroPrevState[0] = Walking;
        heroStairStep[0] = c.stairStep;
        heroStairStartX[0] = 112;
        heroStairStartY[0] = 360;
        heroLiftIndex[0] = c.liftIndex;
        clockMinutes = 0;
        clockSeconds = 0;
        StepHero(0, DirRight);
        EXPECT_EQ(heroState[0], Dying);
        EXPECT_EQ(heroEnergy[0], 0);
        EXPECT_EQ(heroLives[0], 2);
        EXPECT_EQ(gameState, StartLevel);
    }
}

// Through the play step: the clock runs out with two heroes, both die in
// that step and each loses a life.
TEST(HeroDamage, ClockRunsOutForBothHeroes) {
    StartHeroLevel(1, 2);
    clockMinutes = 0;
    clockSeconds = 1;
    clockTick = 0;
    RunPlayTick();
    EXPECT_EQ(heroState[0], Dying);
    EXPECT_EQ(heroState[1], Dying);
    EXPECT_EQ(heroLives[0], 2);
    EXPECT_EQ(heroLives[1], 2);
    EXPECT_EQ(gameState, StartLevel);
}

// Player 1 loses his last life in a two-player game: game over for now (the
// game flow turns it into a restart), and the restart brings player 2 alone.
TEST(HeroDamage, GameOverAndTheTwoPlayerContinue) {
    StartHeroLevel(1, 2);
    heroLives[0] = 1;
    heroEnergy[0] = 1;
    KnockBackHero(0);
    for (int i = 0; i < 11 && gameState == Playing; i++) RunPlayTick();
    EXPECT_EQ(gameState, GameOver);
    EXPECT_EQ(heroLives[0], 0);
    EXPECT_EQ(heroLives[1], 3);
    // The restart of the level for the player who is left.
    SetUpLevel();
    EXPECT_EQ(heroState[0], OutOfPlay);
    EXPECT_EQ(heroState[1], Walking);
    EXPECT_EQ(heroX[1], 65);
    EXPECT_EQ(bothHeroesActive, 0);
    TestPressKey(VK_RIGHT);
    RunPlayTick();
    TestReleaseKey(VK_RIGHT);
    EXPECT_EQ(heroX[1], 66);
    EXPECT_EQ(heroState[0], OutOfPlay);
    EXPECT_EQ(gameState, Playing);
    // Player 2's death with no life left is the end of the game.
    heroLives[1] = 1;
    heroEnergy[1] = 0;
    KnockBackHero(1);
    for (int i = 0; i < 11 && gameState == Playing; i++) RunPlayTick();
    EXPECT_EQ(gameState, GameOver);
    EXPECT_EQ(heroLives[1], 0);
}

// ---------------------------------------------------------------- bikers

namespace {

void LoadContactMasks() {
    if (imgHeroLegs[0] != 0 && imgEnemy[Biker] != 0) return;
    RegisterEmbeddedFiles();
    imgHeroLegs[0] = LoadImageStrip("incbin::data/graphics/cybrant_legs_1ply_cpc.png", 16, 23, 0, 34);
    imgEnemy[Biker] = LoadImageStrip("incbin::data/graphics/enemy_biker.png", 86, 102, 0, 15);
}

// The first column (screen x) at which the biker's frame overlaps the hero's
// legs frame at (hx, hy), searching rightward from the far left.
int FirstTouchingX(int hx, int hy, int legsFrame, int bikerY, int bikerFrame) {
    for (int x = hx - 100; x <= hx + 20; x++)
        if (FramesOverlap(imgEnemy[Biker], x, bikerY, bikerFrame, imgHeroLegs[0], hx, hy, legsFrame)) return x;
    return -1000;
}

}   // namespace

struct BikerCase {
    const char *what;
    int32_t heroState, bikerState, column;   // column: 0 the first touching one, -1 one short
    int32_t invul;
    int32_t wantState;
};

TEST(HeroDamage, BikerContactIsPixelExact) {
    LoadContactMasks();
    ASSERT_NE(imgHeroLegs[0], 0);
    ASSERT_NE(imgEnemy[Biker], 0);
    const int32_t heroWorldX = 80, bikerWorldY = 120 - 102 + 23;   // wheels level with the feet
    // clang-format off
    const BikerCase cases[] = {
        {"riding right, touching", Standing, 2, 0, 0, HitStanding},
        {"riding left, touching", Walking, 1, 0, 0, HitStanding},
        {"one column short", Standing, 2, -1, 0, Standing},
        {"protection does not help", Standing, 2, 0, 30, HitStanding},
        {"a crouching hero", Crouching, 2, 0, 0, HitCrouching},
        {"a dormant biker", Standing, 0, 0, 0, Standing},
        {"a crashing biker", Standing, 4, 0, 0, Standing},
    };
    // clang-format on
    for (const BikerCase &c : cases) {
        SCOPED_TRACE(c.what);
        StartHeroLevel(2, 1);
        scrollX = -8;
        PlaceHero(0, heroWorldX, 120, c.heroState, 1);
        heroLegsFrame[0] = c.heroState == Crouching ? 8 : 1;
        heroInvul[0] = c.invul;
        int touch =
            FirstTouchingX(heroWorldX + scrollX, 120 + scrollY, heroLegsFrame[0] + 17, bikerWorldY + scrollY, 1);
        ASSERT_GT(touch, -1000) << "the biker's picture never meets the legs";
        enemyType[0] = Biker;
        enemyState[0] = c.bikerState;
        enemyFrame[0] = 1;
        enemyX[0] = touch + c.column - scrollX;
        enemyY[0] = bikerWorldY;
        StepHero(0, c.heroState == Crouching ? DirDown : DirNone);
        EXPECT_EQ(heroState[0], c.wantState);
        EXPECT_EQ(heroEnergy[0], 32);   // the knock-back's own cost comes at the next update
    }
    enemyType[0] = -1;
}
