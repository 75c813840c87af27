// The staircases of level 3: entering at a foot or a top, climbing, going
// down, turning back and stepping off. A hero on a staircase is placed from
// its foot by his progress, 0 at the foot to 100 at the top.
#include "play/hero_internal.h"
#include "play/play_tables.h"

struct Staircase {
    int32_t footX, footY;
    int32_t rise;           // +1 rises to the right, -1 to the left
    int32_t downX, downY;   // where it is entered from the top; -1 none
};

// clang-format off
static const Staircase kStaircases[6] = {
    {112, 360, 1, 150, 280},
    {280, 360, 1, -1, -1},
    {280, 120, 1, 318, 40},
    {230, 360, -1, 192, 280},
    {262, 280, -1, -1, -1},
    {102, 200, -1, -1, -1},
};
// clang-format on

// Every fifth unit of progress: the climbing legs frame and the columns
// (towards the rising side) and rows (upward) it adds. The last one, at 100,
// counts only while climbing.
struct StairMilestone {
    int32_t legs, dx, dy;
};

// clang-format off
static const StairMilestone kMilestones[20] = {
    {12, 3, 3},                                                   // 5
    {9, 1, 4}, {10, 2, 8}, {11, 2, 0}, {12, 3, 4},                // 10..25
    {9, 1, 4}, {10, 2, 8}, {11, 2, 0}, {12, 3, 4},                // 30..45
    {9, 1, 4}, {10, 2, 8}, {11, 2, 0}, {12, 3, 4},                // 50..65
    {9, 1, 4}, {10, 2, 8}, {11, 2, 0}, {12, 3, 4},                // 70..85
    {9, 1, 4}, {10, 2, 8},                                        // 90, 95
    {6, 2, 1},                                                    // 100
};
// clang-format on

static const int32_t kScreenLeft = 9;
static const int32_t kScreenRight = 103;
static const int32_t kStairTop = 100;

// The side the hero's staircase rises to, found by its foot.
static int32_t RisingSide(int player) {
    for (int s = 0; s < 6; s++)
        if (kStaircases[s].footX == heroStairStartX[player] && kStaircases[s].footY == heroStairStartY[player])
            return kStaircases[s].rise;
    // Not a foot of ours: the facing tells the side.
    int32_t facingRise = heroFacing[player] == 1 ? 1 : -1;
    return heroState[player] == StairsDown ? -facingRise : facingRise;
}

static void PlaceOnStaircase(int player, int withTop) {
    int32_t dx = 0, dy = 0;
    int32_t step = heroStairStep[player];
    for (int m = 0; m < 20; m++) {
        int32_t at = (m + 1) * 5;
        if (at > step || (at == kStairTop && !withTop)) break;
        dx += kMilestones[m].dx;
        dy += kMilestones[m].dy;
        heroLegsFrame[player] = kMilestones[m].legs;
    }
    heroX[player] = heroStairStartX[player] + RisingSide(player) * dx;
    heroY[player] = heroStairStartY[player] - dy;
}

// With both heroes in play a hero off the screen's edge moves only back
// towards the middle.
static int MayMoveOnStairs(int player) {
    if (heroPunching[player] != 0) return 0;
    if (bothHeroesActive == 1) {
        int32_t screenX = heroX[player] + scrollX;
        if (screenX < kScreenLeft && heroFacing[player] != 1) return 0;
        if (screenX > kScreenRight && heroFacing[player] != 0) return 0;
    }
    return 1;
}

// Tested in the walking step after its move, so the hero must arrive on the
// spot with the diagonal held.
void EnterStaircase(int player) {
    int32_t dir = inputDir[player];
    for (int s = 0; s < 6; s++) {
        const Staircase &st = kStaircases[s];
        int32_t upCode = st.rise > 0 ? DirUpRight : DirUpLeft;
        int32_t downCode = st.rise > 0 ? DirDownLeft : DirDownRight;
        if (dir == upCode && heroX[player] == st.footX && heroY[player] == st.footY) {
            heroState[player] = StairsUp;
            heroFacing[player] = st.rise > 0 ? 1 : 0;
            heroStairStep[player] = 0;
            heroStairStartX[player] = heroX[player];
            heroStairStartY[player] = heroY[player];
            return;
        }
        if (st.downX >= 0 && dir == downCode && heroX[player] == st.downX && heroY[player] == st.downY) {
            heroState[player] = StairsDown;
            heroFacing[player] = st.rise > 0 ? 0 : 1;
            heroStairStep[player] = kStairTop;
            heroStairStartX[player] = st.footX;
            heroStairStartY[player] = st.footY;
            return;
        }
    }
}

void RunStairsUp(int player) {
    int32_t dir = inputDir[player];
    int right = heroFacing[player] == 1;
    if (heroStairStep[player] == 0) heroLegsFrame[player] = 11;
    int climbs = right ? (dir == DirRight || dir == DirUpRight) : (dir == DirLeft || dir == DirUpLeft);
    if (climbs && heroY[player] + scrollY > 40 && MayMoveOnStairs(player)) heroStairStep[player]++;
    PlaceOnStaircase(player, 1);
    if (heroStairStep[player] >= kStairTop) {
        heroStairStep[player] = kNotOnStairs;
        heroLegsFrame[player] = 6;
        heroWalkTick[player] = 0;
        heroState[player] = Walking;
    }
    // Turning back: only while still on the staircase.
    int turns =
        heroState[player] == StairsUp &&
        (dir == DirDown || (right ? (dir == DirLeft || dir == DirDownLeft) : (dir == DirRight || dir == DirDownRight)));
    if (turns) {
        heroFacing[player] = right ? 0 : 1;
        heroState[player] = StairsDown;
    }
}

void RunStairsDown(int player) {
    int32_t dir = inputDir[player];
    int right = heroFacing[player] == 1;
    int descends =
        dir == DirDown || (right ? (dir == DirRight || dir == DirDownRight) : (dir == DirLeft || dir == DirDownLeft));
    if (descends && MayMoveOnStairs(player)) heroStairStep[player]--;
    PlaceOnStaircase(player, 0);
    if (heroLegsFrame[player] >= 9 && heroLegsFrame[player] <= 12) heroLegsFrame[player] += 4;
    if (heroStairStep[player] < 0) {
        heroX[player] = heroStairStartX[player];
        heroY[player] = heroStairStartY[player];
        heroStairStep[player] = kNotOnStairs;
        heroLegsFrame[player] = 6;
        heroWalkTick[player] = 0;
        heroState[player] = Walking;
    }
    // Down aims diagonally down, also in the step that takes him off at the
    // foot. Turning back needs the staircase under him; the turn takes effect
    // in the next update.
    if (dir == DirDown) heroTorsoFrame[player] = AimDiagonalDown;
    int onStairs = heroState[player] == StairsDown;
    int turns = onStairs && (right ? (dir == DirLeft || dir == DirUpLeft) : (dir == DirRight || dir == DirUpRight));
    if (turns) {
        heroFacing[player] = right ? 0 : 1;
        heroState[player] = StairsUp;
    }
}
