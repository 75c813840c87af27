// The loading of the asset catalogue at start-up: the embedded files
// registered by name, then every picture and sound of both looks, from the
// lists of their files.
#include "shell/asset_loading.h"

#include "common/catalogue.h"
#include "common/play_view.h"
#include "common/sound_pool.h"
#include "platform/platform.h"

// The files compiled into the program (generated at build time).
struct EmbeddedEntry {
    // The name the entry is registered under; begin and end bound its bytes.
    const char *name;
    const unsigned char *begin, *end;
};
extern const EmbeddedEntry kEmbeddedFiles[];
extern const int kEmbeddedFileCount;

// Each entry is handed over as its name, its start and a byte count of end minus begin, so an
// entry whose end equals its begin registers zero bytes.
void RegisterEmbeddedFiles() {
    for (int i = 0; i < kEmbeddedFileCount; i++) {
        const EmbeddedEntry &e = kEmbeddedFiles[i];
        RegisterEmbeddedFile(e.name, e.begin, uint32_t(e.end - e.begin));
    }
}

// One picture of the catalogue: its slot, file and cell grid (cells 0 = whole).
struct PictureLoad {
    // Where the loaded image is stored; the load overwrites whatever the slot held.
    TImage *slot;
    const char *file;
    // With frames 0 the file is loaded as one whole picture and the cell sizes are ignored.
    // Otherwise it is cut into frames cells of cellWidth by cellHeight, such as 10 score digits of
    // 3 by 7.
    int cellWidth, cellHeight, frames;
};

// Loads a list under its own default image flags, then puts the default back to MaskedImageFlag,
// so loads made after it, such as the stills, are masked only.
static void LoadPictures(const PictureLoad *list, int count, int flags) {
    SetDefaultImageFlags(flags);
    for (int i = 0; i < count; i++) {
        const PictureLoad &p = list[i];
        // The listed path is relative: "graphics/door.png" is read as
        // "incbin::data/graphics/door.png".
        std::string name = std::string("incbin::data/") + p.file;
        *p.slot = p.frames ? LoadImageStrip(name, p.cellWidth, p.cellHeight, 0, p.frames) : LoadPicture(name);
    }
    SetDefaultImageFlags(MaskedImageFlag);
}

