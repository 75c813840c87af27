// The play simulation: level set-up and the fixed-rate play step.
#pragma once

// Every attempt at a level starts here: the level's constants, emptied tables.
void SetUpLevel();
// Places the level's enemies (after SetUpLevel).
void PlaceLevelEnemies();
// One play step of 1/40 second.
void RunPlayTick();

// The player's three inputs (inputDir, inputFire, inputPunch): held states once
// per play step, or the recorded demo for player 1's DemoPlayback scheme.
void ReadPlayerControls(int player);
// The same inputs from presses, for the menus (never a direction).
void ReadPlayerPresses(int player);

// Moves the scroll after the heroes; the play step clamps it afterwards.
void UpdateCamera();
// Keeps scrollX and scrollY within 0 and the level's limits.
void ClampScroll();

// The lifts of levels 5 and 6, driven by their riders' up and down.
void UpdateLifts();

// The steps of the other actors, called by RunPlayTick in this order.
void UpdateEnemies();   // also counts activeEnemyCount
void UpdateShots();     // moves the shots and resolves their hits
void UpdateFlashes();   // ages the muzzle and hit flashes

// The level-exit test at the end of a play step: LevelComplete and the bonus
// when every hero in play stands at the level's exit and no enemy is active.
void CheckLevelExit();
