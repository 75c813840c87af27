// The test platform's virtual millisecond clock.
#include "platform/testing/test_machine.h"

uint32_t gVirtualClock = 0;

void AdvanceVirtualClock(uint32_t ms) {
    gVirtualClock += ms;
    MixerAdvanceMs(ms);
}

void TestAdvanceClock(int ms) {
    if (ms > 0) AdvanceVirtualClock(uint32_t(ms));
}

static uint32_t VirtualTicks() { return gVirtualClock; }

const MachineClock kTestClock = {VirtualTicks, AdvanceVirtualClock};
