// Each control scheme gives a player a direction, fire and punch.
#include "play_fixture.h"
#include "platform/testing/test_platform.h"

#include <vector>

namespace {

// A held-key case gives the scheme, the keys held together, and the direction, fire and punch that
// ReadPlayerControls must report.
struct KeysCase {
    int scheme;
    std::vector<int> held;
    int dir, fire, punch;
};

// clang-format off
const KeysCase kKeyCases[] = {
    {KeysQaop, {}, DirNone, 0, 0},
    {KeysQaop, {'O'}, DirLeft, 0, 0},
    {KeysQaop, {'K'}, DirLeft, 0, 0},
    {KeysQaop, {'T'}, DirLeft, 0, 0},
    {KeysQaop, {'P'}, DirRight, 0, 0},
    {KeysQaop, {'Y'}, DirRight, 0, 0},
    {KeysQaop, {'Q'}, DirUp, 0, 0},
    {KeysQaop, {'A'}, DirDown, 0, 0},
    {KeysQaop, {'O', 'P'}, DirRight, 0, 0},       // the later test wins
    {KeysQaop, {'Q', 'A'}, DirDown, 0, 0},
    {KeysQaop, {'Q', 'O'}, DirUpLeft, 0, 0},
    {KeysQaop, {'Q', 'L'}, DirUpRight, 0, 0},
    {KeysQaop, {'A', 'T'}, DirDownLeft, 0, 0},
    {KeysQaop, {'A', 'Y'}, DirDownRight, 0, 0},
    {KeysQaop, {'Q', 'A', 'O'}, DirDownLeft, 0, 0},
    {KeysQaop, {VK_SPACE}, DirNone, 1, 0},
    {KeysQaop, {VK_LMENU}, DirNone, 0, 1},
    {KeysQaop, {'W', 'P'}, DirRight, 0, 1},
    {KeysQaop, {'Z', VK_SPACE}, DirNone, 1, 1},
    {KeysQaop, {VK_LEFT, VK_RCONTROL, VK_RSHIFT}, DirNone, 0, 0},   // the other set's keys
    {KeysCursor, {VK_LEFT}, DirLeft, 0, 0},
    {KeysCursor, {100}, DirLeft, 0, 0},
    {KeysCursor, {VK_RIGHT}, DirRight, 0, 0},
    {KeysCursor, {102}, DirRight, 0, 0},
    {KeysCursor, {VK_UP}, DirUp, 0, 0},
    {KeysCursor, {98}, DirDown, 0, 0},
    {KeysCursor, {VK_UP, VK_LEFT}, DirUpLeft, 0, 0},
    {KeysCursor, {104, 100}, DirUpLeft, 0, 0},
    {KeysCursor, {103}, DirUpLeft, 0, 0},
    {KeysCursor, {VK_UP, 100}, DirUp, 0, 0},       // a cursor key and a pad key make no diagonal
    {KeysCursor, {105}, DirUpRight, 0, 0},
    {KeysCursor, {VK_DOWN, VK_LEFT}, DirDownLeft, 0, 0},
    {KeysCursor, {97}, DirDownLeft, 0, 0},
    {KeysCursor, {98, 102}, DirDownRight, 0, 0},
    {KeysCursor, {99}, DirDownRight, 0, 0},
    {KeysCursor, {VK_RCONTROL}, DirNone, 1, 0},
    {KeysCursor, {46}, DirNone, 1, 0},
    {KeysCursor, {VK_RSHIFT}, DirNone, 0, 1},
    {KeysCursor, {35}, DirNone, 0, 1},
    {KeysCursor, {'O', VK_SPACE, VK_LMENU}, DirNone, 0, 0},
    {KeysCursor, {VK_LCONTROL}, DirNone, 0, 0},   // only the right-hand Ctrl and Shift are the set's
    {KeysCursor, {VK_LSHIFT}, DirNone, 0, 0},
};
// clang-format on

TEST_F(PlaySim, HeldKeysOfBothKeySetsGiveDirectionFireAndPunch) {
    // Both players run every case, so each scheme must work the same way for player 1 and player
    // 2.
    for (int player = 0; player < 2; player++) {
        for (const KeysCase &c : kKeyCases) {
            // The trace names the first held key and the number of keys, with 0 for an empty key
            // list.
            SCOPED_TRACE(testing::Message() << "player " << player << " scheme " << c.scheme << " first key "
                                            << (c.held.empty() ? 0 : c.held[0]) << " keys " << c.held.size());
            ReleaseAllInput();
            controlScheme[player] = c.scheme;
            // A gun is given because without one the fire control reports a punch instead, as a
            // later test shows.
            heroWeapon[player] = 1;
            inputDir[player] = DirUp;   // last step's values are overwritten
            inputFire[player] = 1;
            for (int key : c.held) TestPressKey(key);
            ReadPlayerControls(player);
            EXPECT_EQ(inputDir[player], c.dir);
            EXPECT_EQ(inputFire[player], c.fire);
            EXPECT_EQ(inputPunch[player], c.punch);
        }
    }
}

// A joystick case gives the axes as fractions of full deflection, one held button, and the
// expected direction, fire and punch.
struct JoyCase {
    float x, y;
    int button;   // -1 none
    int dir, fire, punch;
};

// clang-format off
const JoyCase kJoyCases[] = {
    {0.0f, 0.0f, -1, DirNone, 0, 0},
    {0.5f, 0.0f, -1, DirNone, 0, 0},      // the bounds are strict
    {-0.5f, -0.5f, -1, DirNone, 0, 0},
    {0.51f, 0.0f, -1, DirRight, 0, 0},
    {-0.51f, 0.0f, -1, DirLeft, 0, 0},
    {0.0f, -0.6f, -1, DirUp, 0, 0},
    {0.0f, 0.6f, -1, DirDown, 0, 0},
    {-0.6f, -0.6f, -1, DirUpLeft, 0, 0},
    {0.6f, -0.6f, -1, DirUpRight, 0, 0},
    {-0.6f, 0.6f, -1, DirDownLeft, 0, 0},
    {1.0f, 1.0f, -1, DirDownRight, 0, 0},
    {0.0f, 0.0f, 0, DirNone, 1, 0},
    {0.0f, 0.0f, 2, DirNone, 1, 0},
    {0.0f, 0.0f, 1, DirNone, 0, 1},
    {0.9f, 0.0f, 3, DirRight, 0, 1},
};
// clang-format on

TEST_F(PlaySim, AJoystickGivesDirectionFireAndPunch) {
    // A test joystick is added when none is attached, so that port 0 exists for player 2.
    if (CountJoysticks() == 0) TestAddJoystick();
    ASSERT_GE(CountJoysticks(), 1);
    for (const JoyCase &c : kJoyCases) {
        SCOPED_TRACE(testing::Message() << "axes " << c.x << ", " << c.y << " button " << c.button);
        ReleaseAllInput();
        controlScheme[1] = Joystick;
        joyPort[1] = 0;
        // Weapon 2 keeps fire as fire rather than turning it into a punch.
        heroWeapon[1] = 2;
        // The axes are scaled to plus or minus 32767. So 0.5 gives 16383, which reads as no
        // direction, while 0.51 gives 16711, which reads as a push.
        TestSetJoyAxes(0, int(c.x * 32767), int(c.y * 32767));
        // From the table, buttons 0 and 2 fire and buttons 1 and 3 punch.
        if (c.button >= 0) TestSetJoyButton(0, c.button, 1);
        ReadPlayerControls(1);
        EXPECT_EQ(inputDir[1], c.dir);
        EXPECT_EQ(inputFire[1], c.fire);
        EXPECT_EQ(inputPunch[1], c.punch);
    }
}

// With weapon 0, space is a fire key in player 1's default scheme, yet it reports a punch and no
// fire.
TEST_F(PlaySim, WithoutAGunTheFireControlPunches) {
    heroWeapon[0] = 0;
    TestPressKey(VK_SPACE);
    ReadPlayerControls(0);
    EXPECT_EQ(inputFire[0], 0);
    EXPECT_EQ(inputPunch[0], 1);
}

// ReadPlayerPresses reports presses, not held keys. Presses of two punch keys, VK_LMENU and W,
// come out one per read on two reads in a row, and a third read finds none. Presses of different
// controls, such as VK_DELETE and VK_END below, come out together.
TEST_F(PlaySim, MenuPressesAreTakenOneAlternativeAtATime) {
    controlScheme[0] = KeysQaop;
    TestPressKey(VK_LMENU);
    TestReleaseKey(VK_LMENU);
    TestPressKey('W');
    TestReleaseKey('W');
    TestPressKey('O');   // held: the menu never reads a direction
    ReadPlayerPresses(0);
    EXPECT_EQ(inputPunch[0], 1);
    EXPECT_EQ(inputFire[0], 0);
    EXPECT_EQ(inputDir[0], DirNone);
    ReadPlayerPresses(0);
    EXPECT_EQ(inputPunch[0], 1) << "W kept its press for the next frame";
    ReadPlayerPresses(0);
    EXPECT_EQ(inputPunch[0], 0);

    // Held keys are not presses; a fresh press of fire is.
    TestPressKey(VK_SPACE);
    // The first read after the press reports fire. The second reads 0, because space is still held
    // but has not been pressed again.
    ReadPlayerPresses(0);
    EXPECT_EQ(inputFire[0], 1);
    ReadPlayerPresses(0);
    EXPECT_EQ(inputFire[0], 0);

    // No fire-to-punch conversion on the menu.
    ReleaseAllInput();
    heroWeapon[0] = 0;
    TestPressKey(VK_SPACE);
    ReadPlayerPresses(0);
    EXPECT_EQ(inputFire[0], 1);
    EXPECT_EQ(inputPunch[0], 0);

    ReleaseAllInput();
    // Player 2 is on the cursor scheme here. VK_DELETE fires and VK_END punches, and both come out
    // of a single read.
    controlScheme[1] = KeysCursor;
    TestPressKey(VK_DELETE);
    TestPressKey(VK_END);
    ReadPlayerPresses(1);
    EXPECT_EQ(inputFire[1], 1);
    EXPECT_EQ(inputPunch[1], 1);

    if (CountJoysticks() == 0) TestAddJoystick();
    ReleaseAllInput();
    controlScheme[1] = Joystick;
    // A button pressed and released before the read still counts as one press.
    TestSetJoyButton(0, 2, 1);
    TestSetJoyButton(0, 2, 0);
    ReadPlayerPresses(1);
    EXPECT_EQ(inputFire[1], 1);
    EXPECT_EQ(inputPunch[1], 0);

    // Under demo playback the keyboard is not read, so space brings no fire.
    controlScheme[0] = DemoPlayback;
    TestPressKey(VK_SPACE);
    ReadPlayerPresses(0);
    EXPECT_EQ(inputFire[0], 0);
}

}   // namespace
