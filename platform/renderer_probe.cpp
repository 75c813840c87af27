// The renderer probe: a child that connects first and tries the accelerated renderer.
#include "platform/renderer_probe.h"
#include "platform/video.h"

#include <cerrno>
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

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

// The probe's first connection, made with the X library alone when DISPLAY
// names an X server (and no other video driver is asked for): 1 the server
// answered, 0 it could not be reached, -1 not tried this way.
static int ConnectToXServer() {
    if (!DisplayIsXServer()) return -1;
    void *x11 = dlopen("libX11.so.6", RTLD_LAZY);
    if (!x11) return -1;
    auto openDisplay = reinterpret_cast<void *(*)(const char *)>(dlsym(x11, "XOpenDisplay"));
    if (!openDisplay) return -1;
    // Kept open to the child's end: closed and made again at once, SDL's
    // own connection after it now and then failed, leaving SDL to fall back
    // to a display that shows nothing.
    return openDisplay(nullptr) ? 1 : 0;
}

static pid_t probePid = -1;
static int probeFd = -1;
static int probeAnswer = ProbeNone;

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
void StartRendererProbe() {
    if (probePid > 0) return;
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
        // On X the connection is said as soon as the server has answered
        // it, so that the game's own video start runs beside the judging of
        // the renderer; elsewhere once SDL's video has come up.
        int bare = ConnectToXServer();
        bool connected = bare >= 0 ? bare == 1 : SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        char said = connected ? 'c' : 'x';
        if (write(fds[1], &said, 1) != 1) _exit(1);
        // A renderer asked for by name is kept whatever it is: nothing to find out.
        char answer = 'n';
        const char *asked = SDL_getenv("SDL_VIDEODRIVER");
        if (connected && !SDL_getenv("SDL_RENDER_DRIVER") && (bare < 0 || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) &&
            !DisplayIsStandIn(SDL_GetCurrentVideoDriver(), asked)) {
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

// Whether the game has been asked to end while it waits for the probe: a
// SIGTERM or SIGINT (SDL's handler makes it a quit at the next fetch of the
// window's messages) or its window closed. The quit stays queued, for the
// game to take at its first look at its messages.
static bool QuitAsked() {
    if (!gVideoReady) return false;
    SDL_PumpEvents();
    return SDL_HasEvent(SDL_QUIT);
}

// The probe's answer, waited for at most a few seconds; a probe that says
// nothing in that time (or died in the driver) counts as no acceleration.
// A driver that hangs holds the probe, not the game: a quit asked for
// meanwhile ends the wait at once, and the game goes on to end as at any
// quit (its settings saved) without the probe's answer.
int RendererProbeAnswer() {
    if (probeAnswer != ProbeNone) return probeAnswer;
    probeAnswer = ProbeNoAnswer;
    if (probePid <= 0) return probeAnswer;
    enum { kWaitMs = 15000, kLookMs = 50 };
    bool said = false;
    for (int waited = 0; !said && waited < kWaitMs && !QuitAsked(); waited += kLookMs) said = ProbeSaysWithin(kLookMs);
    char answer = 0;
    if (said && read(probeFd, &answer, 1) == 1)
        probeAnswer = answer == 'a' ? ProbeAccelerated : answer == 's' ? ProbeEmulated : ProbeNoAnswer;
    EndProbe();
    return probeAnswer;
}
