// The sprites: heroes, enemies, bodies, shots, flashes and pickups of both looks.
#include "sprite_kit.h"

__attribute__((weak)) void GenerateWalkers() {}
__attribute__((weak)) void GenerateMachines() {}
__attribute__((weak)) void GenerateEffects() {}

void GenerateSprites() {
    GenerateHeroes();
    GenerateWalkers();
    GenerateMachines();
    GenerateEffects();
}