// The CPC pictures of play, in their loading order: all drawn with pixels
// twice as wide as high.
// clang-format off
static const PictureLoad kCpcPictures[] = {
    {&imgLevel[0], "graphics/levelone.png", 0, 0, 0},
    {&imgLevel[1], "graphics/leveltwo.png", 0, 0, 0},
    {&imgLevel[2], "graphics/levelthree.png", 0, 0, 0},
    {&imgLevel[3], "graphics/levelfour.png", 0, 0, 0},
    {&imgLevel[4], "graphics/levelfive.png", 0, 0, 0},
    {&imgLevel[5], "graphics/levelsix.png", 0, 0, 0},
    {&imgLevel[6], "graphics/levelthree_front.png", 0, 0, 0},
    {&imgLevel[7], "graphics/levelfive_front.png", 0, 0, 0},
    {&imgLevel[8], "graphics/levelfour_front.png", 0, 0, 0},
    {&imgLevel[9], "graphics/levelsix_front.png", 0, 0, 0},
    {&imgLevel[10], "graphics/levelthree_skyline.png", 0, 0, 0},
    {&imgLevel[11], "graphics/levelone_skyline.png", 0, 0, 0},
    {&imgLevel[12], "graphics/leveltwo_skyline1.png", 0, 0, 0},
    {&imgLevel[13], "graphics/leveltwo_skyline2.png", 0, 0, 0},
    {&imgLevel[14], "graphics/levelfour_skyline.png", 0, 0, 0},
    {&imgLevel[15], "graphics/levelsix_skyline.png", 0, 0, 0},
    {&imgDoor, "graphics/door.png", 0, 0, 0},
    {&imgHeroTorso[0], "graphics/cybrant_body_1ply_cpc.png", 20, 22, 16},
    {&imgHeroFace[0], "graphics/cybrant_body_1ply_face_cpc.png", 20, 22, 16},
    {&imgHeroLegs[0], "graphics/cybrant_legs_1ply_cpc.png", 16, 23, 34},
    {&imgHeroCannon[0], "graphics/cybrant_body_cannon_1ply_cpc.png", 26, 31, 16},
    {&imgHeroCannonFace[0], "graphics/cybrant_body_cannon_1ply_face_cpc.png", 26, 31, 16},
    {&imgHeroTorso[1], "graphics/cybrant_body_2ply.png", 20, 22, 16},
    {&imgHeroFace[1], "graphics/cybrant_body_2ply_face.png", 20, 22, 16},
    {&imgHeroLegs[1], "graphics/cybrant_legs_2ply.png", 16, 23, 34},
    {&imgHeroCannon[1], "graphics/cybrant_body_cannon_2ply.png", 26, 31, 16},
    {&imgHeroCannonFace[1], "graphics/cybrant_body_cannon_2ply_face.png", 26, 31, 16},
    {&imgEnemy[0], "graphics/enemy_walker.png", 50, 50, 32},
    {&imgEnemy[1], "graphics/enemy_chainsaw.png", 50, 50, 32},
    {&imgEnemy[2], "graphics/enemy_jumper.png", 50, 50, 32},
    {&imgEnemy[3], "graphics/enemy_rocket.png", 50, 50, 32},
    {&imgEnemy[4], "graphics/enemy_biker.png", 86, 102, 15},
    {&imgEnemy[5], "graphics/enemy_window.png", 20, 22, 4},
    {&imgEnemy[6], "graphics/enemy_vq.png", 27, 48, 12},
    {&imgBodyWalkerWindow, "graphics/body_walkerwindow.png", 23, 16, 2},
    {&imgBodyBiker, "graphics/body_biker.png", 25, 16, 2},
    {&imgBodyChainsaw, "graphics/body_chainsaw.png", 24, 16, 2},
    {&imgBodyJumper, "graphics/body_jumper.png", 23, 16, 2},
    {&imgBodyRocket, "graphics/body_rocket.png", 23, 16, 2},
    {&imgHudTop[0], "graphics/hudtop_1ply.png", 0, 0, 0},
    {&imgHudTop[1], "graphics/hudtop_2ply.png", 0, 0, 0},
    {&imgHudBottom[0], "graphics/hudbot_1ply.png", 0, 0, 0},
    {&imgHudBottom[1], "graphics/hudbot_2ply.png", 0, 0, 0},
    {&imgFlash, "graphics/hit_spark.png", 0, 0, 0},
    {&imgFireball, "graphics/fireball.png", 14, 23, 2},
    {&imgLift, "graphics/lift.png", 0, 0, 0},
    {&imgBullets, "graphics/bullets.png", 2, 4, 16},
    {&imgWeapons, "graphics/weapons.png", 8, 7, 5},
    {&imgPickups, "graphics/pickups.png", 16, 16, 6},
    {&imgEnergyBar, "graphics/energybar.png", 0, 0, 0},
    {&imgPause, "graphics/pause.png", 0, 0, 0},
    {&imgDemo, "graphics/demo.png", 0, 0, 0},
    {&imgGameOver, "graphics/gameover.png", 0, 0, 0},
    {&imgScoreDigits, "graphics/score.png", 3, 7, 10},
    {&imgScanline, "graphics/scanline.png", 128, 1, 2},
};
// clang-format on

// The title menu's logos, drawn at the 320x200 screen's own scale.
static const PictureLoad kLogos[] = {
    {&imgLogo, "graphics/titlelogored.png", 0, 0, 0},
    {&imgLogoZX, "graphicszx/titlelogozx.png", 0, 0, 0},
};

