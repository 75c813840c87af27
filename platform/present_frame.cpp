// The frame's way to the screen: the back buffer presented, vsync and the 60 Hz pacing.
#include "platform/draw_state.h"
#include "platform/input.h"
#include "platform/machine.h"
#include "platform/platform.h"
#include "platform/video.h"

#include <algorithm>

int gPresentCount = 0;

static int vsyncState = -1;    // what the renderer was last told
static uint64_t holdDue = 0;   // monotonic-clock time (ns) the 60 Hz hold runs to
static uint32_t paceDue = 0;   // the -1 pacing's due time, milliseconds
static int paceCarry = 0;      // sixtieths of a millisecond carried
static bool paceStarted = false;

void RestartFramePacing() {
    vsyncState = -1;
    holdDue = 0;
    paceStarted = false;
}

// After a present that should have waited for the vertical blank: when it came
// back early (no vsync, a compositor, a fast display) the frame is held so that
// frames never come faster than 60 a second. One sleep to the frame's due time
// on the monotonic clock.
static void HoldToSixtyHertz() {
    const uint64_t frame = 1000000000u / kFrameHertz;
    const uint64_t slack = 1500000;   // 1.5 ms
    uint64_t now = gMachineClock->nowNanoseconds();
    if (holdDue == 0 || now + slack >= holdDue) {
        holdDue = now + frame;   // the present blocked (or we are late): follow it
        return;
    }
    gMachineClock->sleepUntilNanoseconds(holdDue);
    holdDue += frame;
}

void HoldFrameToSixtyHertz() {
    if (gRenderer) HoldToSixtyHertz();
}

void PresentFrame(int sync) {
    bool vblank = sync == 1 || (sync == -1 && gFullScreen);
    bool pace = sync == -1 && !gFullScreen;
    if (pace) {
        uint32_t now = MillisecondClock();
        if (!paceStarted || int32_t(now - paceDue) > 0) {   // late: start again from now
            paceDue = now;
            paceCarry = 0;
            paceStarted = true;
        }
    }
    if (gRenderer) {
        if (gBackBuffer) {
            SDL_SetRenderTarget(gRenderer, nullptr);
            SDL_RenderSetClipRect(gRenderer, nullptr);
            SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_NONE);
            // Black where the back buffer does not reach (it is capped at the
            // texture size); otherwise the copy covers the whole screen.
            if (gBackWidth < gDisplayW || gBackHeight < gDisplayH) {
                SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, 255);
                SDL_RenderClear(gRenderer);
            }
            SDL_SetTextureBlendMode(gBackBuffer, SDL_BLENDMODE_NONE);
            SDL_SetTextureColorMod(gBackBuffer, 255, 255, 255);
            SDL_SetTextureAlphaMod(gBackBuffer, 255);
            SDL_Rect r = {0, 0, std::min(gDisplayW, gBackWidth), std::min(gDisplayH, gBackHeight)};
            SDL_RenderCopy(gRenderer, gBackBuffer, &r, &r);
        }
        int want = vblank ? 1 : 0;
        if (want != vsyncState) {
            gMachineDisplay->setVsync(want);
            vsyncState = want;
        }
        SDL_RenderPresent(gRenderer);
        if (gBackBuffer) SDL_SetRenderTarget(gRenderer, gBackBuffer);
        ApplyClip();
        gPresentCount++;
    }
    if (vblank) gMachineDisplay->waitVerticalBlank();
    if (pace) {
        // 16 ms a frame and 40/60 ms carried: 60 frames in 1000 ms.
        paceDue += 1000 / kFrameHertz;
        paceCarry += 1000 % kFrameHertz;
        if (paceCarry >= kFrameHertz) {
            paceCarry -= kFrameHertz;
            paceDue += 1;
        }
        int wait = int(int32_t(paceDue - MillisecondClock()));
        if (wait > 0) SleepMilliseconds(wait);
    }
    PumpPlatformEvents();
}
