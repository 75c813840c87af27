// The hero's guns and fists: which gun he carries, the empty-gun swap, the
// level-4 spot that takes every gun, the aim, the bursts of the four guns
// with their muzzle points, and the punch combination.
#include <cstring>
#include <vector>

#include "common/catalogue.h"
#include "common/sound_pool.h"
#include "platform/platform.h"
#include "platform/testing/test_platform.h"
#include "platform_test_helpers.h"
#include "play/shots.h"
#include "tests/hero_fixture.h"

struct GunCase {
    int32_t ammo1, ammo2, ammo3, ammo4, weapon;   // weapon: the gun carried before
    int32_t wantWeapon;
};

TEST(HeroWeapons, EmptyGunIsSwappedForTheBestLeft) {
    // clang-format off
    const GunCase cases[] = {
        {0, 5, 7, 0, 1, 3},    // gun 1 empty: gun 3 is the best left
        {0, 5, 0, 0, 1, 2},
        {0, 0, 0, 0, 1, 0},    // nothing left: no gun
        {0, 0, 0, 0, 4, 0},
        {3, 0, 0, 0, 2, 1},
        {9, 0, 0, 0, 1, 1},    // a gun with ammunition is kept, even a lesser one
        {9, 0, 4, 0, 1, 1},
    };
    // clang-format on
    for (const GunCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.ammo1 << " " << c.ammo2 << " " << c.ammo3 << " " << c.ammo4 << " gun "
                                        << c.weapon);
        StartHeroLevel(1, 1);
        heroAmmo1[0] = c.ammo1;
        heroAmmo2[0] = c.ammo2;
        heroAmmo3[0] = c.ammo3;
        heroAmmo4[0] = c.ammo4;
        heroWeapon[0] = c.weapon;
        StepHero(0, DirNone);
        EXPECT_EQ(heroWeapon[0], c.wantWeapon);
    }
}

TEST(HeroWeapons, SelectBestWeaponPrefersTheHeaviest) {
    StartHeroLevel(1, 1);
    heroAmmo1[0] = 1;
    heroAmmo2[0] = 1;
    heroAmmo3[0] = 0;
    heroAmmo4[0] = 1;
    SelectBestWeapon(0);
    EXPECT_EQ(heroWeapon[0], 4);
    heroAmmo4[0] = 0;
    SelectBestWeapon(0);
    EXPECT_EQ(heroWeapon[0], 2);
}

// Every hero update on level 4 checks both heroes at the spot x 128.
TEST(HeroWeapons, LevelFourSpotTakesEveryGunOfBothHeroes) {
    StartHeroLevel(4, 2);
    heroX[1] = 128;
    heroAmmo3[1] = 12;
    StepHero(0, DirNone);   // player 1's update finds player 2 on the spot
    EXPECT_EQ(heroWeapon[1], 0);
    EXPECT_EQ(heroAmmo1[1], 0);
    EXPECT_EQ(heroAmmo3[1], 0);
    EXPECT_EQ(heroWeapon[0], 1);
    EXPECT_EQ(heroAmmo1[0], 50);
    // Elsewhere the spot means nothing.
    StartHeroLevel(1, 1);
    heroX[0] = 128;
    StepHero(0, DirNone);
    EXPECT_EQ(heroWeapon[0], 1);
}

namespace {

// A short tone in the store: the punch sound, to tell the steps it plays in.
TSound PunchTone() {
    static TSound tone = StoreTone("test/weapons_punch_tone.wav", 25, 6000);
    return tone;
}

// A one-player game on level 1 with the view at the world's origin, player 1
// standing at (50, 120) facing right with gun 1, and only the punch sound
// able to sound.
class Armed : public ::testing::Test {
protected:
    TSound savedEffects[kSoundEffectCount];
    int savedOption = 0, savedZxSfx = 0;

