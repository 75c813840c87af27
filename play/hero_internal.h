// The steps of one hero update, each in the file named after what it does.
// Only the hero update and the hero tests call these.
#pragma once

// hero_damage.cpp
void RestoreCheatEnergy(int player);
void DieWhenClockRunsOut(int player);
void GrantExtraLife(int player);
void RunHitStanding(int player);
void RunHitCrouching(int player);
void RunDying(int player);
void KnockDownAtBikerContact(int player);
void CountDownProtection(int player);

// hero_pickups.cpp
void TakePickups(int player);

// hero_move.cpp
void RunStanding(int player);
void RunWalking(int player);
void RunCrouching(int player);
void KeepHeroInBounds(int player);

// hero_stairs.cpp
void EnterStaircase(int player);
void RunStairsUp(int player);
void RunStairsDown(int player);

// hero_lifts.cpp
void BoardLift(int player);
void RunOnLift(int player);

// hero_walls.cpp
void ApplyLevelWallsAndFloorRows(int player);

// hero_weapons.cpp
void DropGunsAtLevelFourSpot();
void ReplaceEmptyGun(int player);
void AimHeroGun(int player);
void StartBurstOrPunch(int player);
void RunPunchCombination(int player);
void FireBurst(int player);
