// The enemies of the six levels: how many of each kind, the slots that the
// behaviour refers to, the awake placements and the two-player alternatives.
#include <gtest/gtest.h>

#include <string>

#include "tests/enemy_fixture.h"

namespace {

using Placement = EnemySim;

// A fresh level, then the placement list of that level run over it.
void PlaceLevel(int level, int players) {
    BeginEnemyLevel(level, players);
    PlaceLevelEnemies();
}

// Scans every slot, free ones included; free slots never match an enemy type.
int CountOfType(int type) {
    int n = 0;
    for (int s = 0; s < kEnemySlots; s++) n += enemyType[s] == type;
    return n;
}

TEST_F(Placement, EachLevelPlacesItsEnemiesByKindInConsecutiveSlots) {
    struct Case {
        int level;
        int byType[7];   // Walker, ChainsawMan, Jumper, RocketMan, Biker, WindowSniper, Boss
        int total;
    };
    // clang-format off
    const Case cases[] = {
        {1, {24, 7, 11, 0, 0, 28, 0}, 70}, {2, {16, 8, 9, 0, 9, 21, 0}, 63}, {3, {31, 7, 9, 0, 0, 0, 0}, 47},
        {4, {0, 0, 0, 0, 0, 0, 1}, 1},     {5, {18, 0, 4, 0, 0, 0, 0}, 22},  {6, {30, 1, 4, 2, 0, 0, 1}, 38},
    };
    // clang-format on
    for (const Case &c : cases) {
        // The kind counts must match for one player and for two.
        for (int players = 1; players <= 2; players++) {
            PlaceLevel(c.level, players);
            for (int t = 0; t < 7; t++) EXPECT_EQ(CountOfType(t), c.byType[t]) << "level " << c.level << " type " << t;
            // Placement fills slots from 0 upward with no gaps: a slot is in use exactly when its
            // index is below the level's total.
            for (int s = 0; s < kEnemySlots; s++)
                EXPECT_EQ(enemyType[s] != kFreeEnemy, s < c.total) << "level " << c.level << " slot " << s;
            for (int s = 0; s < c.total; s++) {
                // Every placed enemy keeps its starting y in enemySpawnY and starts with a fire
                // count of 0; those placed in state 0 also start at frame 0.
                EXPECT_EQ(enemySpawnY[s], enemyY[s]);
                EXPECT_EQ(enemyFireCount[s], 0);
                if (enemyState[s] == 0) {
                    EXPECT_EQ(enemyFrame[s], 0);
                }
            }
        }
    }
    // With levelIndex set to 6, past the last level, placement fills no slot at all.
    BeginEnemyLevel(1, 1);
    levelIndex = 6;
    PlaceLevelEnemies();
    EXPECT_EQ(enemyType[0], kFreeEnemy) << "no list past the last level";
}

TEST_F(Placement, SlotsThatTheBehaviourNamesHoldTheirEnemies) {
    struct Case {
        int level, slot;
        int32_t type, x, y, triggerX, section, state, dir, frame;
    };
    // clang-format off
    const Case cases[] = {
        // the close-range gunmen
        {1, 42, Walker, 931, 97, -952, -1, 0, 0, 0},
        {2, 33, Walker, 168, 97, -188, -1, 0, 0, 0},
        {2, 36, Walker, 496, 97, -500, -1, 0, 0, 0},
        {2, 45, Walker, 1436, 97, -1444, -1, 0, 0, 0},
        {3, 5, Walker, 308, 337, -1, 3, 0, 0, 0},
        {3, 15, Walker, 77, 177, -1, 8, 0, 1, 0},
        {3, 17, Walker, 214, 177, -1, 11, 0, 0, 0},
        {3, 30, Walker, 29, 17, -1, 18, 0, 1, 0},
        {5, 12, Walker, 260, 177, -1, 6, 0, 0, 0},
        {6, 13, Walker, -32, 17, 0, 9, 0, 1, 0},
        {6, 17, Walker, 270, 17, 0, 10, 0, 0, 0},
        {6, 25, Walker, 336, 177, 0, 17, 0, 0, 0},
        // first and last entries, kinds' boundaries, the awake ones
        {1, 0, WindowSniper, 78, 25, -10, -1, 0, 0, 0},
        {1, 27, WindowSniper, 1534, 25, -1432, -1, 0, 0, 0},
        {1, 28, Walker, 109, 97, 0, -1, 1, 0, 0},
        {1, 69, Jumper, 938, 97, -920, -1, 0, 1, 0},
        {2, 0, WindowSniper, 62, 25, 0, -1, 2, 0, 1},
        {2, 29, Biker, 1086, 41, -1472, -1, 0, 1, 0},
        {2, 31, Walker, 113, 97, 0, -1, 1, 0, 0},
        {2, 62, Jumper, 1408, 97, -1420, -1, 0, 1, 0},
        {3, 2, Walker, -22, 257, 0, -1, 2, 1, 16},
        {3, 46, Jumper, 380, 17, -1, 19, 0, 1, 0},
        {4, 0, Boss, 196, 96, -196, -1, 0, 0, 0},
        {5, 1, Jumper, 85, 17, 0, -1, 2, 1, 16},
        {5, 21, Jumper, 219, 257, -1, 8, 0, 0, 0},
        {6, 1, Walker, 152, 177, 0, -1, 1, 0, 0},
        {6, 35, RocketMan, 386, 97, 0, 11, 0, 0, 0},
        {6, 36, ChainsawMan, 552, 177, -1, 21, 0, 1, 0},
        {6, 37, Boss, 573, 176, -573, -1, 0, 0, 0},
    };
    // clang-format on
    for (const Case &c : cases) {
        // Always a one-player game, so no two-player alternative changes these slots.
        PlaceLevel(c.level, 1);
        int s = c.slot;
        std::string why = "level " + std::to_string(c.level) + " slot " + std::to_string(s);
        EXPECT_EQ(enemyType[s], c.type) << why;
        EXPECT_EQ(enemyX[s], c.x) << why;
        EXPECT_EQ(enemyY[s], c.y) << why;
        EXPECT_EQ(enemyTriggerX[s], c.triggerX) << why;
        EXPECT_EQ(enemyTriggerSection[s], c.section) << why;
        EXPECT_EQ(enemyState[s], c.state) << why;
        EXPECT_EQ(enemyDir[s], c.dir) << why;
        EXPECT_EQ(enemyFrame[s], c.frame) << why;
    }
    // Three snipers at one spot on level 1.
    PlaceLevel(1, 1);
    // Slots 25 to 27 share one x and one trigger, so all three wake at the same scroll.
    for (int s = 25; s <= 27; s++) {
        EXPECT_EQ(enemyX[s], 1534);
        EXPECT_EQ(enemyTriggerX[s], -1432);
    }
}

TEST_F(Placement, TwoPlayersWithLivesGetTheFirstAlternative) {
    struct Case {
        int level, slot, players, livesOfPlayer2;
        int32_t x, dir, frame;
    };
    // clang-format off
    const Case cases[] = {
        {2, 30, 2, 3, 129, 0, 0},  {2, 30, 1, 0, -18, 1, 16}, {2, 30, 2, 0, -18, 1, 16},
        {3, 3, 2, 3, 148, 0, 0},   {3, 3, 1, 0, -26, 1, 16},  {3, 3, 2, 0, -26, 1, 16},
    };
    // clang-format on
    for (const Case &c : cases) {
        // Player 2's lives are set before placement because the alternative is chosen while
        // placing.
        BeginEnemyLevel(c.level, c.players);
        // Only two players with player 2 still holding lives get the first entry: x 129, facing
        // left, frame 0. Otherwise the slot gets x -18 (or -26 on level 3), facing right, frame
        // 16.
        heroLives[1] = c.livesOfPlayer2;
        PlaceLevelEnemies();
        std::string why = "level " + std::to_string(c.level) + " players " + std::to_string(c.players);
        EXPECT_EQ(enemyType[c.slot], Walker) << why;
        EXPECT_EQ(enemyX[c.slot], c.x) << why;
        EXPECT_EQ(enemyState[c.slot], WfWalkRight) << why;
        EXPECT_EQ(enemyDir[c.slot], c.dir) << why;
        EXPECT_EQ(enemyFrame[c.slot], c.frame) << why;
        // The slot after it holds the same enemy either way, so the alternative uses up exactly
        // one slot.
        EXPECT_EQ(enemyX[c.slot + 1], c.level == 2 ? 113 : 167) << why << ": the next entry follows";
    }
}

TEST_F(Placement, AwakeEnemiesActAndCountFromTheFirstStep) {
    // Uses BeginLevel rather than BeginEnemyLevel, so the view stays where the real level start
    // puts it and not at the origin.
    BeginLevel(1, 1);   // the real level start: view at x -8
    PlaceLevelEnemies();
    // One step is enough: the awake walkers are counted and moving at once, slot 28 from 109 to
    // 108, while sniper 0 stays in state 0.
    UpdateEnemies();
    EXPECT_EQ(activeEnemyCount, 3) << "the three walkers placed awake";
    EXPECT_EQ(enemyX[28], 108);
    EXPECT_EQ(enemyState[0], 0) << "the first sniper waits for its scroll";
}

}   // namespace
