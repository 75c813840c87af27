// Pickups, points, the high score and extra lives.
#include "tests/hero_fixture.h"

namespace {

// Marks every slot empty with x, y and kind all -1, the same values a taken pickup is left with,
// so only the pickups a test lays down can be met.
void ClearPickups() {
    for (int s = 0; s < kPickupSlots; s++) pickupX[s] = pickupY[s] = pickupKind[s] = -1;
}

// Writes one pickup slot directly; the slot must be below kPickupSlots.
void LayPickup(int slot, int32_t x, int32_t y, int32_t kind) {
    pickupX[slot] = x;
    pickupY[slot] = y;
    pickupKind[slot] = kind;
}

}   // namespace

// Each case gives the pickup's kind, the hero's guns, ammunition, energy and torso frame before
// the step, then the values expected after it, with his score and levelSection.
struct PickupCase {
    const char *what;
    int32_t kind;
    int32_t weapon, ammo1, ammo2, ammo3, ammo4, energy, torso;   // before
    int32_t wantWeapon, wantAmmo1, wantAmmo2, wantAmmo3, wantAmmo4, wantEnergy, wantTorso;
    int32_t wantScore, wantSection;
};

TEST(HeroPickups, EachKind) {
    // clang-format off
    const PickupCase cases[] = {
        {"Ammo1 with gun 1", Ammo1, 1, 50, 0, 0, 0, 32, 1, 1, 75, 0, 0, 0, 32, 1, 250, 0},
        {"Ammo1 capped at 99", Ammo1, 1, 90, 0, 0, 0, 32, 1, 1, 99, 0, 0, 0, 32, 1, 250, 0},
        {"Ammo1 keeps gun 4", Ammo1, 4, 0, 0, 0, 5, 32, 1, 4, 25, 0, 0, 5, 32, 1, 250, 0},
        {"Ammo1 arms the gunless hero", Ammo1, 0, 0, 0, 0, 0, 32, 4, 1, 25, 0, 0, 0, 32, 1, 250, 0},
        {"Ammo2", Ammo2, 1, 50, 0, 0, 0, 32, 0, 2, 50, 20, 0, 0, 32, 0, 250, 0},
        {"Ammo3 switches from gun 1 at once", Ammo3, 1, 50, 0, 0, 0, 32, 1, 3, 50, 0, 30, 0, 32, 1, 250, 0},
        {"Ammo4", Ammo4, 1, 50, 0, 0, 0, 32, 1, 4, 50, 0, 0, 10, 32, 1, 250, 0},
        {"Energy", Energy, 1, 50, 0, 0, 0, 20, 1, 1, 50, 0, 0, 0, 28, 1, 250, 0},
        {"Energy capped at 32", Energy, 1, 50, 0, 0, 0, 30, 1, 1, 50, 0, 0, 0, 32, 1, 250, 0},
        {"Energy leaves the gunless frame", Energy, 0, 0, 0, 0, 0, 30, 4, 0, 0, 0, 0, 0, 32, 4, 250, 0},
        {"section marker: no points", SectionMarker, 1, 50, 0, 0, 0, 32, 1, 1, 50, 0, 0, 0, 32, 1, 0, 1},
    };
    // clang-format on
    for (const PickupCase &c : cases) {
        // Level 1 with one player, then cleared pickups and the hero's fields set by hand, so only
        // the case's pickup acts on him.
        SCOPED_TRACE(c.what);
        StartHeroLevel(1, 1);
        ClearPickups();
        PlaceHero(0, 100, 120, Standing, 1);
        heroWeapon[0] = c.weapon;
        heroAmmo1[0] = c.ammo1;
        heroAmmo2[0] = c.ammo2;
        heroAmmo3[0] = c.ammo3;
        heroAmmo4[0] = c.ammo4;
        heroEnergy[0] = c.energy;
        heroTorsoFrame[0] = c.torso;
        // The pickup lies 8 rows below the hero's y at the same x, the far end of the reach the
        // next test measures.
        LayPickup(7, 100, 128, c.kind);
        StepHero(0, DirNone);
        EXPECT_EQ(heroWeapon[0], c.wantWeapon);
        EXPECT_EQ(heroAmmo1[0], c.wantAmmo1);
        EXPECT_EQ(heroAmmo2[0], c.wantAmmo2);
        EXPECT_EQ(heroAmmo3[0], c.wantAmmo3);
        EXPECT_EQ(heroAmmo4[0], c.wantAmmo4);
        EXPECT_EQ(heroEnergy[0], c.wantEnergy);
        EXPECT_EQ(heroTorsoFrame[0], c.wantTorso);
        EXPECT_EQ(heroScore[0], c.wantScore);
        EXPECT_EQ(levelSection, c.wantSection);
        // Whatever the kind, taking it leaves its slot empty.
        EXPECT_EQ(pickupKind[7], -1);
        EXPECT_EQ(pickupX[7], -1);
        EXPECT_EQ(pickupY[7], -1);
    }
}

