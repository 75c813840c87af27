// The enemy table's step, the enemies' kinds and the remains they leave.
#pragma once

#include <cstdint>

// Places an enemy in the lowest free slot (type -1), with its type's hit
// points; nothing when the table is full.
void SpawnEnemy(int x, int y, int triggerX, int triggerSection, int state, int dir, int type);
// Places a body (kinds 0..9) or the boss's wreck (10) in the lowest free
// remains slot, aged 0; nothing when the table is full.
void SpawnRemains(int x, int y, int kind);
// The last act of every death sequence: the slot's fields become -1, except
// enemySpawnY, enemyTimer and enemyAnimTick.
void FreeEnemySlot(int slot);

// One play step of every enemy: the near-screen count, the remains' blink and
// ageing, then each occupied slot's step in slot order.
void UpdateEnemies();
// Fills the enemy table for the level that is starting (after SetUpLevel).
void PlaceLevelEnemies();

// The steps of the kinds, one slot each, called only by UpdateEnemies.
void UpdateWalkerGunman(int slot);
void UpdateChainsawMan(int slot);
void UpdateJumper(int slot);
void UpdateRocketMan(int slot);
void UpdateBiker(int slot);
void UpdateWindowSniper(int slot);
void UpdateBoss(int slot);

// Hit points that SpawnEnemy gives, by EnemyType.
extern const int32_t kEnemyHitPoints[7];

// States of the walker family (types 0..3) in enemyState.
enum WalkerFamilyState {
    WfDormant = 0,
    WfWalkLeft = 1,
    WfWalkRight = 2,
    WfAttack = 3,
    WfShootCrouched = 4,
    WfShootUpAngled = 5,
    WfShootDownAngled = 6,
    WfShootDown = 7,
    WfKilled = 8,
    WfDying = 9,
    WfFallingSlow = 10,
    WfFallingFast = 22
};

// EnemyTarget: work values written by a kind's step before it reads them.
extern int32_t targetX;        // the chosen hero's x + 8 (walker family)
extern int32_t targetPlayer;   // 0 or 1
extern int32_t targetSide;     // 0 level, 1 above, 2 below (gunman)
extern int32_t targetDy;       // vertical distance to the target (gunman)
extern int32_t targetDist0;    // horizontal distances to the two heroes
extern int32_t targetDist1;
