// The play records and the per-level constants.
#include "play/play_tables.h"

// Hero
int32_t inputDir[kHeroSlots], inputFire[kHeroSlots], inputPunch[kHeroSlots];
// SetUpLevel gives only heroAmmo1 a non-zero start, 50, and only on the levels whose row sets
// resetsWeapons.
int32_t heroAmmo1[kHeroSlots], heroAmmo2[kHeroSlots], heroAmmo3[kHeroSlots], heroAmmo4[kHeroSlots];
// heroEnergy is refilled to 32 at each level start. In hits.cpp a Shell costs 9 and a SawCut 4, so
// three shells from full leave 5.
int32_t heroScore[kHeroSlots], heroEnergy[kHeroSlots], heroLives[kHeroSlots];
int32_t heroNextLifeScore[kHeroSlots];
// heroX and heroY come from kLevelSetup at each level start. While a hero rides a lift,
// UpdateLifts rewrites heroY each step.
int32_t heroX[kHeroSlots], heroY[kHeroSlots], heroFacing[kHeroSlots];
int32_t heroTorsoFrame[kHeroSlots], heroSavedAim[kHeroSlots], heroLegsFrame[kHeroSlots];
int32_t heroState[kHeroSlots], heroPrevState[kHeroSlots];
int32_t heroWalkTick[kHeroSlots], heroStateTimer[kHeroSlots];
// heroWeapon 0 means no gun, and SetUpLevel falls back to it when weapon 1 has no rounds.
int32_t heroWeapon[kHeroSlots], heroPunchTimer[kHeroSlots], heroPunching[kHeroSlots];
// heroInvul gates knock-back and Shell damage, while heroSawInvul gates only SawCut damage. A hit
// sets the matching one to 30.
int32_t heroFireTimer[kHeroSlots], heroInvul[kHeroSlots], heroSawInvul[kHeroSlots];
int32_t heroStairStep[kHeroSlots], heroStairStartX[kHeroSlots], heroStairStartY[kHeroSlots];
// UpdateLifts moves a lift only for a hero in the OnLift state whose heroLiftIndex is 0..3.
int32_t heroLiftIndex[kHeroSlots];

// ShotSlot, FlashSlot
int32_t shotX[kShotSlots], shotY[kShotSlots], shotKind[kShotSlots], shotOwner[kShotSlots], shotDir[kShotSlots];
int32_t flashX[kFlashSlots], flashY[kFlashSlots], flashAge[kFlashSlots];

// LiftSlot, PickupSlot
int32_t liftX[kLiftSlots], liftY[kLiftSlots], liftOffset[kLiftSlots];
// Slots from 0 hold the level's pickups and slots from 10 its section markers, as PlacePickups
// lays them out.
int32_t pickupX[kPickupSlots], pickupY[kPickupSlots], pickupKind[kPickupSlots];

// EnemySlot, RemainsSlot
int32_t enemyX[kEnemySlots], enemyY[kEnemySlots], enemySpawnY[kEnemySlots], enemyState[kEnemySlots];
// enemyHp drops by kEnemyDamage or kBossDamage per hit and is held at 0 once it falls below 1. A
// Shell takes 3 from the boss.
int32_t enemyDir[kEnemySlots], enemyFrame[kEnemySlots], enemyHp[kEnemySlots], enemyType[kEnemySlots];
int32_t enemyFireCount[kEnemySlots], enemyTriggerX[kEnemySlots], enemyTriggerSection[kEnemySlots];
// enemyTimer restarts at 0 when an enemy enters its dying state, and SetUpLevel sets it to -1 in
// every slot.
int32_t enemyTimer[kEnemySlots], enemyAnimTick[kEnemySlots];
int32_t remainsX[kRemainsSlots], remainsY[kRemainsSlots], remainsKind[kRemainsSlots], remainsAge[kRemainsSlots];

// DemoRow
int32_t demoTick[kDemoRows], demoDir[kDemoRows], demoFire[kDemoRows], demoPunch[kDemoRows];

// LevelState
int32_t floorY, bothHeroesActive, gamePaused;
// clockTick cycles 0..39 within each second of clockMinutes:clockSeconds.
int32_t clockMinutes, clockSeconds, clockTick;
// levelTicks is the count the demo rows are matched against through demoTick.
int32_t levelTicks, demoRow, levelSection, activeEnemyCount, blinkCycle;

// Camera
int32_t scrollX, scrollY, scrollMinX, scrollMinY;

