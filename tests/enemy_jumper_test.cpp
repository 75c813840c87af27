// The jumper: the leap window, the shape of a leap, the blow on a hero in
// the air, the walls that hold a leap, and the death that sinks to his floor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/catalogue.h"
#include "play/hero.h"
#include "tests/enemy_fixture.h"
#include "platform/testing/test_platform.h"

namespace {

// Wholly opaque strips: a contact is then a meeting of rectangles.
TImage SolidSheet(int cellW, int cellH, int count) {
    // Every pixel gets all bits set, so each cell is opaque over its whole rectangle; the byte
    // count is taken in size_t after the int product cellW * count.
    std::vector<uint32_t> px(size_t(cellW * count) * size_t(cellH), 0xffffffffu);
    // The strip is cellW * count pixels wide and one cell high, cut into count cells of cellW by
    // cellH.
    return TestImageFromPixels(px, cellW * count, cellH, cellW, cellH, count, 0);
}

// Swaps the jumper sheet and both hero torso sheets for solid strips for each test, so the
// jumper's contact and blow checks depend only on where the rectangles sit.
class JumperSim : public EnemySim {
protected:
    // Hold the sheets found at SetUp so that TearDown can put them back for the tests that follow.
    TImage savedJumper = 0, savedTorso[2] = {0, 0};
    void SetUp() override {
        EnemySim::SetUp();
        // Static, so the strips are built once for the whole test program and shared by every test
        // of this fixture: 32 jumper cells of 50 by 50 and 16 torso cells of 20 by 22.
        static TImage jumper = SolidSheet(50, 50, 32), torso = SolidSheet(20, 22, 16);
        // The old sheets are saved before they are overwritten; saving after the overwrite would
        // make TearDown restore the solid strips.
        savedJumper = imgEnemy[Jumper];
        savedTorso[0] = imgHeroTorso[0];
        savedTorso[1] = imgHeroTorso[1];
        imgEnemy[Jumper] = jumper;
        imgHeroTorso[0] = imgHeroTorso[1] = torso;
    }
    void TearDown() override {
        // Restored before EnemySim::TearDown, the reverse of the order used in SetUp.
        imgEnemy[Jumper] = savedJumper;
        imgHeroTorso[0] = savedTorso[0];
        imgHeroTorso[1] = savedTorso[1];
        EnemySim::TearDown();
    }
};

using JumperLeap = JumperSim;

TEST_F(JumperLeap, LeapsOnlyAtATargetOnHisFloorInsideTheWindowAhead) {
    struct Case {
        int32_t dir, dx, dy;   // enemyX - targetX after his step, enemyY - heroY
        bool leaps;
    };
    // clang-format off
    const Case cases[] = {
        {0, 2, -23, true},    {0, 3, -23, true},    {0, 1, -23, false}, {0, 4, -23, false},
        {1, -53, -23, true},  {1, -52, -23, true},  {1, -54, -23, false}, {1, -51, -23, false},
        {0, 2, -30, true},    {0, 2, -31, false},   {0, 2, -20, true},  {0, 2, -19, false},
    };
    // clang-format on
    for (const Case &c : cases) {
        // Each case starts a fresh level, so enemies, shots and hero values cannot carry over from
        // the previous case.
        BeginEnemyLevel(1, 1);
        int s = Place(Jumper, 60, 97, c.dir == 0 ? WfWalkLeft : WfWalkRight, c.dir);
        // His x after one walking step: 59 when walking left, 61 when walking right.
        int32_t after = c.dir == 0 ? 59 : 61;
        // dx is measured to heroX + 8, so heroX = after - dx - 8. For example, dir 0 with dx 2
        // puts the hero at x 49 and y 97 + 23 = 120, facing the same way as the jumper.
        PutHeroAt(0, after - c.dx - 8, 97 - c.dy, Standing, c.dir);
        UpdateEnemies();
        std::string why =
            "dir " + std::to_string(c.dir) + " dx " + std::to_string(c.dx) + " dy " + std::to_string(c.dy);
        // The window is narrow: walking left he leaps only at dx 2 or 3, walking right only at dx
        // -53 or -52, and only when dy lies between -30 and -20.
        EXPECT_EQ(enemyState[s] == WfAttack, c.leaps) << why;
    }
}

TEST_F(JumperLeap, ALeapRises22HangsAndComesDownMovingAFifthFaster) {
    // The hero is far off, so the leap runs without any blow or chase.
    PutHeroAt(0, 2000, 120, Standing, 1);
    int s = Place(Jumper, 200, 97, WfAttack, 0);
    scrollX = -150;
    int32_t x = 200, y = 97;
    for (int step = 1; step <= 41; step++) {
        UpdateEnemies();
        // One pixel a step, plus one more on every fifth step: 41 + 8 = 49 pixels, from 200 to
        // 151.
        x -= 1 + (step % 5 == 0 ? 1 : 0);
        // He rises 2 a step for 11 steps (97 to 75), hangs through steps 12 to 29, then drops 2 a
        // step on steps 30 to 40, back to 97.
        if (step <= 11) y -= 2;
        if (step >= 30 && step <= 40) y += 2;
        EXPECT_EQ(enemyX[s], x) << step;
        EXPECT_EQ(enemyY[s], y) << step;
        EXPECT_EQ(enemyFrame[s], 7);
        EXPECT_EQ(enemyState[s], step <= 40 ? WfAttack : WfWalkLeft) << step;
    }
    EXPECT_EQ(x, 151);
    EXPECT_EQ(y, 97);

    // Chasing a hero who walks away from him, one pixel more a step.
    BeginEnemyLevel(1, 1);
    scrollX = -150;
    // The hero is 40 to his left and walking left, away from him.
    PutHeroAt(0, 160, 120, Walking, 0);
    s = Place(Jumper, 200, 97, WfAttack, 0);
    UpdateEnemies();
    // The first leap step covers 2 pixels instead of 1.
    EXPECT_EQ(enemyX[s], 198);
}

TEST_F(JumperLeap, TheBlowNeedsContactTheNarrowWindowAndAnUnprotectedHero) {
    struct Case {
        int32_t dir, dx;   // enemyX - heroX after his step
        int32_t heroState, invul, heroY;
        int32_t stateAfter;   // 0: no blow
    };
    // clang-format off
    const Case cases[] = {
        {0, -3, Standing, 0, 120, HitStanding},   {0, -2, Standing, 0, 120, HitStanding},
        {0, -4, Walking, 0, 120, HitStanding},    {0, -1, Standing, 0, 120, 0},
        {0, -5, Standing, 0, 120, 0},             {1, -29, Standing, 0, 120, HitStanding},
        {1, -28, OnLift, 0, 120, HitStanding},    {1, -27, Standing, 0, 120, 0},
        {1, -31, Standing, 0, 120, 0},            {0, -3, Crouching, 0, 120, HitCrouching},
        {0, -3, Standing, 1, 120, 0},             {0, -3, HitStanding, 0, 120, 0},
        {0, -3, Standing, 0, 300, 0},             // no contact
    };
    // clang-format on
    for (const Case &c : cases) {
        BeginEnemyLevel(1, 1);
        // The hero faces the jumper. Energy, previous state, torso frame and timer are preset
        // below so that a blow shows up in each of them.
        PutHeroAt(0, 100, c.heroY, c.heroState, 1 - c.dir);
        heroInvul[0] = c.invul;
        heroEnergy[0] = 32;
        heroPrevState[0] = Walking;
        heroTorsoFrame[0] = 1;
        heroStateTimer[0] = 9;
        // He is placed one pixel behind his target spot, so after his step enemyX - 100 equals dx;
        // the ASSERT below checks this before anything else.
        int s = Place(Jumper, 100 + c.dx + (c.dir == 0 ? 1 : -1), 97, WfAttack, c.dir);
        UpdateEnemies();
        std::string why =
            "dir " + std::to_string(c.dir) + " dx " + std::to_string(c.dx) + " state " + std::to_string(c.heroState);
        ASSERT_EQ(enemyX[s] - 100, c.dx) << why;
        if (c.stateAfter == 0) {
            EXPECT_EQ(heroState[0], c.heroState) << why;
            EXPECT_EQ(heroEnergy[0], 32) << why;
            continue;
        }
        // A blow costs 2 energy (32 to 30), sets 30 steps of protection and clears the state
        // timer.
        EXPECT_EQ(heroState[0], c.stateAfter) << why;
        EXPECT_EQ(heroEnergy[0], 30) << why;
        EXPECT_EQ(heroInvul[0], 30) << why;
        EXPECT_EQ(heroStateTimer[0], 0) << why;
        EXPECT_EQ(heroPrevState[0], c.stateAfter == HitCrouching ? Walking : c.heroState) << why;
        // Protected now: a second step in contact strikes no more.
        heroState[0] = c.heroState;
        enemyX[s] = 100 + c.dx + (c.dir == 0 ? 1 : -1);
        UpdateEnemies();
        EXPECT_EQ(heroEnergy[0], 30) << why;
    }
}

TEST_F(JumperLeap, WallsOfLevels3And6TurnALeapButTheWalkwayOfLevel1DoesNot) {
    BeginEnemyLevel(3, 1);
    scrollX = -100;
    PutHeroAt(0, 2000, 360);
    // On level 3 at x 167 and y 300, his next step to the left meets a wall. He stays at 167,
    // turns to dir 1 and keeps the leap, and his timer goes from 5 to 6.
    int s = Place(Jumper, 167, 300, WfAttack, 0);
    enemyTimer[s] = 5;
    UpdateEnemies();
    EXPECT_EQ(enemyX[s], 167);
    EXPECT_EQ(enemyDir[s], 1);
    EXPECT_EQ(enemyState[s], WfAttack);
    EXPECT_EQ(enemyTimer[s], 6);
    UpdateEnemies();
    EXPECT_EQ(enemyX[s], 168) << "the leap goes on the new way";

    BeginEnemyLevel(1, 1);
    // On the level 1 walkway at y 18 nothing turns him: he moves from 110 to 109 and still faces
    // left.
    s = Place(Jumper, 110, 18, WfAttack, 0);
    enemyTimer[s] = 15;
    UpdateEnemies();
    EXPECT_EQ(enemyX[s], 109);
    EXPECT_EQ(enemyDir[s], 0);
}

TEST_F(JumperLeap, KilledInTheAirHeSinksAndHisBodyLiesAtHisPlacementHeight) {
    int s = Place(Jumper, 60, 97, WfKilled, 1);
    // Starts 20 pixels above his placement height and sinks 1 a step: 77 + 15 = 92 after 15 steps.
    enemyY[s] = 77;
    Steps(15);
    EXPECT_EQ(enemyY[s], 92);
    // The next step frees his slot and leaves remains of kind 9 at x 65 (his x plus 5) and y 129.
    UpdateEnemies();
    EXPECT_EQ(enemyType[s], kFreeEnemy);
    EXPECT_EQ(remainsKind[0], 9);
    EXPECT_EQ(remainsX[0], 65);
    EXPECT_EQ(remainsY[0], 129);
}

}   // namespace
