// The play screen is composed at zoom 1 and shown with one zoomed copy. Its
// picture must be the one that drawing every layer at the display's size
// gives, pixel for pixel, at every zoom and in every look.
#include <gtest/gtest.h>

#include "common/catalogue.h"
#include "common/random.h"
#include "common/settings.h"
#include "play/play_tables.h"
#include "present/font_text.h"
#include "present/play_screen.h"
#include "present/play_screen_internal.h"
#include "render_test_support.h"
#include "shell/asset_loading.h"
#include "tests/play_scene.h"
#include "tests/real_content.h"
#include "tests/random_state.h"

namespace {

// Busy scenes: every layer filled, the look groups mixed, the tags shown.
// clang-format off
const PlayScene kScenes[] = {
    {"level 1 CPC, two players", 0, 0, 0, 0, 0, 6, 1, 0, 0, 2},
    {"level 3 ZX3 red tint, doors, paused", 2, 1, 1, 1, 2, 1, 0, 1, 0, 2},
    {"level 5 ZX1 lifts, demo, player 2 game over", 4, 1, 1, 1, 0, 6, 1, 0, 1, 0},
    {"level 6 ZX2 scenery and bars over CPC sprites", 5, 1, 0, 1, 1, 6, 1, 0, 0, 2},
    {"level 4 ZX3 cyan tint over CPC scenery and bars", 3, 0, 1, 0, 2, 4, 0, 0, 0, 2},
};
// clang-format on

// The frames-per-second read-out goes on top, at display pixels, as in play.
void DrawReadOut() { DrawFontText("fps 60", 10, 10); }

// Every layer drawn at the display's size, straight into the back buffer.
Frame DrawAtDisplaySize(int frozen) {
    ClearFrame();
    ComposePlayScreen(frozen, (DisplayWidth() - 256 * zoom) / 2, (DisplayHeight() - 160 * zoom) / 2, zoom);
    SetClipRect(0, 0, DisplayWidth(), DisplayHeight());
    SetDrawScale(1, 1);
    DrawReadOut();
    return ReadBack();
}

Frame DrawZoomedOnce(int frozen) {
    DrawPlayScreen(frozen);
    DrawReadOut();
    return ReadBack();
}

}   // namespace

TEST(PlayScreenZoom, OneZoomedCopyShowsTheSamePixelsAsDrawingAtDisplaySize) {
    RegisterEmbeddedFiles();
    SetTransparentColour(255, 0, 255);
    SetDefaultImageFlags(MaskedImageFlag);
    if (!imgFont) imgFont = LoadImageStrip("incbin::data/graphics/fontwhite.png", 8, 7, 0, 44);
    LoadCataloguePictures();
    struct Display {
        int width, height, zoom;
        // clang-format off
    } displays[] = {
        {641, 481, 1},    // odd sizes: the view's corner rounds toward zero
        {641, 481, 2},
        {800, 450, 3},    // taller than the display: the top and bottom are cut
        {1024, 600, 4},
    };
    // clang-format on
    for (const Display &d : displays) {
        OpenTestDisplay(d.width, d.height);
        zoom = d.zoom;
        for (const PlayScene &sc : kScenes) {
            for (int frozen = 0; frozen <= 1; frozen++) {
                PlaceScene(sc);
                SCOPED_TRACE(std::string(sc.name) + " at " + std::to_string(d.width) + "x" + std::to_string(d.height) +
                             " zoom " + std::to_string(d.zoom) + (frozen ? ", frozen" : ""));
                SeedRandom(4321);   // the fireballs take the same numbers both ways
                Frame want = DrawAtDisplaySize(frozen);
                int32_t drawsOld = RandomState();
                SeedRandom(4321);
                Frame got = DrawZoomedOnce(frozen);
                EXPECT_EQ(RandomState(), drawsOld) << "the same random numbers are taken";
                ASSERT_EQ(got.w, want.w);
                ASSERT_EQ(got.h, want.h);
                int differ = 0, firstX = -1, firstY = -1, lit = 0;
                for (int y = 0; y < want.h; y++)
                    for (int x = 0; x < want.w; x++) {
                        if (want.at(x, y) != 0) lit++;
                        if (got.at(x, y) == want.at(x, y)) continue;
                        if (differ++ == 0) firstX = x, firstY = y;
                    }
                EXPECT_EQ(differ, 0) << "first at " << firstX << "," << firstY;
                int viewPixels = 256 * d.zoom * std::min(153 * d.zoom, d.height);
                if (!kStandInContent) {   // the stand-in pictures are mostly see-through
                    EXPECT_GT(lit, viewPixels / 3) << "the scene is drawn (night skies are black)";
                }
            }
        }
    }
    CloseDisplay();
}
