// The recorded attract demo: the stored rows and their replay by step count.
#include "common/random.h"
#include "play_fixture.h"
#include "shell/asset_loading.h"
#include "tests/real_content.h"
#include "platform/testing/test_platform.h"

namespace {

// A short recording: rows 1 to 3 matter, the rest lie far beyond any step here.
void LoadSyntheticDemo() {
    const int rows[4][4] = {{0, 0, 0, 0}, {2, DirRight, 1, 0}, {5, DirDown, 0, 0}, {6, DirLeft, 0, 1}};
    for (int r = 0; r < kDemoRows; r++) {
        demoTick[r] = r < 4 ? rows[r][0] : 1000 + r;
        demoDir[r] = r < 4 ? rows[r][1] : DirUp;
        demoFire[r] = r < 4 ? rows[r][2] : 0;
        demoPunch[r] = r < 4 ? rows[r][3] : 0;
    }
}

TEST_F(PlaySim, TheDemoAppliesEachRowAtItsStepAndHoldsItBetween) {
    LoadSyntheticDemo();
    controlScheme[0] = DemoPlayback;
    heroWeapon[0] = 1;
    TestPressKey('P');   // the keyboard plays no part in the demo
    struct Step {
        int ticks, row, dir, fire, punch;
    };
    // clang-format off
    const Step steps[] = {
        {1, 0, DirNone, 0, 0}, {2, 1, DirRight, 1, 0}, {3, 1, DirRight, 1, 0}, {4, 1, DirRight, 1, 0},
        {5, 2, DirDown, 0, 0}, {6, 3, DirLeft, 0, 1}, {7, 3, DirLeft, 0, 1}, {999, 3, DirLeft, 0, 1},
    };
    // clang-format on
    for (const Step &s : steps) {
        SCOPED_TRACE(s.ticks);
        levelTicks = s.ticks;
        ReadPlayerControls(0);
        EXPECT_EQ(demoRow, s.row);
        EXPECT_EQ(inputDir[0], s.dir);
        EXPECT_EQ(inputFire[0], s.fire);
        EXPECT_EQ(inputPunch[0], s.punch);
    }
}

TEST_F(PlaySim, AMissedRowHoldsTheDemoAndTheLastRowIsKept) {
    LoadSyntheticDemo();
    controlScheme[0] = DemoPlayback;
    heroWeapon[0] = 1;
    levelTicks = 3;   // row 1 was due at 2: only an exact step applies a row
    ReadPlayerControls(0);
    EXPECT_EQ(demoRow, 0);

    demoRow = 361;
    demoTick[361] = 50;
    inputDir[0] = DirRight;
    levelTicks = 50;
    ReadPlayerControls(0);
    EXPECT_EQ(demoRow, 361) << "no row after the last";
    EXPECT_EQ(inputDir[0], DirRight);
}

TEST_F(PlaySim, WithoutAGunADemoFireRowPunchesUntilTheNextRow) {
    LoadSyntheticDemo();
    controlScheme[0] = DemoPlayback;
    heroWeapon[0] = 0;
    levelTicks = 2;
    ReadPlayerControls(0);
    EXPECT_EQ(inputFire[0], 0);
    EXPECT_EQ(inputPunch[0], 1);
    levelTicks = 3;
    ReadPlayerControls(0);
    EXPECT_EQ(inputFire[0], 0);
    EXPECT_EQ(inputPunch[0], 1);
}

TEST_F(PlaySim, TheStoredDemoKeepsItsBounds) {
    EXPECT_EQ(demoTick[0], 0);
    EXPECT_EQ(demoDir[0], 0);
    EXPECT_EQ(demoFire[0], 0);
    EXPECT_EQ(demoPunch[0], 0);
    int fires = 0, punches = 0;
    for (int r = 1; r < kDemoRows; r++) {
        ASSERT_GT(demoTick[r], demoTick[r - 1]) << r;
        ASSERT_GE(demoDir[r], 0) << r;
        ASSERT_LE(demoDir[r], 8) << r;
        ASSERT_TRUE(demoFire[r] == 0 || demoFire[r] == 1) << r;
        ASSERT_TRUE(demoPunch[r] == 0 || demoPunch[r] == 1) << r;
        fires += demoFire[r];
        punches += demoPunch[r];
    }
    EXPECT_EQ(fires, 108);
    EXPECT_EQ(punches, 13);
    const int telling[][5] = {{1, 1, 4, 0, 0},  {2, 10, 0, 1, 0},   {3, 25, 4, 1, 0},    {4, 27, 4, 0, 0},
                              {5, 38, 4, 1, 0}, {14, 139, 0, 0, 1}, {361, 3134, 2, 0, 0}};
    for (const auto &t : telling) {
        SCOPED_TRACE(t[0]);
        EXPECT_EQ(demoTick[t[0]], t[1]);
        EXPECT_EQ(demoDir[t[0]], t[2]);
        EXPECT_EQ(demoFire[t[0]], t[3]);
        EXPECT_EQ(demoPunch[t[0]], t[4]);
    }
    for (int r = 1; r < 14; r++) EXPECT_EQ(demoPunch[r], 0) << "row 14 is the first punch";
}

// The attract demo as the program plays it: level 1 with its enemies placed,
// the real collision pictures, in either look, with the random numbers
// seeded from the clock. For every seed here player 1 gets far enough right
// for the play loop to end the demo, and never falls below its energy bound.
TEST_F(PlaySim, TheRecordedDemoCarriesPlayerOnePastTheLevelOneEnemies) {
    SKIP_WITHOUT_REAL_CONTENT();
    static bool loaded = false;
    if (!loaded) {
        RegisterEmbeddedFiles();
        SetTransparentColour(255, 0, 255);
        SetDefaultImageFlags(MaskedImageFlag);
        LoadCataloguePictures();
        loaded = true;
    }
    const int64_t seeds[] = {1,          4660,       86400000,  123456789, 2000000000, 2147483646,
                             1758317851, 1220402461, 682487071, 144571681, 1216224549, 39916801};
    for (int look = 0; look <= 1; look++)
        for (int64_t seed : seeds) {
            SCOPED_TRACE(testing::Message() << "look " << look << ", seed " << seed);
            ResetPlayState();
            controlScheme[0] = DemoPlayback;
            lookZX = zxBackdrop = zxSprites = zxHud = look;
            SeedRandom(seed);
            BeginLevel(1, 1);
            PlaceLevelEnemies();
            int steps = 0;
            while (heroX[0] <= 1520 && heroEnergy[0] >= 5 && gameState == Playing && steps < 9600) {
                RunPlayTick();
                steps++;
            }
            EXPECT_GT(heroX[0], 1520) << "after " << steps << " steps, demo row " << demoRow << ", energy "
                                      << heroEnergy[0];
            EXPECT_EQ(gameState, Playing);
        }
    lookZX = zxBackdrop = zxSprites = zxHud = 0;
}

}   // namespace