// The ZX pictures, in their loading order.
// clang-format off
static const PictureLoad kZxPictures[] = {
    {&imgLevelZX[0], "graphicszx/levelone_zx.png", 3120, 128, 2},
    {&imgLevelZX[1], "graphicszx/leveltwo_zx.png", 3328, 128, 2},
    {&imgLevelZX[2], "graphicszx/levelthreezx.png", 800, 368, 3},
    {&imgLevelZX[3], "graphicszx/levelfourzx.png", 560, 128, 2},
    {&imgLevelZX[4], "graphicszx/levelfivezx.png", 560, 288, 2},
    {&imgLevelZX[5], "graphicszx/levelsixzx.png", 1296, 208, 3},
    {&imgLevelZX[6], "graphicszx/levelthree_frontzx.png", 800, 368, 3},
    {&imgLevelZX[7], "graphicszx/levelfive_frontzx.png", 560, 288, 2},
    {&imgLevelZX[8], "graphicszx/levelfour_frontzx.png", 560, 128, 2},
    {&imgLevelZX[9], "graphicszx/levelsix_frontzx.png", 1296, 208, 3},
    {&imgLevelZX[10], "graphicszx/levelthree_skylinezx.png", 440, 30, 3},
    {&imgLevelZX[11], "graphicszx/levelone_skylinezx.png", 220, 80, 2},
    {&imgLevelZX[12], "graphicszx/leveltwo_skyline1zx.png", 336, 80, 2},
    {&imgLevelZX[13], "graphicszx/leveltwo_skyline2zx.png", 220, 80, 2},
    {&imgLevelZX[14], "graphicszx/levelfour_skylinezx.png", 172, 30, 2},
    {&imgLevelZX[15], "graphicszx/levelsix_skylinezx.png", 720, 164, 3},
    {&imgDoorZX, "graphicszx/doorzx.png", 32, 48, 3},
    {&imgLiftZX, "graphicszx/liftzx.png", 28, 22, 3},
    {&imgHeroTorsoZX[0], "graphicszx/cybrant_body_1ply_zx.png", 46, 28, 32},
    {&imgHeroLegsZX[0], "graphicszx/cybrant_legs_1ply_zx.png", 32, 24, 68},
    {&imgHeroFaceZX[0], "graphicszx/cybrant_body_1ply_face_zx.png", 46, 28, 32},
    {&imgHeroCannonZX[0], "graphicszx/cybrant_body_cannon_1ply_zx.png", 56, 38, 32},
    {&imgHeroCannonFaceZX[0], "graphicszx/cybrant_body_cannon_1ply_face_zx.png", 56, 38, 32},
    {&imgHeroTorsoZX[1], "graphicszx/cybrant_body_2ply_zx.png", 46, 28, 32},
    {&imgHeroLegsZX[1], "graphicszx/cybrant_legs_2ply_zx.png", 32, 24, 68},
    {&imgHeroFaceZX[1], "graphicszx/cybrant_body_2ply_face_zx.png", 46, 28, 32},
    {&imgHeroCannonZX[1], "graphicszx/cybrant_body_cannon_2ply_zx.png", 56, 38, 32},
    {&imgHeroCannonFaceZX[1], "graphicszx/cybrant_body_cannon_2ply_face_zx.png", 56, 38, 32},
    {&imgEnemyZX[0], "graphicszx/enemy_walkerzx.png", 100, 50, 96},
    {&imgEnemyZX[1], "graphicszx/enemy_chainsawzx.png", 100, 52, 96},
    {&imgEnemyZX[2], "graphicszx/enemy_jumperzx.png", 100, 50, 96},
    {&imgEnemyZX[3], "graphicszx/enemy_rocketzx.png", 100, 50, 96},
    {&imgEnemyZX[4], "graphicszx/enemy_bikerzx.png", 172, 102, 45},
    {&imgEnemyZX[5], "graphicszx/enemy_windowzx.png", 42, 27, 12},
    {&imgEnemyZX[6], "graphicszx/enemy_vqzx.png", 54, 55, 36},
    {&imgBodyWalkerWindowZX, "graphicszx/body_walkerwindowzx.png", 46, 16, 6},
    {&imgBodyBikerZX, "graphicszx/body_bikerzx.png", 50, 16, 6},
    {&imgBodyChainsawZX, "graphicszx/body_chainsawzx.png", 48, 16, 6},
    {&imgBodyJumperZX, "graphicszx/body_jumperzx.png", 46, 16, 6},
    {&imgBodyRocketZX, "graphicszx/body_rocketzx.png", 46, 16, 6},
    {&imgHudTopZX[0], "graphicszx/hudtop_1ply_zx.png", 0, 0, 0},
    {&imgHudTopZX[1], "graphicszx/hudtop_2ply_zx.png", 0, 0, 0},
    {&imgHudBottomZX[0], "graphicszx/hudbot_1ply_zx.png", 0, 0, 0},
    {&imgHudBottomZX[1], "graphicszx/hudbot_2ply_zx.png", 0, 0, 0},
    {&imgFlashZX, "graphicszx/hit_sparkzx.png", 10, 8, 3},
    {&imgFireballZX, "graphicszx/fireballzx.png", 28, 23, 6},
    {&imgBulletsZX, "graphicszx/bulletszx.png", 7, 6, 48},
    {&imgScoreDigitsZX, "graphicszx/scorezx.png", 6, 7, 10},
    {&imgWeaponsZX, "graphicszx/weaponszx.png", 16, 7, 5},
    {&imgPickupsZX, "graphicszx/pickupszx.png", 32, 16, 18},
    {&imgEnergyBarZX, "graphicszx/energybarzx.png", 0, 0, 0},
    {&imgPauseZX, "graphicszx/pausezx.png", 0, 0, 0},
    {&imgDemoZX, "graphicszx/demozx.png", 0, 0, 0},
    {&imgGameOverZX, "graphicszx/gameoverzx.png", 0, 0, 0},
};
// clang-format on

