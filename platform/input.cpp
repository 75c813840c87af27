// Keyboard and joysticks: press counters, held states and typed characters.
#include "platform/input.h"
#include "platform/machine.h"
#include "platform/platform.h"

// KeyCodes bounds the virtual key codes kept (1 to 255, as 0 means an unmapped key), MaxTyped is
// the typed-character queue's capacity, and button numbers at or past MaxButtons are ignored.
enum { KeyCodes = 256, MaxTyped = 64, MaxPorts = MaxJoyPorts, MaxButtons = 32 };

// keyPresses counts the key's up-to-down changes since TakeKeyPresses last read it; keyHeld is its
// state now.
static int keyPresses[KeyCodes];
static bool keyHeld[KeyCodes];
// typedChars is a ring: typedHead is the oldest character, and typedCount is how many follow it,
// wrapping at MaxTyped.
static int typedChars[MaxTyped];
static int typedHead = 0, typedCount = 0;

// Ports are handed out in the order the sticks are found and keep their
// number: a stick pulled out leaves its port empty (reading as released) until
// a stick is plugged in again, which takes the first empty port.
static int portsHandedOut = 0;      // ports handed out, empty ones among them
static bool joyPresent[MaxPorts];   // a stick is in the port
static SDL_Joystick *joyDevice[MaxPorts];
static SDL_JoystickID joyId[MaxPorts];
// Axis positions are kept in -1 to 1, and joyPresses counts a button's up-to-down changes until
// TakeJoyButtonPresses reads them.
static float joyAxisX[MaxPorts], joyAxisY[MaxPorts];
static bool joyHeld[MaxPorts][MaxButtons];
static int joyPresses[MaxPorts][MaxButtons];

// ---------------------------------------------------------------- keys

// The Windows code of an SDL key. Letters and digits follow the layout (the
// key's symbol); everything else its place on the keyboard.
int VirtualKeyForSdl(const SDL_Keysym &sym) {
    SDL_Keycode k = sym.sym;
    // Letters go by the keycode, so they follow the layout: the key that types 'q' gives 'Q'
    // wherever it sits.
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + int(k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + int(k - SDLK_0);
    SDL_Scancode s = sym.scancode;
    // F1 to F12 run in order in both code sets, so F5 gives VK_F1 + 4.
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12) return VK_F1 + int(s - SDL_SCANCODE_F1);
    // The range covers keypad 1 to 9 only; keypad 0 is mapped in the switch below.
    if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9) return VK_NUMPAD0 + 1 + int(s - SDL_SCANCODE_KP_1);
    switch (s) {
        case SDL_SCANCODE_KP_0: return VK_NUMPAD0;
        case SDL_SCANCODE_BACKSPACE: return VK_BACK;
        case SDL_SCANCODE_TAB: return VK_TAB;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return VK_RETURN;
        case SDL_SCANCODE_ESCAPE: return VK_ESCAPE;
        case SDL_SCANCODE_SPACE: return VK_SPACE;
        case SDL_SCANCODE_PAGEUP: return VK_PRIOR;
        case SDL_SCANCODE_PAGEDOWN: return VK_NEXT;
        case SDL_SCANCODE_END: return VK_END;
        case SDL_SCANCODE_HOME: return VK_HOME;
        case SDL_SCANCODE_LEFT: return VK_LEFT;
        case SDL_SCANCODE_UP: return VK_UP;
        case SDL_SCANCODE_RIGHT: return VK_RIGHT;
        case SDL_SCANCODE_DOWN: return VK_DOWN;
        case SDL_SCANCODE_INSERT: return VK_INSERT;
        case SDL_SCANCODE_DELETE: return VK_DELETE;
        case SDL_SCANCODE_PAUSE: return VK_PAUSE;
        case SDL_SCANCODE_CAPSLOCK: return VK_CAPITAL;
        case SDL_SCANCODE_LGUI: return VK_LWIN;
        case SDL_SCANCODE_RGUI: return VK_RWIN;
        case SDL_SCANCODE_KP_MULTIPLY: return VK_MULTIPLY;
        case SDL_SCANCODE_KP_PLUS: return VK_ADD;
        case SDL_SCANCODE_KP_MINUS: return VK_SUBTRACT;
        case SDL_SCANCODE_KP_PERIOD: return VK_DECIMAL;
        case SDL_SCANCODE_KP_DIVIDE: return VK_DIVIDE;
        case SDL_SCANCODE_LSHIFT: return VK_LSHIFT;
        case SDL_SCANCODE_RSHIFT: return VK_RSHIFT;
        case SDL_SCANCODE_LCTRL: return VK_LCONTROL;
        case SDL_SCANCODE_RCTRL: return VK_RCONTROL;
        case SDL_SCANCODE_LALT: return VK_LMENU;
        case SDL_SCANCODE_RALT: return VK_RMENU;
        case SDL_SCANCODE_SEMICOLON: return VK_OEM_1;
        case SDL_SCANCODE_EQUALS: return VK_OEM_PLUS;
        case SDL_SCANCODE_COMMA: return VK_OEM_COMMA;
        case SDL_SCANCODE_MINUS: return VK_OEM_MINUS;
        case SDL_SCANCODE_PERIOD: return VK_OEM_PERIOD;
        case SDL_SCANCODE_SLASH: return VK_OEM_2;
        case SDL_SCANCODE_GRAVE: return VK_OEM_3;
        case SDL_SCANCODE_LEFTBRACKET: return VK_OEM_4;
        case SDL_SCANCODE_BACKSLASH: return VK_OEM_5;
        case SDL_SCANCODE_RIGHTBRACKET: return VK_OEM_6;
        case SDL_SCANCODE_APOSTROPHE: return VK_OEM_7;
        // Unmapped keys give 0, which every key function here rejects.
        default: return 0;
    }
}

