// The hit shapes of the generated CPC sprites: the CPC pictures are the
// collision masks of the game in both looks, so their opaque pixels decide
// who can hit whom. Checked on the generated files through the platform's own
// loading and overlap test.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/testing/test_platform.h"
#include "tests/real_content.h"

namespace {

struct Sheet {
    const char *file;
    int cellW, cellH, frames;
};

const Sheet kTorso = {"data/graphics/cybrant_body_1ply_cpc.png", 20, 22, 16};
const Sheet kTorso2 = {"data/graphics/cybrant_body_2ply.png", 20, 22, 16};
const Sheet kFace = {"data/graphics/cybrant_body_1ply_face_cpc.png", 20, 22, 16};
const Sheet kFace2 = {"data/graphics/cybrant_body_2ply_face.png", 20, 22, 16};
const Sheet kCannon = {"data/graphics/cybrant_body_cannon_1ply_cpc.png", 26, 31, 16};
const Sheet kCannon2 = {"data/graphics/cybrant_body_cannon_2ply.png", 26, 31, 16};
const Sheet kCannonFace = {"data/graphics/cybrant_body_cannon_1ply_face_cpc.png", 26, 31, 16};
const Sheet kCannonFace2 = {"data/graphics/cybrant_body_cannon_2ply_face.png", 26, 31, 16};
const Sheet kLegs = {"data/graphics/cybrant_legs_1ply_cpc.png", 16, 23, 34};
const Sheet kLegs2 = {"data/graphics/cybrant_legs_2ply.png", 16, 23, 34};
const Sheet kWalker = {"data/graphics/enemy_walker.png", 50, 50, 32};
const Sheet kChainsaw = {"data/graphics/enemy_chainsaw.png", 50, 50, 32};
const Sheet kJumper = {"data/graphics/enemy_jumper.png", 50, 50, 32};
const Sheet kRocket = {"data/graphics/enemy_rocket.png", 50, 50, 32};
const Sheet kBiker = {"data/graphics/enemy_biker.png", 86, 102, 15};
const Sheet kSniper = {"data/graphics/enemy_window.png", 20, 22, 4};
const Sheet kBoss = {"data/graphics/enemy_vq.png", 27, 48, 12};
const Sheet kBullets = {"data/graphics/bullets.png", 2, 4, 16};
const Sheet kFireball = {"data/graphics/fireball.png", 14, 23, 2};

// Loads a generated sheet once, masked on magenta as start-up loads it.
TImage Load(const Sheet &s) {
    // The cache is keyed by file path and lives for the whole test run, so every test that names a
    // sheet gets the same handle; nothing frees it. A failed load is cached as 0 too, so later
    // calls return 0 without trying again, and the callers' ASSERT_NE checks catch it.
    static std::map<std::string, TImage> cache;
    auto it = cache.find(s.file);
    if (it != cache.end()) return it->second;
    // The transparent colour and the masked flag are set before each uncached load, so the strip
    // is masked on magenta whatever settings earlier code left behind; magenta pixels then read as
    // clear through ImagePixelOpaque.
    SetTransparentColour(255, 0, 255);
    SetDefaultImageFlags(MaskedImageFlag);
    // The strip is cut into frames cells of cellW by cellH, starting at 0; if these sizes differ
    // from the generated grid, every frame is read shifted.
    TImage img = LoadImageStrip(std::string(CYBRANT_DATA_DIR) + "/" + s.file, s.cellW, s.cellH, 0, s.frames);
    cache[s.file] = img;
    return img;
}

// Tells Holds how to judge the pixels it has counted inside a case's rectangle.
enum Need {
    AnyOpaque,   // some pixel of the rectangle is opaque
    AllOpaque,   // every pixel is opaque
    EveryRow,    // every row of the rectangle holds an opaque pixel
    AllClear,    // no pixel is opaque
};

// One rule about one rectangle, checked on every listed frame and, when mirrorBy is not 0, on each
// frame's mirror image as well.
struct ShapeCase {
    const char *why;
    const Sheet *sheet;
    std::vector<int> frames;   // left-facing frames
    int mirrorBy;              // frame + mirrorBy is the mirror image (0: none)
    int x0, y0, x1, y1;        // inclusive, cell coordinates of the left-facing frame
    Need need;
};

// Inclusive range a..b without the values in skip; Range(0, 7, {3}) gives 0,1,2,4,5,6,7, and b < a
// gives an empty list.
std::vector<int> Range(int a, int b, std::vector<int> skip = {}) {
    std::vector<int> v;
    for (int i = a; i <= b; i++) {
        bool s = false;
        for (int k : skip) s = s || k == i;
        if (!s) v.push_back(i);
    }
    return v;
}

// Counts opaque pixels, all pixels and rows with at least one opaque pixel over the inclusive
// rectangle, then tests the count that the case's need names.
bool Holds(TImage img, int frame, int cellW, bool mirror, const ShapeCase &c) {
    int opaque = 0, total = 0, rowsHit = 0;
    for (int y = c.y0; y <= c.y1; y++) {
        bool row = false;
        for (int x = c.x0; x <= c.x1; x++) {
            // A mirrored frame is read at the reflected column, so the rectangle stays in
            // left-facing coordinates: on the 20-wide torso, x = 8 reads column 11.
            int px = mirror ? cellW - 1 - x : x;
            int o = ImagePixelOpaque(img, frame, px, y);
            opaque += o;
            row = row || o;
            total++;
        }
        rowsHit += row;
    }
    switch (c.need) {
        case AnyOpaque: return opaque > 0;
        case AllOpaque: return opaque == total;
        // The rows are counted inclusively: rows 5..6 give 2, so both rows must hold an opaque
        // pixel.
        case EveryRow: return rowsHit == c.y1 - c.y0 + 1;
        case AllClear: return opaque == 0;
    }
    // Only reached when need holds a value outside the four enumerators.
    return false;
}

const std::vector<ShapeCase> &ShapeCases() {
    // Each entry gives the reason, the sheet, the frames, the mirror offset, x0, y0, x1, y1 and
    // the need. For example, the first entry checks torso frames 0-7 except 3, and their mirrors
    // 8-15 except 11, and requires rows 0-1 across all 20 columns to be clear; frame 3 is left out
    // because the aim-up test expects the gun in those rows.
    static const std::vector<ShapeCase> cases = {
        {"torso top rows clear, so crouching ducks a standing shot", &kTorso, Range(0, 7, {3}), 8, 0, 0, 19, 1,
         AllClear},
        {"chest hit by a standing gunman's shot", &kTorso, Range(0, 7), 8, 8, 8, 11, 9, AllOpaque},
        {"head hit by the war machine's shot", &kTorso, Range(0, 7), 8, 5, 5, 14, 6, EveryRow},
        {"crouching torso hit by a crouched shot", &kTorso, Range(0, 7), 8, 5, 13, 14, 14, EveryRow},
        {"waist joins the legs", &kTorso, Range(0, 7), 8, 5, 20, 14, 21, EveryRow},
        {"hips opaque for the crouched shot", &kLegs, Range(0, 16, {8}), 17, 5, 0, 10, 1, AllOpaque},
        {"crouching legs fill rows 8-22", &kLegs, {8}, 17, 0, 8, 15, 22, EveryRow},
        {"feet on the last row", &kLegs, Range(0, 8), 17, 0, 22, 15, 22, AnyOpaque},
        {"gunman body at the level-shot rows", &kWalker, Range(0, 11), 16, 17, 14, 33, 15, EveryRow},
        {"gunman body at the crouched-shot rows", &kWalker, Range(0, 11), 16, 17, 22, 33, 23, EveryRow},
        {"chainsaw man at the level-shot rows", &kChainsaw, Range(0, 11), 16, 17, 14, 33, 15, EveryRow},
        {"chainsaw man at the crouched-shot rows", &kChainsaw, Range(0, 11), 16, 17, 22, 33, 23, EveryRow},
        {"jumper at the level-shot rows", &kJumper, Range(0, 11), 16, 17, 14, 33, 15, EveryRow},
        {"jumper at the crouched-shot rows", &kJumper, Range(0, 11), 16, 17, 22, 33, 23, EveryRow},
        {"rocket man at the level-shot rows", &kRocket, Range(0, 11), 16, 17, 14, 33, 15, EveryRow},
        {"rocket man at the crouched-shot rows", &kRocket, Range(0, 11), 16, 17, 22, 33, 23, EveryRow},
        {"walkers stand on row 45", &kWalker, Range(0, 7), 16, 0, 45, 49, 45, AnyOpaque},
        {"nothing below the soles", &kWalker, Range(0, 11), 16, 0, 46, 49, 49, AllClear},
        {"kneeling gunman's head reaches the level-shot rows", &kWalker, {8}, 16, 17, 14, 33, 15, EveryRow},
        {"flying kick thrust ahead into the hero's torso", &kJumper, {7}, 16, 1, 30, 16, 40, AnyOpaque},
        {"bike opaque along its length at the crouched-shot rows",
         &kBiker,
         {0, 1, 13, 14},
         0,
         26,
         76,
         62,
         80,
         AllOpaque},
        {"bike wheels touch row 101", &kBiker, {0, 1, 13, 14}, 0, 0, 101, 85, 101, AnyOpaque},
        {"rider lies low: nothing above row 72", &kBiker, {0, 1, 13, 14}, 0, 0, 0, 85, 71, AllClear},
        {"war machine takes the punch at cols 9-10", &kBoss, {0, 1, 2, 3, 4, 11}, 0, 9, 14, 10, 15, AllOpaque},
        {"war machine front at rows 15-16", &kBoss, {0, 1, 2, 3, 4, 11}, 0, 0, 15, 8, 16, AnyOpaque},
        {"war machine legs set back: crouched punch misses", &kBoss, {11}, 0, 9, 22, 10, 23, AllClear},
        {"war machine feet on rows 46-47", &kBoss, {11, 10}, 0, 0, 47, 26, 47, AnyOpaque},
        {"sniper fills the dark window", &kSniper, {0, 1, 2}, 0, 3, 2, 16, 20, AllOpaque},
        {"fireball is a solid round blob", &kFireball, {0}, 0, 3, 3, 10, 19, AllOpaque},
        {"fireball leaves its corners clear", &kFireball, {0, 1}, 0, 0, 0, 1, 1, AllClear},
        {"level bullets opaque in rows 1-2", &kBullets, {1, 5, 9, 10, 13, 14}, 0, 0, 1, 1, 2, EveryRow},
        {"level bullets clear in rows 0 and 3", &kBullets, {1, 5, 9, 10, 13, 14}, 0, 0, 0, 1, 0, AllClear},
        {"level bullets clear in row 3", &kBullets, {1, 5, 9, 10, 13, 14}, 0, 0, 3, 1, 3, AllClear},
        {"vertical bullets a 4-row streak", &kBullets, {3, 7}, 0, 0, 0, 1, 3, EveryRow},
        {"diagonal bullets a streak", &kBullets, {0, 2, 4, 6, 8, 11, 12, 15}, 0, 0, 0, 1, 3, EveryRow},
    };
    return cases;
}

TEST(SpriteHitShapes, MeetTheShapesThePlayExpects) {
    SKIP_WITHOUT_REAL_CONTENT();
    for (const ShapeCase &c : ShapeCases()) {
        TImage img = Load(*c.sheet);
        // A sheet that failed to load stops the whole test here, not just this case.
        ASSERT_NE(img, 0) << c.sheet->file;
        for (int f : c.frames) {
            EXPECT_TRUE(Holds(img, f, c.sheet->cellW, false, c)) << c.why << ": " << c.sheet->file << " frame " << f;
            // Where mirrorBy is 0 (biker, war machine, sniper, fireball, bullets), only the listed
            // frames are checked.
            if (c.mirrorBy) {
                // The mirror frame index is f + mirrorBy: torso frame 2 is checked again as frame
                // 10, and crouching legs frame 8 as frame 25.
                EXPECT_TRUE(Holds(img, f + c.mirrorBy, c.sheet->cellW, true, c))
                    << c.why << ": " << c.sheet->file << " frame " << f + c.mirrorBy;
            }
        }
    }
}

// This test carries no content-skip check, unlike its neighbours; it requires at least 2 of the 8
// pixels of each 2x4 bullet cell to be opaque.
TEST(SpriteHitShapes, EveryBulletHasTwoOpaquePixels) {
    TImage img = Load(kBullets);
    ASSERT_NE(img, 0);
    // Walks all 16 cells of kBullets.
    for (int f = 0; f < 16; f++) {
        int n = 0;
        for (int y = 0; y < 4; y++)
            for (int x = 0; x < 2; x++) n += ImagePixelOpaque(img, f, x, y);
        EXPECT_GE(n, 2) << "bullet frame " << f;
    }
}

// Frames 3 and 11 are the ones the first shape case leaves out. Column 12 must be opaque in row 0
// or row 1, and row 0 may be opaque only in columns 10-14. Both frames are read in their own
// coordinates, so the gun sits at the same columns whichever way the hero faces.
TEST(SpriteHitShapes, AimUpGunSitsAtColumns11To13InBothFacings) {
    SKIP_WITHOUT_REAL_CONTENT();
    TImage img = Load(kTorso);
    ASSERT_NE(img, 0);
    for (int f : {3, 11}) {
        EXPECT_TRUE(ImagePixelOpaque(img, f, 12, 0) || ImagePixelOpaque(img, f, 12, 1)) << "frame " << f;
        for (int x = 0; x < 20; x++)
            if (x < 10 || x > 14) {
                EXPECT_FALSE(ImagePixelOpaque(img, f, x, 0)) << "frame " << f << " col " << x;
            }
    }
}

// Both players' CPC sheets are one shape in two colourings.
TEST(SpriteHitShapes, BothPlayersShareOneMask) {
    // The last pair holds the plain torso against the face sheet, so the face layer must also keep
    // the torso's mask.
    const std::pair<const Sheet *, const Sheet *> pairs[] = {{&kTorso, &kTorso2},   {&kFace, &kFace2},
                                                             {&kCannon, &kCannon2}, {&kCannonFace, &kCannonFace2},
                                                             {&kLegs, &kLegs2},     {&kTorso, &kFace}};
    for (auto &p : pairs) {
        TImage a = Load(*p.first), b = Load(*p.second);
        ASSERT_NE(a, 0);
        ASSERT_NE(b, 0);
        int diffs = 0;
        // Both sheets are walked with the first sheet's frame count and cell size, so each pair
        // must agree on these.
        for (int f = 0; f < p.first->frames; f++)
            for (int y = 0; y < p.first->cellH; y++)
                for (int x = 0; x < p.first->cellW; x++)
                    diffs += ImagePixelOpaque(a, f, x, y) != ImagePixelOpaque(b, f, x, y);
        EXPECT_EQ(diffs, 0) << p.first->file << " vs " << p.second->file;
    }
}

// ---- Play-level cases through the real overlap test, at the play's positions ----

const int kHeroX = 100, kHeroY = 120;   // top-left of the legs cell on floor 120

TEST(SpritePlayCases, StandingGunmanShotMissesACrouchingHeroAndHitsAStandingOne) {
    SKIP_WITHOUT_REAL_CONTENT();
    TImage bullets = Load(kBullets), torso = Load(kTorso), legs = Load(kLegs);
    ASSERT_NE(bullets, 0);
    // The shot is at y 106. Bullet frame 1 is opaque in rows 1-2, so it covers y 107-108. That is
    // rows 0-1 of the crouching torso placed at y 107, which the first shape case keeps clear, and
    // rows 8-9 of the standing torso at y 99, the chest rows required to be opaque.
    int shotY = (kHeroY - 23) + 9;   // gunman at enemyY F-23 fires from +9
    for (int f = 0; f < 16; f++) {
        // Frames 3 and 11 are the aim-up poses, whose gun fills the top rows and would be hit.
        if (f == 3 || f == 11) continue;
        int hitsStanding = 0;
        // The shot is swept over x 94..119, 26 positions; the crouching hero must never be hit,
        // and the standing hero must be hit at more than 4 of them.
        for (int x = kHeroX - 6; x < kHeroX + 20; x++) {
            EXPECT_FALSE(FramesOverlap(bullets, x, shotY, 1, torso, kHeroX - 2, kHeroY - 13, f))
                << "crouching torso frame " << f << " shot x " << x;
            EXPECT_FALSE(FramesOverlap(bullets, x, shotY, 1, legs, kHeroX, kHeroY, 8));
            hitsStanding += FramesOverlap(bullets, x, shotY, 1, torso, kHeroX - 2, kHeroY - 21, f);
        }
        EXPECT_GT(hitsStanding, 4) << "standing torso frame " << f;
    }
}

TEST(SpritePlayCases, CrouchedShotHitsStandingAndCrouchingHero) {
    TImage bullets = Load(kBullets), torso = Load(kTorso), legs = Load(kLegs);
    // The shot is at y 119, so the bullet covers y 120-121: rows 13-14 of the crouching torso at y
    // 107, rows 0-1 of the standing legs at y 120 (the hips case), and row 21 of the standing
    // torso.
    int shotY = (kHeroY - 23) + 22;
    // Only the left-facing torso frames 0-7 are tried, with one hit anywhere in x 100..113 being
    // enough for each pose.
    for (int f = 0; f < 8; f++) {
        bool crouching = false, standing = false;
        for (int x = kHeroX; x < kHeroX + 14; x++) {
            crouching = crouching || FramesOverlap(bullets, x, shotY, 1, torso, kHeroX - 2, kHeroY - 13, f);
            standing = standing || FramesOverlap(bullets, x, shotY, 1, legs, kHeroX, kHeroY, 0) ||
                       FramesOverlap(bullets, x, shotY, 1, torso, kHeroX - 2, kHeroY - 21, f);
        }
        EXPECT_TRUE(crouching) << "torso frame " << f;
        EXPECT_TRUE(standing) << "torso frame " << f;
    }
}

TEST(SpritePlayCases, WarMachineShotMissesACrouchingHero) {
    TImage bullets = Load(kBullets), torso = Load(kTorso), legs = Load(kLegs);
    // 96 is the war machine's y in the punch test below. The bullet at y 103 covers y 104-105:
    // rows 5-6 of the standing torso at y 99 (the head case), and it lies wholly above the
    // crouching torso at y 107 and the legs at y 120, so those two can never overlap.
    int shotY = 96 + 7;
    bool standing = false;
    for (int x = kHeroX - 4; x < kHeroX + 20; x++)
        for (int f = 0; f < 8; f++) {
            EXPECT_FALSE(FramesOverlap(bullets, x, shotY, 1, torso, kHeroX - 2, kHeroY - 13, f));
            EXPECT_FALSE(FramesOverlap(bullets, x, shotY, 1, legs, kHeroX, kHeroY, 8));
            standing = standing || FramesOverlap(bullets, x, shotY, 1, torso, kHeroX - 2, kHeroY - 21, f);
        }
    EXPECT_TRUE(standing);
}

TEST(SpritePlayCases, PunchAtTheHeldPositionHitsTheWarMachine) {
    SKIP_WITHOUT_REAL_CONTENT();
    // The machine holds heroes at its x - 9; the punch lands at the machine's x + 9.
    TImage bullets = Load(kBullets), boss = Load(kBoss);
    // The bullet stands in for the punch. At y 109 its opaque rows 110-111 meet machine rows
    // 14-15, and its columns 0-1 meet machine columns 9-10, the rectangle that must be fully
    // opaque in frame 11. At y 117 they meet rows 22-23, which that frame keeps clear.
    const int bossX = 196, bossY = 96;
    EXPECT_TRUE(FramesOverlap(bullets, bossX + 9, kHeroY - 11, 1, boss, bossX, bossY, 11));
    EXPECT_FALSE(FramesOverlap(bullets, bossX + 9, kHeroY - 3, 1, boss, bossX, bossY, 11))
        << "a crouched punch would beat the machine without risk";
}

TEST(SpritePlayCases, CrouchedShotHitsTheBikerAndStandingShotsPassOver) {
    SKIP_WITHOUT_REAL_CONTENT();
    TImage bullets = Load(kBullets), biker = Load(kBiker);
    // The shot at y 118 covers y 119-120, which are biker rows 78-79, inside the rows 76-80 the
    // bike must fill. The shot at y 110 covers y 111-112, biker rows 70-71, inside the region
    // above row 72 that must stay clear.
    const int bikerX = 60, bikerY = 41;
    for (int frame : {0, 1, 13, 14}) {
        int hits = 0;
        // The sweep x 84..121 has 38 positions, so EXPECT_EQ(hits, 38) demands a hit at every one.
        for (int x = bikerX + 24; x < bikerX + 62; x++) {
            hits += FramesOverlap(bullets, x, 118, 1, biker, bikerX, bikerY, frame);
            EXPECT_FALSE(FramesOverlap(bullets, x, 110, 1, biker, bikerX, bikerY, frame));
        }
        EXPECT_EQ(hits, 38) << "frame " << frame;
        // A punch at y 117 meets biker rows 77-78 at columns 40-41.
        EXPECT_TRUE(FramesOverlap(bullets, bikerX + 40, 117, 1, biker, bikerX, bikerY, frame)) << "crouched punch";
    }
}

TEST(SpritePlayCases, JumperKickAtTheTopOfTheLeapReachesTheTorso) {
    TImage jumper = Load(kJumper), torso = Load(kTorso);
    // Jumper frame 7 is placed at y 75 with x 96..98. Its kick rectangle (columns 1-16, rows
    // 30-40) then falls on y 105-115, rows 6-16 of the standing torso at y 99.
    for (int dx : {-4, -3, -2})
        for (int f : {0, 1, 2, 4, 5, 9, 12})
            EXPECT_TRUE(FramesOverlap(jumper, kHeroX + dx, kHeroY - 45, 7, torso, kHeroX - 2, kHeroY - 21, f))
                << "x offset " << dx << " torso frame " << f;
}

TEST(SpritePlayCases, SawCutReachesAHeroInFront) {
    // The cut is the fireball shape at the chainsaw man's (15, 5) facing left.
    TImage fire = Load(kFireball), torso = Load(kTorso), legs = Load(kLegs);
    // The enemy is at (98, 97), so the cut is drawn at (113, 102). It may hit either the mirrored
    // torso frame 9 or the mirrored legs frame 17; either one counts.
    const int enemyX = kHeroX - 2, enemyY = kHeroY - 23;
    bool hit = FramesOverlap(fire, enemyX + 15, enemyY + 5, 0, torso, kHeroX - 2, kHeroY - 21, 9) ||
               FramesOverlap(fire, enemyX + 15, enemyY + 5, 0, legs, kHeroX, kHeroY, 17);
    EXPECT_TRUE(hit);
}

}   // namespace
