// Where each layer of the play screen lands: every picture is replaced by a
// strip of solid frames whose colour tells the picture and the frame, so the
// colour at a chosen logical pixel says which frame of which picture was drawn
// there. The expected places follow the game's layout rules, not the code.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/catalogue.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "play/play_tables.h"
#include "play_scene.h"
#include "present/play_screen.h"
#include "render_test_support.h"

namespace {

// Colour of frame f of the picture with tag t.
uint32_t Paint(int tag, int frame) { return uint32_t(tag) << 16 | uint32_t(frame) << 8 | 0x11u; }

enum Tag {
    kLegs1 = 0x21,
    kLegs2 = 0x22,
    kTorso1 = 0x31,
    kTorso2 = 0x32,
    kSkyline = 0x51,
    kDigits = 0x61,
    kEnergy = 0x71,
    kEnergyZx = 0x72,
};
const uint32_t kBar = 0x808080, kWhite = 0xffffff, kBlack = 0;

TImage Painted(int width, int height, int frames, int tag) {
    std::vector<uint32_t> colours;
    for (int f = 0; f < frames; f++) colours.push_back(Paint(tag, f));
    return SolidStrip(width, height, colours);
}

// Every picture the play screen may draw; the fixture empties them all and
// puts back what was there.
std::vector<TImage *> PlayScreenSlots() {
    std::vector<TImage *> s;
    for (int i = 0; i < 16; i++) s.push_back(&imgLevel[i]), s.push_back(&imgLevelZX[i]);
    for (int i = 0; i < 7; i++) s.push_back(&imgEnemy[i]), s.push_back(&imgEnemyZX[i]);
    for (int p = 0; p < 2; p++)
        for (TImage *a : {imgHeroTorso, imgHeroTorsoZX, imgHeroFace, imgHeroFaceZX, imgHeroCannon, imgHeroCannonZX,
                          imgHeroCannonFace, imgHeroCannonFaceZX, imgHeroLegs, imgHeroLegsZX, imgHudTop, imgHudTopZX,
                          imgHudBottom, imgHudBottomZX})
            s.push_back(&a[p]);
    for (TImage *one : {&imgDoor,
                        &imgDoorZX,
                        &imgLift,
                        &imgLiftZX,
                        &imgBodyWalkerWindow,
                        &imgBodyWalkerWindowZX,
                        &imgBodyBiker,
                        &imgBodyBikerZX,
                        &imgBodyRocket,
                        &imgBodyRocketZX,
                        &imgBodyChainsaw,
                        &imgBodyChainsawZX,
                        &imgBodyJumper,
                        &imgBodyJumperZX,
                        &imgBullets,
                        &imgBulletsZX,
                        &imgFireball,
                        &imgFireballZX,
                        &imgFlash,
                        &imgFlashZX,
                        &imgPickups,
                        &imgPickupsZX,
                        &imgScoreDigits,
                        &imgScoreDigitsZX,
                        &imgWeapons,
                        &imgWeaponsZX,
                        &imgEnergyBar,
                        &imgEnergyBarZX,
                        &imgPause,
                        &imgPauseZX,
                        &imgDemo,
                        &imgDemoZX,
                        &imgGameOver,
                        &imgGameOverZX})
        s.push_back(one);
    return s;
}

// A colour expected at logical pixel (x, y) of the play screen.
struct Probe {
    int x, y;
    uint32_t colour;
};

struct LayerScene {
    const char *name;
    std::function<void()> place;   // tables and pictures beyond the empty screen
    std::vector<Probe> probes;
};

class PlayScreenLayers : public ::testing::Test {
protected:
    std::vector<TImage *> slots = PlayScreenSlots();
    std::vector<TImage> saved;

    void SetUp() override {
        for (TImage *s : slots) saved.push_back(*s);
    }
    void TearDown() override {
        for (size_t i = 0; i < slots.size(); i++) *slots[i] = saved[i];
        zoom = 1;
        CloseDisplay();
    }

