// An enemy's death through the play step's own parts: a hero's bullet kills
// a walker in the shot pass, his death runs in the enemy passes that follow,
// his body is left, and the level exit waits for his slot to be freed.
#include <gtest/gtest.h>

#include <vector>

#include "common/catalogue.h"
#include "tests/enemy_fixture.h"
#include "platform/testing/test_platform.h"

namespace {

TImage OpaqueSheet(int cellW, int cellH, int count) {
    std::vector<uint32_t> px(size_t(cellW * count) * size_t(cellH), 0xffffffffu);
    return TestImageFromPixels(px, cellW * count, cellH, cellW, cellH, count, 0);
}

class EnemyDeath : public EnemySim {
protected:
    TImage savedBullets = 0, savedWalker = 0;
    void SetUp() override {
        EnemySim::SetUp();
        static TImage bullets = OpaqueSheet(2, 4, 16), walker = OpaqueSheet(50, 50, 32);
        savedBullets = imgBullets;
        savedWalker = imgEnemy[Walker];
        imgBullets = bullets;
        imgEnemy[Walker] = walker;
    }
    void TearDown() override {
        imgBullets = savedBullets;
        imgEnemy[Walker] = savedWalker;
        EnemySim::TearDown();
    }
};

TEST_F(EnemyDeath, AKillInTheShotPassEndsInABodyAndAFreedSlot) {
    PutHeroAt(0, 10, 120);
    int s = Place(Walker, 60, 97, WfWalkLeft, 0);
    enemyHp[s] = 1;
    SpawnShot(58, 110, Bullet, 0, 5);
    UpdateEnemies();
    UpdateShots();
    EXPECT_EQ(enemyState[s], WfKilled);
    EXPECT_EQ(heroScore[0], 60);
    int32_t x = enemyX[s];
    int steps = 0;
    while (enemyType[s] != kFreeEnemy && steps < 30) {
        UpdateEnemies();
        UpdateShots();
        steps++;
        if (enemyType[s] != kFreeEnemy) {
            EXPECT_EQ(enemyX[s], x) << "he dies on the spot";
        }
    }
    EXPECT_EQ(steps, 16);
    EXPECT_EQ(remainsKind[0], 0);
    EXPECT_EQ(remainsX[0], x + 23);
    EXPECT_EQ(remainsY[0], 129);
}

TEST_F(EnemyDeath, TheLevelExitWaitsUntilNoAwakeEnemyIsNearTheScreen) {
    BeginLevel(1, 1);
    heroX[0] = 1540;
    heroY[0] = 120;
    heroState[0] = Standing;
    scrollX = scrollMinX;
    int s = Place(RocketMan, 1500, 97, WfKilled, 0);
    for (int step = 1; step <= 16; step++) {
        RunPlayTick();
        if (step < 16) {
            EXPECT_EQ(gameState, Playing) << step;
        }
    }
    EXPECT_EQ(enemyType[s], kFreeEnemy);
    EXPECT_EQ(gameState, Playing) << "the step that freed him counted him first";
    RunPlayTick();
    EXPECT_EQ(gameState, LevelComplete);
}

}   // namespace
