// The play records: every table of the running level, one array per field,
// indexed by player or slot, with fixed slot counts and free markers.
// The tables are written by the play simulation and read by the renderer.
#pragma once

#include <cstdint>

// ---------------------------------------------------------------- slot counts

inline constexpr int kHeroSlots = 2;
inline constexpr int kShotSlots = 91;
inline constexpr int kFlashSlots = 16;
inline constexpr int kEnemySlots = 100;
inline constexpr int kRemainsSlots = 100;
inline constexpr int kPickupSlots = 40;
inline constexpr int kLiftSlots = 4;
inline constexpr int kDemoRows = 362;
inline constexpr int kLevelCount = 6;

// ---------------------------------------------------------------- free markers

inline constexpr int32_t kFreeShotPos = -99;       // shotX, shotY of a free shot slot
inline constexpr int32_t kFreeShot = -1;           // shotKind, shotOwner, shotDir of a free slot
inline constexpr int32_t kFreeFlash = -99;         // flashX, flashY, flashAge of a free flash slot
inline constexpr int32_t kFreeEnemy = -1;          // every cleared field of a free enemy slot
inline constexpr int32_t kFreeRemains = -1;        // remainsX, remainsY, remainsKind, remainsAge
inline constexpr int32_t kFreePickup = -1;         // pickupX, pickupY, pickupKind
inline constexpr int32_t kNoLift = -1;             // liftX, liftY of an empty lift slot; heroLiftIndex
inline constexpr int32_t kNotOnStairs = -1;        // heroStairStep off a staircase
inline constexpr int32_t kNoSectionTrigger = -1;   // enemyTriggerSection

// The punch slots of the shot table: player 1 in 90, player 2 in 89.
inline constexpr int kPunchSlot[2] = {90, 89};

// ---------------------------------------------------------------- codes

enum InputDirection {
    DirNone = 0,
    DirLeft = 1,
    DirRight = 2,
    DirUp = 3,
    DirDown = 4,
    DirUpLeft = 5,
    DirUpRight = 6,
    DirDownLeft = 7,
    DirDownRight = 8
};

enum HeroState {
    OutOfPlay = 0,
    Standing = 1,
    Walking = 2,
    Crouching = 3,
    StairsUp = 4,
    StairsDown = 5,
    OnLift = 6,
    HitStanding = 7,
    HitCrouching = 8,
    Dying = 9
};

enum ShotKind { Punch = 0, Bullet = 1, SingleShot = 2, SpreadShot = 3, Shell = 4, SawCut = 5 };

enum EnemyType { Walker = 0, ChainsawMan = 1, Jumper = 2, RocketMan = 3, Biker = 4, WindowSniper = 5, Boss = 6 };

enum PickupKind { Ammo1 = 0, Ammo2 = 1, Ammo3 = 2, Ammo4 = 3, Energy = 4, SectionMarker = 5 };

// Upper-body frames, facing left; facing right adds kTorsoFacingRight. The
// first four are the aims.
enum TorsoFrame {
    AimDiagonalDown = 0,
    AimLevel = 1,
    AimDiagonalUp = 2,
    AimStraightUp = 3,
    TorsoNoGun = 4,
    TorsoPunching = 5,
    TorsoHit = 6,
    TorsoHitNoGun = 7
};
inline constexpr int32_t kTorsoFacingRight = 8;

// Legs frames, facing left: 0..7 the walk cycle, then crouching; facing right
// adds kLegsFacingRight. A crouching hero's upper body sits kCrouchDrop rows lower.
inline constexpr int32_t kLegsWalkLast = 7;
inline constexpr int32_t kLegsCrouching = 8;
inline constexpr int32_t kLegsFacingRight = 17;
inline constexpr int32_t kCrouchDrop = 8;

// Remains kinds 0..9 are bodies (even facing left, odd facing right); 10 the boss's wreck.
inline constexpr int32_t kBossWreck = 10;

