// The one random generator of the game.
#include <gtest/gtest.h>

#include "common/random.h"
#include "tests/random_state.h"

// Five exact states from a fixed seed pin the generator's sequence.
TEST(Random, FirstStatesFromTheUnseededState) {
    SeedRandom(4660);
    const int32_t expected[] = {224942860, 539475828, 650989866, 1951098782, 1446483090};
    for (int32_t e : expected) EXPECT_EQ(RandomStep(), e);
}

TEST(Random, SeedsThatWouldStopTheGeneratorAreMended) {
    // These seeds include 0, 2147483647 and its multiple, and negative values. Each must leave the
    // state in 1..2147483646, and the next step must move it.
    const int64_t seeds[] = {0, 2147483647, 2 * int64_t(2147483647), -1, -2147483647, -5000};
    for (int64_t seed : seeds) {
        SeedRandom(seed);
        EXPECT_GE(RandomState(), 1) << seed;
        EXPECT_LE(RandomState(), 2147483646) << seed;
        int32_t before = RandomState();
        EXPECT_NE(RandomStep(), before) << "generator stuck for seed " << seed;
    }
}

TEST(Random, EachDrawTakesTwoStepsAndStaysInItsRange) {
    SeedRandom(12345);
    int32_t a = RandomStep();
    int32_t b = RandomStep();
    (void)a;
    SeedRandom(12345);
    // One RandomInRange call must leave the state where two RandomStep calls did.
    RandomInRange(0, 9);
    EXPECT_EQ(RandomState(), b);

    SeedRandom(99);
    int seen[5] = {};
    for (int i = 0; i < 5000; i++) {
        int v = RandomInRange(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 7);
        seen[v - 3]++;
    }
    // 5000 draws over five values average 1000 each, so each must show more than 800 times.
    for (int n : seen) EXPECT_GT(n, 800);   // every value comes up, roughly evenly
    EXPECT_EQ(RandomInRange(4, 4), 4);
}
