// The timers as the platform's files share them (never included outside platform/ and its tests).
#pragma once

// ---- clock (timing.cpp)
// Counts the ticks of every running timer against the clock.
void CountTimerTicks();
