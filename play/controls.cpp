// Player controls: the two key sets, the joysticks and the recorded demo.
#include "common/settings.h"
#include "platform/platform.h"
#include "play/play.h"
#include "play/play_tables.h"

// The held states of one player's direction tests.
struct HeldControls {
    bool left, right, up, down, upLeft, upRight, downLeft, downRight;
};

// The fire and punch controls of each scheme (KeysQaop, KeysCursor, Joystick):
// key codes for the key sets, button numbers for a joystick, asked in order.
struct ControlList {
    int count;
    int codes[3];
};
static const ControlList kFireControls[3] = {{1, {VK_SPACE}}, {2, {VK_RCONTROL, VK_DELETE}}, {2, {0, 2}}};
static const ControlList kPunchControls[3] = {{3, {VK_LMENU, 'W', 'Z'}}, {2, {VK_RSHIFT, VK_END}}, {2, {1, 3}}};

static bool Held(int code) { return IsKeyHeld(code) != 0; }

static bool AnyHeld(const ControlList &list, int scheme, int port) {
    for (int i = 0; i < list.count; i++) {
        if (scheme == Joystick ? IsJoyButtonHeld(list.codes[i], port) != 0 : Held(list.codes[i])) return true;
    }
    return false;
}

// The asking stops at the first control with presses, so the others keep
// theirs for the next call.
static bool AnyPressed(const ControlList &list, int scheme, int port) {
    for (int i = 0; i < list.count; i++) {
        int code = list.codes[i];
        if ((scheme == Joystick ? TakeJoyButtonPresses(code, port) : TakeKeyPresses(code)) > 0) return true;
    }
    return false;
}

static HeldControls ReadQaopKeys() {
    HeldControls c;
    bool left = Held('O') || Held('K') || Held('T');
    bool right = Held('P') || Held('L') || Held('Y');
    bool up = Held('Q');
    bool down = Held('A');
    c.left = left;
    c.right = right;
    c.up = up;
    c.down = down;
    c.upLeft = up && left;
    c.upRight = up && right;
    c.downLeft = down && left;
    c.downRight = down && right;
    return c;
}

static HeldControls ReadCursorKeys() {
    HeldControls c;
    c.left = Held(VK_LEFT) || Held(VK_NUMPAD4);
    c.right = Held(VK_RIGHT) || Held(VK_NUMPAD6);
    c.up = Held(VK_UP) || Held(VK_NUMPAD8);
    c.down = Held(VK_DOWN) || Held(VK_NUMPAD2);
    // A cursor key and a pad key never make a diagonal together.
    c.upLeft = (Held(VK_UP) && Held(VK_LEFT)) || (Held(VK_NUMPAD8) && Held(VK_NUMPAD4)) || Held(VK_NUMPAD7);
    c.upRight = (Held(VK_UP) && Held(VK_RIGHT)) || (Held(VK_NUMPAD8) && Held(VK_NUMPAD6)) || Held(VK_NUMPAD9);
    c.downLeft = (Held(VK_DOWN) && Held(VK_LEFT)) || (Held(VK_NUMPAD2) && Held(VK_NUMPAD4)) || Held(VK_NUMPAD1);
    c.downRight = (Held(VK_DOWN) && Held(VK_RIGHT)) || (Held(VK_NUMPAD2) && Held(VK_NUMPAD6)) || Held(VK_NUMPAD3);
    return c;
}

// Each test reads the axes afresh; exactly -0.5 or 0.5 is centred.
static HeldControls ReadJoystick(int port) {
    HeldControls c;
    c.left = ReadJoyAxisX(port) < -0.5f;
    c.right = ReadJoyAxisX(port) > 0.5f;
    c.up = ReadJoyAxisY(port) < -0.5f;
    c.down = ReadJoyAxisY(port) > 0.5f;
    c.upLeft = ReadJoyAxisY(port) < -0.5f && ReadJoyAxisX(port) < -0.5f;
    c.upRight = ReadJoyAxisY(port) < -0.5f && ReadJoyAxisX(port) > 0.5f;
    c.downLeft = ReadJoyAxisY(port) > 0.5f && ReadJoyAxisX(port) < -0.5f;
    c.downRight = ReadJoyAxisY(port) > 0.5f && ReadJoyAxisX(port) > 0.5f;
    return c;
}

// The last direction test that holds gives the direction.
static int32_t DirectionOf(const HeldControls &c) {
    int32_t dir = DirNone;
    if (c.left) dir = DirLeft;
    if (c.right) dir = DirRight;
    if (c.up) dir = DirUp;
    if (c.down) dir = DirDown;
    if (c.upLeft) dir = DirUpLeft;
    if (c.upRight) dir = DirUpRight;
    if (c.downLeft) dir = DirDownLeft;
    if (c.downRight) dir = DirDownRight;
    return dir;
}

static void ApplyDemoRow(int player) {
    if (demoRow < 0 || demoRow >= kDemoRows - 1) return;
    int next = demoRow + 1;
    if (levelTicks != demoTick[next]) return;
    inputDir[player] = demoDir[next];
    inputFire[player] = demoFire[next];
    inputPunch[player] = demoPunch[next];
    demoRow = next;
}

void ReadPlayerControls(int player) {
    int scheme = controlScheme[player];
    if (scheme != DemoPlayback) {
        inputDir[player] = DirNone;
        inputFire[player] = 0;
        inputPunch[player] = 0;
    }
    if (scheme == KeysQaop || scheme == KeysCursor || scheme == Joystick) {
        HeldControls c = scheme == KeysQaop     ? ReadQaopKeys()
                         : scheme == KeysCursor ? ReadCursorKeys()
                                                : ReadJoystick(joyPort[player]);
        inputDir[player] = DirectionOf(c);
        inputFire[player] = AnyHeld(kFireControls[scheme], scheme, joyPort[player]) ? 1 : 0;
        inputPunch[player] = AnyHeld(kPunchControls[scheme], scheme, joyPort[player]) ? 1 : 0;
    } else if (scheme == DemoPlayback) {
        ApplyDemoRow(player);
    }
    // Without a gun the fire control punches.
    if (heroWeapon[player] == 0 && inputFire[player] == 1) {
        inputFire[player] = 0;
        inputPunch[player] = 1;
    }
}

void ReadPlayerPresses(int player) {
    int scheme = controlScheme[player];
    inputDir[player] = DirNone;
    inputFire[player] = 0;
    inputPunch[player] = 0;
    if (scheme == KeysQaop || scheme == KeysCursor || scheme == Joystick) {
        inputFire[player] = AnyPressed(kFireControls[scheme], scheme, joyPort[player]) ? 1 : 0;
        inputPunch[player] = AnyPressed(kPunchControls[scheme], scheme, joyPort[player]) ? 1 : 0;
    }
}
