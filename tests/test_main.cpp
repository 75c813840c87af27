// Every test runs on the headless platform: virtual clock, injected input,
// software rendering off screen and the mixer driven by the clock.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/testing/test_platform.h"

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    UseTestPlatform();
    StartPlatformServices();
    return RUN_ALL_TESTS();
}
