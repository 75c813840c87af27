// Every level played for a long while by one and by two players pressing keys
// at random, with enemies, shots and the play screen drawn each step: nothing
// may read or write outside its table, and the tables keep their ranges.
//
// Each level and player count is a test of its own, so that the runs go side
// by side and none of them alone takes long.
#include <gtest/gtest.h>

#include <ostream>

#include "common/random.h"
#include "play/enemies.h"
#include "play_fixture.h"
#include "present/play_screen.h"
#include "render_test_support.h"
#include "shell/asset_loading.h"
#include "soak_checks.h"
#include "platform/testing/test_platform.h"

static const int kKeys[2][6] = {{'Q', 'A', 'O', 'P', VK_SPACE, VK_LMENU},
                                {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_RCONTROL, VK_RSHIFT}};

struct SoakRun {
    int level;     // 1..6
    int players;   // 1..2
};
// Names the run in the test's name: "PlaySoak.EveryLevelUnderRandomInput/level 3, 2 players".
static void PrintTo(const SoakRun &run, std::ostream *out) {
    *out << "level " << run.level << ", " << run.players << (run.players == 1 ? " player" : " players");
}

static std::vector<SoakRun> EveryLevelAndPlayerCount() {
    std::vector<SoakRun> runs;
    for (int level = 1; level <= 6; level++)
        for (int players = 1; players <= 2; players++) runs.push_back({level, players});
    return runs;
}

class PlaySoak : public ::testing::TestWithParam<SoakRun> {
protected:
    static void SetUpTestSuite() {
        RegisterEmbeddedFiles();
        SetTransparentColour(255, 0, 255);
        SetDefaultImageFlags(MaskedImageFlag);
        LoadCataloguePictures();
    }
    void SetUp() override {
        OpenTestDisplay(256, 160);
        zoom = 1;
    }
    void TearDown() override {
        ReleaseAllInput();
        for (int p = 0; p < 2; p++)
            for (int k = 0; k < 6; k++) TestReleaseKey(kKeys[p][k]);
        CloseDisplay();
    }
};

TEST_P(PlaySoak, EveryLevelUnderRandomInput) {
    const int level = GetParam().level, players = GetParam().players;
    ResetPlayState();
    SeedRandom(1000 * level + players);
    BeginLevel(level, players);
    PlaceLevelEnemies();
    zxBackdrop = zxSprites = zxHud = level % 2;
    zxVariant = level % 3;
    uint32_t noise = 12345u * uint32_t(level) + uint32_t(players);
    for (int step = 0; step < 2500; step++) {
        if (step % 8 == 0)
            for (int p = 0; p < players; p++)
                for (int k = 0; k < 6; k++) {
                    noise = noise * 1103515245u + 12345u;
                    // mostly walking right, now and then anything
                    bool held = k == 3 ? (noise >> 16) % 4 != 0 : (noise >> 16) % 5 == 0;
                    if (held)
                        TestPressKey(kKeys[p][k]);
                    else
                        TestReleaseKey(kKeys[p][k]);
                }
        RunPlayTick();
        DrawPlayScreen(0);
        CheckPlayTables();
        if (HasFatalFailure()) return;
        if (gameState != Playing) {   // a death, a game over or the exit: play the level again
            int lives0 = heroLives[0] > 0 ? heroLives[0] : 3, lives1 = heroLives[1];
            gameState = Playing;
            heroLives[0] = lives0;
            heroLives[1] = players == 2 ? (lives1 > 0 ? lives1 : 3) : 0;
            SetUpLevel();
            PlaceLevelEnemies();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, PlaySoak, ::testing::ValuesIn(EveryLevelAndPlayerCount()));