// LevelSetup, one row per level.
// clang-format off
const LevelSetup kLevelSetup[kLevelCount] = {
    {   // level 1
        -8, -1432, 0, 0, 120, 4, {{65, 40}, {65, 40}}, 120, 1, 1,
        0, {},
        6, {{276, 128, Energy}, {388, 128, Ammo1}, {732, 128, Ammo2},
            {1148, 128, Energy}, {1292, 128, Ammo3}, {1476, 128, Ammo1}},
        6, {{308, 128, Energy}, {420, 128, Ammo1}, {764, 128, Ammo2},
            {1180, 128, Energy}, {1324, 128, Ammo3}, {1508, 128, Ammo1}},
        0, {},
        {1535, 1535}, 120, 0,
    },
    {   // level 2
        -8, -1536, 0, 0, 120, 4, {{65, 40}, {65, 40}}, 120, 1, 1,
        0, {},
        5, {{220, 128, Ammo1}, {386, 128, Ammo3}, {748, 128, Ammo1},
            {1068, 128, Energy}, {1300, 128, Ammo2}},
        5, {{252, 128, Ammo1}, {418, 128, Ammo3}, {780, 128, Ammo1},
            {1100, 128, Energy}, {1332, 128, Ammo2}},
        0, {},
        {1639, 1639}, 120, 0,
    },
    {   // level 3
        -8, -272, -240, -240, 360, 4, {{65, 40}, {65, 40}}, 360, 1, 1,
        0, {},
        5, {{253, 366, Energy}, {19, 286, Ammo1}, {47, 206, Ammo3},
            {287, 206, Ammo2}, {231, 126, Energy}},
        5, {{275, 366, Energy}, {51, 286, Ammo1}, {23, 206, Ammo3},
            {255, 206, Ammo2}, {265, 126, Energy}},
        21, {{90, 366}, {154, 286}, {244, 366}, {310, 303}, {292, 286}, {254, 271}, {230, 224},
             {204, 206}, {171, 206}, {118, 206}, {99, 204}, {79, 126}, {116, 126}, {143, 126},
             {190, 126}, {231, 126}, {279, 46}, {224, 46}, {159, 46}, {84, 46}, {62, 46}},
        {57, 57}, 40, 1,
    },
    {   // level 4
        -1, -94, 0, 0, 120, 2, {{48, 31}, {57, 40}}, 120, 1, 0,
        0, {},
        1, {{219, 128, Ammo1}},
        1, {{238, 128, Ammo1}},
        0, {},
        {228, 239}, 120, 0,
    },
    {   // level 5
        -141, -152, 0, -160, 280, 2, {{198, 223}, {198, 223}}, 40, 0, 0,
        3, {{58, 41, 0}, {202, 121, 0}, {58, 201, 0}},
        1, {{12, 126, Ammo3}},
        1, {{44, 126, Ammo3}},
        9, {{183, 46}, {147, 46}, {89, 46}, {77, 126}, {194, 126}, {161, 206}, {103, 206},
            {95, 286}, {125, 286}},
        {255, 255}, 280, 0,
    },
    {   // level 6
        -8, -471, 0, -80, 200, 4, {{65, 40}, {65, 40}}, 200, 1, 1,
        4, {{26, 41, 80}, {170, 121, 80}, {258, 121, 0}, {418, 41, 0}},
        2, {{12, 46, Energy}, {132, 46, Ammo1}},
        2, {{56, 46, Energy}, {164, 46, Ammo1}},
        21, {{89, 206}, {131, 206}, {163, 206}, {162, 126}, {82, 126}, {61, 126}, {58, 46},
             {99, 46}, {131, 46}, {187, 46}, {277, 46}, {319, 46}, {415, 46}, {393, 126},
             {321, 126}, {273, 126}, {285, 206}, {330, 206}, {399, 206}, {435, 206}, {455, 206}},
        {602, 602}, 200, 0,
    },
};
// clang-format on

template <int N>
static void Zero(int32_t (&table)[N]) {
    // N is taken from the array type, so each call clears exactly the whole table.
    for (int i = 0; i < N; i++) table[i] = 0;
}

// Every table gets 0, not its free marker; SetUpLevel writes the free markers at each attempt at a
// level. LevelState, camera and setup values are not touched here.
void CreateGameTables() {
    Zero(inputDir);
    Zero(inputFire);
    Zero(inputPunch);
    Zero(shotX);
    Zero(shotY);
    Zero(shotKind);
    Zero(shotOwner);
    Zero(shotDir);
    Zero(flashX);
    Zero(flashY);
    Zero(flashAge);
    Zero(heroAmmo1);
    Zero(heroAmmo2);
    Zero(heroAmmo3);
    Zero(heroAmmo4);
    Zero(heroScore);
    Zero(heroEnergy);
    Zero(heroLives);
    Zero(heroNextLifeScore);
    Zero(heroX);
    Zero(heroY);
    Zero(heroFacing);
    Zero(heroTorsoFrame);
    Zero(heroSavedAim);
    Zero(heroLegsFrame);
    Zero(heroState);
    Zero(heroPrevState);
    Zero(heroWalkTick);
    Zero(heroStateTimer);
    Zero(heroWeapon);
    Zero(heroPunchTimer);
    Zero(heroPunching);
    Zero(heroFireTimer);
    Zero(heroInvul);
    Zero(heroSawInvul);
    Zero(heroStairStep);
    Zero(heroStairStartX);
    Zero(heroStairStartY);
    Zero(heroLiftIndex);
    Zero(liftX);
    Zero(liftY);
    Zero(liftOffset);
    Zero(pickupX);
    Zero(pickupY);
    Zero(pickupKind);
    Zero(enemyX);
    Zero(enemyY);
    Zero(enemySpawnY);
    Zero(enemyState);
    Zero(enemyDir);
    Zero(enemyFrame);
    Zero(enemyHp);
    Zero(enemyType);
    Zero(enemyFireCount);
    Zero(enemyTriggerX);
    Zero(enemyTriggerSection);
    Zero(enemyTimer);
    Zero(enemyAnimTick);
    Zero(remainsX);
    Zero(remainsY);
    Zero(remainsKind);
    Zero(remainsAge);

    // The recorded demo, read once, row by row: tick, direction, fire, punch.
    int read = 0;
    // read advances four per row, so row r takes values 4r to 4r+3, and the last row ends at 4 *
    // 362 = 1448, the size of kDemoTableValues.
    for (int row = 0; row < kDemoRows; row++) {
        demoTick[row] = kDemoTableValues[read++];
        demoDir[row] = kDemoTableValues[read++];
        demoFire[row] = kDemoTableValues[read++];
        demoPunch[row] = kDemoTableValues[read++];
    }
}
