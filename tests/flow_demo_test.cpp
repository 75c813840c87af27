// The attract demo through the game's own routines: the title falls idle and
// starts the demo, the recorded input plays the first level, enemies and all,
// with the real play step, collision pictures and renderer, and the demo ends
// by itself, far enough right, back at the title.
#include "tests/flow_stand_ins.h"

#include "common/catalogue.h"
#include "common/random.h"
#include "play/play.h"
#include "present/front_end.h"
#include "shell/asset_loading.h"
#include "tests/real_content.h"

namespace {

using namespace flowtest;

int titleCalls;
TChannel musicAfterTitle;
void CountedTitle() {
    titleCalls++;
    GameTitleMenu();
    musicAfterTitle = musicChannel;
}

int guardTicks;
void RealTickWithGuard() {
    guardTicks++;
    if (guardTicks == 40 * 600) PressKey(VK_ESCAPE);   // ten minutes: the demo did not end
    GameRunPlayTick();
}

class AttractDemo : public FlowFixture {};

TEST_F(AttractDemo, RunsTheFirstLevelFromTheIdleTitleAndReturnsToTheTitle) {
    SKIP_WITHOUT_REAL_CONTENT();   // the recorded demo's path needs the real collision pictures
    UseGameRoutines();
    flowTitleMenu = CountedTitle;
    flowRunPlayTick = RealTickWithGuard;
    flowQuitGame = QuitStandIn;
    titleCalls = 0;
    guardTicks = 0;
    int width = DisplayWidth(), height = DisplayHeight();
    OpenDisplay(640, 480, 0, 60);
    // The real collision pictures, or no shot would ever hit anyone.
    RegisterEmbeddedFiles();
    SetTransparentColour(255, 0, 255);
    SetDefaultImageFlags(MaskedImageFlag);
    LoadCataloguePictures();
    CreateGameTables();
    SeedRandom(86400000);
    controlScheme[0] = KeysCursor;
    controlScheme[1] = KeysQaop;

    RunMainLoopPass();
    EXPECT_EQ(titleCalls, 1);
    EXPECT_EQ(lastPlayer, 0);
    EXPECT_EQ(controlScheme[0], DemoPlayback);
    EXPECT_EQ(gameState, QuitToTitle);
    EXPECT_EQ(levelIndex, 0);
    EXPECT_GT(guardTicks, 40) << "hero at " << heroX[0] << " with energy " << heroEnergy[0];
    EXPECT_LT(guardTicks, 40 * 600);
    EXPECT_GT(heroX[0], 1520) << "energy " << heroEnergy[0];   // walked far enough past the enemies
    EXPECT_EQ(musicChannel, musicAfterTitle);                  // no game music in the demo

    // The next title gives player 1 his own controls back (and, left idle,
    // starts the demo again with them saved).
    TitleMenu();
    EXPECT_EQ(savedControlScheme, KeysCursor);
    EXPECT_EQ(controlScheme[0], DemoPlayback);

    if (width > 0)
        OpenDisplay(width, height, 0, 60);
    else
        CloseDisplay();
}

}   // namespace
