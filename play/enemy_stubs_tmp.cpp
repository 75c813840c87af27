/*
 * Gives each enemy update and the level placement an empty body that does nothing.
 */
#include "play/enemies.h"
void UpdateWalkerGunman(int) {}
void UpdateChainsawMan(int) {}
void UpdateJumper(int) {}
void UpdateRocketMan(int) {}
void UpdateBiker(int) {}
void UpdateWindowSniper(int) {}
void UpdateBoss(int) {}
void PlaceLevelEnemies() {}
