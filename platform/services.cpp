// Bringing the services up in order, the game's title and error line, and the orderly way out.
#include "platform/display_watch.h"
#include "platform/input.h"
#include "platform/machine.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "platform/video.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

bool gServicesStarted = false;

static std::string applicationTitle;

// A game started with standard input, output or error closed would give
// those numbers to the first files it opens: its connection to the display
// would become "standard error", and a line said there would be written into
// the X protocol. Each one closed is opened on /dev/null first.
static void OpenClosedStandardStreams() {
    for (int fd = 0; fd <= 2; fd++) {
        if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
        int null = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (null >= 0 && null != fd) {
            dup2(null, fd);
            close(null);
        }
    }
}

static void StartMachine();

void StartPlatformServices() {
    if (gServicesStarted) return;
    gServicesStarted = true;
    OpenClosedStandardStreams();
#if defined(__GLIBC__)
    // Large blocks (decoded pictures and sounds) come from the system and go
    // back to it when freed; the C library would otherwise raise this limit
    // as they are freed and keep what pictures give up to their textures.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    gMachineServices->start();
    OpenJoysticks();
    OpenSoundDevice();
}

static void StartMachine() {
    // A write to a display connection whose server has gone would end the
    // game silently by SIGPIPE; ignored, the write fails and the X library
    // reports the lost display (WatchForLostDisplay).
    std::signal(SIGPIPE, SIG_IGN);
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // On Wayland, SDL (2.26) draws the frames of windows through libdecor
    // where the compositor does not; a window destroyed (the question's
    // box) or made again for OpenGL there now and then leaves libdecor a
    // message for a window that is gone, and the game dies of it in SDL's
    // next fetch of the messages. The windows go without a frame there
    // (SDL_VIDEO_WAYLAND_ALLOW_LIBDECOR=1 in the environment brings it back).
    SDL_SetHint(SDL_HINT_VIDEO_WAYLAND_ALLOW_LIBDECOR, "0");
    SDL_Init(0);
    BringUpVideo();
    // SDL's software renderer (and the question's box) shows its frames
    // through the window system's own framebuffer, not through an OpenGL
    // texture that a machine without graphics acceleration would emulate at
    // a high cost. Wayland and the bare console have no such framebuffer:
    // there SDL's own choice, a texture, is the only way to a picture.
    const char *driver = gVideoReady ? SDL_GetCurrentVideoDriver() : nullptr;
    if (!driver || (SDL_strcmp(driver, "wayland") != 0 && SDL_strcmp(driver, "kmsdrm") != 0))
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    WatchForLostDisplay();
    SDL_InitSubSystem(SDL_INIT_TIMER);
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
}

void SetApplicationTitle(const std::string &title) {
    applicationTitle = title;
    PrepareLostDisplayLine();
    if (gWindow) SDL_SetWindowTitle(gWindow, title.c_str());
}

const std::string &ApplicationTitle() { return applicationTitle; }

void PrintErrorLine(const std::string &text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
}

void EndProgram() { EndProgramWithCode(0); }

static void EndMachine() {
    CloseSoundDevice();
    CloseJoysticks();
    // A sound server that never answered may still hold the device's opener
    // inside SDL's audio: SDL is not shut under it, the exit ends both.
    if (!SoundOpenerBusy()) SDL_Quit();
}

void EndProgramWithCode(int code) {
    StopAllChannels();
    CloseDisplay();
    gMachineServices->end();
    std::exit(code);
}

static const MachineServices kRealServices = {StartMachine, EndMachine};
const MachineServices *gMachineServices = &kRealServices;

bool ChooseMachine(const MachineChoice &choice) {
    if (gServicesStarted) {
        std::fprintf(stderr,
                     "ChooseMachine refused: the services have started, the machine's seams stay as they are\n");
        return false;
    }
    if (choice.services) gMachineServices = choice.services;
    if (choice.clock) gMachineClock = choice.clock;
    if (choice.display) gMachineDisplay = choice.display;
    if (choice.input) gMachineInput = choice.input;
    if (choice.dialog) gMachineDialog = choice.dialog;
    if (choice.sound) gMachineSound = choice.sound;
    if (choice.soundLibrary) gSoundLibrary = choice.soundLibrary;
    return true;
}
