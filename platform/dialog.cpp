// The Yes/No/Cancel question box.
#include "platform/platform_internal.h"

#include <cstdlib>
#include <strings.h>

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
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
        {0, 0, "No"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, -1, "Cancel"},
    };
    SDL_MessageBoxData box = {SDL_MESSAGEBOX_INFORMATION, gWindow, ApplicationTitle().c_str(), lines.c_str(),
                              3, buttons, nullptr};
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) return 0;   // no box could be shown
    if (pressed == 1) return 1;
    if (pressed == 0) return 0;
    return -1;
}

void TestSetDialogAnswer(int answer) {
    gTestDialogAnswer = answer;
}

const std::string &TestLastDialogText() {
    return gTestDialogText;
}
