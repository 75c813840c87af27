// Keys, joysticks, window events, the tick timer, frame pacing and the way out,
// all on the test platform's virtual clock.
#include <gtest/gtest.h>

#include <csetjmp>

#include "platform/platform.h"
#include "platform/testing/test_platform.h"

class PlatformInput : public ::testing::Test {
protected:
    void SetUp() override { ClearKeyboardInput(); }
    void TearDown() override { ClearKeyboardInput(); }
};

TEST_F(PlatformInput, PressCountersCountDownStrokesOnlyAndTakingZeroesThem) {
    TestPressKey('A');
    TestPressKey('A');   // auto-repeat: still held, no new press
    EXPECT_EQ(IsKeyHeld('A'), 1);
    EXPECT_EQ(TakeKeyPresses('A'), 1);
    EXPECT_EQ(TakeKeyPresses('A'), 0);
    EXPECT_EQ(IsKeyHeld('A'), 1);
    TestReleaseKey('A');
    TestPressKey('A');
    TestReleaseKey('A');
    TestPressKey('A');
    TestReleaseKey('A');
    EXPECT_EQ(IsKeyHeld('A'), 0);
    EXPECT_EQ(TakeKeyPresses('A'), 2);
    EXPECT_EQ(TakeKeyPresses('B'), 0);
    EXPECT_EQ(TakeKeyPresses(-1), 0);
    EXPECT_EQ(TakeKeyPresses(100000), 0);
}

TEST_F(PlatformInput, SidesOfShiftCtrlAltAreApart) {
    TestPressKey(VK_LSHIFT);
    TestPressKey(VK_RCONTROL);
    EXPECT_EQ(IsKeyHeld(VK_LSHIFT), 1);
    EXPECT_EQ(IsKeyHeld(VK_RSHIFT), 0);
    EXPECT_EQ(IsKeyHeld(VK_LCONTROL), 0);
    EXPECT_EQ(IsKeyHeld(VK_RCONTROL), 1);
    EXPECT_EQ(TakeKeyPresses(VK_LSHIFT), 1);
    EXPECT_EQ(TakeKeyPresses(VK_RSHIFT), 0);
    TestReleaseKey(VK_LSHIFT);
    TestReleaseKey(VK_RCONTROL);
}

TEST_F(PlatformInput, ClearingForgetsPressesHeldKeysAndTypedChars) {
    TestPressKey(VK_SPACE);
    TestTypeText("ab");
    ClearKeyboardInput();
    EXPECT_EQ(IsKeyHeld(VK_SPACE), 0);
    EXPECT_EQ(TakeKeyPresses(VK_SPACE), 0);
    EXPECT_EQ(NextTypedChar(), 0);
    // A key still physically down after the clear is seen again only when pressed anew.
    TestPressKey(VK_SPACE);
    EXPECT_EQ(TakeKeyPresses(VK_SPACE), 1);
}

TEST_F(PlatformInput, TypedCharsComeInOrderThenZero) {
    TestTypeText("Cy7");
    EXPECT_EQ(NextTypedChar(), 'C');
    EXPECT_EQ(NextTypedChar(), 'y');
    EXPECT_EQ(NextTypedChar(), '7');
    EXPECT_EQ(NextTypedChar(), 0);
}

TEST_F(PlatformInput, LosingTheFocusLetsGoOfHeldKeysAndForgetsPresses) {
    TestPressKey(VK_LEFT);
    TestPressKey('Q');
    TestPressKey('H');
    TestReleaseKey('H');
    TestFocusLost();
    EXPECT_EQ(IsKeyHeld(VK_LEFT), 0);
    EXPECT_EQ(IsKeyHeld('Q'), 0);
    EXPECT_EQ(TakeKeyPresses('H'), 0);
    EXPECT_EQ(TakeKeyPresses(VK_LEFT), 0);
    TestPressKey(VK_LEFT);   // pressed again after the focus came back
    EXPECT_EQ(IsKeyHeld(VK_LEFT), 1);
}