    // An empty screen: no one in play, nothing on the field, grey bars,
    // the digits and energy points painted, every look CPC.
    void EmptyScreen() {
        for (TImage *s : slots) *s = 0;
        EmptyCpcScreen();
        for (int p = 0; p < 2; p++) {
            heroLives[p] = 3;
            heroWeapon[p] = 0;
            heroEnergy[p] = 0;
            heroScore[p] = 0;
        }
        clockMinutes = clockSeconds = 0;
        highScore = 0;
        for (int b = 0; b < 2; b++) {
            imgHudTop[b] = SolidStrip(128, 16, {kBar});
            imgHudBottom[b] = SolidStrip(128, 9, {kBar});
            imgHudTopZX[b] = SolidStrip(256, 16, {kBar});
            imgHudBottomZX[b] = SolidStrip(256, 9, {kBar});
        }
        imgScoreDigits = Painted(3, 7, 10, kDigits);
        imgScoreDigitsZX = Painted(6, 7, 10, kDigits);
        imgEnergyBar = Painted(1, 3, 1, kEnergy);
        imgEnergyBarZX = Painted(2, 3, 1, kEnergyZx);
    }

    // Draws each scene at zoom 1 and 2, with the view off the display's
    // corner, and looks at the first and last device pixel of each probe.
    void Check(const std::vector<LayerScene> &scenes) {
        for (int z = 1; z <= 2; z++) {
            OpenTestDisplay(256 * z + 45, 160 * z + 11);
            zoom = z;
            int left = 45 / 2, top = 11 / 2;   // halves round toward zero
            for (const LayerScene &sc : scenes) {
                SCOPED_TRACE(std::string(sc.name) + " at zoom " + std::to_string(z));
                EmptyScreen();
                sc.place();
                DrawPlayScreen(0);
                Frame f = ReadBack();
                for (const Probe &p : sc.probes) {
                    int x = left + p.x * z, y = top + p.y * z;
                    EXPECT_EQ(f.at(x, y), p.colour) << "logical " << p.x << "," << p.y;
                    EXPECT_EQ(f.at(x + z - 1, y + z - 1), p.colour) << "logical " << p.x << "," << p.y;
                }
            }
            CloseDisplay();
        }
    }
};

void PutHero(int p, int x, int y, int facing, int legs, int torso) {
    heroState[p] = Walking;
    heroX[p] = x;
    heroY[p] = y;
    heroFacing[p] = facing;
    heroLegsFrame[p] = legs;
    heroTorsoFrame[p] = torso;
    heroLives[p] = 3;
    heroWeapon[p] = 1;
}

// Both heroes' plain sheets, each frame its own colour.
void PaintHeroes() {
    for (int p = 0; p < 2; p++) {
        imgHeroLegs[p] = Painted(16, 23, 34, p ? kLegs2 : kLegs1);
        imgHeroTorso[p] = Painted(20, 22, 16, p ? kTorso2 : kTorso1);
        imgHeroLegsZX[p] = Painted(32, 24, 68, p ? kLegs2 : kLegs1);
        imgHeroTorsoZX[p] = Painted(46, 28, 32, p ? kTorso2 : kTorso1);
    }
}

}   // namespace

