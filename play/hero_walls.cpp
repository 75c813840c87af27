// The walls of levels 3 and 6, and the floor rows that a hero off a
// staircase or a lift always stands on.
#include "common/game_state.h"
#include "play/hero_internal.h"
#include "play/play_tables.h"

// A wall spans columns from..to; a hero inside it is put out on the nearer
// side (the column before the split point goes left).
static void PushOutOfWall(int player, int32_t from, int32_t to, int32_t split) {
    if (heroX[player] >= from && heroX[player] <= to) heroX[player] = heroX[player] < split ? from - 1 : to + 1;
}

static int32_t NearestFloorRow(int32_t y) {
    if (y <= 80) return 40;
    if (y <= 160) return 120;
    if (y <= 240) return 200;
    if (y <= 320) return 280;
    return 360;
}

void ApplyLevelWallsAndFloorRows(int player) {
    if (heroState[player] <= OutOfPlay) return;
    if (levelIndex == 2) {
        if (heroY[player] > 294) {
            PushOutOfWall(player, 163, 187, 175);
            PushOutOfWall(player, 323, 347, 335);
        }
        if (heroY[player] >= 215 && heroY[player] <= 280) PushOutOfWall(player, 195, 219, 207);
    }
    if (levelIndex == 5) {
        // The right-hand wall ends where the push-out lands: 256 stays 256.
        if (heroY[player] > 40 && heroX[player] >= 169 && heroX[player] <= 256)
            heroX[player] = heroX[player] < 212 ? 168 : 256;
        if (heroX[player] > 416 && heroY[player] < 185) heroX[player] = 416;
    }
    int onFloor = (levelIndex == 2 && heroStairStep[player] == kNotOnStairs) ||
                  ((levelIndex == 4 || levelIndex == 5) && heroLiftIndex[player] == kNoLift);
    if (onFloor) heroY[player] = NearestFloorRow(heroY[player]);
}
