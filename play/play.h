// The play simulation: level set-up and the fixed-rate play step.
#pragma once

// Every attempt at a level starts here: the level's constants, emptied tables.
void SetUpLevel();
// Places the level's enemies (after SetUpLevel).
void PlaceLevelEnemies();
// One play step of 1/40 second.
void RunPlayTick();
