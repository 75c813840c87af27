// Placing shots and flashes: the on-screen start, the first free slot, the
// shell's offset, a hero's ammunition with its flash and sound, an enemy's
// muzzle flash, and the ageing of flashes.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform_test_helpers.h"
#include "tests/shots_fixture.h"

namespace {

// A short tone in the store, to tell which effects a spawn plays.
TSound ToneSound() {
    // Built on the first call and shared afterwards, so every armed effect slot holds the same
    // tone; a busy channel then shows only that some armed effect played, and ArmEffects decides
    // which one that can be.
    static TSound tone = StoreTone("test/shots_tone.wav", 32, 8000);
    return tone;
}

class ShotSpawn : public ShotSim {
protected:
    TSound savedEffects[kSoundEffectCount];
    int savedOption = 0, savedZxSfx = 0;

    // Saves the effect table, soundOption and zxSfx for TearDown, turns music and effects on so a
    // spawn's sound can start a channel, and gives hero 0 gun 1 with 50 rounds and the other guns
    // empty.
    void SetUp() override {
        ShotSim::SetUp();
        for (int id = 0; id < kSoundEffectCount; id++) savedEffects[id] = sndEffects[id];
        savedOption = soundOption;
        savedZxSfx = zxSfx;
        soundOption = MusicAndFx;
        zxSfx = 0;
        CreateChannelPool();
        // Tests that fire for hero 0 read heroAmmo1[0] against these 50 rounds, e.g. a dropped or
        // enemy shot leaves it at 50.
        heroWeapon[0] = 1;
        heroAmmo1[0] = 50;
        heroAmmo2[0] = heroAmmo3[0] = heroAmmo4[0] = 0;
    }
    void TearDown() override {
        // Channels are stopped before the saved effects go back, so a tone still sounding is not
        // counted by BusyEffects in a later test.
        SilenceEffects();
        for (int id = 0; id < kSoundEffectCount; id++) sndEffects[id] = savedEffects[id];
        soundOption = savedOption;
        zxSfx = savedZxSfx;
        ShotSim::TearDown();
    }
    void SilenceEffects() {
        for (int slot = 0; slot < kEffectChannels; slot++) StopChannelPlayback(sfxChannels[slot]);
    }
    // Only the effect `id` can sound (-1: every effect can).
    void ArmEffects(int id) {
        SilenceEffects();
        // Unarmed slots get 0, so only the armed effect can start a channel; with id -1 every slot
        // gets the tone.
        for (int e = 0; e < kSoundEffectCount; e++) sndEffects[e] = id < 0 || e == id ? ToneSound() : 0;
    }
    int BusyEffects() {
        int n = 0;
        for (int slot = 0; slot < kEffectChannels; slot++) n += IsChannelBusy(sfxChannels[slot]) ? 1 : 0;
        return n;
    }
    void ClearShotsAndFlashes() {
        // Flash slots are free only when all three fields hold kFreeFlash, which is what
        // LiveFlashes counts against.
        for (int s = 0; s < kShotSlots; s++) FreeShotSlot(s);
        for (int f = 0; f < kFlashSlots; f++) flashX[f] = flashY[f] = flashAge[f] = kFreeFlash;
    }
};

TEST_F(ShotSpawn, TakesTheFirstFreeSlotAndStoresAShellUpAndLeftOfItsMuzzle) {
    PutShot(0, 5, 50, Bullet, 2, 1);
    PutShot(2, 5, 50, Bullet, 2, 1);
    // Slots 0 and 2 are taken, so the search stops at slot 1.
    SpawnShot(40, 60, Bullet, 3, 5);
    EXPECT_EQ(shotX[1], 40);
    EXPECT_EQ(shotY[1], 60);
    EXPECT_EQ(shotKind[1], Bullet);
    EXPECT_EQ(shotOwner[1], 3);
    EXPECT_EQ(shotDir[1], 5);

    // The next free slot is 3, and a shell is stored 6 left and 9 up of its muzzle: 40,60 becomes
    // 34,51.
    SpawnShot(40, 60, Shell, 4, 1);
    EXPECT_EQ(shotX[3], 34);
    EXPECT_EQ(shotY[3], 51);
    EXPECT_EQ(shotKind[3], Shell);
    EXPECT_EQ(LiveShots(), 4);
}

TEST_F(ShotSpawn, StartMustLieOnTheScreenAndAnOffScreenStartCostsNothing) {
    struct Case {
        int32_t x, y;
        bool placed;
    };
    // Screen x 0..126 and y 16..142, inclusive, with the view scrolled.
    // clang-format off
    const Case cases[] = {
        {0, 16, true},   {126, 142, true}, {-1, 80, false}, {127, 80, false},
        {60, 15, false}, {60, 143, false}, {126, 16, true}, {0, 142, true},
    };
    // clang-format on
    scrollX = -300;
    // World = screen - scroll, so each case adds 300 and 80 to its screen point to get the world
    // start.
    scrollY = -80;
    for (const Case &c : cases) {
        ClearShotsAndFlashes();
        ArmEffects(-1);
        // Refilled each case so a placed shot shows 10 becoming 9, one flash and one busy channel,
        // and an off-screen start changes none of them.
        heroAmmo1[0] = 10;
        SpawnShot(c.x + 300, c.y + 80, Bullet, 0, 5);
        EXPECT_EQ(LiveShots(), c.placed ? 1 : 0) << c.x << "," << c.y;
        EXPECT_EQ(heroAmmo1[0], c.placed ? 9 : 10) << c.x << "," << c.y;
        EXPECT_EQ(LiveFlashes(), c.placed ? 1 : 0) << c.x << "," << c.y;
        EXPECT_EQ(BusyEffects(), c.placed ? 1 : 0) << c.x << "," << c.y;
    }
}

TEST_F(ShotSpawn, FullTableDropsTheShotAndChargesNothing) {
    // Every slot, punch slots included, holds an enemy bullet of owner 2; the owner check after
    // the spawn shows none was overwritten.
    for (int s = 0; s < kShotSlots; s++) PutShot(s, 10, 50, Bullet, 2, 1);
    ArmEffects(-1);
    SpawnShot(60, 60, Bullet, 0, 5);
    EXPECT_EQ(heroAmmo1[0], 50);
    EXPECT_EQ(LiveFlashes(), 0);
    EXPECT_EQ(BusyEffects(), 0);
    for (int s = 0; s < kShotSlots; s++) EXPECT_EQ(shotOwner[s], 2) << s;
}

TEST_F(ShotSpawn, WithTheLowerSlotsTakenAShotGoesIntoAPunchSlot) {
    // With slots 0 to 88 filled, the next two spawns land first in kPunchSlot[1], then in
    // kPunchSlot[0].
    for (int s = 0; s <= 88; s++) PutShot(s, 10, 50, Bullet, 2, 1);
    SpawnShot(60, 60, Bullet, 2, 1);
    EXPECT_EQ(shotKind[kPunchSlot[1]], Bullet);
    SpawnShot(60, 60, Bullet, 2, 1);
    EXPECT_EQ(shotKind[kPunchSlot[0]], Bullet);
}

// A hero's main shot is charged to the gun he carries, whatever the kind.
TEST_F(ShotSpawn, HeroMainShotSpendsTheCurrentGunWithItsFlashAndSound) {
    struct Case {
        int weapon;
        int32_t kind;
        int spent;
        bool flash;
        int sound;
    };
    // clang-format off
    const Case cases[] = {
        {1, Bullet, 1, true, SndShoot},      {2, SingleShot, 2, true, SndSingle},
        {3, SpreadShot, 3, true, SndShoot},  {4, Shell, 4, false, SndRocket},
        {0, Bullet, 0, false, -1},           {4, Bullet, 4, false, SndRocket},
    };
    // clang-format on
    for (const Case &c : cases) {
        // Pass 0 arms every effect, pass 1 only the case's sound, so one busy channel in both
        // passes shows which effect played.
        for (int once = 0; once < 2; once++) {
            ClearShotsAndFlashes();
            ArmEffects(once == 0 ? -1 : c.sound);
            heroWeapon[1] = c.weapon;
            // All four guns start at 7, so only the charged gun reads 6; the weapon 4 Bullet case
            // spends gun 4 and plays SndRocket, and weapon 0 spends nothing and stays silent.
            heroAmmo1[1] = heroAmmo2[1] = heroAmmo3[1] = heroAmmo4[1] = 7;
            SpawnShot(50, 70, c.kind, 1, 5);
            // Index 0 is padding so ammo[w] lines up with gun number w.
            int32_t ammo[5] = {0, heroAmmo1[1], heroAmmo2[1], heroAmmo3[1], heroAmmo4[1]};
            for (int w = 1; w <= 4; w++)
                EXPECT_EQ(ammo[w], w == c.spent ? 6 : 7) << "weapon " << c.weapon << " gun " << w;
            EXPECT_EQ(LiveFlashes(), c.flash ? 1 : 0) << "weapon " << c.weapon;
            if (c.flash) {
                // The flash sits one up and one left of the 50,70 muzzle.
                EXPECT_EQ(flashX[0], 49);
                EXPECT_EQ(flashY[0], 69);
            }
            // Once with every effect armed (exactly one sounds), once with
            // only the gun's own (it is that one).
            EXPECT_EQ(BusyEffects(), c.sound < 0 ? 0 : 1) << "weapon " << c.weapon << " pass " << once;
            EXPECT_EQ(LiveShots(), 1);
        }
    }
}

TEST_F(ShotSpawn, SpreadSideShotsAreFreeAndSilent) {
    heroWeapon[0] = 3;
    heroAmmo3[0] = 30;
    // Directions 8 to 15 take no ammunition, flash or sound, though the gun is 3 with 30 rounds.
    for (int dir = 8; dir < 16; dir++) {
        ClearShotsAndFlashes();
        ArmEffects(-1);
        SpawnShot(50, 70, SpreadShot, 0, dir);
        EXPECT_EQ(heroAmmo3[0], 30) << dir;
        EXPECT_EQ(LiveFlashes(), 0) << dir;
        EXPECT_EQ(BusyEffects(), 0) << dir;
        EXPECT_EQ(shotDir[0], dir);
    }
}

TEST_F(ShotSpawn, AmmunitionNeverStaysBelowZero) {
    heroWeapon[0] = 1;
    heroAmmo1[0] = 1;
    SpawnShot(50, 70, Bullet, 0, 5);
    EXPECT_EQ(heroAmmo1[0], 0);
    // An empty gun still fires until the hero update takes it away; every
    // count that went below 0 comes back to 0.
    heroAmmo3[0] = -4;
    SpawnShot(50, 70, Bullet, 0, 5);
    EXPECT_EQ(heroAmmo1[0], 0);
    EXPECT_EQ(heroAmmo3[0], 0);
}

TEST_F(ShotSpawn, EnemyBulletsFlashAtTheMuzzleAndShellsAndCutsDoNot) {
    struct Case {
        int32_t kind;
        bool flash;
    };
    const Case cases[] = {{Bullet, true}, {SpreadShot, true}, {Shell, false}, {SawCut, false}};
    for (const Case &c : cases) {
        ClearShotsAndFlashes();
        ArmEffects(-1);
        // Owner 2 + 7 is an enemy, so no gun is charged and no effect sounds even with all armed;
        // bullets flash at 29,89.
        SpawnShot(30, 90, c.kind, 2 + 7, 1);
        EXPECT_EQ(LiveShots(), 1) << c.kind;
        EXPECT_EQ(LiveFlashes(), c.flash ? 1 : 0) << c.kind;
        if (c.flash) {
            EXPECT_EQ(flashX[0], 29);
            EXPECT_EQ(flashY[0], 89);
        }
        EXPECT_EQ(BusyEffects(), 0) << c.kind;
        EXPECT_EQ(heroAmmo1[0], 50);
    }
}

TEST_F(ShotSpawn, FlashTableHoldsSixteenAndReusesTheFirstFreedSlot) {
    // The seventeenth flash finds no free slot and is dropped; slot 15 holds the sixteenth, x 15.
    for (int i = 0; i < 17; i++) SpawnFlash(i, 100 + i);
    EXPECT_EQ(LiveFlashes(), 16);
    EXPECT_EQ(flashX[15], 15);
    // Freeing slot 4 makes it the lowest free slot, so the next flash takes it with age 1.
    flashX[4] = flashY[4] = flashAge[4] = kFreeFlash;
    SpawnFlash(77, 88);
    EXPECT_EQ(flashX[4], 77);
    EXPECT_EQ(flashY[4], 88);
    EXPECT_EQ(flashAge[4], 1);
}

TEST_F(ShotSpawn, FlashesShowForTwoStepsAndAreGoneAfterTheThird) {
    SpawnFlash(20, 30);
    EXPECT_EQ(flashAge[0], 1);
    // Each update adds one to a live age; a flash at age 3 is freed by the next update, and
    // updating a free slot leaves it free.
    UpdateFlashes();
    EXPECT_EQ(flashAge[0], 2);
    SpawnFlash(21, 31);   // a younger one in the next slot
    UpdateFlashes();
    EXPECT_EQ(flashAge[0], 3);
    EXPECT_EQ(flashAge[1], 2);
    UpdateFlashes();
    EXPECT_EQ(flashX[0], kFreeFlash);
    EXPECT_EQ(flashY[0], kFreeFlash);
    EXPECT_EQ(flashAge[0], kFreeFlash);
    EXPECT_EQ(flashAge[1], 3);
    UpdateFlashes();
    EXPECT_EQ(LiveFlashes(), 0);
    UpdateFlashes();
    EXPECT_EQ(flashAge[0], kFreeFlash);
}

}   // namespace
