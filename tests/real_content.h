// The stand-in build (CYBRANT_STANDIN_CONTENT) has plain framed blocks and
// square tones in place of the game's pictures and sounds. Tests that look at
// the content itself (shapes, colours, loudness, the collision masks that
// play depends on) skip there and say why.
#pragma once

#include <gtest/gtest.h>

#if defined(CYBRANT_STANDIN_CONTENT)
inline constexpr bool kStandInContent = true;
#else
inline constexpr bool kStandInContent = false;
#endif

#define SKIP_WITHOUT_REAL_CONTENT()                                                                                    \
    do {                                                                                                               \
        if (kStandInContent) GTEST_SKIP() << "needs the game's real pictures and sounds; this build has stand-ins";    \
    } while (0)