// The effects and voices, by SoundId.
// clang-format off
static const char *const kEffectFiles[kSoundEffectCount] = {
    "audio/sfx_shoot.wav",        "audio/sfx_punch.wav",       "audio/sfx_hitbybullet.wav",
    "audio/sfx_hitbysaw.wav",     "audio/sfx_power.ogg",       "audio/sfx_rocket.wav",
    "audio/sfx_single.wav",       "audio/voc_cybrant_cpc.wav", "audio/voc_prime.wav",
    "audio/voc_chairman.wav",     "audio/voc_vastik.wav",      "audio/sfx_pickup.wav",
    "audiozx/sfx_shootzx.wav",    "audiozx/sfx_punchzx.wav",   "audiozx/sfx_hitbybulletzx.wav",
    "audiozx/sfx_cybrzx.wav",     "audiozx/voc_cybrant_zx.wav",
};
// clang-format on

struct TuneLoad {
    // The sound handle the tune is loaded into, with looping and streaming. The list holds the
    // three CPC tunes, then the three ZX ones, matching the pairs such as sndMusicTitle and
    // sndMusicTitleZX that StartTune and CueTune take.
    TSound *slot;
    const char *file;
};

// clang-format off
static const TuneLoad kTunes[6] = {
    {&sndMusicTitle, "audio/music_title.ogg"},     {&sndMusicGame, "audio/music_game.ogg"},
    {&sndMusicScene, "audio/music_scene.ogg"},     {&sndMusicTitleZX, "audiozx/music_titlezx.ogg"},
    {&sndMusicGameZX, "audiozx/music_gamezx.ogg"}, {&sndMusicSceneZX, "audiozx/music_scenezx.ogg"},
};
// clang-format on

void LoadFirstAssets() {
    // Makes what the first screens need, ahead of the rest of the catalogue. The masked default is
    // set first, so these loads do not depend on an earlier call.
    SetDefaultImageFlags(MaskedImageFlag);
    // A 128-wide dynamic image with one row for each drawn row of the play view.
    imgGrab128 = CreateBlankImage(128, kPlayViewDrawnRows, 1, DynamicImageFlag);
    // The picture that PresentScreen320 copies the back buffer into and shows zoomed; it must
    // exist before the first 320 by 200 screen is presented.
    imgScreen320 = CreateBlankImage(kScreen320Width, kScreen320Height, 1, DynamicImageFlag);
    CreateChannelPool();
    // Both title pictures are loaded whatever the look, because DrawScenePicture chooses between
    // them by lookZX when it draws.
    imgTitleScreen = LoadPicture("incbin::data/graphics/titlescreencpc.png");
    // The font strip holds 44 cells of 8 by 7.
    imgFont = LoadImageStrip("incbin::data/graphics/fontwhite.png", 8, 7, 0, 44);
    imgTitleScreenZX = LoadPicture("incbin::data/graphicszx/titlescreenzx.png");
}

void LoadCataloguePictures() {
    // Only the CPC list adds WideImageFlag; the logos and the ZX list are loaded with
    // MaskedImageFlag alone.
    LoadPictures(kCpcPictures, int(sizeof kCpcPictures / sizeof kCpcPictures[0]), MaskedImageFlag | WideImageFlag);
    LoadPictures(kLogos, int(sizeof kLogos / sizeof kLogos[0]), MaskedImageFlag);
    // The ZX level pictures are strips of 2 or 3 frames, cut at their listed cell sizes like the
    // sprite sheets.
    LoadPictures(kZxPictures, int(sizeof kZxPictures / sizeof kZxPictures[0]), MaskedImageFlag);
    // Stills are loaded by index in pairs, CPC and ZX, from files named by the number alone. Still
    // 4 comes from "stills/4.png" and "stillszx/4.png". They load after LoadPictures has put the
    // default back to masked.
    for (int i = 0; i < kStillCount; i++) {
        imgStills[i] = LoadPicture("incbin::data/stills/" + IntToText(i) + ".png");
        imgStillsZX[i] = LoadPicture("incbin::data/stillszx/" + IntToText(i) + ".png");
    }
}

// Loads every picture through LoadCataloguePictures, then the sounds. It does not make what
// LoadFirstAssets makes, so both calls are needed for a complete catalogue.
void LoadAllAssets() {
    LoadCataloguePictures();
    // Effect i is read from kEffectFiles[i] into sndEffects[i], so the order of that list is the
    // SoundId order. Effects are loaded with flags 0, without looping or streaming.
    for (int i = 0; i < kSoundEffectCount; i++)
        sndEffects[i] = LoadSoundClip(std::string("incbin::data/") + kEffectFiles[i], 0);
    // The tunes stay as their Ogg data and are decoded while they play.
    for (int i = 0; i < int(sizeof kTunes / sizeof kTunes[0]); i++)
        *kTunes[i].slot = LoadSoundClip(std::string("incbin::data/") + kTunes[i].file, LoopSoundFlag | StreamSoundFlag);
}
