// The 320 by 200 presentation step of the menus and story screens, and the
// still-picture scenes.
//
// For now a scene shows black for as long as its stills would show, with the
// scene music; Escape ends it early and a window close quits.
#include "platform/platform.h"
#include "present/front_end.h"
#include "shell/catalogue.h"
#include "shell/game_flow.h"
#include "shell/settings.h"
#include "shell/sound_pool.h"
#include "shell/startup.h"

void PresentScreen320() {
    CopyBackBufferToImage(imgScreen320, 0, 0, 0);
    ClearFrame();
    SetDrawScale(float(zoom), float(zoom));
    int x0 = (DisplayWidth() - 320 * zoom) / 2;
    int y0 = (DisplayHeight() - 200 * zoom) / 2;
    SetClipRect(x0, y0, 320 * zoom, 200 * zoom);
    DrawStripFrame(imgScreen320, x0, y0, 0);
    SetDrawScale(1.0f, 1.0f);
    SetClipRect(0, 0, DisplayWidth(), DisplayHeight());
    PresentFrame(1);
}

// How long each scene's stills show: about 3 s a still, 4 s one that speaks.
static int SceneMilliseconds(int scene) {
    static const int kStills[8] = {1, 3, 5, 6, 3, 2, 2, 8};
    static const int kSpoken[8] = {0, 1, 0, 0, 0, 0, 0, 2};
    if (scene < 0) return 2000;
    return kStills[scene] * 3000 + kSpoken[scene] * 1000;
}

static void ForgetInput() {
    ClearKeyboardInput();
    ClearMouseInput();
    ClearJoystickInput(-1);
}

void ShowStills(int scene) {
    if (scene < -1 || scene > 7) return;
    if ((arcadeMode == 1 && scene >= 1) || controlScheme[0] == DemoPlayback) return;
    if (scene >= 0) {
        StartTune(sndMusicScene, sndMusicSceneZX);
        WaitBlank(1000);
    }
    uint32_t start = MillisecondClock();
    for (;;) {
        TakeNextEvent();
        if (CurrentEventCode() == AppTerminate) QuitGame();
        ClearFrame();
        SetClipRect(0, 0, 320, 200);
        PresentScreen320();
        if (uint32_t(MillisecondClock() - start) > uint32_t(SceneMilliseconds(scene))) break;
        if (TakeKeyPresses(VK_ESCAPE) == 1) break;
    }
    if (scene >= 0) {
        StopTune();
        StopStoryVoice();
        WaitBlank(1000);
    }
    ForgetInput();
}
