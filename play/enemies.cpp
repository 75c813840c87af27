// The enemy table's step and the placement of each level's enemies.
#include "play/play.h"

void UpdateEnemies() {
}

void PlaceLevelEnemies() {
}
