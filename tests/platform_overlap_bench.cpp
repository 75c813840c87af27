// The cost of the pixel-exact overlap test as the play step uses it: a shot
// against a hero-sized frame, mostly near misses and a few hits.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/platform.h"
#include "platform/testing/test_platform.h"

static void BM_FramesOverlapNearMisses(benchmark::State &state) {
    const uint32_t key = 0xFFFF00FFu, ink = 0xFFFFFFFFu;
    std::vector<uint32_t> body(24 * 40, key), shot(4 * 2, ink);
    for (int y = 0; y < 40; y++)
        for (int x = 6 + y % 3; x < 18 - y % 2; x++) body[size_t(y) * 24 + size_t(x)] = ink;   // a rough figure
    SetTransparentColour(255, 0, 255);
    TImage hero = TestImageFromPixels(body, 24, 40, 24, 40, 1, MaskedImageFlag);
    TImage bullet = TestImageFromPixels(shot, 4, 2, 4, 2, 1, MaskedImageFlag);
    int hits = 0, k = 0;
    for (auto _ : state) {
        int x = (k * 7) % 40 - 8, y = (k * 13) % 48 - 4;
        hits += FramesOverlap(hero, 0, 0, 0, bullet, x, y, 0);
        k++;
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_FramesOverlapNearMisses);