    void SetUp() override {
        StartHeroLevel(1, 1);
        scrollX = scrollY = 0;
        PlaceHero(0, 50, 120, Standing, 1);
        heroTorsoFrame[0] = 1;
        for (int id = 0; id < kSoundEffectCount; id++) savedEffects[id] = sndEffects[id];
        savedOption = soundOption;
        savedZxSfx = zxSfx;
        soundOption = MusicAndFx;
        zxSfx = 0;
        CreateChannelPool();
        for (int id = 0; id < kSoundEffectCount; id++) sndEffects[id] = id == SndPunch ? PunchTone() : 0;
    }
    void TearDown() override {
        Silence();
        for (int id = 0; id < kSoundEffectCount; id++) sndEffects[id] = savedEffects[id];
        soundOption = savedOption;
        zxSfx = savedZxSfx;
        ClearKeyboardInput();
    }
    void Silence() {
        for (int slot = 0; slot < kEffectChannels; slot++) StopChannelPlayback(sfxChannels[slot]);
    }
    // Whether the punch sound started since the last call.
    bool PunchSounded() {
        bool busy = false;
        for (int slot = 0; slot < kEffectChannels; slot++) busy = busy || IsChannelBusy(sfxChannels[slot]);
        Silence();
        return busy;
    }
    void Arm(int32_t weapon, int32_t ammo) {
        heroAmmo1[0] = heroAmmo2[0] = heroAmmo3[0] = heroAmmo4[0] = 0;
        int32_t *field[5] = {nullptr, heroAmmo1, heroAmmo2, heroAmmo3, heroAmmo4};
        if (weapon > 0) field[weapon][0] = ammo;
        heroWeapon[0] = weapon;
        heroTorsoFrame[0] = weapon == 0 ? 4 : 1;
    }
    static void Step(int p, int32_t dir, int fire, int punch) {
        inputDir[p] = dir;
        inputFire[p] = fire;
        inputPunch[p] = punch;
        UpdateHero(p);
    }
    // Gun shots in the table (every slot below the punch slots).
    static int GunShots() {
        int n = 0;
        for (int s = 0; s < kPunchSlot[1]; s++) n += shotKind[s] != kFreeShot;
        return n;
    }
};

// ---------------------------------------------------------------- aiming

struct AimCase {
    const char *what;
    int32_t state, facing, y, aim, weapon;
    std::vector<int32_t> dirs;   // one held direction per update
    int32_t wantAim, wantTimer;
};

TEST_F(Armed, AimFollowsTheDirectionAfterFiveMisfittingSteps) {
    const std::vector<int32_t> four(4, DirUpRight), five(5, DirUpRight);
    // clang-format off
    const AimCase cases[] = {
        {"level, four steps of up-right: not yet", Standing, 1, 120, 1, 1, four, 1, 4},
        {"level, five steps of up-right", Standing, 1, 120, 1, 1, five, 2, 0},
        {"level, right fits", Standing, 1, 120, 1, 1, std::vector<int32_t>(9, DirRight), 1, 0},
        {"level, down-right on the lowest floor stays level", Standing, 1, 120, 1, 1,
         std::vector<int32_t>(5, DirDownRight), 1, 0},
        {"level, down-right above the lowest floor", Standing, 1, 40, 1, 1, std::vector<int32_t>(5, DirDownRight),
         0, 0},
        {"facing left, up-left", Standing, 0, 120, 1, 1, std::vector<int32_t>(5, DirUpLeft), 2, 0},
        {"facing left, down-left above the floor", Standing, 0, 40, 2, 1, std::vector<int32_t>(5, DirDownLeft), 0,
         0},
        {"diagonal down, down-left fits", Standing, 0, 40, 0, 1, std::vector<int32_t>(9, DirDownLeft), 0, 0},
        {"diagonal up, up-left fits", Standing, 0, 120, 2, 1, std::vector<int32_t>(9, DirUpLeft), 2, 0},
        {"diagonal up, left", Standing, 0, 120, 2, 1, std::vector<int32_t>(5, DirLeft), 1, 0},
        {"level, up", Standing, 1, 120, 1, 1, std::vector<int32_t>(5, DirUp), 3, 0},
        {"the fifth decides: four of up, then up-right", Standing, 1, 120, 1, 1,
         {DirUp, DirUp, DirUp, DirUp, DirUpRight}, 2, 0},
        {"steps need not follow each other", Standing, 1, 120, 1, 1,
         {DirUpRight, DirUpRight, DirNone, DirUpRight, DirRight, DirUpRight, DirUpRight}, 2, 0},
        {"no direction counts nothing", Standing, 1, 120, 2, 1,
         {DirRight, DirRight, DirRight, DirRight, DirNone, DirNone, DirNone, DirRight}, 1, 0},
        {"straight up changes at once", Standing, 1, 120, 3, 1, {DirRight}, 1, 0},
        {"straight up, up fits but the counter is full", Standing, 1, 120, 3, 1, {DirUp}, 3, 0},
        {"crouching changes at once", Crouching, 1, 40, 1, 1, {DirDownRight}, 0, 0},
        {"crouching facing left turns with right and aims level", Crouching, 0, 120, 2, 1, {DirRight}, 1, 0},
        {"crouching without a direction keeps its aim", Crouching, 1, 120, 2, 1, {DirNone}, 2, 0},
        {"no gun: always the no-gun frame", Standing, 1, 120, 4, 0, std::vector<int32_t>(6, DirUpRight), 4, 0},
        {"no gun, crouching", Crouching, 1, 40, 4, 0, {DirDownRight}, 4, 0},
    };
    // clang-format on
    for (const AimCase &c : cases) {
        SCOPED_TRACE(c.what);
        StartHeroLevel(1, 1);
        scrollX = scrollY = 0;
        PlaceHero(0, 50, c.y, c.state, c.facing);
        if (c.state == Crouching) heroLegsFrame[0] = 8;
        Arm(c.weapon, 30);
        heroTorsoFrame[0] = c.aim;
        heroStateTimer[0] = 0;
        for (int32_t dir : c.dirs) Step(0, dir, 0, 0);
        EXPECT_EQ(heroTorsoFrame[0], c.wantAim);
        EXPECT_EQ(heroStateTimer[0], c.wantTimer);
    }
}

// ---------------------------------------------------------------- muzzles

struct MuzzleCase {
    int32_t facing, aim;
    int32_t x, y, dir;                    // the main shot, relative to the hero
    int32_t x1, y1, dir1, x2, y2, dir2;   // the spread gun's two side shots
};

// Where the shots leave the gun, by facing and aim: the pictures put the
// muzzle at these cells, crouching 8 rows lower.
TEST_F(Armed, ShotsLeaveFromTheMuzzleOfEachAimAndFacing) {
    // clang-format off
    const MuzzleCase cases[] = {
        {0, 0, -3, 0, 0, -3, 0, 8, -3, 0, 9},
        {0, 1, -3, -10, 1, -3, -10, 9, -3, -10, 10},
        {0, 2, -3, -23, 2, -3, -23, 10, -3, -23, 11},
        {0, 3, 10, -27, 3, 10, -27, 11, 7, -27, 12},
        {1, 0, 17, 0, 6, 17, 0, 14, 17, 0, 15},
        {1, 1, 17, -10, 5, 17, -10, 13, 17, -10, 14},
        {1, 2, 17, -23, 4, 17, -23, 12, 17, -23, 13},
        {1, 3, 9, -25, 3, 10, -27, 11, 7, -27, 12},
    };
    // clang-format on
    const int32_t hx = 50, hy = 120;
    for (int crouch = 0; crouch < 2; crouch++) {
        for (const MuzzleCase &c : cases) {
            SCOPED_TRACE(testing::Message() << "facing " << c.facing << " aim " << c.aim << " crouch " << crouch);
            int32_t cy = crouch ? 8 : 0;
            for (int s = 0; s < kShotSlots; s++) FreeShotSlot(s);
            PlaceHero(0, hx, hy, crouch ? Crouching : Standing, c.facing);
            heroLegsFrame[0] = crouch ? 8 : 1;
            heroFireTimer[0] = 0;
            Arm(3, 30);
            heroTorsoFrame[0] = c.aim;
            Step(0, DirNone, 1, 0);
            ASSERT_EQ(GunShots(), 3);
            EXPECT_EQ(shotX[0], hx + c.x);
            EXPECT_EQ(shotY[0], hy + c.y + cy);
            EXPECT_EQ(shotDir[0], c.dir);
            EXPECT_EQ(shotX[1], hx + c.x1);
            EXPECT_EQ(shotY[1], hy + c.y1 + cy);
            EXPECT_EQ(shotDir[1], c.dir1);
            EXPECT_EQ(shotX[2], hx + c.x2);
            EXPECT_EQ(shotY[2], hy + c.y2 + cy);
            EXPECT_EQ(shotDir[2], c.dir2);
            for (int s = 0; s < 3; s++) {
                EXPECT_EQ(shotKind[s], SpreadShot);
                EXPECT_EQ(shotOwner[s], 0);
            }
            EXPECT_EQ(heroAmmo3[0], 29);   // the side shots cost nothing
        }
    }
}

TEST_F(Armed, EachGunFiresItsOwnKindFromTheMuzzle) {
    // Crouching, facing right, aiming level: gun 1 from (x + 17, y - 2).
    PlaceHero(0, 50, 120, Crouching, 1);
    heroLegsFrame[0] = 8;
    Arm(1, 10);
    Step(0, DirNone, 1, 0);
    ASSERT_EQ(GunShots(), 1);
    EXPECT_EQ(shotX[0], 67);
    EXPECT_EQ(shotY[0], 118);
    EXPECT_EQ(shotKind[0], Bullet);
    EXPECT_EQ(shotDir[0], 5);

    // Player 2's shots are his own; the cannon's shell is stored up and left of the muzzle.
    StartHeroLevel(1, 2);
    scrollX = scrollY = 0;
    PlaceHero(1, 60, 120, Standing, 0);
    heroWeapon[1] = 4;
    heroAmmo4[1] = 2;
    heroTorsoFrame[1] = 1;
    Step(1, DirNone, 1, 0);
    ASSERT_EQ(GunShots(), 1);
    EXPECT_EQ(shotKind[0], Shell);
    EXPECT_EQ(shotOwner[0], 1);
    EXPECT_EQ(shotX[0], 60 - 3 - 6);
    EXPECT_EQ(shotY[0], 120 - 10 - 9);
    EXPECT_EQ(shotDir[0], 1);
    EXPECT_EQ(heroAmmo4[1], 1);

    // Gun 2.
    StartHeroLevel(1, 1);
    scrollX = scrollY = 0;
    PlaceHero(0, 50, 120, Standing, 1);
    Arm(2, 5);
    Step(0, DirNone, 1, 0);
    ASSERT_EQ(GunShots(), 1);
    EXPECT_EQ(shotKind[0], SingleShot);
    EXPECT_EQ(heroAmmo2[0], 4);
}

// ---------------------------------------------------------------- bursts

struct BurstCase {
    int32_t weapon;
    std::vector<int> shotSteps;   // steps (from 1, the press) in which shots leave
    int perMoment;                // shots placed at each of them
};

// Fire held from rest for 30 steps, then released for one and pressed again.
TEST_F(Armed, EachGunHasItsBurstTimelineAndSpendsOneUnitPerMoment) {
    // clang-format off
    const BurstCase cases[] = {
        {1, {1, 8, 15}, 1},
        {2, {1}, 1},
        {3, {1, 8, 15}, 3},
        {4, {1}, 1},
    };
    // clang-format on
    for (const BurstCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "gun " << c.weapon);
        for (int s = 0; s < kShotSlots; s++) FreeShotSlot(s);
        PlaceHero(0, 50, 120, Standing, 1);
        heroFireTimer[0] = 0;
        Arm(c.weapon, 40);
        std::vector<int> steps;
        for (int step = 1; step <= 30; step++) {
            int before = GunShots();
            Step(0, DirNone, 1, 0);
            int placed = GunShots() - before;
            if (placed) {
                steps.push_back(step);
                EXPECT_EQ(placed, c.perMoment) << "step " << step;
            }
            EXPECT_LE(heroFireTimer[0], 20);
        }
        EXPECT_EQ(steps, c.shotSteps);
        int32_t *field[5] = {nullptr, heroAmmo1, heroAmmo2, heroAmmo3, heroAmmo4};
        EXPECT_EQ(field[c.weapon][0], 40 - int32_t(c.shotSteps.size()));
        EXPECT_EQ(heroFireTimer[0], 20);

        Step(0, DirNone, 0, 0);
        EXPECT_EQ(heroFireTimer[0], 0);
        int before = GunShots();
        Step(0, DirNone, 1, 0);   // a fresh press shoots in the same step
        EXPECT_EQ(GunShots() - before, c.perMoment);
    }
}

