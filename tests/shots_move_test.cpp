// Moving shots: the sixteen directions, the speed of each kind, and the
// removal of shots that have left the screen.
#include <gtest/gtest.h>

#include "tests/shots_fixture.h"

namespace {

using ShotMove = ShotSim;

TEST_F(ShotMove, EachKindStepsAlongItsDirectionAtItsSpeed) {
    // The move of one step, by direction: a main diagonal of 2 across and 4
    // down is 45 degrees on screen.
    const int32_t dx[16] = {-2, -2, -2, 0, 2, 2, 2, 0, -1, -2, -2, -1, 1, 2, 2, 1};
    const int32_t dy[16] = {4, 0, -4, -4, -4, 0, 4, 4, 3, 1, -1, -3, -3, -1, 1, 3};
    struct Speed {
        int32_t kind;
        int steps;
    };
    const Speed speeds[] = {{Punch, 0}, {Bullet, 1}, {SingleShot, 2}, {SpreadShot, 1}, {Shell, 2}, {SawCut, 0}};
    for (const Speed &s : speeds)
        for (int dir = 0; dir < 16; dir++) {
            PutShot(0, 60, 80, s.kind, 2, dir);
            UpdateShots();
            EXPECT_EQ(shotX[0], 60 + s.steps * dx[dir]) << "kind " << s.kind << " dir " << dir;
            EXPECT_EQ(shotY[0], 80 + s.steps * dy[dir]) << "kind " << s.kind << " dir " << dir;
            EXPECT_EQ(shotDir[0], dir);
            FreeShotSlot(0);
        }
}

TEST_F(ShotMove, SingleShotCoversFourUnitsAStepAndABulletTwo) {
    PutShot(0, 10, 60, SingleShot, 0, 5);
    PutShot(1, 10, 70, Bullet, 0, 5);
    for (int i = 0; i < 5; i++) UpdateShots();
    EXPECT_EQ(shotX[0], 30);
    EXPECT_EQ(shotX[1], 20);
}

// The bounds are read after the move, in screen terms, with the scroll of the
// moment; a shell's fireball is larger and is let further out.
TEST_F(ShotMove, ShotsLeavingTheScreenAreFreed) {
    struct Case {
        int32_t kind;
        int32_t sx, sy;
        bool kept;
    };
    // clang-format off
    const Case cases[] = {
        {SawCut, -2, 80, true},   {SawCut, -3, 80, false},  {SawCut, 128, 80, true},  {SawCut, 129, 80, false},
        {SawCut, 60, -4, true},   {SawCut, 60, -5, false},  {SawCut, 60, 153, true},  {SawCut, 60, 154, false},
        {Bullet, -2, 80, true},   {Bullet, -3, 80, false},  {Bullet, 60, 154, false}, {Punch, 129, 80, false},
        {Shell, -14, 80, true},   {Shell, -15, 80, false},  {Shell, 128, 80, true},   {Shell, 129, 80, false},
        {Shell, 60, -23, true},   {Shell, 60, -24, false},  {Shell, 60, 153, true},   {Shell, 60, 154, false},
    };
    // clang-format on
    scrollX = -500;
    scrollY = -200;
    for (const Case &c : cases) {
        // Bullets and shells fly right, landing on the point after their move.
        int32_t back = c.kind == Bullet ? 2 : c.kind == Shell ? 4 : 0;
        PutShot(0, c.sx - back + 500, c.sy + 200, c.kind, 2, 5);
        UpdateShots();
        EXPECT_EQ(!ShotFree(0), c.kept) << "kind " << c.kind << " at " << c.sx << "," << c.sy;
        FreeShotSlot(0);
    }
}

TEST_F(ShotMove, ASawCutStaysWhereItWasPutUntilTheViewLeavesIt) {
    PutShot(3, 520, 100, SawCut, 2 + 4, 1);
    scrollX = -400;
    for (int i = 0; i < 10; i++) UpdateShots();
    EXPECT_EQ(shotX[3], 520);
    EXPECT_EQ(shotY[3], 100);
    scrollX = -523;   // screen x -3
    UpdateShots();
    EXPECT_TRUE(ShotFree(3));
}

TEST_F(ShotMove, HeroShotsPassHeroesAndEnemyShotsPassEnemies) {
    PutHero(0, 40, 120, Standing);
    PutEnemy(0, Walker, 80, 97, 1, 2);
    PutShot(0, 44, 110, Bullet, 1, 3);   // player 2's bullet over player 1
    PutShot(1, 90, 110, Bullet, 2, 3);   // an enemy's bullet over the enemy
    UpdateShots();
    EXPECT_EQ(heroState[0], Standing);
    EXPECT_EQ(enemyHp[0], 2);
    EXPECT_FALSE(ShotFree(0));
    EXPECT_FALSE(ShotFree(1));
}

TEST_F(ShotMove, UpdateShotsResolvesHitsSlotBySlotAfterEachMove) {
    // A bullet one step short of a walker moves into it and strikes it in the
    // same step; a second bullet behind it, in a higher slot, finds the
    // walker already dying and scores the hit alone.
    PutEnemy(0, Walker, 60, 97, 1, 1);
    PutShot(0, 58, 110, Bullet, 0, 5);
    PutShot(1, 57, 110, Bullet, 0, 5);
    UpdateShots();
    EXPECT_TRUE(ShotFree(0));
    EXPECT_EQ(enemyState[0], 8);
    EXPECT_EQ(heroScore[0], 10 + 50 + 10);
    EXPECT_TRUE(ShotFree(1));
}

}   // namespace