TEST(PlatformJoystick, ButtonsCountPressesAxesClampAndClearingForgets) {
    TestRemoveJoysticks();
    TestAddJoystick();
    TestAddJoystick();
    EXPECT_EQ(CountJoysticks(), 2);
    TestSetJoyAxes(1, -32768, 16384);   // SDL's far left is one step past -1
    EXPECT_FLOAT_EQ(ReadJoyAxisX(1), -1.0f);
    EXPECT_FLOAT_EQ(ReadJoyAxisY(1), 16384.0f / 32767.0f);
    EXPECT_FLOAT_EQ(ReadJoyAxisX(0), 0.0f);
    TestSetJoyButton(0, 0, 1);
    TestSetJoyButton(0, 0, 1);   // still held: no second press
    TestSetJoyButton(0, 0, 0);
    TestSetJoyButton(0, 0, 1);
    EXPECT_EQ(IsJoyButtonHeld(0, 0), 1);
    EXPECT_EQ(IsJoyButtonHeld(0, 1), 0);
    EXPECT_EQ(TakeJoyButtonPresses(0, 0), 2);
    EXPECT_EQ(TakeJoyButtonPresses(0, 0), 0);
    TestSetJoyButton(1, 3, 1);
    TestSetJoyButton(0, 2, 0);
    TestSetJoyButton(0, 2, 1);
    ClearJoystickInput(1);
    EXPECT_EQ(TakeJoyButtonPresses(3, 1), 0);
    EXPECT_EQ(TakeJoyButtonPresses(2, 0), 1);
    TestSetJoyButton(0, 2, 0);
    TestSetJoyButton(0, 2, 1);
    ClearJoystickInput(-1);
    EXPECT_EQ(TakeJoyButtonPresses(2, 0), 0);
    EXPECT_EQ(IsJoyButtonHeld(5, 7), 0);   // no such port
    TestRemoveJoysticks();
    EXPECT_EQ(CountJoysticks(), 0);
}

// A stick pulled out while held lets go of everything at once; one plugged in
// again takes the empty port, so its player's port works again.
TEST(PlatformJoystick, AStickPulledOutLetsGoAndOnePluggedInTakesTheEmptyPort) {
    TestRemoveJoysticks();
    TestAddJoystick();
    TestAddJoystick();
    for (int port = 0; port < 2; port++) {
        TestSetJoyAxes(port, -32767, 32767);
        TestSetJoyButton(port, 0, 1);
        TestSetJoyButton(port, 3, 1);
    }
    TestUnplugJoystick(0);
    EXPECT_FLOAT_EQ(ReadJoyAxisX(0), 0.0f);
    EXPECT_FLOAT_EQ(ReadJoyAxisY(0), 0.0f);
    EXPECT_EQ(IsJoyButtonHeld(0, 0), 0);
    EXPECT_EQ(IsJoyButtonHeld(3, 0), 0);
    EXPECT_EQ(TakeJoyButtonPresses(0, 0), 0);
    EXPECT_EQ(TakeJoyButtonPresses(3, 0), 0);
    // The other stick holds on, and the ports keep their numbers.
    EXPECT_FLOAT_EQ(ReadJoyAxisX(1), -1.0f);
    EXPECT_EQ(IsJoyButtonHeld(3, 1), 1);
    EXPECT_EQ(TakeJoyButtonPresses(0, 1), 1);
    EXPECT_EQ(CountJoysticks(), 2);
    TestUnplugJoystick(0);   // already out: nothing happens
    EXPECT_EQ(IsJoyButtonHeld(3, 1), 1);

    TestAddJoystick();
    EXPECT_EQ(CountJoysticks(), 2) << "the empty port is taken first";
    TestSetJoyButton(0, 1, 1);
    EXPECT_EQ(TakeJoyButtonPresses(1, 0), 1);
    EXPECT_FLOAT_EQ(ReadJoyAxisX(0), 0.0f);
    TestAddJoystick();
    EXPECT_EQ(CountJoysticks(), 3);
    TestRemoveJoysticks();
}

