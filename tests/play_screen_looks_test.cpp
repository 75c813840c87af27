// Renders the play screen of every level in every look with heroes, enemies,
// shots and both bars placed by hand, so that a person can judge the result.
// Writes PPM files into CYBRANT_RENDER_DIR; skipped when that is not set.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/catalogue.h"
#include "common/settings.h"
#include "play/play_tables.h"
#include "present/play_screen.h"
#include "render_test_support.h"
#include "shell/asset_loading.h"
#include "tests/play_scene.h"

TEST(PlayScreenLooks, RenderEveryLevelInEveryLook) {
    const char *dir = std::getenv("CYBRANT_RENDER_DIR");
    if (!dir) GTEST_SKIP() << "set CYBRANT_RENDER_DIR to write the pictures";
    RegisterEmbeddedFiles();
    SetTransparentColour(255, 0, 255);
    SetDefaultImageFlags(MaskedImageFlag);
    LoadCataloguePictures();
    OpenTestDisplay(512, 320);
    zoom = 2;
    const char *looks[4] = {"cpc", "zx1", "zx2", "zx3"};
    for (int level = 0; level < 6; level++)
        for (int look = 0; look < 4; look++) {
            int zx = look > 0;
            PlaceScene({looks[look], level, zx, zx, zx, zx ? look - 1 : 0, 4, 1, 0, 0, 2});
            DrawPlayScreen(0);
            WritePpm(std::string(dir) + "/level" + std::to_string(level + 1) + "_" + looks[look] + ".ppm", ReadBack());
        }
    CloseDisplay();
}
