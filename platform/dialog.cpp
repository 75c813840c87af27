// The Yes/No/Cancel question box.
#include "platform/platform_internal.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <strings.h>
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
// While the box shows, these signals end the program at once, box and all,
// leaving the settings file as it was.
static char childrenPath[64];   // where the kernel lists this process's children
static pid_t askingPid = 0;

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

// Sets the handler for the signals not ignored (a job started in the
// background keeps ignoring SIGINT); `old` keeps what was there.
static void EndAtSignalsWhileAsking(struct sigaction old[2]) {
    static const int signals[2] = {SIGTERM, SIGINT};
    askingPid = getpid();
    std::snprintf(childrenPath, sizeof childrenPath, "/proc/%d/task/%d/children", int(askingPid), int(askingPid));
    struct sigaction end;
    std::memset(&end, 0, sizeof end);
    end.sa_handler = EndAtSignal;
    sigemptyset(&end.sa_mask);
    for (int i = 0; i < 2; i++) {
        sigaction(signals[i], nullptr, &old[i]);
        if (old[i].sa_handler != SIG_IGN) sigaction(signals[i], &end, nullptr);
    }
}

static void RestoreSignals(const struct sigaction old[2]) {
    sigaction(SIGTERM, &old[0], nullptr);
    sigaction(SIGINT, &old[1], nullptr);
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
    struct sigaction old[2];
    EndAtSignalsWhileAsking(old);
    int shown = SDL_ShowMessageBox(&box, &pressed);
    RestoreSignals(old);
    if (shown != 0) return 0;   // no box could be shown
    if (pressed == 1) return 1;
    if (pressed == 0) return 0;
    return -1;
}

void TestSetDialogAnswer(int answer) { gTestDialogAnswer = answer; }

const std::string &TestLastDialogText() { return gTestDialogText; }
