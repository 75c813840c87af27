// The scenery pictures hold the features play depends on: floors where the
// heroes walk, clear sky where the far skylines must show and opaque scenery
// where nothing is drawn behind, open doorways behind the doors of level 3,
// holes for the lift shafts, and a lift platform that covers the rider's feet.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/platform.h"
#include "platform/testing/test_platform.h"
#include "tests/real_content.h"

namespace {

// AllOpaque fails on any clear pixel, AllClear fails on any opaque pixel, and SomeClear needs at
// least one clear pixel.
enum Expect { AllOpaque, AllClear, SomeClear };

struct SceneryCase {
    const char *file;     // under data/graphics/
    // Both corners are inside the rectangle. 0,113 to 1559,127 covers 1560 x 15 pixels.
    int x0, y0, x1, y1;   // inclusive picture rectangle
    Expect expect;
    // what is the label printed when the case fails.
    const char *what;
};

// clang-format off
const SceneryCase kCases[] = {
    // floors: the walking surfaces
    {"levelone.png", 0, 113, 1559, 127, AllOpaque, "level 1 pavement"},
    {"leveltwo.png", 0, 113, 1663, 127, AllOpaque, "level 2 pavement"},
    {"levelone.png", 112, 47, 415, 47, AllOpaque, "level 1 upper walkway"},
    {"levelthree.png", 0, 47, 399, 47, AllOpaque, "level 3 roof"},
    {"levelthree.png", 0, 127, 399, 127, AllOpaque, "level 3 floor 120"},
    {"levelthree.png", 0, 207, 399, 207, AllOpaque, "level 3 floor 200"},
    {"levelthree.png", 0, 287, 399, 287, AllOpaque, "level 3 floor 280"},
    {"levelthree.png", 0, 367, 399, 367, AllOpaque, "level 3 floor 360"},
    {"levelfour.png", 0, 113, 279, 127, AllOpaque, "level 4 lobby floor"},
    {"levelfive.png", 0, 47, 57, 47, AllOpaque, "level 5 floor 40 left of the shaft"},
    {"levelfive.png", 70, 47, 279, 47, AllOpaque, "level 5 floor 40 right of the shaft"},
    {"levelfive.png", 0, 127, 201, 127, AllOpaque, "level 5 floor 120"},
    {"levelfive.png", 0, 207, 57, 207, AllOpaque, "level 5 floor 200 left"},
    {"levelfive.png", 70, 207, 279, 207, AllOpaque, "level 5 floor 200 right"},
    {"levelfive.png", 0, 287, 279, 287, AllOpaque, "level 5 floor 280"},
    {"levelsix.png", 40, 47, 417, 47, AllOpaque, "level 6 gantry"},
    {"levelsix.png", 0, 127, 169, 127, AllOpaque, "level 6 floor 120 left"},
    {"levelsix.png", 270, 127, 431, 127, AllOpaque, "level 6 floor 120 right"},
    {"levelsix.png", 0, 177, 647, 207, AllOpaque, "level 6 yard, below the skyline's reach"},
    // sky: clear where a skyline shows, opaque where none can
    {"levelone.png", 1188, 0, 1297, 50, AllClear, "level 1 gap over the lot"},
    {"levelone.png", 0, 0, 1072, 127, AllOpaque, "level 1 before the skyline"},
    {"levelone.png", 1420, 0, 1559, 127, AllOpaque, "level 1 after the skyline"},
    {"leveltwo.png", 210, 0, 460, 45, AllClear, "level 2 first skyline gap"},
    {"leveltwo.png", 1245, 0, 1470, 60, AllClear, "level 2 second skyline gap"},
    {"leveltwo.png", 0, 0, 176, 127, AllOpaque, "level 2 before the first skyline"},
    {"leveltwo.png", 640, 0, 1128, 127, AllOpaque, "level 2 between the skylines"},
    {"levelthree.png", 56, 0, 350, 29, AllClear, "level 3 sky over the roof"},
    {"levelthree.png", 0, 0, 49, 367, AllOpaque, "level 3 left of the skyline"},
    {"levelthree.png", 0, 30, 399, 77, AllOpaque, "level 3 below the skyline"},
    {"levelfour.png", 60, 66, 221, 95, SomeClear, "level 4 windows"},
    {"levelfour.png", 0, 0, 279, 65, AllOpaque, "level 4 above the windows"},
    {"levelfour.png", 0, 96, 279, 127, AllOpaque, "level 4 below the windows"},
    {"levelsix.png", 596, 0, 647, 207, AllOpaque, "level 6 right edge"},
    {"levelsix.png", 100, 0, 180, 40, AllClear, "level 6 sky"},
    // level 3 doorways open behind the doors, framed
    {"levelthree.png", 188, 318, 203, 365, AllClear, "door 1 doorway"},
    {"levelthree.png", 220, 238, 235, 285, AllClear, "door 2 doorway"},
    {"levelthree.png", 163, 78, 178, 125, AllClear, "door 3 doorway"},
    {"levelthree.png", 363, 78, 378, 125, AllClear, "door 4 doorway"},
    {"levelthree.png", 160, 78, 162, 125, AllOpaque, "door 3 frame"},
    {"levelthree.png", 178, 300, 187, 366, AllOpaque, "level 3 wall on floor 360"},
    {"levelthree.png", 210, 220, 219, 286, AllOpaque, "level 3 wall on floor 280"},
    // lift shafts through the upper slabs
    {"levelfive.png", 58, 47, 69, 54, AllClear, "level 5 shaft at 58, floor 40"},
    {"levelfive.png", 202, 127, 213, 134, AllClear, "level 5 shaft at 202, floor 120"},
    {"levelfive.png", 58, 207, 69, 214, AllClear, "level 5 shaft at 58, floor 200"},
    {"levelsix.png", 26, 47, 37, 54, AllClear, "level 6 lift at 26"},
    {"levelsix.png", 170, 127, 181, 134, AllClear, "level 6 lift at 170"},
    {"levelsix.png", 258, 127, 269, 134, AllClear, "level 6 lift at 258"},
    {"levelsix.png", 418, 47, 429, 54, AllClear, "level 6 lift at 418"},
    // furniture
    {"lift.png", 0, 17, 11, 20, AllOpaque, "lift platform over the rider's feet"},
    {"lift.png", 3, 3, 8, 15, AllClear, "lift between its rails"},
    {"door.png", 0, 0, 15, 47, AllOpaque, "closed door"},
    {"levelsix_skyline.png", 0, 0, 359, 163, AllOpaque, "level 6 skyline is a full background"},
};
// clang-format on

class ScenerySheets : public ::testing::Test {
protected:
    // Each file is loaded once and kept in a static map for the whole run. Whatever LoadPicture
    // returned is kept, including a zero result, so a failed file fails every case that names it.
    static TImage Picture(const std::string &file) {
        static std::map<std::string, TImage> loaded;
        auto it = loaded.find(file);
        if (it != loaded.end()) return it->second;
        // The magenta key and the mask flag are set just before LoadPicture so that this load uses
        // them. Magenta pixels are the ones these tests expect to read as clear.
        SetTransparentColour(255, 0, 255);
        SetDefaultImageFlags(MaskedImageFlag);
        TImage img = LoadPicture(std::string(CYBRANT_DATA_DIR) + "/data/graphics/" + file);
        loaded[file] = img;
        return img;
    }
};

TEST_F(ScenerySheets, FeaturesOfPlayAreWhereTheLevelsNeedThem) {
    SKIP_WITHOUT_REAL_CONTENT();
    for (const SceneryCase &c : kCases) {
        TImage img = Picture(c.file);
        ASSERT_NE(img, 0) << c.file;
        int opaque = 0, clear = 0, firstX = -1, firstY = -1;
        for (int y = c.y0; y <= c.y1; y++)
            for (int x = c.x0; x <= c.x1; x++) {
                bool o = ImagePixelOpaque(img, 0, x, y);
                // SomeClear never marks a pixel wrong. It is judged only by the clear count after
                // the loop.
                bool wrong = (c.expect == AllOpaque && !o) || (c.expect == AllClear && o);
                if (wrong && firstX < 0) {
                    firstX = x;
                    firstY = y;
                }
                (o ? opaque : clear)++;
            }
        // For AllOpaque and AllClear the case passes when firstX is still -1, meaning no wrong
        // pixel was found.
        if (c.expect == SomeClear)
            EXPECT_GT(clear, 0) << c.what;
        else
            EXPECT_LT(firstX, 0) << c.what << ": first wrong pixel at " << firstX << "," << firstY << " of " << c.file;
    }
}

// The near planes stand in front of the heroes: mostly clear, so that no
// walking band is hidden.
TEST_F(ScenerySheets, ForegroundsAreMostlyClear) {
    SKIP_WITHOUT_REAL_CONTENT();
    for (const char *file :
         {"levelthree_front.png", "levelfour_front.png", "levelfive_front.png", "levelsix_front.png"}) {
        TImage img = Picture(file);
        ASSERT_NE(img, 0) << file;
        // Only frame 0 is measured. Its own width and height bound the loop.
        int w = ImageFrameWidth(img), h = ImageFrameHeight(img), opaque = 0;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) opaque += ImagePixelOpaque(img, 0, x, y) ? 1 : 0;
        EXPECT_GT(opaque, 0) << file;
        // Opaque pixels must be under 15% of the frame. A 400 x 100 frame allows at most 5999. The
        // check above also requires at least one opaque pixel.
        EXPECT_LT(opaque * 100, w * h * 15) << file;
    }
}

}   // namespace
