// The test platform's virtual millisecond clock.
#include "platform/testing/test_machine.h"

uint32_t gVirtualClock = 0;
static uint64_t virtualMicroseconds = 0;   // the same clock, never wrapping

void AdvanceVirtualClock(uint32_t ms) {
    gVirtualClock += ms;
    virtualMicroseconds += uint64_t(ms) * 1000;
    MixerCatchUp();
}

uint64_t VirtualMicroseconds() { return virtualMicroseconds; }

void TestAdvanceClock(int ms) {
    if (ms > 0) AdvanceVirtualClock(uint32_t(ms));
}

static uint32_t VirtualTicks() { return gVirtualClock; }

const MachineClock kTestClock = {VirtualTicks, AdvanceVirtualClock};
