// The test platform's input: keys, typed text, window events and joysticks
// injected by the tests; the system's messages are never fetched.
#include "platform/input.h"
#include "platform/testing/test_machine.h"

static void FetchNothing() {}

// The sticks are SDL's virtual joysticks, which the game opens as it opens any
// other; their messages are handed to the game as SDL would hand them over.
static int testJoysticks = 0;   // joysticks attached at the start

// The sticks' SDL instance numbers by port, as the game hands the ports out
// (the first empty one, else the next): -1 for an empty port.
static SDL_JoystickID portStick[MaxJoyPorts];
static int portsTaken = 0;

// A virtual stick attached, the port it takes noted; its SDL device index, or -1.
static int AttachStick() {
    if (!SDL_WasInit(SDL_INIT_JOYSTICK)) return -1;
    int port = 0;
    while (port < portsTaken && portStick[port] >= 0) port++;
    if (port == MaxJoyPorts) return -1;
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 32, 0);
    if (index < 0) return -1;
    portStick[port] = SDL_JoystickGetDeviceInstanceID(index);
    if (port == portsTaken) portsTaken++;
    return index;
}

static void DetachStick(SDL_JoystickID id) {
    for (int i = 0; i < SDL_NumJoysticks(); i++)
        if (SDL_JoystickIsVirtual(i) && SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    SDL_JoystickUpdate();   // SDL forgets the device at once
}

// The game has just let go of every port.
static void OpenTestJoysticks() {
    for (int p = 0; p < portsTaken; p++)
        if (portStick[p] >= 0) DetachStick(portStick[p]);
    portsTaken = 0;
    for (int i = 0; i < testJoysticks; i++) AttachStick();
    OpenMachineJoysticks();
}

static void SendStickEvent(int port, SDL_Event &ev) {
    if (port < 0 || port >= portsTaken || portStick[port] < 0) return;
    HandleJoystickEvent(ev);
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
    if (!gTestPlatformUsed) return;
    int index = AttachStick();
    if (index < 0) return;
    SDL_Event ev = {};
    ev.jdevice.type = SDL_JOYDEVICEADDED;
    ev.jdevice.which = index;
    HandleJoystickEvent(ev);
}

void TestUnplugJoystick(int port) {
    if (port < 0 || port >= portsTaken || portStick[port] < 0) return;
    SDL_JoystickID id = portStick[port];
    SDL_Event ev = {};
    ev.jdevice.type = SDL_JOYDEVICEREMOVED;
    ev.jdevice.which = id;
    HandleJoystickEvent(ev);
    portStick[port] = -1;
    DetachStick(id);
}

void TestSetJoyAxes(int port, int x, int y) {
    for (int axis = 0; axis < 2; axis++) {
        SDL_Event ev = {};
        ev.jaxis.type = SDL_JOYAXISMOTION;
        ev.jaxis.which = port >= 0 && port < portsTaken ? portStick[port] : -1;
        ev.jaxis.axis = uint8_t(axis);
        ev.jaxis.value = int16_t(axis == 0 ? x : y);
        SendStickEvent(port, ev);
    }
}

void TestSetJoyButton(int port, int button, int held) {
    SDL_Event ev = {};
    ev.jbutton.type = held ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    ev.jbutton.which = port >= 0 && port < portsTaken ? portStick[port] : -1;
    ev.jbutton.button = uint8_t(button);
    ev.jbutton.state = held ? SDL_PRESSED : SDL_RELEASED;
    SendStickEvent(port, ev);
}

void TestRemoveJoysticks() {
    testJoysticks = 0;
    if (!gTestPlatformUsed) return;
    ForgetAllPorts();
    for (int p = 0; p < portsTaken; p++)
        if (portStick[p] >= 0) DetachStick(portStick[p]);
    portsTaken = 0;
}
