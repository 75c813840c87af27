// The millisecond clock, sleeps and the periodic tick timers.
#include "platform/input.h"
#include "platform/machine.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "platform/timing.h"

#include <cerrno>
#include <ctime>

static uint32_t MachineTicks() { return SDL_GetTicks(); }

static void MachineSleep(uint32_t ms) { SDL_Delay(ms); }

static uint64_t MonotonicNanoseconds() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return uint64_t(t.tv_sec) * 1000000000u + uint64_t(t.tv_nsec);
}

// The kernel wakes the game at most a moment late, and the sleep costs no CPU.
static void SleepUntilMonotonic(uint64_t due) {
    timespec t = {time_t(due / 1000000000u), long(due % 1000000000u)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {}
}

static const MachineClock kRealClock = {MachineTicks, MachineSleep, MonotonicNanoseconds, SleepUntilMonotonic};
const MachineClock *gMachineClock = &kRealClock;

enum { MaxTimers = 16 };

// Timer slots; a slot is free when its period is 0.
static int timerPeriod[MaxTimers + 1];
static uint32_t timerStart[MaxTimers + 1];
static uint32_t timerSeen[MaxTimers + 1];   // ticks counted so far since the start
static int timerPending[MaxTimers + 1];     // ticks counted since the previous wait

uint32_t MillisecondClock() { return gMachineClock->now(); }

void SleepMilliseconds(int ms) {
    if (ms <= 0) return;
    gMachineClock->sleep(uint32_t(ms));
    MixerCatchUp();   // nothing to do on a virtual clock
}

void CountTimerTicks() {
    uint32_t now = MillisecondClock();
    for (int t = 1; t <= MaxTimers; t++) {
        if (!timerPeriod[t]) continue;
        uint32_t seen = (now - timerStart[t]) / uint32_t(timerPeriod[t]);
        timerPending[t] += int(seen - timerSeen[t]);
        timerSeen[t] = seen;
    }
}

TTimer StartTickTimer(int hertz) {
    if (hertz <= 0) return 0;
    int period = 1000 / hertz;
    if (period < 1) period = 1;
    for (int t = 1; t <= MaxTimers; t++) {
        if (timerPeriod[t]) continue;
        timerPeriod[t] = period;
        timerStart[t] = MillisecondClock();
        timerSeen[t] = 0;
        timerPending[t] = 0;
        return t;
    }
    return 0;
}

int WaitForTicks(TTimer timer) {
    if (timer < 1 || timer > MaxTimers || !timerPeriod[timer]) return 0;
    RefreshPlatformEvents();
    while (timerPending[timer] == 0) {
        // Sleep to the next tick of this timer, then count again.
        uint32_t next = timerStart[timer] + (timerSeen[timer] + 1) * uint32_t(timerPeriod[timer]);
        int wait = int(next - MillisecondClock());
        if (wait < 1) wait = 1;
        gMachineClock->sleep(uint32_t(wait));
        RefreshPlatformEvents();   // a key pressed while waiting counts in this pass
    }
    int ticks = timerPending[timer];
    timerPending[timer] = 0;
    return ticks;
}

void StopTickTimer(TTimer timer) {
    if (timer < 1 || timer > MaxTimers) return;
    timerPeriod[timer] = 0;
    timerPending[timer] = 0;
}
