// Bringing the video up: the wait for the probe's connection, then the game's own, with its retries.
#include "platform/display_watch.h"
#include "platform/renderer_probe.h"
#include "platform/video.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

bool gVideoReady = false;
std::string gVideoError;

// How long a display has to answer the first connection before the game
// gives up on it.
enum { kDisplayAnswerMs = 10000 };

// DISPLAY=host:N.S names screen S of an X server of several. SDL lists the
// monitors of all its screens, whose places all start at 0,0, and so puts
// every window on a monitor of the first screen; without RandR's list it
// knows the screen DISPLAY names alone, and the windows go there.
static void KeepToTheNamedScreen() {
    const char *display = SDL_getenv("DISPLAY");
    const char *colon = display ? SDL_strrchr(display, ':') : nullptr;
    const char *dot = colon ? SDL_strchr(colon, '.') : nullptr;
    if (dot && std::atoi(dot + 1) > 0) SDL_SetHint(SDL_HINT_VIDEO_X11_XRANDR, "0");
}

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
    TakeDisplayErrors();
    KeepToTheNamedScreen();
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
    // A screen of fewer colours than the game's pictures (8 bits, a
    // palette) shows neither its box nor its frames: said, as a display
    // that could not be opened.
    SDL_DisplayMode desktop;
    if (gVideoReady && SDL_GetDesktopDisplayMode(0, &desktop) == 0 &&
        SDL_BITSPERPIXEL(desktop.format) < 15) {
        gVideoError = "the display's colour depth is not one the game can use (it needs 15 bits a pixel or more)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        gVideoReady = false;
    }
}


// The display the game connects to, as named by its variable: the X
// server's (DISPLAY) unless another driver is asked for or DISPLAY is
// unset, then the Wayland compositor's (WAYLAND_DISPLAY, wayland-0 unless set).
static std::string DisplayName() {
    if (DisplayIsXServer()) return SDL_getenv("DISPLAY");
    const char *wayland = SDL_getenv("WAYLAND_DISPLAY");
    return wayland && *wayland ? wayland : "wayland-0";
}

void BringUpVideo() {
    StartRendererProbe();
    // The probe makes the first connection to the display. A display that
    // takes it and never answers would hold the game's own connection for
    // good, deaf to SIGTERM (SDL's handler only queues a quit that nothing
    // reads): the game waits for the probe a while first, where a signal
    // still ends it at once, and gives up on a display that says nothing.
    if (DisplayAnswersProbe(kDisplayAnswerMs)) {
        StartVideo();
    } else {
        gVideoError = "the display " + DisplayName() + " did not answer within " +
                      std::to_string(kDisplayAnswerMs / 1000) + " s";
    }
}

bool DisplayIsXServer() {
    const char *display = SDL_getenv("DISPLAY");
    const char *asked = SDL_getenv("SDL_VIDEODRIVER");
    return display && *display && (!asked || SDL_strcmp(asked, "x11") == 0);
}

bool DisplayIsStandIn(const char *driver, const char *asked) {
    return driver && (!SDL_strcmp(driver, "offscreen") || !SDL_strcmp(driver, "dummy")) &&
           !(asked && SDL_strstr(asked, driver));
}
