// The scanline wipes that open and close every level.
//
// For now a wipe runs its 77 frames over black, with its sound.
#include "platform/platform.h"
#include "play/play.h"
#include "present/front_end.h"
#include "shell/settings.h"
#include "shell/sound_pool.h"
#include "shell/startup.h"

enum { WipeOpen = 0, WipeClose = 1, WipeDeath = 2 };

static const int kWipeFrames = 77;
static const uint32_t kFrameMilliseconds = 19;

void ScanlineWipe(int kind) {
    if (kind == WipeOpen) UpdateCamera();   // the level opens with the camera on the heroes
    if (controlScheme[0] != DemoPlayback) PlayUiSound(SndPower);
    for (int frame = 0; frame < kWipeFrames; frame++) {
        SetClipRect(0, 0, DisplayWidth(), DisplayHeight());
        ClearFrame();
        PresentFrame(1);
        uint32_t start = MillisecondClock();
        while (uint32_t(MillisecondClock() - start) < kFrameMilliseconds) SleepMilliseconds(1);
    }
    if (kind == WipeDeath) WaitBlank(1000);
    SetDrawScale(1.0f, 1.0f);
}
