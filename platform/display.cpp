// The window or full screen, its renderer and back buffer.
#include "platform/display_watch.h"
#include "platform/draw_state.h"
#include "platform/images.h"
#include "platform/machine.h"
#include "platform/platform.h"
#include "platform/renderer_probe.h"
#include "platform/video.h"

#include <algorithm>

SDL_Window *gWindow = nullptr;
SDL_Renderer *gRenderer = nullptr;
SDL_Texture *gBackBuffer = nullptr;
int gBackWidth = 0, gBackHeight = 0;
int gDisplayW = 0, gDisplayH = 0;
bool gFullScreen = false;
int gRendererSerial = 0;
int gMaxTextureW = 0, gMaxTextureH = 0;

static Uint32 fullScreenKind = 0;   // SDL_WINDOW_FULLSCREEN or _DESKTOP while full screen

// The full screen on SDL's first display (the primary monitor). SDL's mode
// switch sets the whole X screen to the new mode's size before it places the
// monitor: on a desk of two or more monitors (or one not at the screen's
// top-left, or smaller than the screen) the X server refuses it half done, the
// other monitors cut off or dark; under a Wayland compositor the mode only
// lasts while the compositor keeps the window full screen. There the monitor
// keeps its own mode, the game fills it, and a line says so when that is not
// the size asked.
static void GoFullScreen(SDL_DisplayMode mode, int width, int height) {
    DeskNow now;
    bool known = ReadDeskNow(gWindow, &now);
    SDL_Rect bounds;
    if (known)
        bounds = now.monitor;
    else if (SDL_GetDisplayBounds(0, &bounds) != 0)
        bounds = {0, 0, mode.w, mode.h};
    bool switchable = known ? now.monitors == 1 && !now.xwayland && bounds.x == 0 && bounds.y == 0 &&
                                  bounds.w == now.screenW && bounds.h == now.screenH
                            : SDL_GetNumVideoDisplays() == 1;
    if (switchable) {
        SDL_SetWindowDisplayMode(gWindow, &mode);
        fullScreenKind = SDL_WINDOW_FULLSCREEN;
    } else {
        if (bounds.w != width || bounds.h != height)
            PrintErrorLine(ApplicationTitle() + ": full screen at the monitor's own " + std::to_string(bounds.w) + "x" +
                           std::to_string(bounds.h) + " rather than " + std::to_string(width) + "x" +
                           std::to_string(height) +
                           (known && now.monitors > 1 ? " (the mode is not switched on a desk of several monitors)"
                                                      : " (the mode cannot be switched safely here)"));
        SDL_SetWindowPosition(gWindow, bounds.x, bounds.y);
        SDL_SetWindowSize(gWindow, bounds.w, bounds.h);
        fullScreenKind = SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_SetWindowFullscreen(gWindow, fullScreenKind);
}

static bool MakeRenderer(int width, int height, int depth, int hertz) {
    if (!gVideoReady) {
        RendererProbeAnswer();   // only to end the probe
        return false;
    }
    gFullScreen = depth != 0;
    // The full screen takes the display mode nearest the size asked (on a
    // screen that lacks the size, a larger one, or the desktop's own). The
    // window is made at that mode's size on the monitor's top-left corner,
    // where the switched mode shows it, so that it covers the screen even
    // where nothing moves or resizes it (an X server without a window manager).
    SDL_DisplayMode mode = {0, width, height, hertz, nullptr};
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    if (gFullScreen) {
        SDL_DisplayMode got;
        if (SDL_GetClosestDisplayMode(0, &mode, &got))
            mode = got;
        else if (SDL_GetDesktopDisplayMode(0, &got) == 0)
            mode = got;
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(0, &bounds) == 0) {
            x = bounds.x;
            y = bounds.y;
        }
    }
    gWindow = SDL_CreateWindow(ApplicationTitle().c_str(), x, y, mode.w, mode.h, SDL_WINDOW_HIDDEN);
    if (!gWindow) return false;
    WatchGameWindow();   // shown from here on: another program may destroy it
    if (gFullScreen) GoFullScreen(mode, width, height);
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

// The display's size and a back buffer for it, never smaller than a menu screen.
static void MakeBackBuffer(int w, int h) {
    if (gBackBuffer) SDL_DestroyTexture(gBackBuffer);
    gDisplayW = w;
    gDisplayH = h;
    gBackWidth = std::min(std::max(w, 320), gMaxTextureW);
    gBackHeight = std::min(std::max(h, 200), gMaxTextureH);
    gBackBuffer =
        SDL_CreateTexture(gRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, gBackWidth, gBackHeight);
    if (gBackBuffer) {
        SDL_SetTextureScaleMode(gBackBuffer, SDL_ScaleModeNearest);
        SDL_SetRenderTarget(gRenderer, gBackBuffer);
    } else {
        SDL_SetRenderTarget(gRenderer, nullptr);
        gBackWidth = w;   // no render targets: draw straight to the screen
        gBackHeight = h;
    }
}

void OpenDisplay(int width, int height, int depth, int hertz) {
    CloseDisplay();
    if (width <= 0 || height <= 0) return;
    if (!gMachineDisplay->makeRenderer(width, height, depth, hertz)) {
        std::string why = gVideoReady ? SDL_GetError() : gVideoError;
        CloseDisplay();
        gMachineDisplay->notOpened(width, height, depth, why);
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
    MakeBackBuffer(w, h);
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

static void (*whenResized)() = nullptr;

void WhenDisplayResized(void (*resized)()) { whenResized = resized; }

void FollowDisplaySize() {
    int w, h;
    if (!gRenderer || SDL_GetRendererOutputSize(gRenderer, &w, &h) != 0) return;
    if (w <= 0 || h <= 0 || (w == gDisplayW && h == gDisplayH)) return;
    MakeBackBuffer(w, h);
    ResetDrawState();
    ClearFrame();
    if (whenResized) whenResized();
}

// Whether the window covers its monitor as the X server has it now (true
// where that cannot be asked).
static bool CoversMonitor(SDL_Rect *monitor) {
    DeskNow now;
    if (!ReadDeskNow(gWindow, &now)) return true;
    int x, y, w, h;
    SDL_GetWindowPosition(gWindow, &x, &y);
    SDL_GetWindowSize(gWindow, &w, &h);
    *monitor = now.monitor;
    return x == monitor->x && y == monitor->y && w == monitor->w && h == monitor->h;
}

// Without a window manager nobody resizes a full screen when its monitor
// takes another mode, and SDL, which read the monitors at its start, does
// not know of it: the game looks at the monitor twice a second and puts its
// window over it as it is now. (The X server's news of a new mode does not
// reliably reach a client.) A window manager that does it itself is asked
// for the same.
void FitFullScreenToDesk() {
    static uint32_t lookedAt = 0;
    uint32_t now = SDL_GetTicks();
    if (!gFullScreen || !gWindow || uint32_t(now - lookedAt) < kDeskLookMs) return;
    lookedAt = now;
    SDL_Rect monitor;
    if (!CoversMonitor(&monitor)) PlaceWindowOnX(gWindow, monitor);
    // SDL takes the window's new size from the X server but its software
    // renderer may keep drawing into a surface of the old size: a renderer
    // is made again for the new one (the pictures' textures are made again
    // as they are drawn).
    int w, h, outW, outH;
    SDL_GetWindowSize(gWindow, &w, &h);
    if (SDL_GetRendererOutputSize(gRenderer, &outW, &outH) != 0 || (w == outW && h == outH)) return;
    SDL_RendererInfo info;
    bool software = SDL_GetRendererInfo(gRenderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE);
    ForgetAllTextures();
    if (gBackBuffer) SDL_DestroyTexture(gBackBuffer);
    gBackBuffer = nullptr;
    SDL_DestroyRenderer(gRenderer);
    gRenderer = SDL_CreateRenderer(
        gWindow, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!gRenderer) gRenderer = SDL_CreateRenderer(gWindow, -1, SDL_RENDERER_SOFTWARE);
    if (!gRenderer) {
        CloseDisplay();
        gMachineDisplay->notOpened(w, h, 32, SDL_GetError());
        return;
    }
    gRendererSerial++;
    RestartFramePacing();
    gDisplayW = gDisplayH = 0;   // followed below, whatever the size
    FollowDisplaySize();
}

void FullScreenRegained() {
    SDL_Rect monitor;
    if (!gFullScreen || !gWindow || CoversMonitor(&monitor)) return;
    // A window manager made the full screen a window while another had the
    // focus (SDL's flags may not say so): it is made full screen again.
    SDL_SetWindowFullscreen(gWindow, 0);
    SDL_SetWindowFullscreen(gWindow, fullScreenKind);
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

static const MachineDisplay kRealDisplay = {
    .makeRenderer = MakeRenderer,
    .notOpened = StopUnseen,
    .setVsync = SetMachineVsync,
    .waitVerticalBlank = HoldFrameToSixtyHertz,
    .modes = MachineDisplayModes,
    .desktopWidth = MachineDesktopWidth,
    .desktopHeight = MachineDesktopHeight,
};
const MachineDisplay *gMachineDisplay = &kRealDisplay;
