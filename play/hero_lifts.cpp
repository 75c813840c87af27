// The lifts of levels 5 and 6 from the rider's side: boarding, riding and
// stepping off. The play step moves the lift and carries its riders.
#include "play/hero_internal.h"
#include "play/play_tables.h"

// Tested in the walking step after its move: any code but plain Left and
// Right boards a lift whose boarding spot the hero stands on. The later slot
// wins when two match.
void BoardLift(int player) {
    int32_t dir = inputDir[player];
    if (dir == DirNone || dir == DirLeft || dir == DirRight) return;
    for (int l = 0; l < kLiftSlots; l++) {
        if (liftX[l] <= kNoLift) continue;
        if (heroX[player] == liftX[l] - 2 && heroY[player] == liftY[l] + liftOffset[l] - 1) {
            heroLiftIndex[player] = l;
            heroState[player] = OnLift;
        }
    }
}

void RunOnLift(int player) {
    int32_t dir = inputDir[player];
    if (DirIsLeft(dir)) heroFacing[player] = 0;
    if (DirIsRight(dir)) heroFacing[player] = 1;
    int32_t lift = heroLiftIndex[player];
    if (lift < 0 || lift >= kLiftSlots) return;
    // Off at either stop with a plain sideways push; he walks from the next step.
    if ((dir == DirLeft || dir == DirRight) && (liftOffset[lift] == 0 || liftOffset[lift] == 80)) {
        heroLiftIndex[player] = kNoLift;
        heroState[player] = Walking;
    }
}