// The side-neutral code (VK_SHIFT, VK_CONTROL, VK_MENU) of a sided key, 0 for others.
static int EitherSideCode(int vk) {
    if (vk == VK_LSHIFT || vk == VK_RSHIFT) return VK_SHIFT;
    if (vk == VK_LCONTROL || vk == VK_RCONTROL) return VK_CONTROL;
    if (vk == VK_LMENU || vk == VK_RMENU) return VK_MENU;
    return 0;
}

static void HeldChanged(int vk, bool down) {
    if (vk <= 0 || vk >= KeyCodes) return;
    // A down while already held adds no press, so only the change from up to down is counted.
    if (down && !keyHeld[vk]) keyPresses[vk]++;
    keyHeld[vk] = down;
}

void KeyWentDown(int vk) {
    if (vk <= 0 || vk >= KeyCodes) return;
    // This is read before HeldChanged sets it, so the side-neutral code gains a press only when
    // this side newly went down: left shift down, then right shift down, gives VK_SHIFT two
    // presses.
    bool wasHeld = keyHeld[vk];
    HeldChanged(vk, true);
    int either = EitherSideCode(vk);
    if (either && !wasHeld) {
        keyPresses[either]++;
        keyHeld[either] = true;
    }
}

void KeyWentUp(int vk) {
    if (vk <= 0 || vk >= KeyCodes) return;
    HeldChanged(vk, false);
    int either = EitherSideCode(vk);
    if (either) {
        // This takes the left code and relies on the right one being the next code, so the neutral
        // key stays held while either side is: with both shifts down and the left let go, VK_SHIFT
        // stays held.
        int a = either == VK_SHIFT ? VK_LSHIFT : either == VK_CONTROL ? VK_LCONTROL : VK_LMENU;
        keyHeld[either] = keyHeld[a] || keyHeld[a + 1];
    }
}

// Unlike ClearKeyboardInput, this handles no messages and keeps the typed characters.
void ForgetKeyStates() {
    for (int k = 0; k < KeyCodes; k++) {
        keyHeld[k] = false;
        keyPresses[k] = 0;
    }
}

void AddTypedChar(int c) {
    // When the queue is full, new characters are dropped and the older ones kept.
    if (typedCount == MaxTyped) return;
    typedChars[(typedHead + typedCount) % MaxTyped] = c;
    typedCount++;
}

