// The test platform put in the machine's place, and its way out of the program.
#include "platform/testing/test_machine.h"

#include <cstdlib>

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

static const MachineServices kTestServices = {StartTestMachine, EndTestMachine};

// A test program that chooses its machine once the services have started
// would test the real one: it ends at once.
void UseTestPlatform() {
    if (!ChooseMachine({.services = &kTestServices,
                        .clock = &kTestClock,
                        .display = &kTestDisplay,
                        .input = &kTestInput,
                        .dialog = &kTestDialog,
                        .sound = &kTestSound}))
        std::abort();
    gTestPlatformUsed = true;
}

void TestSetEndProgramHook(void (*hook)()) { endProgramHook = hook; }

int TestEndProgramCalls() { return endProgramCalls; }
