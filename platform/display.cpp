// The window or full screen, its renderer and back buffer, and the frame's
// way to the screen.
#include "platform/platform_internal.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

SDL_Window *gWindow = nullptr;
SDL_Renderer *gRenderer = nullptr;
SDL_Surface *gTestScreen = nullptr;
SDL_Texture *gBackBuffer = nullptr;
int gBackWidth = 0, gBackHeight = 0;
int gDisplayW = 0, gDisplayH = 0;
bool gFullScreen = false;
int gRendererSerial = 0;
int gMaxTextureW = 0, gMaxTextureH = 0;
int gTestMaxTexture = 0;
int gPresentCount = 0;

std::vector<TGraphicsMode> gTestModes = {
    {640, 480, 32, 60}, {800, 600, 32, 60}, {1024, 768, 32, 60}, {1280, 720, 32, 60}, {1920, 1080, 32, 60}};

static int testDesktopW = 0, testDesktopH = 0;         // the test platform's desktop, 0 unknown
static int testFullScreenW = 0, testFullScreenH = 0;   // the size its full screen really takes, 0 as asked

static int vsyncState = -1;    // what the renderer was last told
static uint64_t holdDue = 0;   // performance-counter time the 60 Hz hold runs to
static uint32_t paceDue = 0;   // the -1 pacing's due time, milliseconds
static int paceCarry = 0;      // sixtieths of a millisecond carried
static bool paceStarted = false;

std::vector<TGraphicsMode> ListDisplayModes() {
    if (gTestPlatform) return gTestModes;
    std::vector<TGraphicsMode> modes;
    if (!gVideoReady) return modes;
    int n = SDL_GetNumDisplayModes(0);
    // SDL lists the largest first; the game wants the smallest first.
    for (int i = n - 1; i >= 0; i--) {
        SDL_DisplayMode dm;
        if (SDL_GetDisplayMode(0, i, &dm) != 0) continue;
        int bits = int(SDL_BITSPERPIXEL(dm.format));
        TGraphicsMode m = {dm.w, dm.h, bits >= 24 ? 32 : bits, dm.refresh_rate};
        bool seen = false;
        for (const TGraphicsMode &o : modes)
            if (o.width == m.width && o.height == m.height && o.depth == m.depth && o.hertz == m.hertz) seen = true;
        if (!seen) modes.push_back(m);
    }
    return modes;
}

int DisplayModeAvailable(int width, int height, int depth, int hertz) {
    for (const TGraphicsMode &m : ListDisplayModes()) {
        if (width && m.width != width) continue;
        if (height && m.height != height) continue;
        if (depth && m.depth != depth) continue;
        if (hertz && m.hertz != hertz) continue;
        return 1;
    }
    return 0;
}

int DesktopWidth() {
    if (gTestPlatform) return testDesktopW;
    SDL_DisplayMode dm;
    if (!gVideoReady || SDL_GetDesktopDisplayMode(0, &dm) != 0) return 0;
    return dm.w;
}

int DesktopHeight() {
    if (gTestPlatform) return testDesktopH;
    SDL_DisplayMode dm;
    if (!gVideoReady || SDL_GetDesktopDisplayMode(0, &dm) != 0) return 0;
    return dm.h;
}

// True when the renderer is OpenGL on one of Mesa's software rasterisers
// (a machine without graphics acceleration).
static bool OpenGlIsEmulated(SDL_Renderer *renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || SDL_strncmp(info.name, "opengl", 6) != 0)
        return false;
    typedef const unsigned char *(*GetStringFn)(unsigned int);
    GetStringFn getString = (GetStringFn)SDL_GL_GetProcAddress("glGetString");
    const unsigned char *name = getString ? getString(0x1F01) : nullptr;   // GL_RENDERER
    if (!name) return false;
    const char *text = (const char *)name;
    return SDL_strstr(text, "llvmpipe") || SDL_strstr(text, "softpipe") || SDL_strstr(text, "swrast") ||
           SDL_strstr(text, "Software Rasterizer");
}

// Whether to draw with the window system's accelerated renderer is found
// out in a child process, started before the video comes up and ended as
// soon as it has answered: making an OpenGL context loads the driver, and on
// a machine without graphics acceleration that is Mesa's software
// rasteriser, whose threads and memory (tens of megabytes) would otherwise
// stay with the game for the whole run. The game's own window is then made
// once, for the renderer it keeps.
// The child also makes the first connection to the display and says first
// how it went ('c' connected, 'x' not), before its answer on the renderer
// ('a' accelerated, 's' emulated, 'n' neither). A display that takes the
// connection and never answers (a frozen server, a hung remote display)
// holds the child, not the game, which gives up on it after a while.
enum { ProbeNone, ProbeAccelerated, ProbeEmulated, ProbeNoAnswer };
static pid_t probePid = -1;
static int probeFd = -1;
static int probeAnswer = ProbeNone;

