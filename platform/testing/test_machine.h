// What the test platform's files share among themselves.
#pragma once

#include "platform/machine.h"
#include "platform/testing/test_platform.h"

extern bool gTestPlatformUsed;   // UseTestPlatform was called

// The virtual clock, in milliseconds; sleeps and vertical-blank waits
// advance it, and the mixer with it.
extern uint32_t gVirtualClock;
void AdvanceVirtualClock(uint32_t ms);   // the channels moved on with it
uint64_t VirtualMicroseconds();

// The simulated display's screen, which its software renderer draws into;
// it lasts until the next display is made.
extern SDL_Surface *gTestScreen;

// The simulated services (test_clock.cpp, test_display.cpp, test_input.cpp,
// test_dialog.cpp, test_sound.cpp): constant tables that UseTestPlatform points
// the machine's seams at.
extern const MachineClock kTestClock;
extern const MachineDisplay kTestDisplay;
extern const MachineInput kTestInput;
extern const MachineDialog kTestDialog;
extern const MachineSound kTestSound;
