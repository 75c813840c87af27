// The Yes/No/Cancel question: answered by the environment for scripted runs,
// or asked in the game's own box (question_box.cpp).
#include "platform/dialogs.h"
#include "platform/machine.h"
#include "platform/platform.h"
#include "platform/video.h"

#include <cstdlib>
#include <strings.h>

// An answer given by the environment (scripted runs): 1, 0, -1, or 2 for none.
static int AnswerFromEnvironment() {
    const char *a = std::getenv("CYBRANT_FULLSCREEN_ANSWER");
    if (!a) return 2;
    if (strcasecmp(a, "yes") == 0) return 1;
    if (strcasecmp(a, "no") == 0) return 0;
    if (strcasecmp(a, "cancel") == 0) return -1;
    return 2;
}

int AskYesNoCancel(const std::string &text) { return gMachineDialog->askYesNoCancel(text); }

static int AskOnMachine(const std::string &text) {
    int scripted = AnswerFromEnvironment();
    if (scripted != 2) return scripted;
    if (!gVideoReady) return 0;   // no video, no box (and no display to ask about)
    // Lines are separated by CR (a CR LF pair counts once).
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] == '\r') {
            lines.emplace_back();
            if (i + 1 < text.size() && text[i + 1] == '\n') i++;
        } else {
            lines.back() += text[i];
        }
    }
    int answer = RunQuestionBox(ApplicationTitle(), lines);
    return answer == 2 ? 0 : answer;   // no box could be shown: a window
}

static const MachineDialog kRealDialog = {AskOnMachine};
const MachineDialog *gMachineDialog = &kRealDialog;
