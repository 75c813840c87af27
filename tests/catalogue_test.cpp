// The embedded files and the asset catalogue loaded from them.
#include <gtest/gtest.h>

#include "play/play_tables.h"
#include "shell/catalogue.h"
#include "shell/sound_pool.h"

// Start-up's loading, once for all the cases of this file.
class Catalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterEmbeddedFiles();
        SetTransparentColour(255, 0, 255);
        LoadFirstAssets();
        LoadAllAssets();
        CreateGameTables();
    }
};

TEST_F(Catalogue, EveryFileIsRegisteredOnceUnderItsExactName) {
    const unsigned char *data = nullptr;
    uint32_t size = 0;
    EXPECT_TRUE(FindEmbeddedFile("incbin::data/graphics/fontwhite.png", &data, &size));
    EXPECT_GT(size, 8u);
    EXPECT_EQ(data[1], 'P');
    EXPECT_TRUE(FindEmbeddedFile("INCBIN::data/graphics/fontwhite.png", &data, &size)) << "the scheme ignores case";
    EXPECT_FALSE(FindEmbeddedFile("incbin::data/graphics/FontWhite.png", &data, &size)) << "names are exact";
    EXPECT_FALSE(FindEmbeddedFile("incbin::data/graphics/nothing.png", &data, &size));
    static const unsigned char other[4] = {1, 2, 3, 4};
    EXPECT_EQ(RegisterEmbeddedFile("data/graphics/fontwhite.png", other, 4), 0);
    EXPECT_TRUE(FindEmbeddedFile("incbin::data/graphics/fontwhite.png", &data, &size));
    EXPECT_NE(size, 4u) << "the first entry stays";
}

TEST_F(Catalogue, EverySlotHoldsItsPictureWithItsFrames) {
    struct Slot {
        const char *name;
        TImage image;
        int frames, width, height;
    } slots[] = {
        {"title", imgTitleScreen, 1, 256, 192},     {"title zx", imgTitleScreenZX, 1, 256, 192},
        {"font", imgFont, 44, 8, 7},                {"logo", imgLogo, 1, 80, 17},
        {"scanline", imgScanline, 2, 128, 1},       {"level 1", imgLevel[0], 1, 1560, 128},
        {"level 1 zx", imgLevelZX[0], 2, 3120, 128}, {"level 3 zx", imgLevelZX[2], 3, 800, 368},
        {"skyline 6 zx", imgLevelZX[15], 3, 720, 164}, {"door zx", imgDoorZX, 3, 32, 48},
        {"lift zx", imgLiftZX, 3, 28, 22},          {"torso", imgHeroTorso[0], 16, 20, 22},
        {"torso 2 zx", imgHeroTorsoZX[1], 32, 46, 28}, {"legs", imgHeroLegs[1], 34, 16, 23},
        {"legs zx", imgHeroLegsZX[0], 68, 32, 24},  {"cannon", imgHeroCannon[0], 16, 26, 31},
        {"walker zx", imgEnemyZX[0], 96, 100, 50},  {"chainsaw zx", imgEnemyZX[1], 96, 100, 52},
        {"biker", imgEnemy[4], 15, 86, 102},        {"boss zx", imgEnemyZX[6], 36, 54, 55},
        {"bodies zx", imgBodyJumperZX, 6, 46, 16},  {"bullets zx", imgBulletsZX, 48, 7, 6},
        {"flash zx", imgFlashZX, 3, 10, 8},         {"pickups zx", imgPickupsZX, 18, 32, 16},
        {"hud top zx", imgHudTopZX[1], 1, 256, 16}, {"digits", imgScoreDigits, 10, 3, 7},
        {"game over zx", imgGameOverZX, 1, 118, 7}, {"still 35 zx", imgStillsZX[35], 1, 265, 153},
        {"screen 320", imgScreen320, 1, 320, 200},  {"grab 128", imgGrab128, 1, 128, 153},
    };
    for (const Slot &s : slots) {
        ASSERT_NE(s.image, 0) << s.name;
        EXPECT_EQ(ImageFrameCount(s.image), s.frames) << s.name;
        EXPECT_EQ(ImageFrameWidth(s.image), s.width) << s.name;
        EXPECT_EQ(ImageFrameHeight(s.image), s.height) << s.name;
    }
    for (int i = 0; i < 36; i++) {
        EXPECT_NE(imgStills[i], 0) << i;
        EXPECT_NE(imgStillsZX[i], 0) << i;
    }
    EXPECT_EQ(imgStills[36], 0);
    EXPECT_EQ(imgStills[37], 0);
    EXPECT_EQ(imgStillsZX[36], 0);
    EXPECT_EQ(imgStillsZX[37], 0);
    for (int i = 0; i < 17; i++) EXPECT_NE(sndEffects[i], 0) << "effect " << i;
    for (TSound t : {sndMusicTitle, sndMusicGame, sndMusicScene, sndMusicTitleZX, sndMusicGameZX, sndMusicSceneZX})
        EXPECT_NE(t, 0);
    for (int i = 0; i < 17; i++) EXPECT_NE(sfxChannels[i], 0) << "channel " << i;
}

TEST_F(Catalogue, FramesAreNumberedRowByRow) {
    // Frame 8 of the torso is the first cell of its second row, the same pose
    // facing right; frame 37 of the ZX walker is frame 5 of the cyan set.
    auto rowOf = [](TImage image, int frame) {
        int opaque = 0;
        for (int y = 0; y < ImageFrameHeight(image); y++)
            for (int x = 0; x < ImageFrameWidth(image); x++) opaque += ImagePixelOpaque(image, frame, x, y);
        return opaque;
    };
    EXPECT_EQ(rowOf(imgHeroTorso[0], 8), rowOf(imgHeroTorso[0], 0)) << "a mirrored pose has as many pixels";
    EXPECT_EQ(rowOf(imgHeroLegs[0], 17), rowOf(imgHeroLegs[0], 0));
    EXPECT_EQ(rowOf(imgEnemyZX[0], 37), rowOf(imgEnemyZX[0], 5)) << "frame sets hold the same shapes";
}

TEST_F(Catalogue, TheRecordedDemoIsRead) {
    EXPECT_EQ(demoTick[0], 0);
    EXPECT_EQ(demoTick[361], 3134);
    EXPECT_EQ(demoDir[1], DirDown);
    EXPECT_EQ(demoPunch[14], 1);
}