void StartRendererProbe() {
    if (gTestPlatform || probePid > 0) return;
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_t game = getpid();
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return;
    }
    if (pid == 0) {
        // The child ends with the game, however the game ends (SIGKILL
        // included), also when it ended before this line.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != game) _exit(1);
        // Its own connection to the display, nothing said on the game's
        // standard error, and no exit handlers of the game's run.
        close(fds[0]);
        int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            dup2(quiet, 1);
            dup2(quiet, 2);
        }
        bool connected = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        char said = connected ? 'c' : 'x';
        if (write(fds[1], &said, 1) != 1) _exit(1);
        // A renderer asked for by name is kept whatever it is: nothing to find out.
        char answer = 'n';
        const char *asked = SDL_getenv("SDL_VIDEODRIVER");
        if (connected && !SDL_getenv("SDL_RENDER_DRIVER") && !DisplayIsStandIn(SDL_GetCurrentVideoDriver(), asked)) {
            SDL_Window *w = SDL_CreateWindow("", 0, 0, 64, 64, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
            SDL_Renderer *r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
            if (r) answer = OpenGlIsEmulated(r) ? 's' : 'a';
        }
        ssize_t wrote = write(fds[1], &answer, 1);
        _exit(wrote == 1 ? 0 : 1);
    }
    close(fds[1]);
    probePid = pid;
    probeFd = fds[0];
}

