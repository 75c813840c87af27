// The parts of the headless platform that only tests reach.
#include "platform/platform_internal.h"

void (*gEndProgramHook)() = nullptr;
int gEndProgramCalls = 0;

void TestWindowClose() { QueueEvent(AppTerminate); }

void TestSetEndProgramHook(void (*hook)()) { gEndProgramHook = hook; }

int TestEndProgramCalls() { return gEndProgramCalls; }