// The hero: legs at his position, the body above them 21 rows up (24 in the
// ZX look), 8 rows lower while he crouches; right-facing frames after the
// left-facing ones.
TEST_F(PlayScreenLayers, HeroBodiesSitOnTheirLegs) {
    Check({
        {"CPC, crouching to the left",
         [] {
             PaintHeroes();
             PutHero(0, 40, 100, 0, 8, 3);
         },
         // Legs at logical (80, 100), 32 by 23; the body at world (38, 87):
         // logical (76, 87), 40 by 22, over the legs.
         {{76, 87, Paint(kTorso1, 3)},
          {76, 86, kBlack},
          {75, 87, kBlack},
          {115, 108, Paint(kTorso1, 3)},
          {111, 109, Paint(kLegs1, 8)},
          {90, 109, Paint(kLegs1, 8)},
          {111, 122, Paint(kLegs1, 8)},
          {112, 122, kBlack},
          {111, 123, kBlack}}},
        {"CPC, standing to the right",
         [] {
             PaintHeroes();
             PutHero(0, 40, 100, 1, 2, 3);
         },
         {{76, 79, Paint(kTorso1, 11)},
          {76, 78, kBlack},
          {115, 100, Paint(kTorso1, 11)},
          {80, 101, Paint(kLegs1, 19)},
          {111, 122, Paint(kLegs1, 19)},
          {112, 101, kBlack}}},
        {"ZX, crouching to the left",
         [] {
             PaintHeroes();
             zxSprites = 1;
             zxVariant = 1;   // ZX2 on level 1: the heroes' first frame set
             PutHero(0, 40, 100, 0, 8, 3);
         },
         // Legs at logical (80, 100), 32 by 24; the body at world (36, 84):
         // logical (72, 84), 46 by 28.
         {{72, 84, Paint(kTorso1, 3)},
          {72, 83, kBlack},
          {117, 111, Paint(kTorso1, 3)},
          {80, 112, Paint(kLegs1, 8)},
          {111, 123, Paint(kLegs1, 8)},
          {112, 123, kBlack}}},
    });
}

// The ZX frame set of each hero: the level's in a one-player game; in two
// players set 0 for player 1 and 1 for player 2, but set 0 for both in ZX3.
TEST_F(PlayScreenLayers, EachHeroIsDrawnFromItsFrameSet) {
    struct Case {
        const char *name;
        int variant, level, players, set1, set2;
        // clang-format off
    } cases[] = {
        {"ZX1 level 1, one player", 0, 0, 0, 1, -1},  {"ZX2 level 1, one player", 1, 0, 0, 0, -1},
        {"ZX1 level 1, two players", 0, 0, 1, 0, 1},  {"ZX2 level 4, two players", 1, 3, 1, 0, 1},
        {"ZX3 level 1, two players", 2, 0, 1, 0, 0},  {"ZX3 level 3, two players", 2, 2, 1, 0, 0},
    };
    // clang-format on
    std::vector<LayerScene> scenes;
    for (const Case &c : cases) {
        // Player 1 at world x 20 (logical 40), player 2 at 100 (logical 200),
        // legs frame 2 and body frame 1, both facing left.
        std::vector<Probe> probes = {{40, 112, Paint(kLegs1, 2 + 34 * c.set1)},
                                     {32, 76, Paint(kTorso1, 1 + 16 * c.set1)}};
        if (c.set2 >= 0) {
            probes.push_back({200, 112, Paint(kLegs2, 2 + 34 * c.set2)});
            probes.push_back({192, 76, Paint(kTorso2, 1 + 16 * c.set2)});
            probes.push_back({237, 103, Paint(kTorso2, 1 + 16 * c.set2)});
        }
        scenes.push_back({c.name,
                          [c] {
                              PaintHeroes();
                              zxSprites = 1;
                              zxVariant = c.variant;
                              levelIndex = c.level;
                              lastPlayer = c.players;
                              PutHero(0, 20, 100, 0, 2, 1);
                              if (c.players) PutHero(1, 100, 100, 0, 2, 1);
                          },
                          probes});
    }
    Check(scenes);
}

// Skylines move at half the scroll across (half of -3 is -1); only level 6's
// moves at half the scroll downwards too.
TEST_F(PlayScreenLayers, SkylinesFollowHalfTheScroll) {
    Check({
        {"level 6",
         [] {
             levelIndex = 5;
             scrollX = -3;
             scrollY = -20;
             imgLevel[15] = Painted(20, 40, 1, kSkyline);
         },
         // At logical (2 * -1, -20 / 2 + 4) = (-2, -6), 40 by 40.
         {{37, 33, Paint(kSkyline, 0)}, {38, 33, kBlack}, {10, 16, Paint(kSkyline, 0)}, {10, 34, kBlack}}},
        {"level 4",
         [] {
             levelIndex = 3;
             scrollX = -3;
             scrollY = -20;
             imgLevel[14] = Painted(20, 10, 1, kSkyline);
         },
         // At logical (2 * (-1 + 60), -20 + 82) = (118, 62), 40 by 10.
         {{118, 62, Paint(kSkyline, 0)},
          {117, 62, kBlack},
          {118, 61, kBlack},
          {157, 71, Paint(kSkyline, 0)},
          {158, 71, kBlack},
          {157, 72, kBlack}}},
    });
}

