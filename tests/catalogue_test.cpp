// The embedded files and the asset catalogue loaded from them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/catalogue.h"
#include "common/sound_pool.h"
#include "play/play_tables.h"
#include "shell/asset_loading.h"
#include "tests/asset_table.h"
#include "platform/testing/test_platform.h"

// Start-up's loading, once for all the cases of this file.
class Catalogue : public ::testing::Test {
protected:
    // Runs once before the first case. The loaded images and sounds are globals that every case of
    // this suite then reads. The embedded files are registered before any load that may look them
    // up, and the magenta mask colour is set before the pictures are cut.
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
    // Files are looked up under the incbin:: scheme. The second byte of a PNG file is 'P', so this
    // shows the bytes of the real picture are returned.
    EXPECT_TRUE(FindEmbeddedFile("incbin::data/graphics/fontwhite.png", &data, &size));
    EXPECT_GT(size, 8u);
    EXPECT_EQ(data[1], 'P');
    EXPECT_TRUE(FindEmbeddedFile("INCBIN::data/graphics/fontwhite.png", &data, &size)) << "the scheme ignores case";
    EXPECT_FALSE(FindEmbeddedFile("incbin::data/graphics/FontWhite.png", &data, &size)) << "names are exact";
    EXPECT_FALSE(FindEmbeddedFile("incbin::data/graphics/nothing.png", &data, &size));
    static const unsigned char other[4] = {1, 2, 3, 4};
    // Registering a name that already exists returns 0 and leaves the first entry in place, which
    // the size check below shows.
    EXPECT_EQ(RegisterEmbeddedFile("data/graphics/fontwhite.png", other, 4), 0);
    EXPECT_TRUE(FindEmbeddedFile("incbin::data/graphics/fontwhite.png", &data, &size));
    EXPECT_NE(size, 4u) << "the first entry stays";
}