// Waits up to `milliseconds` for the first byte from the probe, or the end
// of the pipe; false when `milliseconds` passed with neither.
static bool ProbeSaysWithin(int milliseconds) {
    struct pollfd p = {probeFd, POLLIN, 0};
    uint64_t due = SDL_GetTicks64() + uint64_t(milliseconds);
    for (;;) {
        uint64_t now = SDL_GetTicks64();
        int ready = poll(&p, 1, now < due ? int(due - now) : 0);
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

static void EndProbe() {
    kill(probePid, SIGKILL);
    close(probeFd);
    probeFd = -1;
    while (waitpid(probePid, nullptr, 0) < 0 && errno == EINTR) {}
    probePid = -1;
}

bool DisplayAnswersProbe(int milliseconds) {
    if (probePid <= 0 || probeAnswer != ProbeNone) return true;   // nothing known: the game's own try tells
    if (ProbeSaysWithin(milliseconds)) {
        // 'c' or 'x': either way the game's own tries follow. A probe gone
        // without a word (it died in the driver) says no more later.
        char said = 0;
        if (read(probeFd, &said, 1) != 1) {
            probeAnswer = ProbeNoAnswer;
            EndProbe();
        }
        return true;
    }
    probeAnswer = ProbeNoAnswer;
    EndProbe();
    return false;
}

// The probe's answer, waited for at most a few seconds; a probe that says
// nothing in that time (or died in the driver) counts as no acceleration.
static int RendererProbeAnswer() {
    if (probeAnswer != ProbeNone) return probeAnswer;
    probeAnswer = ProbeNoAnswer;
    if (probePid <= 0) return probeAnswer;
    char answer = 0;
    if (ProbeSaysWithin(15000) && read(probeFd, &answer, 1) == 1)
        probeAnswer = answer == 'a' ? ProbeAccelerated : answer == 's' ? ProbeEmulated : ProbeNoAnswer;
    EndProbe();
    return probeAnswer;
}

static bool MakeRenderer(int width, int height, int depth, int hertz) {
    if (gTestPlatform) {
        if (depth != 0 && testFullScreenW > 0 && testFullScreenH > 0) {
            width = testFullScreenW;
            height = testFullScreenH;
        }
        gTestScreen = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!gTestScreen) return false;
        gRenderer = SDL_CreateSoftwareRenderer(gTestScreen);
        gFullScreen = depth != 0;
        return gRenderer != nullptr;
    }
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
    if (!MakeRenderer(width, height, depth, hertz)) {
        std::string why = gVideoReady ? SDL_GetError() : gVideoError;
        CloseDisplay();
        if (!gTestPlatform) {
            // Nothing can be shown: say why and stop, rather than run on unseen.
            PrintErrorLine(ApplicationTitle() + ": the display could not be opened (" + std::to_string(width) + "x" +
                           std::to_string(height) + (depth ? " full screen" : " window") +
                           "): " + (why.empty() ? "no reason given" : why));
            EndProgramWithCode(1);
        }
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
    vsyncState = -1;
    holdDue = 0;
    paceStarted = false;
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
        if (!gTestPlatform) SettleWindowErrors();
    }
    gWindow = nullptr;
    if (gTestScreen) SDL_FreeSurface(gTestScreen);
    gTestScreen = nullptr;
    gDisplayW = gDisplayH = 0;
    gBackWidth = gBackHeight = 0;
    gFullScreen = false;
}

int DisplayWidth() { return gDisplayW; }

int DisplayHeight() { return gDisplayH; }

void HidePointer() {
    if (!gTestPlatform && gVideoReady) SDL_ShowCursor(SDL_DISABLE);
}

// The test platform's vertical blank: the next multiple of 1/60 s on the virtual clock.
static void WaitTestVerticalBlank() {
    uint64_t now = gVirtualClock;
    uint64_t k = now * 60 / 1000 + 1;
    uint64_t at = (k * 1000 + 59) / 60;
    AdvanceVirtualClock(uint32_t(at - now));
}

// After a present that should have waited for the vertical blank: when it came
// back early (no vsync, a compositor, a fast display) the frame is held so that
// frames never come faster than 60 a second.
static void HoldToSixtyHertz() {
    uint64_t freq = SDL_GetPerformanceFrequency();
    uint64_t frame = freq / 60;
    uint64_t slack = freq * 3 / 2000;   // 1.5 ms
    uint64_t now = SDL_GetPerformanceCounter();
    if (holdDue == 0 || now + slack >= holdDue) {
        holdDue = now + frame;   // the present blocked (or we are late): follow it
        return;
    }
    while (now < holdDue) {
        uint64_t left = (holdDue - now) * 1000 / freq;
        if (left > 1)
            SDL_Delay(uint32_t(left - 1));
        else
            SDL_Delay(0);
        now = SDL_GetPerformanceCounter();
    }
    holdDue += frame;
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
        if (!gTestPlatform) {
            int want = vblank ? 1 : 0;
            if (want != vsyncState) {
                SDL_RenderSetVSync(gRenderer, want);
                vsyncState = want;
            }
        }
        SDL_RenderPresent(gRenderer);
        if (gBackBuffer) SDL_SetRenderTarget(gRenderer, gBackBuffer);
        ApplyClip();
        gPresentCount++;
    }
    if (vblank) {
        if (gTestPlatform)
            WaitTestVerticalBlank();
        else if (gRenderer)
            HoldToSixtyHertz();
    }
    if (pace) {
        // 16 ms a frame and 40/60 ms carried: 60 frames in 1000 ms.
        paceDue += 16;
        paceCarry += 40;
        if (paceCarry >= 60) {
            paceCarry -= 60;
            paceDue += 1;
        }
        int wait = int(int32_t(paceDue - MillisecondClock()));
        if (wait > 0) SleepMilliseconds(wait);
    }
    PumpPlatformEvents();
}

int TestPresentCount() { return gPresentCount; }

void TestSetDisplayModes(const std::vector<TGraphicsMode> &modes) { gTestModes = modes; }

void TestSetDesktopSize(int width, int height) {
    testDesktopW = width;
    testDesktopH = height;
}

void TestSetFullScreenSize(int width, int height) {
    testFullScreenW = width;
    testFullScreenH = height;
}

void TestSetMaxTextureSize(int size) { gTestMaxTexture = size; }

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

std::vector<uint32_t> TestReadBackBuffer(int *width, int *height) {
    *width = gBackBuffer ? gBackWidth : 0;
    *height = gBackBuffer ? gBackHeight : 0;
    return ReadTargetPixels(gBackBuffer, *width, *height);
}

std::vector<uint32_t> TestReadPresentedFrame(int *width, int *height) {
    std::vector<uint32_t> px;
    *width = *height = 0;
    if (!gTestScreen) return px;
    *width = gTestScreen->w;
    *height = gTestScreen->h;
    px.resize(size_t(*width) * size_t(*height));
    SDL_LockSurface(gTestScreen);
    for (int y = 0; y < *height; y++) {
        const uint8_t *row = static_cast<const uint8_t *>(gTestScreen->pixels) + size_t(y) * size_t(gTestScreen->pitch);
        SDL_memcpy(&px[size_t(y) * size_t(*width)], row, size_t(*width) * 4);
    }
    SDL_UnlockSurface(gTestScreen);
    return px;
}