TEST(PlatformEvents, WindowCloseQueuesAppTerminate) {
    while (TakeNextEvent()) {}
    TestWindowClose();
    EXPECT_EQ(TakeNextEvent(), AppTerminate);
    EXPECT_EQ(CurrentEventCode(), AppTerminate);
    EXPECT_EQ(TakeNextEvent(), 0);
    EXPECT_EQ(CurrentEventCode(), 0);
}

// The messages are fetched once a frame: queries read what was stored, and
// fetch again only when no frame was shown since, or after a while without one.
TEST(PlatformEvents, QueriesReadWhatTheFrameFetched) {
    OpenDisplay(64, 48, 0, 60);
    PresentFrame(0);
    int n = TestEventPumpCount();
    for (int i = 0; i < 20; i++) {
        IsKeyHeld('A' + i);
        TakeKeyPresses('A' + i);
        ReadJoyAxisX(0);
        IsJoyButtonHeld(0, 0);
        TakeNextEvent();
    }
    EXPECT_EQ(TestEventPumpCount(), n) << "queries right after a frame";
    TestPressKey('Q');
    EXPECT_EQ(TakeKeyPresses('Q'), 1);   // what is stored is still current
    TestReleaseKey('Q');

    TestAdvanceClock(9);
    IsKeyHeld('A');
    EXPECT_EQ(TestEventPumpCount(), n) << "9 ms without a frame";
    TestAdvanceClock(1);
    IsKeyHeld('A');
    IsKeyHeld('B');
    EXPECT_EQ(TestEventPumpCount(), n + 1) << "10 ms without a frame";

    PresentFrame(0);
    IsKeyHeld('A');
    EXPECT_EQ(TestEventPumpCount(), n + 2) << "a frame fetches, the query after it does not";
    ClearKeyboardInput();
    EXPECT_EQ(TestEventPumpCount(), n + 3) << "clearing forgets what is pending too";

    // A wait that sleeps fetches after its sleep, and still returns the ticks since the last wait.
    TTimer t = StartTickTimer(40);
    EXPECT_EQ(WaitForTicks(t), 1);
    EXPECT_EQ(TestEventPumpCount(), n + 4);
    TestAdvanceClock(60);
    EXPECT_EQ(WaitForTicks(t), 2);
    StopTickTimer(t);
    CloseDisplay();
}

TEST(PlatformTiming, TheTickTimerCountsFromTheClock) {
    TTimer t = StartTickTimer(40);
    ASSERT_NE(t, 0);
    TestAdvanceClock(100);
    EXPECT_EQ(WaitForTicks(t), 4);
    // No tick since that wait: the wait sleeps to the next one.
    uint32_t before = MillisecondClock();
    EXPECT_EQ(WaitForTicks(t), 1);
    EXPECT_EQ(MillisecondClock() - before, 25u);
    TestAdvanceClock(10);
    before = MillisecondClock();
    EXPECT_EQ(WaitForTicks(t), 1);
    EXPECT_EQ(MillisecondClock() - before, 15u);
    TestAdvanceClock(1000);
    EXPECT_EQ(WaitForTicks(t), 40);
    StopTickTimer(t);
    EXPECT_EQ(WaitForTicks(t), 0);   // a stopped timer does not block
    EXPECT_EQ(WaitForTicks(0), 0);

    TTimer fast = StartTickTimer(60);   // 1000/60 truncates to 16 ms
    TestAdvanceClock(160);
    EXPECT_EQ(WaitForTicks(fast), 10);
    StopTickTimer(fast);
}

TEST(PlatformTiming, SleepsAdvanceTheVirtualClock) {
    uint32_t t0 = MillisecondClock();
    SleepMilliseconds(123);
    SleepMilliseconds(-5);
    EXPECT_EQ(MillisecondClock() - t0, 123u);
}

class PlatformPresent : public ::testing::Test {
protected:
    void SetUp() override { OpenDisplay(64, 48, 0, 60); }
    void TearDown() override { CloseDisplay(); }
};

