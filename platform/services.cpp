// Bringing the machine up and the orderly way out.
#include "platform/platform_internal.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

bool gTestPlatform = false;
bool gServicesStarted = false;
bool gVideoReady = false;
std::string gVideoError;

static std::string applicationTitle;

// How long a display has to answer the first connection before the game
// gives up on it.
enum { kDisplayAnswerMs = 10000 };

void UseTestPlatform() { gTestPlatform = true; }

// The video subsystem, asked a few times when DISPLAY names a server.
static void StartVideo() {
    // The libraries tried on the way to a display say on standard error why
    // each failed (the Wayland one that XDG_RUNTIME_DIR is not set, say). That
    // is held back: when no display comes up, the game's own line says why,
    // alone; when one does, what was said on the way to it is passed on.
    FILE *held = std::tmpfile();
    int savedError = held ? dup(2) : -1;
    if (savedError >= 0) {
        std::fflush(stderr);
        dup2(fileno(held), 2);
    }
    // An X server named by DISPLAY that does not answer at once (a machine
    // under load, a session still starting) is asked again a few times over
    // about a second before the game gives up on it.
    const char *display = SDL_getenv("DISPLAY");
    for (int attempt = 0;; attempt++) {
        gVideoReady = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (!gVideoReady) gVideoError = SDL_GetError();
        // With no real display SDL falls back to drivers that show nothing;
        // they count only when asked for by name (SDL_VIDEODRIVER).
        if (gVideoReady && DisplayIsStandIn(SDL_GetCurrentVideoDriver(), SDL_getenv("SDL_VIDEODRIVER"))) {
            gVideoError = std::string("no display found (DISPLAY or WAYLAND_DISPLAY unset or not answering)");
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            gVideoReady = false;
        }
        if (gVideoReady || !display || !*display || SDL_getenv("SDL_VIDEODRIVER") || attempt == 4) break;
        SDL_Delay(250);
        // What the failed attempt's libraries said is no news once a later
        // one finds the display.
        if (savedError >= 0) {
            std::fflush(stderr);
            if (ftruncate(fileno(held), 0) == 0) lseek(fileno(held), 0, SEEK_SET);
        }
    }
    if (savedError >= 0) {
        std::fflush(stderr);
        dup2(savedError, 2);
        close(savedError);
        if (gVideoReady) {
            char buffer[4096];
            size_t n;
            std::rewind(held);
            while ((n = std::fread(buffer, 1, sizeof buffer, held)) > 0) std::fwrite(buffer, 1, n, stderr);
            std::fflush(stderr);
        }
    }
    if (held) std::fclose(held);
}

void StartPlatformServices() {
    if (gServicesStarted) return;
    gServicesStarted = true;
#if defined(__GLIBC__)
    // Large blocks (decoded pictures and sounds) come from the system and go
    // back to it when freed; the C library would otherwise raise this limit
    // as they are freed and keep what pictures give up to their textures.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    if (gTestPlatform) {
        // Nothing of the machine: the clock, the input, the screen and the
        // sound are all simulated.
        SDL_Init(0);
        OpenJoysticks();
        OpenSoundDevice();
        return;
    }
    // A write to a display connection whose server has gone would end the
    // game silently by SIGPIPE; ignored, the write fails and the X library
    // reports the lost display (WatchForLostDisplay).
    std::signal(SIGPIPE, SIG_IGN);
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // SDL's software renderer shows its frames through the window system's
    // own framebuffer, not through an OpenGL texture that a machine without
    // graphics acceleration would emulate at a high cost.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Init(0);
    StartRendererProbe();
    // The probe makes the first connection to the display. A display that
    // takes it and never answers would hold the game's own connection for
    // good, deaf to SIGTERM (SDL's handler only queues a quit that nothing
    // reads): the game waits for the probe a while first, where a signal
    // still ends it at once, and gives up on a display that says nothing.
    if (DisplayAnswersProbe(kDisplayAnswerMs)) {
        StartVideo();
    } else {
        const char *display = SDL_getenv("DISPLAY");
        gVideoError = std::string("the display") + (display && *display ? std::string(" ") + display : "") +
                      " did not answer within " + std::to_string(kDisplayAnswerMs / 1000) + " s";
    }
    WatchForLostDisplay();
    SDL_InitSubSystem(SDL_INIT_TIMER);
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    OpenJoysticks();
    OpenSoundDevice();
}

bool DisplayIsStandIn(const char *driver, const char *asked) {
    return driver && (!SDL_strcmp(driver, "offscreen") || !SDL_strcmp(driver, "dummy")) &&
           !(asked && SDL_strstr(asked, driver));
}

void SetApplicationTitle(const std::string &title) {
    applicationTitle = title;
    PrepareLostDisplayLine();
    if (gWindow) SDL_SetWindowTitle(gWindow, title.c_str());
}

const std::string &ApplicationTitle() { return applicationTitle; }

void EndProgram() { EndProgramWithCode(0); }

void EndProgramWithCode(int code) {
    StopAllChannels();
    CloseDisplay();
    if (gTestPlatform) {
        gEndProgramCalls++;
        if (gEndProgramHook) gEndProgramHook();
        std::exit(code);
    }
    CloseSoundDevice();
    CloseJoysticks();
    SDL_Quit();
    std::exit(code);
}
