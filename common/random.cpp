// The program's one random generator: Lehmer, modulus 2^31 - 1, multiplier
// 48271, stepped without overflow by Schrage's method.
#include "common/random.h"

static const int32_t kModulus = 2147483647;
static const int32_t kMultiplier = 48271;
static const int32_t kQuotient = 44488;   // modulus div multiplier
static const int32_t kRemainder = 3399;   // modulus mod multiplier

// The generator's state; outside this file only the tests read it (tests/random_state.h).
int32_t gRandomState = 4660;

int32_t RandomStep() {
    int32_t hi = gRandomState / kQuotient;
    int32_t lo = gRandomState % kQuotient;
    int32_t next = kMultiplier * lo - kRemainder * hi;
    if (next <= 0) next += kModulus;
    gRandomState = next;
    return gRandomState;
}

// A seed that would give state 0 (0, a multiple of the modulus, or a negative
// clock reading) would stop the generator for good; it is reduced into
// 1 .. modulus - 1 instead.
void SeedRandom(int64_t seed) {
    int64_t s = seed % kModulus;
    if (s < 0) s += kModulus;
    if (s == 0) s = 1;
    gRandomState = int32_t(s);
}

int RandomInRange(int min, int max) {
    // Two steps make one uniform number in [0, 1) with 62 bits of precision.
    double a = double(RandomStep() - 1);
    double b = double(RandomStep() - 1);
    double m = double(kModulus - 1);
    double u = (a * m + b) / (m * m);
    int64_t width = int64_t(max) - int64_t(min) + 1;
    int64_t k = int64_t(u * double(width));
    if (width > 0 && k >= width) k = width - 1;   // rounding must never reach max + 1
    return int(min + k);
}
