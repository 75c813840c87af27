// The story captions between the levels.
//
// For now a caption shows black for its time (its duration and the black
// second after it); it still marks the story as told after caption 6 or 7.
#include "platform/platform.h"
#include "present/front_end.h"
#include "shell/game_flow.h"
#include "shell/settings.h"
#include "shell/startup.h"

static int CaptionMilliseconds(int caption) {
    if (caption == 10) return 12000;
    if ((caption >= 6 && caption <= 9) || caption == 12) return 8000;
    return 6000;
}

void ShowCaption(int caption) {
    if (controlScheme[0] == DemoPlayback) return;
    uint32_t length = uint32_t(CaptionMilliseconds(caption) + 1000);
    uint32_t start = MillisecondClock();
    do {
        TakeNextEvent();
        if (CurrentEventCode() == AppTerminate) QuitGame();
        ClearFrame();
        SetClipRect(0, 0, 320, 200);
        PresentScreen320();
    } while (uint32_t(MillisecondClock() - start) <= length);
    if (caption == 6 || caption == 7) storyDone = 1;
    ClearKeyboardInput();
    ClearMouseInput();
    ClearJoystickInput(-1);
}
