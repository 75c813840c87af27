// The read-back of the back buffer and of the presented frame.
#include "platform/draw_state.h"
#include "platform/video.h"
#include "platform/testing/test_machine.h"

// Reads any render target by pointing the renderer at it, then points it back at the back buffer
// and reapplies the clip, since later drawing would otherwise land on the wrong target or
// unclipped. An empty vector means no renderer, a size of zero or a failed read.
static std::vector<uint32_t> ReadTargetPixels(SDL_Texture *target, int w, int h) {
    std::vector<uint32_t> px;
    if (!gRenderer || w <= 0 || h <= 0) return px;
    px.resize(size_t(w) * size_t(h));
    SDL_SetRenderTarget(gRenderer, target);
    SDL_Rect r = {0, 0, w, h};
    if (SDL_RenderReadPixels(gRenderer, &r, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4) != 0) px.clear();
    SDL_SetRenderTarget(gRenderer, gBackBuffer);
    ApplyClip();
    return px;
}

// With no back buffer the size reported is 0 by 0, and so nothing is read.
std::vector<uint32_t> TestReadBackBuffer(int *width, int *height) {
    *width = gBackBuffer ? gBackWidth : 0;
    *height = gBackBuffer ? gBackHeight : 0;
    return ReadTargetPixels(gBackBuffer, *width, *height);
}

std::vector<uint32_t> TestReadPresentedFrame(int *width, int *height) {
    std::vector<uint32_t> px;
    *width = *height = 0;
    if (!gRenderer || !gTestScreen) return px;   // no display open
    *width = gTestScreen->w;
    *height = gTestScreen->h;
    px.resize(size_t(*width) * size_t(*height));
    // The window's contents come from the screen surface and not the renderer, copied row by row
    // because a row's pitch in bytes can be wider than width times 4.
    SDL_LockSurface(gTestScreen);
    for (int y = 0; y < *height; y++) {
        const uint8_t *row = static_cast<const uint8_t *>(gTestScreen->pixels) + size_t(y) * size_t(gTestScreen->pitch);
        SDL_memcpy(&px[size_t(y) * size_t(*width)], row, size_t(*width) * 4);
    }
    SDL_UnlockSurface(gTestScreen);
    return px;
}