TEST_F(Armed, ReleasingFireEndsTheBurstAndTheNextPressStartsAnew) {
    Arm(1, 40);
    std::vector<int> steps;
    const int fire[] = {1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0};
    for (int i = 0; i < int(sizeof fire / sizeof fire[0]); i++) {
        int before = GunShots();
        Step(0, DirNone, fire[i], 0);
        if (GunShots() > before) steps.push_back(i + 1);
    }
    EXPECT_EQ(steps, (std::vector<int>{1, 5, 12}));
    EXPECT_EQ(heroAmmo1[0], 37);
}

TEST_F(Armed, AShotWhoseMuzzleIsOffTheScreenCostsNothing) {
    // Aiming straight up on the top floor row, the muzzle is above the play field.
    PlaceHero(0, 50, 40, Standing, 1);
    Arm(1, 10);
    heroTorsoFrame[0] = 3;
    Step(0, DirNone, 1, 0);
    EXPECT_EQ(GunShots(), 0);
    EXPECT_EQ(heroAmmo1[0], 10);
    EXPECT_EQ(heroFireTimer[0], 2);   // the burst runs all the same
}

TEST_F(Armed, AnEmptyGunGivesWayToTheNextAndWithoutOneTheFrameIsNoGun) {
    // Gun 1's last round: the burst carries on with gun 3 from the next update.
    Arm(1, 1);
    heroAmmo3[0] = 5;
    std::vector<int> steps;
    for (int step = 1; step <= 16; step++) {
        int before = GunShots();
        Step(0, DirNone, 1, 0);
        if (GunShots() > before) steps.push_back(step);
        if (step == 1) {
            EXPECT_EQ(heroAmmo1[0], 0);
            EXPECT_EQ(heroWeapon[0], 1);
        }
        if (step == 2) {
            EXPECT_EQ(heroWeapon[0], 3);
        }
    }
    EXPECT_EQ(steps, (std::vector<int>{1, 8, 15}));
    EXPECT_EQ(GunShots(), 1 + 3 + 3);
    EXPECT_EQ(heroAmmo3[0], 3);

    // Nothing left: no gun, the no-gun frame, and no more shots.
    for (int s = 0; s < kShotSlots; s++) FreeShotSlot(s);
    Step(0, DirNone, 0, 0);
    Arm(1, 1);
    Step(0, DirNone, 1, 0);
    EXPECT_EQ(GunShots(), 1);
    for (int step = 2; step <= 16; step++) Step(0, DirNone, 1, 0);
    EXPECT_EQ(heroWeapon[0], 0);
    EXPECT_EQ(heroTorsoFrame[0], 4);
    EXPECT_EQ(GunShots(), 1);
    EXPECT_EQ(heroAmmo1[0], 0);
    Step(0, DirNone, 0, 0);
    Step(0, DirNone, 1, 0);   // fire as the hero sees it starts no burst without a gun
    EXPECT_EQ(heroFireTimer[0], 0);
}