// Up and down as the lifts and the camera read a direction.
inline bool DirIsUp(int32_t dir) { return dir == DirUp || dir == DirUpLeft || dir == DirUpRight; }
inline bool DirIsDown(int32_t dir) { return dir == DirDown || dir == DirDownLeft || dir == DirDownRight; }
inline bool DirIsLeft(int32_t dir) { return dir == DirLeft || dir == DirUpLeft || dir == DirDownLeft; }
inline bool DirIsRight(int32_t dir) { return dir == DirRight || dir == DirUpRight || dir == DirDownRight; }

// ---------------------------------------------------------------- Hero (by player)

// Energy is full at every attempt at a level. A game starts with the most
// lives a hero can hold; an extra life is due at every 20000 points.
inline constexpr int32_t kFullEnergy = 32;
inline constexpr int32_t kMaxLives = 3;
inline constexpr int32_t kExtraLifeEvery = 20000;

extern int32_t inputDir[kHeroSlots];     // InputDirection of this step
extern int32_t inputFire[kHeroSlots];    // 1 fire held (play) or pressed (menu)
extern int32_t inputPunch[kHeroSlots];   // 1 punch held or pressed
extern int32_t heroAmmo1[kHeroSlots];    // ammunition of weapons 1..4, 0..99
extern int32_t heroAmmo2[kHeroSlots];
extern int32_t heroAmmo3[kHeroSlots];
extern int32_t heroAmmo4[kHeroSlots];
extern int32_t heroScore[kHeroSlots];    // 0..99999
extern int32_t heroEnergy[kHeroSlots];   // at most kFullEnergy
extern int32_t heroLives[kHeroSlots];    // 0..kMaxLives
extern int32_t heroNextLifeScore[kHeroSlots];
extern int32_t heroX[kHeroSlots];   // world position of the legs picture's top-left corner
extern int32_t heroY[kHeroSlots];
extern int32_t heroFacing[kHeroSlots];       // 0 left, 1 right
extern int32_t heroTorsoFrame[kHeroSlots];   // TorsoFrame
extern int32_t heroSavedAim[kHeroSlots];
extern int32_t heroLegsFrame[kHeroSlots];   // 0..16 (walk, crouch, stairs)
extern int32_t heroState[kHeroSlots];       // HeroState
extern int32_t heroPrevState[kHeroSlots];
extern int32_t heroWalkTick[kHeroSlots];
extern int32_t heroStateTimer[kHeroSlots];
extern int32_t heroWeapon[kHeroSlots];   // 0 none, 1..4
extern int32_t heroPunchTimer[kHeroSlots];
extern int32_t heroPunching[kHeroSlots];
extern int32_t heroFireTimer[kHeroSlots];   // 0..20
extern int32_t heroInvul[kHeroSlots];       // 0..30
extern int32_t heroSawInvul[kHeroSlots];    // 0..30
extern int32_t heroStairStep[kHeroSlots];   // 0..100, kNotOnStairs off a staircase
extern int32_t heroStairStartX[kHeroSlots];
extern int32_t heroStairStartY[kHeroSlots];
extern int32_t heroLiftIndex[kHeroSlots];   // 0..3, kNoLift when riding none

// ---------------------------------------------------------------- shots and flashes

extern int32_t shotX[kShotSlots];   // kFreeShotPos when free
extern int32_t shotY[kShotSlots];
extern int32_t shotKind[kShotSlots];    // ShotKind, kFreeShot when free
extern int32_t shotOwner[kShotSlots];   // 0/1 a player, 2 + enemy slot for an enemy's shot
extern int32_t shotDir[kShotSlots];     // 0..15

extern int32_t flashX[kFlashSlots];   // kFreeFlash when free
extern int32_t flashY[kFlashSlots];
extern int32_t flashAge[kFlashSlots];   // 1 when spawned; kFreeFlash when free

// ---------------------------------------------------------------- lifts and pickups

extern int32_t liftX[kLiftSlots];        // kNoLift: no lift in this slot
extern int32_t liftY[kLiftSlots];        // platform y at offset 0 (top stop)
extern int32_t liftOffset[kLiftSlots];   // 0..80 below liftY

