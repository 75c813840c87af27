// Start-up: the platform, the settings and display, the drawing state, the
// seeding, the zoom, the assets of both looks behind the loading screens, the
// game tables and the defaults; then the main loop.
#include "shell/startup.h"

#include "common/game_name.h"
#include "common/game_state.h"
#include "common/quit_and_wait.h"
#include "common/random.h"
#include "common/settings.h"
#include "platform/platform.h"
#include "play/play_tables.h"
#include "present/front_end.h"
#include "present/play_screen.h"
#include "shell/asset_loading.h"
#include "shell/display_setup.h"
#include "shell/game_flow.h"

void GiveDefaults() {
    soundOption = MusicAndFx;
    lastPlayer = 0;
    arcadeMode = 0;
    gameState = Playing;
    creditsSeen = 0;
    flipMode = 1;
    savedControlScheme = 0;
    controlScheme[0] = KeysQaop;
    controlScheme[1] = KeysCursor;
    joyPort[0] = 0;
    joyPort[1] = 0;
}

void RunGame() {
    RegisterEmbeddedFiles();
    SetApplicationTitle(GAME_NAME);   // the platform's messages name the game from the start
    StartPlatformServices();
    SetupDisplay();
    // From here on the settings are the run's own: a display lost under the
    // game saves them as a quit does (before, the file stays as it was).
    WhenDisplayLost(SaveSettings);

    ResetRenderState();
    SetTransparentColour(kPictureKeyColour[0], kPictureKeyColour[1], kPictureKeyColour[2]);
    BlackOutDisplay();

    SeedRandom(int32_t(MillisecondClock()));
    joyCount = CountJoysticks();
    zoom = ZoomForDisplay(DisplayWidth(), DisplayHeight());

    LoadFirstAssets();
    ShowCaption(12);
    ShowCaption(11);
    ShowStills(-1);
    LoadAllAssets();
    WaitBlank(kBlankPause);
    CreateGameTables();
    GiveDefaults();
    RunMainLoop();
}
