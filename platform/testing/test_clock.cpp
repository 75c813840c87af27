// The test platform's virtual millisecond clock.
#include "platform/sound.h"
#include "platform/testing/test_machine.h"

// Keeps a simulated clock that moves only when the test or a sleep tells it to: whole milliseconds
// here, a nanosecond remainder carried between sleeps, and every advance lets the mixer catch up
// to the new time.
uint32_t gVirtualClock = 0;
static uint32_t virtualPastNs = 0;          // nanoseconds past gVirtualClock's millisecond
static uint64_t virtualMicroseconds = 0;   // the whole milliseconds again, never wrapping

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

static uint64_t VirtualNanoseconds() { return uint64_t(gVirtualClock) * 1000000u + virtualPastNs; }

static void SleepUntilVirtual(uint64_t due) {
    uint64_t now = VirtualNanoseconds();
    if (due <= now) return;
    // The leftover nanoseconds go into the sum so fractions add up. With 300000 ns past and
    // 1900000 ns to wait, to is 2200000: the clock advances 2 ms and 200000 ns stays past.
    uint64_t to = virtualPastNs + (due - now);
    virtualPastNs = uint32_t(to % 1000000u);
    AdvanceVirtualClock(uint32_t(to / 1000000u));
}

const MachineClock kTestClock = {VirtualTicks, AdvanceVirtualClock, VirtualNanoseconds, SleepUntilVirtual};