TEST_F(Armed, FireWithoutAGunPunches) {
    Arm(0, 0);
    TestPressKey(VK_SPACE);
    ReadPlayerControls(0);
    EXPECT_EQ(inputFire[0], 0);
    EXPECT_EQ(inputPunch[0], 1);
    UpdateHero(0);
    EXPECT_EQ(heroPunching[0], 1);
    EXPECT_EQ(heroTorsoFrame[0], 5);
    EXPECT_EQ(shotKind[kPunchSlot[0]], Punch);
    EXPECT_EQ(heroFireTimer[0], 0);
    EXPECT_TRUE(PunchSounded());
    TestReleaseKey(VK_SPACE);
}

// ---------------------------------------------------------------- punching

// Punch held for 60 steps: three punches, each striking on its first step
// with the sound and the fist in the punch slot, then nothing until release.
TEST_F(Armed, HeldPunchGivesThreePunchesThenWaitsForRelease) {
    std::vector<int> shows, strikes, slotLive;
    for (int step = 1; step <= 60; step++) {
        Step(0, DirNone, 0, 1);
        if (heroTorsoFrame[0] == 5) shows.push_back(step);
        if (PunchSounded()) strikes.push_back(step);
        if (shotKind[kPunchSlot[0]] == Punch) slotLive.push_back(step);
        if (heroTorsoFrame[0] == 5) {
            EXPECT_EQ(heroLegsFrame[0], 0) << step;
        } else {
            EXPECT_EQ(heroTorsoFrame[0], 1) << step;
        }
    }
    std::vector<int> want;
    for (int t = 1; t <= 9; t++) want.push_back(t);
    for (int t = 20; t <= 30; t++) want.push_back(t);
    for (int t = 40; t <= 49; t++) want.push_back(t);
    EXPECT_EQ(shows, want);
    EXPECT_EQ(slotLive, want);
    EXPECT_EQ(strikes, (std::vector<int>{1, 20, 40}));
    EXPECT_EQ(heroPunchTimer[0], 50);
    EXPECT_EQ(heroPunching[0], 1);
    EXPECT_EQ(GunShots(), 0);

    Step(0, DirNone, 0, 0);
    EXPECT_EQ(heroPunching[0], 0);
    EXPECT_EQ(heroPunchTimer[0], 0);
    Step(0, DirNone, 0, 1);
    EXPECT_EQ(heroPunchTimer[0], 1);
    EXPECT_TRUE(PunchSounded());
}

