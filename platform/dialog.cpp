// The Yes/No/Cancel question box.
#include "platform/platform_internal.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <strings.h>
#include <sys/prctl.h>
#include <unistd.h>

int gTestDialogAnswer = 0;
std::string gTestDialogText;

// An answer given by the environment (scripted runs): 1, 0, -1, or 2 for none.
static int AnswerFromEnvironment() {
    const char *a = std::getenv("CYBRANT_FULLSCREEN_ANSWER");
    if (!a) return 2;
    if (strcasecmp(a, "yes") == 0) return 1;
    if (strcasecmp(a, "no") == 0) return 0;
    if (strcasecmp(a, "cancel") == 0) return -1;
    return 2;
}

// SDL's box runs its own loop (in a child process of its own on X), where
// SDL's handling of SIGTERM and SIGINT (a quit event for the game's loop) is
// never seen: a log-out or a service stop would wait for its kill timeout.
// And a signal that ends the game by its default action (SIGHUP at a closed
// terminal, SIGQUIT) would leave the box's process showing the question.
// While the box shows, every signal that ends a program and comes from
// outside it ends the program at once, box and all, by that same signal,
// leaving the settings file as it was. (Faults the program makes itself,
// such as SIGSEGV, keep their own handlers.)
static char childrenPath[64];   // where the kernel lists this process's children
static pid_t askingPid = 0;
static volatile sig_atomic_t asking = 0;
static struct sigaction oldActions[NSIG];   // indexed by signal number
static bool takenOver[NSIG];

// Besides the real-time ones, which end a program too.
static const int kEndingSignals[] = {SIGHUP,    SIGINT,  SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM,
                                     SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGIO,   SIGPWR,  SIGSTKFLT};

static bool EndsProgramFromOutside(int sig) {
    if (sig >= SIGRTMIN && sig <= SIGRTMAX) return true;
    for (int ending : kEndingSignals)
        if (sig == ending) return true;
    return false;
}

static void EndAtSignal(int sig) {
    if (getpid() == askingPid) {
        int fd = open(childrenPath, O_RDONLY);
        if (fd >= 0) {
            char list[512];
            ssize_t n = read(fd, list, sizeof list - 1);
            close(fd);
            pid_t child = 0;
            for (ssize_t i = 0; i < n; i++) {
                if (list[i] >= '0' && list[i] <= '9') {
                    child = child * 10 + (list[i] - '0');
                } else {
                    if (child > 0) kill(child, SIGKILL);
                    child = 0;
                }
            }
            if (child > 0) kill(child, SIGKILL);
        }
    }
    signal(sig, SIG_DFL);
    raise(sig);
}

// In the box's process, just made: it goes when the thread that asks does,
// whatever ends it (SIGKILL included), and at once if that happened already.
static void BoxProcessStarts() {
    if (!asking) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != askingPid) _exit(1);
}

// Takes over the signals left to their default action, and SIGTERM and
// SIGINT from SDL's handler; a signal ignored (a job started in the
// background keeps ignoring SIGINT and SIGQUIT) or handled by someone else
// stays so. oldActions keeps what was there.
static void EndAtSignalsWhileAsking() {
    static bool forkWatched = false;
    if (!forkWatched) forkWatched = pthread_atfork(nullptr, nullptr, BoxProcessStarts) == 0;
    askingPid = getpid();
    std::snprintf(childrenPath, sizeof childrenPath, "/proc/%d/task/%d/children", int(askingPid), int(askingPid));
    struct sigaction end;
    std::memset(&end, 0, sizeof end);
    end.sa_handler = EndAtSignal;
    sigemptyset(&end.sa_mask);
    asking = 1;
    for (int sig = 1; sig < NSIG; sig++) {
        takenOver[sig] = false;
        if (!EndsProgramFromOutside(sig) || sigaction(sig, nullptr, &oldActions[sig]) != 0) continue;
        const struct sigaction &was = oldActions[sig];
        bool plain = !(was.sa_flags & SA_SIGINFO);
        bool byDefault = plain && was.sa_handler == SIG_DFL;
        bool sdlQuit = (sig == SIGTERM || sig == SIGINT) && !(plain && was.sa_handler == SIG_IGN);
        if (byDefault || sdlQuit) takenOver[sig] = sigaction(sig, &end, nullptr) == 0;
    }
}

static void RestoreSignals() {
    for (int sig = 1; sig < NSIG; sig++)
        if (takenOver[sig]) sigaction(sig, &oldActions[sig], nullptr);
    asking = 0;
}

int AskYesNoCancel(const std::string &text) {
    if (gTestPlatform) {
        gTestDialogText = text;
        return gTestDialogAnswer;
    }
    int scripted = AnswerFromEnvironment();
    if (scripted != 2) return scripted;
    if (!gVideoReady) return 0;   // no video, no box (and no display to ask about)
    // Lines are separated by CR (a CR LF pair counts once).
    std::string lines;
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] == '\r') {
            lines += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') i++;
        } else {
            lines += text[i];
        }
    }
    // clang-format off
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
        {0, 0, "No"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, -1, "Cancel"},
    };
    // clang-format on
    SDL_MessageBoxData box = {
        SDL_MESSAGEBOX_INFORMATION, gWindow, ApplicationTitle().c_str(), lines.c_str(), 3, buttons, nullptr};
    int pressed = -1;
    CloseSoundDeviceForQuestion();
    EndAtSignalsWhileAsking();
    int shown = SDL_ShowMessageBox(&box, &pressed);
    RestoreSignals();
    ReopenSoundDeviceAfterQuestion();
    if (shown != 0) return 0;   // no box could be shown
    if (pressed == 1) return 1;
    if (pressed == 0) return 0;
    return -1;
}

void TestSetDialogAnswer(int answer) { gTestDialogAnswer = answer; }

const std::string &TestLastDialogText() { return gTestDialogText; }
