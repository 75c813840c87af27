// The asset catalogue: every picture and sound of both looks (shell/asset_loading.cpp
// loads them at start-up).
#include "common/catalogue.h"

// Each picture has a CPC form and a ZX form, whose name adds ZX; a picture with no ZX twin, such
// as the font, serves both looks.
TImage imgTitleScreen, imgTitleScreenZX;
TImage imgFont;
TImage imgLogo, imgLogoZX;
TImage imgScanline;
// Both arrays hold kStillSlots entries, so an index up to kStillCount + 1 stays in bounds.
TImage imgStills[kStillSlots], imgStillsZX[kStillSlots];
TImage imgGrab128, imgScreen320;
TImage imgLevel[16], imgLevelZX[16];
TImage imgDoor, imgDoorZX;
TImage imgLift, imgLiftZX;
TImage imgHeroTorso[2], imgHeroTorsoZX[2];
TImage imgHeroFace[2], imgHeroFaceZX[2];
TImage imgHeroCannon[2], imgHeroCannonZX[2];
TImage imgHeroCannonFace[2], imgHeroCannonFaceZX[2];
TImage imgHeroLegs[2], imgHeroLegsZX[2];
TImage imgEnemy[7], imgEnemyZX[7];
TImage imgBodyWalkerWindow, imgBodyWalkerWindowZX;
TImage imgBodyBiker, imgBodyBikerZX;
TImage imgBodyRocket, imgBodyRocketZX;
TImage imgBodyChainsaw, imgBodyChainsawZX;
TImage imgBodyJumper, imgBodyJumperZX;
TImage imgBullets, imgBulletsZX;
TImage imgFireball, imgFireballZX;
TImage imgFlash, imgFlashZX;
TImage imgPickups, imgPickupsZX;
TImage imgHudTop[2], imgHudTopZX[2];
TImage imgHudBottom[2], imgHudBottomZX[2];
TImage imgScoreDigits, imgScoreDigitsZX;
TImage imgWeapons, imgWeaponsZX;
TImage imgEnergyBar, imgEnergyBarZX;
TImage imgPause, imgPauseZX;
TImage imgDemo, imgDemoZX;
TImage imgGameOver, imgGameOverZX;

// The effects keep their ZX forms inside this one array, chosen by id; the tunes have separate ZX
// variables instead, chosen by zxMusic.
TSound sndEffects[kSoundEffectCount];
TSound sndMusicTitle, sndMusicGame, sndMusicScene;
TSound sndMusicTitleZX, sndMusicGameZX, sndMusicSceneZX;