int TakeKeyPresses(int code) {
    // Messages are handled first so the count includes recent presses; reading the count resets
    // it, so each press is reported once.
    RefreshPlatformEvents();
    if (code <= 0 || code >= KeyCodes) return 0;
    int n = keyPresses[code];
    keyPresses[code] = 0;
    return n;
}

int IsKeyHeld(int code) {
    RefreshPlatformEvents();
    if (code <= 0 || code >= KeyCodes) return 0;
    return keyHeld[code] ? 1 : 0;
}

int NextTypedChar() {
    RefreshPlatformEvents();
    if (typedCount == 0) return 0;
    int c = typedChars[typedHead];
    typedHead = (typedHead + 1) % MaxTyped;
    typedCount--;
    return c;
}

void ClearKeyboardInput() {
    // Pending messages are handled before the clearing, so presses already queued are forgotten
    // too and do not show up later.
    PumpPlatformEvents();
    for (int k = 0; k < KeyCodes; k++) {
        keyPresses[k] = 0;
        keyHeld[k] = false;
    }
    typedHead = 0;
    typedCount = 0;
}

void ClearMouseInput() {
    // The game reads no mouse buttons; there is nothing pending to forget.
    PumpPlatformEvents();
}

// ---------------------------------------------------------------- joysticks

static float AxisValue(int raw) {
    // This scales SDL's -32768 to 32767 to -1 to 1; -32768 falls just below -1 and is clamped.
    float v = float(raw) / 32767.0f;
    if (v < -1.0f) v = -1.0f;
    if (v > 1.0f) v = 1.0f;
    return v;
}

// Lets go of everything a port holds: axes at rest, buttons up, no presses.
static void ReleasePort(int port) {
    joyAxisX[port] = joyAxisY[port] = 0.0f;
    for (int b = 0; b < MaxButtons; b++) {
        joyHeld[port][b] = false;
        joyPresses[port][b] = 0;
    }
}

static int PortOfInstance(SDL_JoystickID id) {
    // Only ports with a stick are searched, so an emptied port's old id never matches.
    for (int p = 0; p < portsHandedOut; p++)
        if (joyPresent[p] && joyId[p] == id) return p;
    return -1;
}

// The port a stick plugged in now takes: the first empty one, else a new one; -1 when all are taken.
static int PortForNewStick() {
    for (int p = 0; p < portsHandedOut; p++)
        if (!joyPresent[p]) return p;
    // The post-increment returns the new port's number and counts it: with two ports handed out
    // this gives 2 and makes the count 3.
    return portsHandedOut < MaxPorts ? portsHandedOut++ : -1;
}

// Opens the stick SDL knows by that device index, unless it already has a port.
static void StickPluggedIn(int deviceIndex) {
    // This keeps a stick that is already open from taking a second port when its added event
    // arrives.
    if (PortOfInstance(SDL_JoystickGetDeviceInstanceID(deviceIndex)) >= 0) return;
    int port = PortForNewStick();
    if (port < 0) return;
    SDL_Joystick *j = SDL_JoystickOpen(deviceIndex);
    if (!j) {
        // If opening fails, a port just handed out at the end is given back; a reused empty port
        // stays empty.
        if (port == portsHandedOut - 1) portsHandedOut--;
        return;
    }
    // This clears whatever the port's previous stick left behind.
    ReleasePort(port);
    joyPresent[port] = true;
    joyDevice[port] = j;
    joyId[port] = SDL_JoystickInstanceID(j);
    joyAxisX[port] = AxisValue(SDL_JoystickGetAxis(j, 0));   // where the stick rests now
    joyAxisY[port] = AxisValue(SDL_JoystickGetAxis(j, 1));
}

static void StickPulledOut(SDL_JoystickID id) {
    int port = PortOfInstance(id);
    if (port < 0) return;
    // The port's numbers stay handed out, and its readings now show released.
    ReleasePort(port);
    if (joyDevice[port]) SDL_JoystickClose(joyDevice[port]);
    joyDevice[port] = nullptr;
    joyPresent[port] = false;
}