TEST_F(Catalogue, EverySlotHoldsItsPictureWithItsFrames) {
    struct Slot {
        const char *name;
        TImage image;
        int frames, width, height;
        // clang-format off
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
    // clang-format on
    for (const Slot &s : slots) {
        // A null slot ends the test here, because the frame queries below would make no sense on
        // it.
        ASSERT_NE(s.image, 0) << s.name;
        EXPECT_EQ(ImageFrameCount(s.image), s.frames) << s.name;
        EXPECT_EQ(ImageFrameWidth(s.image), s.width) << s.name;
        EXPECT_EQ(ImageFrameHeight(s.image), s.height) << s.name;
    }
    // Slots 0-35 of both still arrays must be filled, and slots 36 and 37 must stay empty.
    for (int i = 0; i < 36; i++) {
        EXPECT_NE(imgStills[i], 0) << i;
        EXPECT_NE(imgStillsZX[i], 0) << i;
    }
    EXPECT_EQ(imgStills[36], 0);
    EXPECT_EQ(imgStills[37], 0);
    EXPECT_EQ(imgStillsZX[36], 0);
    EXPECT_EQ(imgStillsZX[37], 0);
    // Every sound effect, each of the six music tracks and every effect channel must be loaded.
    for (int i = 0; i < kSoundEffectCount; i++) EXPECT_NE(sndEffects[i], 0) << "effect " << i;
    for (TSound t : {sndMusicTitle, sndMusicGame, sndMusicScene, sndMusicTitleZX, sndMusicGameZX, sndMusicSceneZX})
        EXPECT_NE(t, 0);
    for (int i = 0; i < kEffectChannels; i++) EXPECT_NE(sfxChannels[i], 0) << "channel " << i;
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
    // Frame 37 is frame 5 of the second set of 32 frames.
    EXPECT_EQ(rowOf(imgEnemyZX[0], 37), rowOf(imgEnemyZX[0], 5)) << "frame sets hold the same shapes";
}

TEST_F(Catalogue, TheRecordedDemoIsRead) {
    // These values come from the recorded demo file: the tick of its first and 362nd entries, one
    // direction and one punch flag.
    EXPECT_EQ(demoTick[0], 0);
    EXPECT_EQ(demoTick[361], 3134);
    EXPECT_EQ(demoDir[1], DirDown);
    EXPECT_EQ(demoPunch[14], 1);
}

// The generator draws each picture on the cell grid of its table row; the
// catalogue must cut it on the same grid, or every frame is shifted.
TEST_F(Catalogue, EverySlotIsCutOnTheGridOfItsTableRow) {
    std::map<std::string, TImage> slots;
    // Gathers the catalogue's handles by name; many() names each element "name[i]", as the table's
    // slot column writes them.
    auto one = [&](const char *name, TImage image) { slots[name] = image; };
    auto many = [&](const char *name, const TImage *images, int count) {
        for (int i = 0; i < count; i++) slots[std::string(name) + "[" + std::to_string(i) + "]"] = images[i];
    };
    one("imgTitleScreen", imgTitleScreen), one("imgTitleScreenZX", imgTitleScreenZX);
    one("imgFont", imgFont), one("imgLogo", imgLogo), one("imgLogoZX", imgLogoZX);
    one("imgScanline", imgScanline);
    many("imgStills", imgStills, 36), many("imgStillsZX", imgStillsZX, 36);
    many("imgLevel", imgLevel, 16), many("imgLevelZX", imgLevelZX, 16);
    one("imgDoor", imgDoor), one("imgDoorZX", imgDoorZX), one("imgLift", imgLift), one("imgLiftZX", imgLiftZX);
    many("imgHeroTorso", imgHeroTorso, 2), many("imgHeroTorsoZX", imgHeroTorsoZX, 2);
    many("imgHeroFace", imgHeroFace, 2), many("imgHeroFaceZX", imgHeroFaceZX, 2);
    many("imgHeroCannon", imgHeroCannon, 2), many("imgHeroCannonZX", imgHeroCannonZX, 2);
    many("imgHeroCannonFace", imgHeroCannonFace, 2), many("imgHeroCannonFaceZX", imgHeroCannonFaceZX, 2);
    many("imgHeroLegs", imgHeroLegs, 2), many("imgHeroLegsZX", imgHeroLegsZX, 2);
    many("imgEnemy", imgEnemy, 7), many("imgEnemyZX", imgEnemyZX, 7);
    one("imgBodyWalkerWindow", imgBodyWalkerWindow), one("imgBodyWalkerWindowZX", imgBodyWalkerWindowZX);
    one("imgBodyBiker", imgBodyBiker), one("imgBodyBikerZX", imgBodyBikerZX);
    one("imgBodyRocket", imgBodyRocket), one("imgBodyRocketZX", imgBodyRocketZX);
    one("imgBodyChainsaw", imgBodyChainsaw), one("imgBodyChainsawZX", imgBodyChainsawZX);
    one("imgBodyJumper", imgBodyJumper), one("imgBodyJumperZX", imgBodyJumperZX);
    one("imgBullets", imgBullets), one("imgBulletsZX", imgBulletsZX);
    one("imgFireball", imgFireball), one("imgFireballZX", imgFireballZX);
    one("imgFlash", imgFlash), one("imgFlashZX", imgFlashZX);
    one("imgPickups", imgPickups), one("imgPickupsZX", imgPickupsZX);
    many("imgHudTop", imgHudTop, 2), many("imgHudTopZX", imgHudTopZX, 2);
    many("imgHudBottom", imgHudBottom, 2), many("imgHudBottomZX", imgHudBottomZX, 2);
    one("imgScoreDigits", imgScoreDigits), one("imgScoreDigitsZX", imgScoreDigitsZX);
    one("imgWeapons", imgWeapons), one("imgWeaponsZX", imgWeaponsZX);
    one("imgEnergyBar", imgEnergyBar), one("imgEnergyBarZX", imgEnergyBarZX);
    one("imgPause", imgPause), one("imgPauseZX", imgPauseZX);
    one("imgDemo", imgDemo), one("imgDemoZX", imgDemoZX);
    one("imgGameOver", imgGameOver), one("imgGameOverZX", imgGameOverZX);

    // Columns: path, kind, W, H, cellW, cellH, frames, grid, sets, inks,
    // frames per set, load, slot.
    std::map<std::string, int> rowsOfSlot;
    // Rows with fewer than 13 cells are dropped by ReadAssetTable. rfind(..., 0) == 0 is a prefix
    // test, so only rows whose path starts with data/ are checked.
    for (const std::vector<std::string> &row : ReadAssetTable("pictures.tsv", 13)) {
        if (row[0].rfind("data/", 0) != 0) continue;
        // Column 12 names the slot; columns 4, 5 and 6 give the cell width, the cell height and
        // the frame count. std::stoi throws if any of these cells is not a number, which fails the
        // test.
        const std::string &slot = row[12];
        SCOPED_TRACE(row[0] + " in " + slot);
        rowsOfSlot[slot]++;
        auto it = slots.find(slot);
        // A slot name the catalogue does not list stops the test here.
        ASSERT_NE(it, slots.end()) << "a table row names a slot the catalogue does not have";
        ASSERT_NE(it->second, 0);
        EXPECT_EQ(ImageFrameWidth(it->second), std::stoi(row[4])) << "cell width";
        EXPECT_EQ(ImageFrameHeight(it->second), std::stoi(row[5])) << "cell height";
        EXPECT_EQ(ImageFrameCount(it->second), std::stoi(row[6])) << "frames";
    }
    // rowsOfSlot[] yields 0 for a slot no table row names, so each catalogue slot must appear in
    // exactly one row: a missing row or a duplicate row both fail.
    for (const auto &it : slots) EXPECT_EQ(rowsOfSlot[it.first], 1) << it.first << " has one table row";
}
