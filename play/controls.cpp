// Player controls: the two key sets, the joysticks and the recorded demo.
#include "common/settings.h"
#include "platform/platform.h"
#include "play/play.h"
#include "play/play_tables.h"

// The held states of one player's direction tests, fire and punch.
struct HeldControls {
    bool left, right, up, down, upLeft, upRight, downLeft, downRight, fire, punch;
};

static bool Held(int code) { return IsKeyHeld(code) != 0; }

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
    c.fire = Held(VK_SPACE);
    c.punch = Held(VK_LMENU) || Held('W') || Held('Z');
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
    c.fire = Held(VK_RCONTROL) || Held(VK_DELETE);
    c.punch = Held(VK_RSHIFT) || Held(VK_END);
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
    c.fire = IsJoyButtonHeld(0, port) || IsJoyButtonHeld(2, port);
    c.punch = IsJoyButtonHeld(1, port) || IsJoyButtonHeld(3, port);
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
        inputFire[player] = c.fire ? 1 : 0;
        inputPunch[player] = c.punch ? 1 : 0;
    } else if (scheme == DemoPlayback) {
        ApplyDemoRow(player);
    }
    // Without a gun the fire control punches.
    if (heroWeapon[player] == 0 && inputFire[player] == 1) {
        inputFire[player] = 0;
        inputPunch[player] = 1;
    }
}

static bool Pressed(int code) { return TakeKeyPresses(code) > 0; }
static bool ButtonPressed(int button, int port) { return TakeJoyButtonPresses(button, port) > 0; }

void ReadPlayerPresses(int player) {
    inputDir[player] = DirNone;
    inputFire[player] = 0;
    inputPunch[player] = 0;
    // The alternatives are asked in order and the asking stops at the first
    // with presses, so the others keep theirs for the next call.
    switch (controlScheme[player]) {
        case KeysQaop:
            inputFire[player] = Pressed(VK_SPACE) ? 1 : 0;
            inputPunch[player] = Pressed(VK_LMENU) || Pressed('W') || Pressed('Z') ? 1 : 0;
            break;
        case KeysCursor:
            inputFire[player] = Pressed(VK_RCONTROL) || Pressed(VK_DELETE) ? 1 : 0;
            inputPunch[player] = Pressed(VK_RSHIFT) || Pressed(VK_END) ? 1 : 0;
            break;
        case Joystick: {
            int port = joyPort[player];
            inputFire[player] = ButtonPressed(0, port) || ButtonPressed(2, port) ? 1 : 0;
            inputPunch[player] = ButtonPressed(1, port) || ButtonPressed(3, port) ? 1 : 0;
            break;
        }
        default: break;
    }
}
