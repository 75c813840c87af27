// Watching the connection to the X server: the display lost under the game,
// and the game's window or the question box destroyed by another program.
#include "platform/display_watch.h"
#include "platform/platform.h"
#include "platform/video.h"

#include <SDL_syswm.h>   // after the game's headers: the X library's macros
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

static pid_t watchingPid = 0;   // the game's process, which installed the handlers
static char lostLine[256];      // "<title>: the display was lost\n", made in advance
static size_t lostLength = 0;
static unsigned long gameWindowId = 0;       // the X window of the game's last window, 0 none
static Display *gameDisplay = nullptr;       // its connection
static int (*syncDisplay)(Display *, int);   // XSync
static bool windowGone = false;              // an error said that window no longer exists
static bool windowGoneTaken = false;
static unsigned long questionWindowId = 0;   // the X window of the question box, once it was made
static bool questionWindowGone = false;      // destroyed by another program while it asked
static Display *questionDisplay = nullptr;

bool gDisplayLost = false;
static void (*whenLost)() = nullptr;   // the game's own business at a lost display (its settings saved)

void WhenDisplayLost(void (*lost)()) { whenLost = lost; }

// Xlib calls its I/O error handler when the connection to the X server is
// lost (the server ended, a log-out, a remote display gone, the game's
// client killed); its own prints several lines and calls exit() from inside
// whatever drawing call noticed, with the sound device's thread still
// running. The game's says so in one line (made when the handler was set),
// lets the game save its settings as a quit does, and ends at once,
// destroying nothing that thread might still read. Nothing from here on may
// ask the X library anything: it would come back here from inside itself
// (a second time only ends the game). A child of the game's that inherits
// the handler ends silently, and the game says it once. The handler never
// returns: the X library would end the program itself.
static int DisplayLost(Display *) {
    if (getpid() != watchingPid || gDisplayLost) _exit(1);
    gDisplayLost = true;
    ssize_t wrote = write(2, lostLine, lostLength);
    (void)wrote;
    if (whenLost) whenLost();
    _exit(1);
}

// Which window, if any, an X error is about, by the error and the window or
// drawable it names.
enum { kErrorNotAboutWindow, kErrorGameWindow, kErrorQuestionWindow, kErrorOtherWindow };
static int WindowErrorOwner(int errorCode, unsigned long resource, unsigned long gameWindow,
                            unsigned long questionWindow) {
    if (errorCode != BadWindow && errorCode != BadDrawable) return kErrorNotAboutWindow;
    if (gameWindow != 0 && resource == gameWindow) return kErrorGameWindow;
    if (questionWindow != 0 && resource == questionWindow) return kErrorQuestionWindow;
    return kErrorOtherWindow;
}

// Xlib's own handler for an error the server reports prints five lines and
// ends the program; SDL's passes every error on to it. The game's handles
// them all itself and says nothing. An error that the game's window does not
// exist (another program destroyed it, as `xdotool windowclose` does) is
// taken as a close: noted here, inside the X library, and passed on as a quit
// at the next fetch of the window's messages, so that the settings are saved
// on the way out; one about the question box's window closes the box. Any
// other (about another program's window that went away while the game looked
// at it, such as the source named by a drag over the game's window, or a
// request of a screen's extension the server turned down) is no fault of the
// game's and changes nothing: the call that made it has failed already.
static int ProtocolError(Display *, XErrorEvent *error) {
    switch (WindowErrorOwner(error->error_code, error->resourceid, gameWindowId, questionWindowId)) {
        case kErrorGameWindow: windowGone = true; break;
        case kErrorQuestionWindow: questionWindowGone = true; break;
        default: break;
    }
    return 0;
}

// The game's error handler, set before SDL's video comes up: SDL puts back
// the handler it found when its video ends (at SDL_Quit), so that an error
// read then (one about a window already destroyed, answered late) still
// comes here and not to the X library's own. Only where the X library will
// be the video's way to the display.
void TakeDisplayErrors() {
    if (!DisplayIsXServer()) return;
    void *x11 = dlopen("libX11.so.6", RTLD_LAZY);   // kept loaded: SDL loads the same one
    if (!x11) return;
    auto setError = reinterpret_cast<XErrorHandler (*)(XErrorHandler)>(dlsym(x11, "XSetErrorHandler"));
    if (setError) setError(ProtocolError);
}

void PrepareLostDisplayLine() {
    int n = std::snprintf(lostLine, sizeof lostLine, "%s: the display was lost\n", ApplicationTitle().c_str());
    lostLength = n < 0 ? 0 : size_t(n) < sizeof lostLine ? size_t(n) : sizeof lostLine - 1;
    if (lostLength > 0) lostLine[lostLength - 1] = '\n';
}

void WatchForLostDisplay() {
    if (!gVideoReady) return;
    const char *driver = SDL_GetCurrentVideoDriver();
    if (!driver || SDL_strcmp(driver, "x11") != 0) return;
    // The X library SDL has loaded (the same one, by its name).
    void *x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!x11) return;
    watchingPid = getpid();
    PrepareLostDisplayLine();
    auto setIo = reinterpret_cast<XIOErrorHandler (*)(XIOErrorHandler)>(dlsym(x11, "XSetIOErrorHandler"));
    auto setError = reinterpret_cast<XErrorHandler (*)(XErrorHandler)>(dlsym(x11, "XSetErrorHandler"));
    if (setIo) setIo(DisplayLost);
    if (setError) setError(ProtocolError);   // in place of SDL's, which would pass errors on to the X library's
    syncDisplay = reinterpret_cast<int (*)(Display *, int)>(dlsym(x11, "XSync"));
    dlclose(x11);
    // The display's modes are listed now, while it answers: a save at a lost
    // display writes them from this list.
    ListDisplayModes();
}

void WatchGameWindow() {
    if (!gWindow) return;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(gWindow, &info) && info.subsystem == SDL_SYSWM_X11) {
        gameWindowId = info.info.x11.window;
        gameDisplay = info.info.x11.display;
    }
}

void WatchQuestionWindow(SDL_Window *box) {
    if (!box) {
        // The box just destroyed: the errors about it (one that another
        // program destroyed first gives one) are waited for here, not left
        // for the X library's own handler at SDL's end of the run.
        if (questionDisplay && syncDisplay) syncDisplay(questionDisplay, 0);
        return;
    }
    questionWindowGone = false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(box, &info) && info.subsystem == SDL_SYSWM_X11) {
        questionWindowId = info.info.x11.window;
        questionDisplay = info.info.x11.display;
    }
}

bool QuestionWindowGone(const SDL_Event *ev) {
    if (ev && ev->type == SDL_SYSWMEVENT && ev->syswm.msg && ev->syswm.msg->subsystem == SDL_SYSWM_X11) {
        const XEvent &x = ev->syswm.msg->msg.x11.event;
        if (x.type == DestroyNotify && questionWindowId != 0 && x.xdestroywindow.window == questionWindowId)
            questionWindowGone = true;
    }
    return questionWindowGone;
}

void SettleWindowErrors() {
    if (gameDisplay && syncDisplay) syncDisplay(gameDisplay, 0);
}

bool TakeWindowGone() {
    if (!windowGone || windowGoneTaken) return false;
    windowGoneTaken = true;
    return true;
}
