// The machine's seams: chosen once, before the services start.
#include <gtest/gtest.h>

#include "platform/machine.h"
#include "platform/platform.h"
#include "platform/testing/test_platform.h"

// The test program's services started on the test platform: a later choice
// leaves every seam as it is, and the test platform chosen late ends the program.
TEST(MachineSeams, AChoiceOnceTheServicesHaveStartedIsRefused) {
    const MachineClock *clock = gMachineClock;
    const MachineDisplay *display = gMachineDisplay;
    static const MachineClock otherClock = *gMachineClock;
    static const MachineDisplay otherDisplay = *gMachineDisplay;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ChooseMachine({.clock = &otherClock, .display = &otherDisplay}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ChooseMachine refused: the services have started, the machine's seams stay as they are\n");
    EXPECT_EQ(gMachineClock, clock);
    EXPECT_EQ(gMachineDisplay, display);
    EXPECT_DEATH(UseTestPlatform(), "ChooseMachine refused");
}