// The bottom bar: an energy point is 2 pixels wide, point i of player 1 at
// x 2 (i + 17) and of player 2 at x 2 (i + 86), rows 148 to 150; the lives
// at x 112 (player 1, at most 3 shown) and x 250 (player 2, at most 9).
TEST_F(PlayScreenLayers, EnergyPointsAndLivesOfBothPlayers) {
    struct Case {
        const char *name;
        int zx, energy1, energy2, lives1, lives2;
        int shown1, shown2;
        // clang-format off
    } cases[] = {
        {"full energy, CPC", 0, 32, 32, 5, 7, 3, 7},
        {"full energy, ZX", 1, 32, 32, 3, 12, 3, 9},
        {"one point each, CPC", 0, 1, 1, 2, 9, 2, 9},
    };
    // clang-format on
    std::vector<LayerScene> scenes;
    for (const Case &c : cases) {
        uint32_t e = c.zx ? Paint(kEnergyZx, 0) : Paint(kEnergy, 0);
        int last1 = 2 * (c.energy1 + 17) + 1, last2 = 2 * (c.energy2 + 86) + 1;
        std::vector<Probe> probes = {
            {35, 149, kBar},
            {36, 148, e},
            {37, 150, e},
            {last1, 149, e},
            {last1 + 1, 149, kBar},
            {36, 147, kBar},
            {36, 151, kBar},
            {173, 149, kBar},
            {174, 148, e},
            {175, 150, e},
            {last2, 149, e},
            {last2 + 1, 149, kBar},
            {174, 151, kBar},
            // One digit at the start of each lives cell; the cells are 6 wide.
            {114, 149, Paint(kDigits, c.shown1)},
            {252, 149, Paint(kDigits, c.shown2)},
        };
        scenes.push_back({c.name,
                          [c] {
                              zxHud = c.zx;
                              lastPlayer = 1;
                              heroEnergy[0] = c.energy1;
                              heroEnergy[1] = c.energy2;
                              heroLives[0] = c.lives1;
                              heroLives[1] = c.lives2;
                          },
                          probes});
    }
    Check(scenes);
}

// ZX3 multiplies the play field, rows 16 to 143, by its tint colour, whatever
// the look of the bars; the bars keep their colours, and WHITE tints nothing.
TEST_F(PlayScreenLayers, EveryTintColoursThePlayFieldOnly) {
    const uint32_t tints[7] = {0x0000ff, 0xff0000, 0xff00ff, 0x00ff00, 0x00ffff, 0xffff00, kWhite};
    std::vector<LayerScene> scenes;
    static const char *names[7] = {"BLUE", "RED", "PURPLE", "GREEN", "CYAN", "YELLOW", "WHITE"};
    for (int tint = 0; tint < 7; tint++)
        for (int hud = 0; hud < 2; hud++) {
            uint32_t c = tints[tint];
            scenes.push_back({names[tint],
                              [tint, hud] {
                                  zxVariant = 2;
                                  zxTint = tint;
                                  zxHud = hud;
                                  imgLevel[0] = SolidStrip(128, 128, {kWhite});
                              },
                              {{0, 16, c},
                               {255, 16, c},
                               {128, 80, c},
                               {0, 143, c},
                               {255, 143, c},
                               {0, 15, kBar},
                               {255, 15, kBar},
                               {0, 144, kBar},
                               {255, 144, kBar}}});
        }
    // The other variants are never tinted.
    for (int variant = 0; variant < 2; variant++)
        scenes.push_back({variant ? "ZX2 with a tint set" : "ZX1 with a tint set",
                          [variant] {
                              zxVariant = variant;
                              zxTint = 1;
                              imgLevel[0] = SolidStrip(128, 128, {kWhite});
                          },
                          {{128, 80, kWhite}}});
    Check(scenes);
}
