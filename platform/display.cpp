// The window or full screen, its renderer and back buffer.
#include "platform/platform_internal.h"

#include <algorithm>

SDL_Window *gWindow = nullptr;
SDL_Renderer *gRenderer = nullptr;
SDL_Texture *gBackBuffer = nullptr;
int gBackWidth = 0, gBackHeight = 0;
int gDisplayW = 0, gDisplayH = 0;
bool gFullScreen = false;
int gRendererSerial = 0;
int gMaxTextureW = 0, gMaxTextureH = 0;

static bool MakeRenderer(int width, int height, int depth, int hertz) {
    if (!gVideoReady) {
        RendererProbeAnswer();   // only to end the probe
        return false;
    }
    gFullScreen = depth != 0;
    // The full screen takes the display mode nearest the size asked (on a
    // screen that lacks the size, a larger one, or the desktop's own). The
    // window is made at that mode's size, so that it covers the screen even
    // where nothing resizes it (an X server without a window manager).
    SDL_DisplayMode mode = {0, width, height, hertz, nullptr};
    if (gFullScreen) {
        SDL_DisplayMode got;
        if (SDL_GetClosestDisplayMode(0, &mode, &got))
            mode = got;
        else if (SDL_GetDesktopDisplayMode(0, &got) == 0)
            mode = got;
    }
    gWindow = SDL_CreateWindow(ApplicationTitle().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, mode.w,
                               mode.h, SDL_WINDOW_HIDDEN);
    if (!gWindow) return false;
    WatchGameWindow();   // shown from here on: another program may destroy it
    if (gFullScreen) {
        SDL_SetWindowDisplayMode(gWindow, &mode);
        SDL_SetWindowFullscreen(gWindow, SDL_WINDOW_FULLSCREEN);
    }
    SDL_ShowWindow(gWindow);
    // A renderer asked for by name through SDL_RENDER_DRIVER is kept whatever
    // it is. The window shows while the probe is waited for; only the OpenGL
    // renderer (a machine with acceleration) makes it again.
    bool probedAccelerated = RendererProbeAnswer() == ProbeAccelerated;
    bool accelerated = SDL_getenv("SDL_RENDER_DRIVER") != nullptr || probedAccelerated;
    // OpenGL drawn by the processor costs several times what SDL's own
    // software renderer does for the same picture, and far more memory.
    if (accelerated) gRenderer = SDL_CreateRenderer(gWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!gRenderer) gRenderer = SDL_CreateRenderer(gWindow, -1, SDL_RENDERER_SOFTWARE);
    if (!gRenderer) return false;
    WatchGameWindow();   // the OpenGL renderer makes the window again
    SDL_RaiseWindow(gWindow);
    SDL_StartTextInput();
    return true;
}

void OpenDisplay(int width, int height, int depth, int hertz) {
    CloseDisplay();
    if (width <= 0 || height <= 0) return;
    if (!gMachineDisplay.makeRenderer(width, height, depth, hertz)) {
        std::string why = gVideoReady ? SDL_GetError() : gVideoError;
        CloseDisplay();
        gMachineDisplay.notOpened(width, height, depth, why);
        return;
    }
    gRendererSerial++;
    SDL_RendererInfo info;
    gMaxTextureW = gMaxTextureH = 16384;
    if (SDL_GetRendererInfo(gRenderer, &info) == 0) {
        if (info.max_texture_width > 0) gMaxTextureW = info.max_texture_width;
        if (info.max_texture_height > 0) gMaxTextureH = info.max_texture_height;
    }
    int w = width, h = height;
    if (SDL_GetRendererOutputSize(gRenderer, &w, &h) != 0) {
        w = width;
        h = height;
    }
    gDisplayW = w;
    gDisplayH = h;
    // The back buffer is never smaller than a menu screen.
    gBackWidth = std::min(std::max(w, 320), gMaxTextureW);
    gBackHeight = std::min(std::max(h, 200), gMaxTextureH);
    gBackBuffer =
        SDL_CreateTexture(gRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, gBackWidth, gBackHeight);
    if (gBackBuffer) {
        SDL_SetTextureScaleMode(gBackBuffer, SDL_ScaleModeNearest);
        SDL_SetRenderTarget(gRenderer, gBackBuffer);
    } else {
        gBackWidth = w;   // no render targets: draw straight to the screen
        gBackHeight = h;
    }
    RestartFramePacing();
    ResetDrawState();
    ClearFrame();
}

void CloseDisplay() {
    if (gRenderer) {
        ForgetAllTextures();
        if (gBackBuffer) SDL_DestroyTexture(gBackBuffer);
        SDL_DestroyRenderer(gRenderer);
    }
    gBackBuffer = nullptr;
    gRenderer = nullptr;
    if (gWindow) {
        SDL_StopTextInput();
        SDL_DestroyWindow(gWindow);
        SettleWindowErrors();
    }
    gWindow = nullptr;
    gDisplayW = gDisplayH = 0;
    gBackWidth = gBackHeight = 0;
    gFullScreen = false;
}

int DisplayWidth() { return gDisplayW; }

int DisplayHeight() { return gDisplayH; }

void HidePointer() {
    if (gVideoReady) SDL_ShowCursor(SDL_DISABLE);
}

// Nothing can be shown: say why and stop, rather than run on unseen.
static void StopUnseen(int width, int height, int depth, const std::string &why) {
    PrintErrorLine(ApplicationTitle() + ": the display could not be opened (" + std::to_string(width) + "x" +
                   std::to_string(height) + (depth ? " full screen" : " window") +
                   "): " + (why.empty() ? "no reason given" : why));
    EndProgramWithCode(1);
}

static void SetMachineVsync(int on) { SDL_RenderSetVSync(gRenderer, on); }

MachineDisplay gMachineDisplay = {
    .makeRenderer = MakeRenderer,
    .notOpened = StopUnseen,
    .setVsync = SetMachineVsync,
    .waitVerticalBlank = HoldFrameToSixtyHertz,
    .modes = MachineDisplayModes,
    .desktopWidth = MachineDesktopWidth,
    .desktopHeight = MachineDesktopHeight,
    .textureLimit = 0,
};