struct FistCase {
    int player;
    int32_t state, facing, dir;
    int32_t wantX, wantY, wantLegs;
};

TEST_F(Armed, TheFistSitsInFrontOfTheHeroInHisOwnSlot) {
    // clang-format off
    const FistCase cases[] = {
        {0, Standing, 1, DirNone, 50 + 18, 120 - 11, 0},
        {0, Standing, 0, DirNone, 50 - 4, 120 - 11, 0},
        {0, Crouching, 0, DirNone, 50 - 4, 120 - 3, 8},
        {1, Crouching, 1, DirDown, 50 + 18, 120 - 3, 8},
        {1, Walking, 0, DirLeft, 49 - 4, 120 - 11, 0},   // the walk takes its step first
    };
    // clang-format on
    for (const FistCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "player " << c.player << " state " << c.state << " facing " << c.facing);
        StartHeroLevel(1, 2);
        scrollX = scrollY = 0;
        PlaceHero(c.player, 50, 120, c.state, c.facing);
        heroLegsFrame[c.player] = c.state == Crouching ? 8 : 3;
        Step(c.player, c.dir, 0, 1);
        EXPECT_EQ(heroState[c.player], c.state);
        int slot = kPunchSlot[c.player];
        EXPECT_EQ(shotX[slot], c.wantX);
        EXPECT_EQ(shotY[slot], c.wantY);
        EXPECT_EQ(shotKind[slot], Punch);
        EXPECT_EQ(shotOwner[slot], c.player);
        EXPECT_EQ(shotDir[slot], 1);
        EXPECT_EQ(heroLegsFrame[c.player], c.wantLegs);
        EXPECT_EQ(shotKind[kPunchSlot[1 - c.player]], kFreeShot);
    }
}

