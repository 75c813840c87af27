// The benchmarks run on the headless platform, like the tests: the software
// renderer on an off-screen surface, and the mixer driven by the clock.
#include <benchmark/benchmark.h>

#include "platform/platform.h"
#include "platform/testing/test_platform.h"

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    UseTestPlatform();
    StartPlatformServices();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
