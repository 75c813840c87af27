// Shots and flashes.
#include "play/play.h"

void UpdateShots() {
}

void UpdateFlashes() {
}