void ForgetAllPorts() {
    // This goes over all MaxPorts, not just those handed out, so no opened device is left open.
    for (int p = 0; p < MaxPorts; p++) {
        if (joyDevice[p]) SDL_JoystickClose(joyDevice[p]);
        joyDevice[p] = nullptr;
        joyPresent[p] = false;
        ReleasePort(p);
    }
    portsHandedOut = 0;
}

void OpenJoysticks() {
    // Ports are emptied first, so the sticks opened next take ports from 0 upward.
    ForgetAllPorts();
    gMachineInput->openJoysticks();
}

void OpenMachineJoysticks() {
    // Nothing is opened when SDL's joystick subsystem is not initialized.
    if (!SDL_WasInit(SDL_INIT_JOYSTICK)) return;
    int n = SDL_NumJoysticks();
    for (int i = 0; i < n; i++) StickPluggedIn(i);
}

void CloseJoysticks() { ForgetAllPorts(); }

void JoyButtonChanged(int port, int button, bool down) {
    // Out-of-range ports or buttons are ignored, as is a down on a button already held.
    if (port < 0 || port >= MaxPorts || button < 0 || button >= MaxButtons) return;
    if (down && !joyHeld[port][button]) joyPresses[port][button]++;
    joyHeld[port][button] = down;
}

void HandleJoystickEvent(const SDL_Event &ev) {
    if (ev.type == SDL_JOYDEVICEADDED) {
        // Also sent at start-up for the sticks already opened; those keep their port.
        StickPluggedIn(ev.jdevice.which);
    } else if (ev.type == SDL_JOYDEVICEREMOVED) {
        StickPulledOut(ev.jdevice.which);
    } else if (ev.type == SDL_JOYAXISMOTION) {
        int p = PortOfInstance(ev.jaxis.which);
        if (p < 0) return;
        // Only axes 0 and 1 are kept; other axes are ignored.
        if (ev.jaxis.axis == 0)
            joyAxisX[p] = AxisValue(ev.jaxis.value);
        else if (ev.jaxis.axis == 1)
            joyAxisY[p] = AxisValue(ev.jaxis.value);
    } else {
        // Any other event is read as a button event; only SDL_JOYBUTTONDOWN counts as down.
        int p = PortOfInstance(ev.jbutton.which);
        if (p < 0) return;
        JoyButtonChanged(p, ev.jbutton.button, ev.type == SDL_JOYBUTTONDOWN);
    }
}

// Empty ports are counted too, so a port number the game holds stays in range after its stick is
// pulled out.
int CountJoysticks() { return portsHandedOut; }

float ReadJoyAxisX(int port) {
    RefreshPlatformEvents();
    // A port not handed out reads as at rest.
    if (port < 0 || port >= portsHandedOut) return 0.0f;
    return joyAxisX[port];
}

float ReadJoyAxisY(int port) {
    RefreshPlatformEvents();
    if (port < 0 || port >= portsHandedOut) return 0.0f;
    return joyAxisY[port];
}

int IsJoyButtonHeld(int button, int port) {
    RefreshPlatformEvents();
    if (port < 0 || port >= portsHandedOut || button < 0 || button >= MaxButtons) return 0;
    return joyHeld[port][button] ? 1 : 0;
}

int TakeJoyButtonPresses(int button, int port) {
    RefreshPlatformEvents();
    // As with keys, the count is reset when it is read, so each press is reported once.
    if (port < 0 || port >= portsHandedOut || button < 0 || button >= MaxButtons) return 0;
    int n = joyPresses[port][button];
    joyPresses[port][button] = 0;
    return n;
}

void ClearJoystickInput(int port) {
    PumpPlatformEvents();
    for (int p = 0; p < MaxPorts; p++) {
        // A negative port clears every port; only press counts are cleared, and held buttons stay
        // held.
        if (port >= 0 && p != port) continue;
        for (int b = 0; b < MaxButtons; b++) joyPresses[p][b] = 0;
    }
}