// Taken with the hero's y from 8 to 6 rows above the pickup, x exactly on it.
TEST(HeroPickups, ReachAndSeveralInOneStep) {
    // taken is 1 where the pickup in slot 3 is expected to be gone after one step.
    struct Reach {
        int32_t x, y;
        int taken;
    };
    // clang-format off
    const Reach reaches[] = {
        {100, 120, 1}, {100, 122, 1}, {100, 119, 0}, {100, 123, 0}, {101, 120, 0}, {99, 120, 0},
    };
    // clang-format on
    for (const Reach &r : reaches) {
        SCOPED_TRACE(testing::Message() << r.x << "," << r.y);
        StartHeroLevel(1, 1);
        ClearPickups();
        // A knocked-back state is used to show the pickup is still taken when the hero is not
        // walking or standing.
        PlaceHero(0, r.x, r.y, HitStanding, 1);   // taken in any state
        heroPrevState[0] = Walking;
        // With the pickup at y 128, hero y 120 (8 rows above) and 122 (6 rows) take it, 119 (9
        // rows) and 123 (5 rows) do not, and x one column off either way does not.
        LayPickup(3, 100, 128, Energy);
        StepHero(0, DirNone);
        EXPECT_EQ(pickupKind[3] == -1, r.taken == 1);
    }
    // Three pickups within reach in one step, spread over the first, a middle and slot 39, are all
    // taken.
    StartHeroLevel(1, 1);
    ClearPickups();
    PlaceHero(0, 100, 120, Standing, 1);
    LayPickup(0, 100, 126, SectionMarker);
    LayPickup(5, 100, 128, Ammo2);
    LayPickup(39, 100, 127, SectionMarker);
    // Each marker adds one to levelSection, giving 2; the score comes from Ammo2 alone, since
    // markers give no points.
    StepHero(0, DirNone);
    EXPECT_EQ(levelSection, 2);
    EXPECT_EQ(heroAmmo2[0], 20);
    EXPECT_EQ(heroScore[0], 250);
}

TEST(HeroPickups, WalkingOverTheLevelPickups) {
    StartHeroLevel(1, 1);   // slot 0: Energy at (276, 128)
    // Energy starts at 30; the pickup would give more, so the cap of 32 shows.
    heroEnergy[0] = 30;
    PlaceHero(0, 270, 120, Walking, 1);
    // Walking right from 270, the hero reaches x 276 on the sixth step and takes the pickup there.
    for (int i = 0; i < 8; i++) StepHero(0, DirRight);
    EXPECT_EQ(heroEnergy[0], 32);
    EXPECT_EQ(heroScore[0], 250);
    EXPECT_EQ(pickupKind[0], -1);
}

struct ScoreCase {
    int32_t score, high, points;
    int32_t wantScore, wantHigh;
};

// Scores stop at 99999, and highScore follows the score only when the score is higher than it.
TEST(HeroScore, AddScoreCapsAndRaisesTheHighScore) {
    // clang-format off
    const ScoreCase cases[] = {
        {0, 10000, 250, 250, 10000},
        {9900, 10000, 250, 10150, 10150},
        {10000, 10000, 0, 10000, 10000},     // equal is not higher
        {99989, 99000, 250, 99999, 99999},
        {99999, 99999, 50, 99999, 99999},
        {500, 20000, 10, 510, 20000},
    };
    // clang-format on
    for (const ScoreCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.score << " + " << c.points);
        // Player 2's score and highScore are set directly, so AddScore is tested without starting
        // a level.
        heroScore[1] = c.score;
        highScore = c.high;
        AddScore(1, c.points);
        EXPECT_EQ(heroScore[1], c.wantScore);
        EXPECT_EQ(highScore, c.wantHigh);
    }
    // The loop leaves highScore at 99999 from the capped cases, so it is put back to 10000.
    highScore = 10000;
}

// Points go to a player whatever his state.
TEST(HeroScore, PointsReachAHeroOutOfPlay) {
    StartHeroLevel(1, 1);
    AddScore(1, 50);
    EXPECT_EQ(heroScore[1], 50);
}

struct LifeRow {
    int32_t addPoints, setLives;   // before the update; setLives -1 leaves them
    int32_t wantLives, wantNext;
};

TEST(HeroScore, ExtraLivesAtTwentyThousandAndAfter) {
    // Lives start at 2 so that the first extra life reaches the limit of three.
    StartHeroLevel(1, 1);
    heroLives[0] = 2;
    // clang-format off
    const LifeRow rows[] = {
        {19999, -1, 2, 20000},
        {1, -1, 3, 40000},        // 20000: a life
        {20000, -1, 3, 40000},    // 40000 with three lives: waits
        {0, -1, 3, 40000},
        {0, 2, 3, 60000},         // a life lost: the one due comes at once
        {45000, 1, 2, 80000},     // 85000, two lives due: one per update ...
        {0, -1, 3, 100000},       // ... the second at the next
    };
    // clang-format on
    for (int i = 0; i < int(sizeof rows / sizeof rows[0]); i++) {
        SCOPED_TRACE(testing::Message() << "row " << i);
        // Points and lives are set before the step, and StepHero applies the extra-life check; for
        // example row 1 brings the score from 19999 to 20000, so lives go from 2 to 3 and the next
        // threshold moves to 40000.
        AddScore(0, rows[i].addPoints);
        if (rows[i].setLives >= 0) heroLives[0] = rows[i].setLives;
        StepHero(0, DirNone);
        EXPECT_EQ(heroLives[0], rows[i].wantLives);
        EXPECT_EQ(heroNextLifeScore[0], rows[i].wantNext);
    }
}
