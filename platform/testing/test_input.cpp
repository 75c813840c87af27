// The test platform's input: keys, typed text, window events and joysticks
// injected by the tests; the system's messages are never fetched.
#include "platform/testing/test_machine.h"

static int testJoysticks = 0;                 // joysticks attached at the start
static SDL_JoystickID testNextId = 1000000;   // the sticks' instance numbers

static void FetchNothing() {}

static void OpenTestJoysticks() {
    for (int i = 0; i < testJoysticks; i++) StickWithoutDevicePluggedIn(testNextId++);
}

const MachineInput kTestInput = {FetchNothing, OpenTestJoysticks};

void TestPressKey(int code) { KeyWentDown(code); }

void TestReleaseKey(int code) { KeyWentUp(code); }

void TestTypeText(const std::string &text) {
    for (unsigned char c : text) AddTypedChar(c);
}

void TestWindowClose() { QueueEvent(AppTerminate); }

void TestFocusLost() { ForgetKeyStates(); }

int TestEventPumpCount() { return gEventPumpCount; }

void TestAddJoystick() {
    if (!gServicesStarted) {
        if (testJoysticks < MaxJoyPorts) testJoysticks++;
        return;
    }
    if (gTestPlatformUsed) StickWithoutDevicePluggedIn(testNextId++);
}

void TestUnplugJoystick(int port) { PortPulledOut(port); }

void TestSetJoyAxes(int port, float x, float y) { SetJoyAxes(port, x, y); }

void TestSetJoyButton(int port, int button, int held) { JoyButtonChanged(port, button, held != 0); }

void TestRemoveJoysticks() {
    testJoysticks = 0;
    if (gTestPlatformUsed) ForgetAllPorts();
}
