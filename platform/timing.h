// The tick timers, as the platform's files share them (timing.cpp).
#pragma once

// Counts the ticks of every running timer against the clock.
void CountTimerTicks();