TEST_F(PlatformPresent, PacedWindowShowsSixtyFramesASecond) {
    PresentFrame(-1);   // starts the pacing
    uint32_t t0 = MillisecondClock();
    for (int i = 0; i < 60; i++) PresentFrame(-1);
    EXPECT_EQ(MillisecondClock() - t0, 1000u);
    // A late frame does not try to catch up: the due time starts again.
    TestAdvanceClock(100);
    t0 = MillisecondClock();
    PresentFrame(-1);
    uint32_t spent = MillisecondClock() - t0;
    EXPECT_GE(spent, 16u);
    EXPECT_LE(spent, 17u);
}

TEST_F(PlatformPresent, VerticalBlankWaitsAreSixtyASecondAndUnsyncedPresentsTakeNoTime) {
    PresentFrame(1);
    uint32_t t0 = MillisecondClock();
    for (int i = 0; i < 60; i++) PresentFrame(1);
    EXPECT_GE(MillisecondClock() - t0, 999u);
    EXPECT_LE(MillisecondClock() - t0, 1001u);
    int count = TestPresentCount();
    t0 = MillisecondClock();
    PresentFrame(0);
    EXPECT_EQ(MillisecondClock(), t0);
    EXPECT_EQ(TestPresentCount(), count + 1);
}

TEST_F(PlatformPresent, PacingInFullScreenWaitsForTheBlank) {
    CloseDisplay();
    OpenDisplay(64, 48, 32, 60);
    PresentFrame(1);
    uint32_t t0 = MillisecondClock();
    for (int i = 0; i < 6; i++) PresentFrame(-1);
    EXPECT_GE(MillisecondClock() - t0, 99u);
    EXPECT_LE(MillisecondClock() - t0, 101u);
}

// The real machine's hold after a present that came back before the blank, on
// the virtual clock: a frame that took less than a sixtieth of a second is held
// to it, one that took longer goes on at once and is not made up for later.
TEST_F(PlatformPresent, TheMachinesHoldKeepsFramesToSixtyASecond) {
    struct Case {
        int workMs;               // what each frame takes before its present
        uint32_t lowMs, highMs;   // the 60 frames' time
    };
    const Case cases[] = {{0, 999, 1000}, {10, 999, 1000}, {15, 999, 1000}, {20, 1200, 1200}, {40, 2400, 2400}};
    TestUseMachineFrameHold(1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.workMs);
        OpenDisplay(64, 48, 0, 60);   // the hold starts again with the renderer
        PresentFrame(1);
        uint32_t t0 = MillisecondClock();
        for (int i = 0; i < 60; i++) {
            TestAdvanceClock(c.workMs);
            PresentFrame(1);
        }
        EXPECT_GE(MillisecondClock() - t0, c.lowMs);
        EXPECT_LE(MillisecondClock() - t0, c.highMs);
    }
    // After a long stall the frames are held again from where it ended.
    TestAdvanceClock(500);
    PresentFrame(1);
    uint32_t t0 = MillisecondClock();
    for (int i = 0; i < 6; i++) PresentFrame(1);
    EXPECT_GE(MillisecondClock() - t0, 99u);
    EXPECT_LE(MillisecondClock() - t0, 100u);
    TestUseMachineFrameHold(0);
}

static jmp_buf endJump;
static void EndHook() { longjmp(endJump, 1); }

TEST(PlatformEnd, EndProgramClosesTheDisplayAndCallsTheHook) {
    OpenDisplay(32, 32, 0, 60);
    ASSERT_EQ(DisplayWidth(), 32);
    int calls = TestEndProgramCalls();
    TestSetEndProgramHook(EndHook);
    if (setjmp(endJump) == 0) {
        EndProgram();
    }
    TestSetEndProgramHook(nullptr);
    EXPECT_EQ(TestEndProgramCalls(), calls + 1);
    EXPECT_EQ(DisplayWidth(), 0);
}

TEST(PlatformEnd, EndProgramWithoutAHookExitsWithZero) { EXPECT_EXIT(EndProgram(), ::testing::ExitedWithCode(0), ""); }
