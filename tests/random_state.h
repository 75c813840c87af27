// The random generator's state, for tests that check which draws were taken.
#pragma once

#include <cstdint>

extern int32_t gRandomState;   // common/random.cpp

inline int32_t RandomState() { return gRandomState; }