extern int32_t pickupX[kPickupSlots];   // kFreePickup when free
extern int32_t pickupY[kPickupSlots];
extern int32_t pickupKind[kPickupSlots];   // PickupKind

// ---------------------------------------------------------------- enemies and remains

extern int32_t enemyX[kEnemySlots];   // kFreeEnemy when free
extern int32_t enemyY[kEnemySlots];
extern int32_t enemySpawnY[kEnemySlots];
extern int32_t enemyState[kEnemySlots];   // -1 free, 0 dormant, 1+ awake
extern int32_t enemyDir[kEnemySlots];     // 0 left, 1 right
extern int32_t enemyFrame[kEnemySlots];
extern int32_t enemyHp[kEnemySlots];
extern int32_t enemyType[kEnemySlots];   // EnemyType, kFreeEnemy when free
extern int32_t enemyFireCount[kEnemySlots];
extern int32_t enemyTriggerX[kEnemySlots];
extern int32_t enemyTriggerSection[kEnemySlots];
extern int32_t enemyTimer[kEnemySlots];
extern int32_t enemyAnimTick[kEnemySlots];

extern int32_t remainsX[kRemainsSlots];   // kFreeRemains when free
extern int32_t remainsY[kRemainsSlots];
extern int32_t remainsKind[kRemainsSlots];   // 0..10
extern int32_t remainsAge[kRemainsSlots];

// ---------------------------------------------------------------- recorded demo

// The recording as it is kept in the program: kDemoRows rows of tick,
// direction, fire, punch. CreateGameTables reads it into the four tables below.
extern const int32_t kDemoTableValues[4 * kDemoRows];

extern int32_t demoTick[kDemoRows];   // levelTicks at which the row takes effect
extern int32_t demoDir[kDemoRows];    // InputDirection
extern int32_t demoFire[kDemoRows];
extern int32_t demoPunch[kDemoRows];

// The tables by player and slot cleared, and the recorded demo read in:
// once at start-up, before the first level.
void CreateGameTables();

// ---------------------------------------------------------------- LevelState

extern int32_t floorY;             // the level's lowest floor row
extern int32_t bothHeroesActive;   // 1 two players both with lives at the level start
extern int32_t gamePaused;
extern int32_t clockMinutes, clockSeconds, clockTick;
extern int32_t levelTicks;   // 0..3200
extern int32_t demoRow;      // last applied demo row
extern int32_t levelSection;
extern int32_t activeEnemyCount;
extern int32_t blinkCycle;   // 0..7

// ---------------------------------------------------------------- Camera

extern int32_t scrollX, scrollY;         // 0 or below
extern int32_t scrollMinX, scrollMinY;   // the level's limits

// ---------------------------------------------------------------- LevelSetup

struct PickupPlace {
    int32_t x, y, kind;
};
struct LiftPlace {
    int32_t x, y, offset;
};
struct MarkerPlace {
    int32_t x, y;
};

// The level-exit test of one hero: x compared with exitX (at least, or at most
// when exitAtMost) and y equal to exitY. exitX is by lastPlayer (one or two players).
struct LevelSetup {
    int32_t scrollStartX, scrollMinX, scrollStartY, scrollMinY;
    int32_t floorY;
    int32_t clockStartMinutes;
    int32_t heroStartX[2][2];   // [lastPlayer][player]
    int32_t heroStartY;
    int32_t heroStartFacing;
    int32_t resetsWeapons;
    int32_t liftCount;
    LiftPlace startLifts[kLiftSlots];
    int32_t startPickupCount;
    PickupPlace startPickups[6];
    int32_t pairPickupCount;
    PickupPlace pairPickups[6];
    int32_t sectionMarkerCount;   // slots 10 upward
    MarkerPlace sectionMarkers[21];
    int32_t exitX[2];   // [lastPlayer]
    int32_t exitY;
    int32_t exitAtMost;
};

inline constexpr int kFirstSectionMarkerSlot = 10;

extern const LevelSetup kLevelSetup[kLevelCount];
