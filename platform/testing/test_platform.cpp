// The test platform put in the machine's place, and its way out of the program.
#include "platform/testing/test_machine.h"

bool gTestPlatformUsed = false;

static void (*endProgramHook)() = nullptr;
static int endProgramCalls = 0;

// Nothing of the machine: the clock, the input, the screen and the sound are
// all simulated; the joysticks are SDL's virtual ones.
static void StartTestMachine() {
    SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
    SDL_Init(SDL_INIT_JOYSTICK);
}

// The sound device and the joysticks are simulated: nothing of them to close.
static void EndTestMachine() {
    endProgramCalls++;
    if (endProgramHook) endProgramHook();
}

void UseTestPlatform() {
    gTestPlatformUsed = true;
    gMachineServices = {StartTestMachine, EndTestMachine};
    gMachineClock = kTestClock;
    int textureLimit = gMachineDisplay.textureLimit;
    gMachineDisplay = kTestDisplay;
    gMachineDisplay.textureLimit = textureLimit;
    gMachineInput = kTestInput;
    gMachineDialog = kTestDialog;
    gMachineSound = kTestSound;
}

void TestSetEndProgramHook(void (*hook)()) { endProgramHook = hook; }

int TestEndProgramCalls() { return endProgramCalls; }