TEST_F(Armed, ATapGivesOneWholePunchAndReleaseInAPauseEndsTheCombination) {
    // A tap: the whole first punch, then the combination ends.
    Step(0, DirNone, 0, 1);
    int shown = heroTorsoFrame[0] == 5;
    for (int step = 2; step <= 12; step++) {
        Step(0, DirNone, 0, 0);
        shown += heroTorsoFrame[0] == 5;
        if (step == 9) {
            EXPECT_EQ(heroPunching[0], 1);
        }
        if (step == 10) {
            EXPECT_EQ(heroPunching[0], 0);
            EXPECT_EQ(heroPunchTimer[0], 0);
        }
    }
    EXPECT_EQ(shown, 9);
    EXPECT_EQ(shotKind[kPunchSlot[0]], kFreeShot);

    // Released during the first pause, pressed again: the first punch anew.
    PunchSounded();
    for (int step = 1; step <= 12; step++) Step(0, DirNone, 0, 1);
    PunchSounded();
    Step(0, DirNone, 0, 0);
    EXPECT_EQ(heroPunching[0], 0);
    Step(0, DirNone, 0, 1);
    EXPECT_EQ(heroPunchTimer[0], 1);
    EXPECT_EQ(heroTorsoFrame[0], 5);
    EXPECT_TRUE(PunchSounded());

    // Released during a punch, it runs on to the pause.
    for (int step = 2; step <= 21; step++) Step(0, DirNone, 0, 1);
    EXPECT_EQ(heroPunchTimer[0], 21);
    for (int step = 22; step <= 30; step++) Step(0, DirNone, 0, 0);
    EXPECT_EQ(heroTorsoFrame[0], 5);
    Step(0, DirNone, 0, 0);   // 31: the pause
    EXPECT_EQ(heroPunching[0], 0);
}

