// The camera: which part of the level is on screen.
#include "common/game_state.h"
#include "play/play.h"
#include "play/play_tables.h"

// The view jumps at once to keep hero p at its screen height.
static void FollowVertically(int p) {
    if (levelIndex == 2) {
        // The lower left part of level 3 keeps the view where it was.
        if (heroX[p] > 240 || heroY[p] < 280) scrollY = 120 - heroY[p];
    } else if (levelIndex == 4) {
        scrollY = 40 - heroY[p];
    } else {
        scrollY = 120 - heroY[p];
    }
}

void UpdateCamera() {
    const int32_t s = scrollX;
    if (bothHeroesActive == 0) {
        int p = lastPlayer == 1 && heroLives[1] > 0 ? 1 : 0;
        if (heroX[p] + s > 57) scrollX -= 1;
        if (heroX[p] + s < 57) scrollX += 1;
        FollowVertically(p);
        return;
    }
    int32_t lo = heroX[0] < heroX[1] ? heroX[0] : heroX[1];
    int32_t hi = heroX[0] < heroX[1] ? heroX[1] : heroX[0];
    bool pushRight = DirIsRight(inputDir[0]) || DirIsRight(inputDir[1]);
    bool pushLeft = DirIsLeft(inputDir[0]) || DirIsLeft(inputDir[1]);
    if (pushRight && hi + s > 57 && lo + s > 27) scrollX -= 1;
    if (pushLeft && lo + s < 57 && hi + s < 81) scrollX += 1;
    FollowVertically(heroY[1] > heroY[0] ? 1 : 0);
}

void ClampScroll() {
    if (scrollX > 0) scrollX = 0;
    if (scrollX < scrollMinX) scrollX = scrollMinX;
    if (scrollY > 0) scrollY = 0;
    if (scrollY < scrollMinY) scrollY = scrollMinY;
}
