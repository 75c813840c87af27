// The test platform's start-up question: the answer set by the test, the text kept.
#include "platform/testing/test_machine.h"

static int dialogAnswer = 0;
static std::string dialogText;

static int AnswerAsSet(const std::string &text) {
    dialogText = text;
    return dialogAnswer;
}

const MachineDialog kTestDialog = {AnswerAsSet};

void TestSetDialogAnswer(int answer) { dialogAnswer = answer; }

const std::string &TestLastDialogText() { return dialogText; }
