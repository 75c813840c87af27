// The title menu.
//
// For now a black title: 1 starts a one-player game, 2 a two-player game,
// and after half a minute with no start the attract demo runs. Escape or
// closing the window quits.
#include "platform/platform.h"
#include "present/front_end.h"
#include "shell/game_flow.h"
#include "shell/settings.h"
#include "shell/startup.h"

static const uint32_t kIdleBeforeDemo = 30000;

void TitleMenu() {
    if (controlScheme[0] == DemoPlayback) controlScheme[0] = savedControlScheme;
    ClearKeyboardInput();
    lastPlayer = -1;
    uint32_t start = MillisecondClock();
    while (lastPlayer < 0) {
        TakeNextEvent();
        int escapes = TakeKeyPresses(VK_ESCAPE);
        if (CurrentEventCode() == AppTerminate || escapes == 1) QuitGame();
        savedControlScheme = controlScheme[0];
        if (TakeKeyPresses('1') == 1) lastPlayer = 0;
        if (TakeKeyPresses('2') == 1) lastPlayer = 1;
        if (lastPlayer < 0 && uint32_t(MillisecondClock() - start) > kIdleBeforeDemo) {
            lastPlayer = 0;
            controlScheme[0] = DemoPlayback;
            creditsSeen = 0;
        }
        ClearFrame();
        SetClipRect(0, 0, 320, 200);
        PresentScreen320();
    }
}
