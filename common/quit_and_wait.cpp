// The orderly way out and the black pause between screens.
#include "common/quit_and_wait.h"

#include "common/settings.h"
#include "common/sound_pool.h"
#include "platform/platform.h"

void SaveSettings() {
    // A failed write only prints a line naming the file's full path and the problem, and the
    // caller goes on.
    if (!WriteConfigFile())
        PrintErrorLine(ApplicationTitle() + ": the settings were not saved to " + FullPathOf(kConfigFileName) + " (" +
                       LastFileProblem() + ")");
}

void QuitGame() {
    StopChannelPlayback(musicChannel);
    for (int slot = 0; slot < kEffectChannels; slot++) StopChannelPlayback(sfxChannels[slot]);
    ClearFrame();
    PresentFrame(-1);
    SaveSettings();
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
        // The unsigned difference stays right across a wrap of the clock; the test is strict and
        // comes after a frame, so 1000 gives at least one frame and just over a second.
        if (uint32_t(MillisecondClock() - start) > uint32_t(milliseconds)) break;
        SleepMilliseconds(1);   // a black screen needs no busy loop
    }
    // Input gathered during the pause is dropped, so that it cannot act on the next screen.
    ClearKeyboardInput();
    ClearMouseInput();
    ClearJoystickInput(-1);
    TakeJoyButtonPresses(0, 0);
}