TEST_F(Armed, ABurstHoldsOffAPunchButAPunchDoesNotHoldOffABurst) {
    // Both pressed from rest: the burst starts, the punch waits for fire's release.
    Arm(1, 40);
    Step(0, DirNone, 1, 1);
    EXPECT_EQ(GunShots(), 1);
    EXPECT_EQ(heroPunching[0], 0);
    for (int step = 2; step <= 5; step++) Step(0, DirNone, 1, 1);
    EXPECT_EQ(heroPunching[0], 0);
    Step(0, DirNone, 0, 1);   // fire released: the burst ends in this step
    EXPECT_EQ(heroPunching[0], 0);
    Step(0, DirNone, 0, 1);
    EXPECT_EQ(heroPunching[0], 1);
    EXPECT_EQ(heroTorsoFrame[0], 5);

    // Fire pressed during a punch: its moments on punching frames shoot nothing.
    StartHeroLevel(1, 1);
    scrollX = scrollY = 0;
    PlaceHero(0, 50, 120, Standing, 1);
    Arm(1, 40);
    std::vector<int> steps;
    for (int step = 1; step <= 20; step++) {
        int before = GunShots();
        Step(0, DirNone, step >= 3 ? 1 : 0, 1);
        if (GunShots() > before) steps.push_back(step);
    }
    EXPECT_EQ(heroPunching[0], 1);
    EXPECT_EQ(steps, (std::vector<int>{10, 17}));   // burst moments 9 and 16; 2 fell on the punch
    EXPECT_EQ(heroAmmo1[0], 38);
}

TEST_F(Armed, APunchHeldThroughAHitStrikesOnlyAfterARelease) {
    // Back from a knock-back with punch released: the timer simply clears.
    heroPunchTimer[0] = 100;
    Step(0, DirNone, 0, 0);
    EXPECT_EQ(heroPunchTimer[0], 0);
    EXPECT_EQ(heroPunching[0], 0);

    // With punch still held: no strike, the timer held at 50, until released.
    heroPunchTimer[0] = 100;
    for (int step = 1; step <= 30; step++) {
        Step(0, DirNone, 0, 1);
        EXPECT_NE(heroTorsoFrame[0], 5) << step;
        EXPECT_FALSE(PunchSounded()) << step;
    }
    EXPECT_EQ(heroPunching[0], 1);
    EXPECT_EQ(heroPunchTimer[0], 50);
    Step(0, DirNone, 0, 0);
    EXPECT_EQ(heroPunching[0], 0);
    Step(0, DirNone, 0, 1);
    EXPECT_EQ(heroTorsoFrame[0], 5);
    EXPECT_TRUE(PunchSounded());
}

TEST_F(Armed, AStrayShotInThePunchSlotIsClearedByTheOwnersNextUpdate) {
    // With every lower slot taken, the table may put a shot in a punch slot.
    for (int s = 0; s < kShotSlots; s++) {
        shotX[s] = 30;
        shotY[s] = 60;
        shotKind[s] = Bullet;
        shotOwner[s] = 2;
        shotDir[s] = 1;
    }
    Step(0, DirNone, 0, 0);
    EXPECT_EQ(shotKind[kPunchSlot[0]], kFreeShot);
    EXPECT_EQ(shotX[kPunchSlot[0]], kFreeShotPos);
    EXPECT_EQ(shotOwner[kPunchSlot[0]], kFreeShot);
    EXPECT_EQ(shotKind[kPunchSlot[1]], Bullet);   // player 2 is not in play
    EXPECT_EQ(shotKind[0], Bullet);
}

}   // namespace
