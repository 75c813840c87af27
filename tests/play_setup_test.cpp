// Every attempt at a level starts from the level's constants.
#include "play_fixture.h"

namespace {

// One row per level and player count. It holds the heroes' starting places, scroll and its lower
// bounds, floor, clock, which pickup and lift slots SetUpLevel fills, and one pickup slot whose
// place and kind are checked exactly.
struct SetupCase {
    const char *name;
    int level, players, lives1, lives2;
    int x1, x2, y, facing;
    int state1, state2;
    int scrollX, scrollY, scrollMinX, scrollMinY, floor, minutes;
    // Compared with bothHeroesActive. It is 1 only in two-player rows where both heroes have
    // lives; the row with player 1 on 0 lives has 0.
    int both;
    int pickupsFrom0;   // pickups fill slots 0 .. pickupsFrom0 - 1
    int markers;        // section markers fill slots 10 .. 10 + markers - 1
    // For example, level 1 with one player fills 6 pickups and slot 5 lies at (1476, 128). With
    // two players it fills 12, and slot 11 lies at (1508, 128).
    int probeSlot, probeX, probeY, probeKind;
    int lifts;   // lifts fill slots 0 .. lifts - 1
    // The expected liftOffset of each filled lift slot. Slots beyond the lift count must read 0.
    int liftOffsets[4];
};

// clang-format off
const SetupCase kCases[] = {
    {"level 1, one player", 1, 1, 3, 0, 65, 40, 120, 1, Walking, OutOfPlay,
     -8, 0, -1432, 0, 120, 4, 0, 6, 0, 5, 1476, 128, Ammo1, 0, {}},
    {"level 1, two players", 1, 2, 3, 3, 65, 40, 120, 1, Walking, Walking,
     -8, 0, -1432, 0, 120, 4, 1, 12, 0, 11, 1508, 128, Ammo1, 0, {}},
    {"level 2, two players", 2, 2, 3, 3, 65, 40, 120, 1, Walking, Walking,
     -8, 0, -1536, 0, 120, 4, 1, 10, 0, 9, 1332, 128, Ammo2, 0, {}},
    {"level 3, one player", 3, 1, 3, 0, 65, 40, 360, 1, Walking, OutOfPlay,
     -8, -240, -272, -240, 360, 4, 0, 5, 21, 30, 62, 46, SectionMarker, 0, {}},
    {"level 4, one player", 4, 1, 3, 0, 48, 31, 120, 1, Walking, OutOfPlay,
     -1, 0, -94, 0, 120, 2, 0, 1, 0, 0, 219, 128, Ammo1, 0, {}},
    {"level 4, two players, player 1 out", 4, 2, 0, 2, 57, 57, 120, 1, OutOfPlay, Walking,
     -1, 0, -94, 0, 120, 2, 0, 1, 0, 0, 219, 128, Ammo1, 0, {}},
    {"level 4, two players", 4, 2, 1, 1, 57, 40, 120, 1, Walking, Walking,
     -1, 0, -94, 0, 120, 2, 1, 2, 0, 1, 238, 128, Ammo1, 0, {}},
    {"level 5, two players", 5, 2, 3, 3, 198, 223, 40, 0, Walking, Walking,
     -141, 0, -152, -160, 280, 2, 1, 2, 9, 18, 125, 286, SectionMarker, 3, {0, 0, 0, 0}},
    {"level 6, one player", 6, 1, 3, 0, 65, 40, 200, 1, Walking, OutOfPlay,
     -8, 0, -471, -80, 200, 4, 0, 2, 21, 10, 89, 206, SectionMarker, 4, {80, 80, 0, 0}},
};
// clang-format on

TEST_F(PlaySim, EachLevelStartsFromItsConstants) {
    for (const SetupCase &c : kCases) {
        SCOPED_TRACE(c.name);
        // Resetting before each row keeps one row's leftovers from passing the next row's checks.
        ResetPlayState();
        // lastPlayer holds the player count minus one, and levelIndex is zero-based. Lives are set
        // before SetUpLevel because they decide the heroes' states and places.
        lastPlayer = c.players - 1;
        heroLives[0] = c.lives1;
        heroLives[1] = c.lives2;
        levelIndex = c.level - 1;
        SetUpLevel();

        // Start x depends on who is in play on level 4: player 1 alone starts at 48. With two
        // players he starts at 57 and player 2 at 40. With player 1 out on 0 lives, both x values
        // are 57 and player 1 is OutOfPlay.
        EXPECT_EQ(heroX[0], c.x1);
        EXPECT_EQ(heroX[1], c.x2);
        for (int p = 0; p < 2; p++) {
            EXPECT_EQ(heroY[p], c.y);
            EXPECT_EQ(heroFacing[p], c.facing);
            // Every start gives full energy 32, legs frame 1, and -1 for the stair step and the
            // lift index.
            EXPECT_EQ(heroEnergy[p], 32);
            EXPECT_EQ(heroLegsFrame[p], 1);
            EXPECT_EQ(heroStairStep[p], -1);
            EXPECT_EQ(heroLiftIndex[p], -1);
        }
        EXPECT_EQ(heroState[0], c.state1);
        EXPECT_EQ(heroState[1], c.state2);
        EXPECT_EQ(scrollX, c.scrollX);
        EXPECT_EQ(scrollY, c.scrollY);
        EXPECT_EQ(scrollMinX, c.scrollMinX);
        EXPECT_EQ(scrollMinY, c.scrollMinY);
        EXPECT_EQ(floorY, c.floor);
        EXPECT_EQ(clockMinutes, c.minutes);
        EXPECT_EQ(clockSeconds, 0);
        EXPECT_EQ(bothHeroesActive, c.both);

        // Exactly the slots below pickupsFrom0 and the markers counted from
        // kFirstSectionMarkerSlot are filled. Level 3 with one player fills slots 0 to 4 and 21
        // markers. Each empty slot holds -1 for kind, x and y.
        for (int slot = 0; slot < kPickupSlots; slot++) {
            bool filled = slot < c.pickupsFrom0 ||
                          (slot >= kFirstSectionMarkerSlot && slot < kFirstSectionMarkerSlot + c.markers);
            EXPECT_EQ(pickupKind[slot] != -1, filled) << "pickup slot " << slot;
            if (!filled) {
                EXPECT_EQ(pickupX[slot], -1);
                EXPECT_EQ(pickupY[slot], -1);
            }
        }
        EXPECT_EQ(pickupX[c.probeSlot], c.probeX);
        EXPECT_EQ(pickupY[c.probeSlot], c.probeY);
        EXPECT_EQ(pickupKind[c.probeSlot], c.probeKind);

        // Level 5 fills three lifts, all with offset 0. Level 6 fills four, with offsets 80, 80,
        // 0, 0. The other rows fill none, and unused slots have liftX -1 and offset 0.
        for (int slot = 0; slot < kLiftSlots; slot++) {
            EXPECT_EQ(liftX[slot] != -1, slot < c.lifts) << "lift slot " << slot;
            EXPECT_EQ(liftOffset[slot], slot < c.lifts ? c.liftOffsets[slot] : 0) << "lift slot " << slot;
        }
    }
}

TEST_F(PlaySim, SetUpEmptiesTheTablesLeftByTheLastAttempt) {
    // A level is begun first. Every table and counter below is then set to a value that SetUpLevel
    // does not produce, so each reset it makes shows in the checks.
    BeginLevel(2, 1);
    // Whatever the previous attempt left behind.
    for (int s = 0; s < kShotSlots; s++) {
        shotX[s] = 5;
        shotY[s] = 6;
        shotKind[s] = 1;
        shotOwner[s] = 0;
        shotDir[s] = 3;
    }
    for (int s = 0; s < kFlashSlots; s++) {
        flashX[s] = 1;
        flashY[s] = 2;
        flashAge[s] = 2;
    }
    for (int s = 0; s < kEnemySlots; s++) {
        enemyType[s] = 2;
        enemyState[s] = 3;
        enemyTimer[s] = 9;
        enemyAnimTick[s] = 7;
    }
    for (int s = 0; s < kRemainsSlots; s++) {
        remainsKind[s] = 4;
        remainsAge[s] = 20;
        remainsX[s] = 3;
        remainsY[s] = 3;
    }
    heroStateTimer[0] = 6;
    heroPunching[0] = 1;
    heroFireTimer[0] = 9;
    heroInvul[0] = 20;
    inputDir[0] = DirRight;
    inputFire[1] = 1;
    inputPunch[0] = 1;
    gamePaused = 1;
    levelTicks = 300;
    demoRow = 40;
    clockTick = 17;
    levelSection = 4;
    blinkCycle = 5;
    creditsSeen = 1;
    gameState = StartLevel;
    heroScore[0] = 4200;
    heroLives[0] = 2;
    heroNextLifeScore[0] = 40000;
    heroPrevState[0] = Crouching;

    // Shots and flashes are emptied to -99, while enemies and remains are emptied to -1. gameState
    // moves from StartLevel to Playing.
    SetUpLevel();

    for (int s = 0; s < kShotSlots; s++) {
        ASSERT_EQ(shotX[s], -99);
        ASSERT_EQ(shotY[s], -99);
        ASSERT_EQ(shotKind[s], -1);
        ASSERT_EQ(shotOwner[s], -1);
        ASSERT_EQ(shotDir[s], -1);
    }
    for (int s = 0; s < kFlashSlots; s++) {
        ASSERT_EQ(flashX[s], -99);
        ASSERT_EQ(flashY[s], -99);
        ASSERT_EQ(flashAge[s], -99);
    }
    for (int s = 0; s < kEnemySlots; s++) {
        ASSERT_EQ(enemyType[s], -1);
        ASSERT_EQ(enemyState[s], -1);
        ASSERT_EQ(enemyTimer[s], -1);
        ASSERT_EQ(enemyTriggerSection[s], -1);
        ASSERT_EQ(enemyAnimTick[s], 7) << "the walking counter is left for SpawnEnemy";
    }
    for (int s = 0; s < kRemainsSlots; s++) {
        ASSERT_EQ(remainsKind[s], -1);
        ASSERT_EQ(remainsAge[s], -1);
        ASSERT_EQ(remainsX[s], -1);
        ASSERT_EQ(remainsY[s], -1);
    }
    EXPECT_EQ(heroStateTimer[0], 0);
    EXPECT_EQ(heroPunching[0], 0);
    EXPECT_EQ(heroFireTimer[0], 0);
    EXPECT_EQ(heroInvul[0], 0);
    EXPECT_EQ(inputDir[0], 0);
    EXPECT_EQ(inputFire[1], 0);
    EXPECT_EQ(inputPunch[0], 0);
    EXPECT_EQ(gamePaused, 0);
    EXPECT_EQ(levelTicks, 0);
    EXPECT_EQ(demoRow, 0);
    EXPECT_EQ(clockTick, 0);
    EXPECT_EQ(levelSection, 0);
    EXPECT_EQ(blinkCycle, 0);
    EXPECT_EQ(creditsSeen, 0);
    EXPECT_EQ(gameState, Playing);
    // Carried over: score, lives, the next life and the state a hit returns to.
    EXPECT_EQ(heroScore[0], 4200);
    EXPECT_EQ(heroLives[0], 2);
    EXPECT_EQ(heroNextLifeScore[0], 40000);
    EXPECT_EQ(heroPrevState[0], Crouching);
}

// Weapon 3 with ammo 7 to 10 survives only on levels 4 and 5. Every other level gives weapon 1, 50
// rounds in the first gun and none elsewhere. The torso frame and saved aim become 1 on all six
// levels.
TEST_F(PlaySim, GunsAreResetExceptOnLevelsFourAndFive) {
    for (int level = 1; level <= 6; level++) {
        SCOPED_TRACE(level);
        ResetPlayState();
        lastPlayer = 1;
        heroLives[1] = 3;
        for (int p = 0; p < 2; p++) {
            heroWeapon[p] = 3;
            heroAmmo1[p] = 7;
            heroAmmo2[p] = 8;
            heroAmmo3[p] = 9;
            heroAmmo4[p] = 10;
        }
        levelIndex = level - 1;
        SetUpLevel();
        bool kept = level == 4 || level == 5;
        for (int p = 0; p < 2; p++) {
            EXPECT_EQ(heroWeapon[p], kept ? 3 : 1);
            EXPECT_EQ(heroAmmo1[p], kept ? 7 : 50);
            EXPECT_EQ(heroAmmo2[p], kept ? 8 : 0);
            EXPECT_EQ(heroAmmo3[p], kept ? 9 : 0);
            EXPECT_EQ(heroAmmo4[p], kept ? 10 : 0);
            EXPECT_EQ(heroTorsoFrame[p], 1);
            EXPECT_EQ(heroSavedAim[p], 1);
        }
    }
}

// On level 4 the weapon is otherwise kept. Player 1's first gun with no ammo and player 2's weapon
// 0 both end at weapon 0, with torso frame and saved aim 4 instead of 1.
TEST_F(PlaySim, AnEmptyFirstGunOnLevelFourLeavesTheHeroUnarmed) {
    heroWeapon[0] = 1;
    heroAmmo1[0] = 0;
    heroWeapon[1] = 0;
    lastPlayer = 1;
    heroLives[1] = 3;
    levelIndex = 3;
    SetUpLevel();
    for (int p = 0; p < 2; p++) {
        EXPECT_EQ(heroWeapon[p], 0);
        EXPECT_EQ(heroTorsoFrame[p], 4);
        EXPECT_EQ(heroSavedAim[p], 4);
    }
}

// An ordinary start leaves cheat mode as it was. Only a start with player 1 on DemoPlayback clears
// it.
TEST_F(PlaySim, StartingTheAttractDemoSwitchesCheatModeOff) {
    cheatMode = 1;
    BeginLevel(1, 1);
    EXPECT_EQ(cheatMode, 1);
    controlScheme[0] = DemoPlayback;
    BeginLevel(1, 1);
    EXPECT_EQ(cheatMode, 0);
}

}   // namespace
