// The asset catalogue: every picture and sound of both looks, loaded once at
// start-up and never changed. Indexes of the arrays are fixed by the game.
#pragma once

#include "common/sound_pool.h"
#include "platform/platform.h"

// Screens, text and transitions.
extern TImage imgTitleScreen, imgTitleScreenZX;
extern TImage imgFont;
extern TImage imgLogo, imgLogoZX;
extern TImage imgScanline;
// The stills the scenes show, kStillCount of them; the two slots after them stay empty.
enum { kStillCount = 36, kStillSlots = kStillCount + 2 };
extern TImage imgStills[kStillSlots], imgStillsZX[kStillSlots];
extern TImage imgGrab128, imgScreen320;

// Level pictures: 0-5 backdrops, 6-9 foregrounds (levels 3, 5, 4, 6), 10-15 skylines.
extern TImage imgLevel[16], imgLevelZX[16];
extern TImage imgDoor, imgDoorZX;
extern TImage imgLift, imgLiftZX;

// Hero sheets by player.
extern TImage imgHeroTorso[2], imgHeroTorsoZX[2];
extern TImage imgHeroFace[2], imgHeroFaceZX[2];
extern TImage imgHeroCannon[2], imgHeroCannonZX[2];
extern TImage imgHeroCannonFace[2], imgHeroCannonFaceZX[2];
extern TImage imgHeroLegs[2], imgHeroLegsZX[2];

// Enemy sheets by EnemyType.
extern TImage imgEnemy[7], imgEnemyZX[7];

// Remains.
extern TImage imgBodyWalkerWindow, imgBodyWalkerWindowZX;
extern TImage imgBodyBiker, imgBodyBikerZX;
extern TImage imgBodyRocket, imgBodyRocketZX;
extern TImage imgBodyChainsaw, imgBodyChainsawZX;
extern TImage imgBodyJumper, imgBodyJumperZX;

// Shots, flashes and pickups.
extern TImage imgBullets, imgBulletsZX;
extern TImage imgFireball, imgFireballZX;
extern TImage imgFlash, imgFlashZX;
extern TImage imgPickups, imgPickupsZX;

// Status bar: index 0 one-player game, 1 two-player game.
extern TImage imgHudTop[2], imgHudTopZX[2];
extern TImage imgHudBottom[2], imgHudBottomZX[2];
extern TImage imgScoreDigits, imgScoreDigitsZX;
extern TImage imgWeapons, imgWeaponsZX;
extern TImage imgEnergyBar, imgEnergyBarZX;
extern TImage imgPause, imgPauseZX;
extern TImage imgDemo, imgDemoZX;
extern TImage imgGameOver, imgGameOverZX;

// Sounds: the effects and voices by SoundId, and the six tunes.
extern TSound sndEffects[kSoundEffectCount];
extern TSound sndMusicTitle, sndMusicGame, sndMusicScene;
extern TSound sndMusicTitleZX, sndMusicGameZX, sndMusicSceneZX;
