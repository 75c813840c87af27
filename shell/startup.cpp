// Start-up: the platform, the settings and display, the drawing state, the
// seeding, the zoom, the assets of both looks behind the loading screens, the
// game tables and the defaults; then the main loop. Also the orderly way out
// and the black pause between screens.
#include "shell/startup.h"

#include "platform/platform.h"
#include "present/front_end.h"
#include "shell/catalogue.h"
#include "shell/game_flow.h"
#include "shell/random.h"
#include "shell/settings.h"
#include "shell/sound_pool.h"

int fpsFrameCount;
unsigned fpsLastTime;
int fpsShown;

int ZoomForDisplay(int width, int height) {
    int z = 1;
    while (z <= 10 && 256 * z <= width && 192 * z <= height) z++;
    z -= 1;
    if (z < 1) z = 1;
    if (z > 10) z = 10;
    return z;
}

// The defaults given after loading, before the first title menu.
static void GiveDefaults() {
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
    SetApplicationTitle("Cybrant Classic");   // the platform's messages name the game from the start
    StartPlatformServices();
    SetupDisplay();

    SetBlendMode(MaskBlend);
    SetDrawAlpha(1.0f);
    SetDrawColour(255, 255, 255);
    SetTransparentColour(255, 0, 255);
    SetClearColour(0, 0, 0);
    ClearFrame();
    PresentFrame(0);
    ClearFrame();
    PresentFrame(0);

    SeedRandom(int32_t(MillisecondClock()));
    joyCount = CountJoysticks();
    zoom = ZoomForDisplay(DisplayWidth(), DisplayHeight());

    LoadFirstAssets();
    ShowCaption(12);
    ShowCaption(11);
    ShowStills(-1);
    LoadAllAssets();
    WaitBlank(1000);
    CreateGameTables();
    GiveDefaults();
    RunMainLoop();
}

void QuitGame() {
    StopChannelPlayback(musicChannel);
    for (int slot = 0; slot < 17; slot++) StopChannelPlayback(sfxChannels[slot]);
    ClearFrame();
    PresentFrame(-1);
    if (!WriteConfigFile())
        PrintErrorLine("Cybrant Classic: the settings were not saved to " + FullPathOf("config.txt") + " (" +
                       LastFileProblem() + ")");
    CloseDisplay();
    EndProgram();
}

void WaitBlank(int milliseconds) {
    ClearFrame();
    PresentFrame(-1);
    uint32_t start = MillisecondClock();
    for (;;) {
        TakeNextEvent();
        if (CurrentEventCode() == AppTerminate) QuitGame();
        ClearFrame();
        PresentFrame(0);
        if (uint32_t(MillisecondClock() - start) > uint32_t(milliseconds)) break;
        SleepMilliseconds(1);   // a black screen needs no busy loop
    }
    ClearKeyboardInput();
    ClearMouseInput();
    ClearJoystickInput(-1);
    TakeJoyButtonPresses(0, 0);
}
