// The program's one random generator (Lehmer, modulus 2^31-1, multiplier 48271).
#pragma once

#include <cstdint>

void SeedRandom(int64_t seed);
// Minimum plus the truncated product of a uniform number in [0, 1) and the
// width of the inclusive range; each draw takes two steps of the generator.
int RandomInRange(int min, int max);
// One step of the generator; the state it leaves.
int32_t RandomStep();
