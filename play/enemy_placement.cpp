// The enemies of each level, placed when the level starts, most of them
// dormant with the trigger that wakes them. The n-th entry of a level takes
// enemy-table slot n - 1 (the two entries for one slot are chosen by whether
// both players still have lives), so the order of the lists matters.
#include "common/game_state.h"
#include "play/enemies.h"
#include "play/play.h"
#include "play/play_tables.h"

// Which players' lives an entry asks for.
enum PlacementChoice { Always, BothHaveLives, NotBoth };

// One placement: SpawnEnemy's arguments, the start frame of an enemy placed
// awake (-1 none) and the choice.
struct EnemyPlacement {
    // x and y become the table position, and y is also stored as enemySpawnY, which the gunman's
    // LandingFloor reads: a walker placed at y 177 ends a fast fall on floor 280. triggerX and
    // section go to SpawnEnemy as enemyTriggerX and enemyTriggerSection. Bosses and bikers compare
    // triggerX with scrollX; entries woken by section carry -1 or 0 there. state is the starting
    // enemyState, 0 dormant and above 0 awake. dir is 0 for left and 1 for right, and type picks
    // the kind and its hit points.
    int32_t x, y, triggerX, section, state, dir, type;
    // Used only when state is above 0 and a slot was found, replacing the 0 that SpawnEnemy
    // writes; dormant entries carry -1. For example, the level 2 walker at x -18 starts in state
    // 2, facing right, on frame 16.
    int32_t frame;
    // One of PlacementChoice. A BothHaveLives entry and the NotBoth entry after it form a pair,
    // and exactly one of them is placed, so on an empty table both would take the same slot. In
    // level 2, the walker at x 129 or the one at x -18 takes slot 30. In level 3, the one at x 148
    // or the one at x -26 takes slot 3.
    int32_t choice;
};

// Level 1: 70 enemies: window snipers, walkers, chainsaw men and jumpers.
// clang-format off
static const EnemyPlacement kLevelOneEnemies[] = {
    {78, 25, -10, -1, 0, 0, WindowSniper, -1, Always},
    {142, 25, -68, -1, 0, 0, WindowSniper, -1, Always},
    {182, 25, -68, -1, 0, 0, WindowSniper, -1, Always},
    {142, 25, -115, -1, 0, 0, WindowSniper, -1, Always},
    {182, 25, -115, -1, 0, 0, WindowSniper, -1, Always},
    {222, 25, -115, -1, 0, 0, WindowSniper, -1, Always},
    {262, 25, -138, -1, 0, 0, WindowSniper, -1, Always},
    {662, 25, -547, -1, 0, 0, WindowSniper, -1, Always},
    {662, 25, -596, -1, 0, 0, WindowSniper, -1, Always},
    {702, 25, -596, -1, 0, 0, WindowSniper, -1, Always},
    {662, 25, -644, -1, 0, 0, WindowSniper, -1, Always},
    {702, 25, -644, -1, 0, 0, WindowSniper, -1, Always},
    {902, 25, -785, -1, 0, 0, WindowSniper, -1, Always},
    {870, 25, -816, -1, 0, 0, WindowSniper, -1, Always},
    {934, 25, -816, -1, 0, 0, WindowSniper, -1, Always},
    {1094, 25, -1004, -1, 0, 0, WindowSniper, -1, Always},
    {1126, 25, -1004, -1, 0, 0, WindowSniper, -1, Always},
    {1126, 25, -1069, -1, 0, 0, WindowSniper, -1, Always},
    {1158, 25, -1130, -1, 0, 0, WindowSniper, -1, Always},
    {1310, 25, -1196, -1, 0, 0, WindowSniper, -1, Always},
    {1310, 25, -1256, -1, 0, 0, WindowSniper, -1, Always},
    {1342, 25, -1256, -1, 0, 0, WindowSniper, -1, Always},
    {1374, 25, -1256, -1, 0, 0, WindowSniper, -1, Always},
    {1342, 25, -1290, -1, 0, 0, WindowSniper, -1, Always},
    {1374, 25, -1290, -1, 0, 0, WindowSniper, -1, Always},
    {1534, 25, -1432, -1, 0, 0, WindowSniper, -1, Always},
    {1534, 25, -1432, -1, 0, 0, WindowSniper, -1, Always},
    {1534, 25, -1432, -1, 0, 0, WindowSniper, -1, Always},
    {109, 97, 0, -1, 1, 0, Walker, 0, Always},
    {133, 97, 0, -1, 1, 0, Walker, 0, Always},
    {157, 97, 0, -1, 1, 0, Walker, 0, Always},
    {245, 18, -266, -1, 0, 0, Walker, -1, Always},
    {107, 18, -88, -1, 0, 1, Walker, -1, Always},
    {203, 97, -184, -1, 0, 1, Walker, -1, Always},
    {362, 97, -362, -1, 0, 0, Walker, -1, Always},
    {291, 97, -272, -1, 0, 1, Walker, -1, Always},
    {449, 97, -450, -1, 0, 0, Walker, -1, Always},
    {506, 97, -526, -1, 0, 0, Walker, -1, Always},
    {522, 97, -526, -1, 0, 0, Walker, -1, Always},
    {794, 97, -813, -1, 0, 0, Walker, -1, Always},
    {802, 97, -813, -1, 0, 0, Walker, -1, Always},
    {810, 97, -813, -1, 0, 0, Walker, -1, Always},
    {931, 97, -952, -1, 0, 0, Walker, -1, Always},
    {1014, 97, -1036, -1, 0, 0, Walker, -1, Always},
    {1022, 97, -1036, -1, 0, 0, Walker, -1, Always},
    {1041, 97, -1022, -1, 0, 1, Walker, -1, Always},
    {1244, 97, -1264, -1, 0, 0, Walker, -1, Always},
    {1105, 97, -1086, -1, 0, 1, Walker, -1, Always},
    {1169, 97, -1150, -1, 0, 1, Walker, -1, Always},
    {1482, 97, -1502, -1, 0, 0, Walker, -1, Always},
    {1490, 97, -1502, -1, 0, 0, Walker, -1, Always},
    {1498, 97, -1502, -1, 0, 0, Walker, -1, Always},
    {122, 97, -142, -1, 0, 0, ChainsawMan, -1, Always},
    {367, 97, -348, -1, 0, 1, ChainsawMan, -1, Always},
    {864, 97, -884, -1, 0, 0, ChainsawMan, -1, Always},
    {876, 97, -884, -1, 0, 0, ChainsawMan, -1, Always},
    {1030, 97, -1036, -1, 0, 0, ChainsawMan, -1, Always},
    {1011, 97, -992, -1, 0, 1, ChainsawMan, -1, Always},
    {989, 97, -992, -1, 0, 1, ChainsawMan, -1, Always},
    {295, 97, -314, -1, 0, 0, Jumper, -1, Always},
    {107, 97, -136, -1, 0, 1, Jumper, -1, Always},
    {569, 97, -588, -1, 0, 0, Jumper, -1, Always},
    {428, 97, -410, -1, 0, 1, Jumper, -1, Always},
    {835, 97, -854, -1, 0, 0, Jumper, -1, Always},
    {843, 97, -854, -1, 0, 0, Jumper, -1, Always},
    {851, 97, -854, -1, 0, 0, Jumper, -1, Always},
    {760, 97, -742, -1, 0, 1, Jumper, -1, Always},
    {728, 97, -742, -1, 0, 1, Jumper, -1, Always},
    {1079, 97, -1098, -1, 0, 0, Jumper, -1, Always},
    {938, 97, -920, -1, 0, 1, Jumper, -1, Always},
};
// clang-format on

// Level 2: 63 enemies (slot 30 by the number of players): snipers, bikers, walkers, chainsaw men, jumpers.
// clang-format off
static const EnemyPlacement kLevelTwoEnemies[] = {
    {62, 25, 0, -1, 2, 0, WindowSniper, 1, Always},
    {174, 25, -55, -1, 0, 0, WindowSniper, -1, Always},
    {118, 25, -104, -1, 0, 0, WindowSniper, -1, Always},
    {174, 25, -104, -1, 0, 0, WindowSniper, -1, Always},
    {486, 25, -442, -1, 0, 0, WindowSniper, -1, Always},
    {518, 25, -442, -1, 0, 0, WindowSniper, -1, Always},
    {550, 25, -442, -1, 0, 0, WindowSniper, -1, Always},
    {590, 25, -474, -1, 0, 0, WindowSniper, -1, Always},
    {518, 25, -506, -1, 0, 0, WindowSniper, -1, Always},
    {622, 25, -506, -1, 0, 0, WindowSniper, -1, Always},
    {590, 25, -540, -1, 0, 0, WindowSniper, -1, Always},
    {622, 25, -540, -1, 0, 0, WindowSniper, -1, Always},
    {654, 25, -540, -1, 0, 0, WindowSniper, -1, Always},
    {1014, 25, -972, -1, 0, 0, WindowSniper, -1, Always},
    {1046, 25, -972, -1, 0, 0, WindowSniper, -1, Always},
    {1078, 25, -972, -1, 0, 0, WindowSniper, -1, Always},
    {1142, 25, -1028, -1, 0, 0, WindowSniper, -1, Always},
    {1142, 25, -1092, -1, 0, 0, WindowSniper, -1, Always},
    {1206, 25, -1092, -1, 0, 0, WindowSniper, -1, Always},
    {1174, 25, -1146, -1, 0, 0, WindowSniper, -1, Always},
    {1206, 25, -1146, -1, 0, 0, WindowSniper, -1, Always},
    {336, 41, -336, -1, 0, 0, Biker, -1, Always},
    {228, 41, -228, -1, 0, 1, Biker, -1, Always},
    {452, 41, -452, -1, 0, 0, Biker, -1, Always},
    {468, 41, -468, -1, 0, 0, Biker, -1, Always},
    {760, 41, -760, -1, 0, 0, Biker, -1, Always},
    {1606, 41, -1606, -1, 0, 0, Biker, -1, Always},
    {1603, 41, -1603, -1, 0, 0, Biker, -1, Always},
    {1628, 41, -1628, -1, 0, 0, Biker, -1, Always},
    {1086, 41, -1472, -1, 0, 1, Biker, -1, Always},
    {129, 97, 0, -1, 2, 0, Walker, 0, BothHaveLives},
    {-18, 97, 0, -1, 2, 1, Walker, 16, NotBoth},
    {113, 97, 0, -1, 1, 0, Walker, 0, Always},
    {122, 97, -142, -1, 0, 0, Walker, -1, Always},
    {168, 97, -188, -1, 0, 0, Walker, -1, Always},
    {480, 97, -500, -1, 0, 0, Walker, -1, Always},
    {488, 97, -500, -1, 0, 0, Walker, -1, Always},
    {496, 97, -500, -1, 0, 0, Walker, -1, Always},
    {872, 97, -892, -1, 0, 0, Walker, -1, Always},
    {724, 97, -714, -1, 0, 1, Walker, -1, Always},
    {910, 97, -930, -1, 0, 0, Walker, -1, Always},
    {918, 97, -930, -1, 0, 0, Walker, -1, Always},
    {907, 97, -888, -1, 0, 1, Walker, -1, Always},
    {901, 97, -888, -1, 0, 1, Walker, -1, Always},
    {1424, 97, -1444, -1, 0, 0, Walker, -1, Always},
    {1430, 97, -1444, -1, 0, 0, Walker, -1, Always},
    {1436, 97, -1444, -1, 0, 0, Walker, -1, Always},
    {264, 97, -284, -1, 0, 0, ChainsawMan, -1, Always},
    {377, 97, -358, -1, 0, 1, ChainsawMan, -1, Always},
    {575, 97, -556, -1, 0, 1, ChainsawMan, -1, Always},
    {946, 97, -966, -1, 0, 0, ChainsawMan, -1, Always},
    {1366, 97, -1386, -1, 0, 0, ChainsawMan, -1, Always},
    {1382, 97, -1386, -1, 0, 0, ChainsawMan, -1, Always},
    {1482, 97, -1502, -1, 0, 0, ChainsawMan, -1, Always},
    {1329, 97, -1324, -1, 0, 1, ChainsawMan, -1, Always},
    {825, 97, -844, -1, 0, 0, Jumper, -1, Always},
    {684, 97, -666, -1, 0, 1, Jumper, -1, Always},
    {842, 97, -824, -1, 0, 1, Jumper, -1, Always},
    {832, 97, -824, -1, 0, 1, Jumper, -1, Always},
    {822, 97, -824, -1, 0, 1, Jumper, -1, Always},
    {1317, 97, -1336, -1, 0, 0, Jumper, -1, Always},
    {1157, 97, -1158, -1, 0, 1, Jumper, -1, Always},
    {1579, 97, -1598, -1, 0, 0, Jumper, -1, Always},
    {1408, 97, -1420, -1, 0, 1, Jumper, -1, Always},
};
// clang-format on

// Level 3: 47 enemies (slot 3 by the number of players), woken floor by floor by the level section.
// clang-format off
static const EnemyPlacement kLevelThreeEnemies[] = {
    {119, 257, 0, -1, 1, 0, Walker, 0, Always},
    {129, 337, 0, -1, 1, 0, Walker, 0, Always},
    {-22, 257, 0, -1, 2, 1, Walker, 16, Always},
    {148, 337, 0, -1, 2, 0, Walker, 0, BothHaveLives},
    {-26, 337, 0, -1, 2, 1, Walker, 16, NotBoth},
    {167, 337, -1, 3, 0, 1, Walker, -1, Always},
    {308, 337, -1, 3, 0, 0, Walker, -1, Always},
    {308, 257, -1, 3, 0, 0, Walker, -1, Always},
    {199, 257, -1, 4, 0, 1, Walker, -1, Always},
    {199, 177, -1, 4, 0, 1, Walker, -1, Always},
    {380, 177, -1, 4, 0, 0, Walker, -1, Always},
    {380, 257, -1, 5, 0, 0, Walker, -1, Always},
    {170, 177, -1, 5, 0, 1, Walker, -1, Always},
    {380, 177, -1, 6, 0, 0, Walker, -1, Always},
    {125, 177, -1, 6, 0, 1, Walker, -1, Always},
    {310, 177, -1, 8, 0, 0, Walker, -1, Always},
    {77, 177, -1, 8, 0, 1, Walker, -1, Always},
    {0, 97, -1, 10, 0, 1, Walker, -1, Always},
    {214, 177, -1, 11, 0, 0, Walker, -1, Always},
    {214, 97, -1, 11, 0, 0, Walker, -1, Always},
    {-32, 97, -1, 13, 0, 1, Walker, -1, Always},
    {149, 97, -1, 13, 0, 0, Walker, -1, Always},
    {250, 17, -1, 14, 0, 0, Walker, -1, Always},
    {270, 97, -1, 14, 0, 0, Walker, -1, Always},
    {-12, 17, -1, 14, 0, 1, Walker, -1, Always},
    {4, 97, -1, 14, 0, 1, Walker, -1, Always},
    {144, 97, -1, 15, 0, 1, Walker, -1, Always},
    {380, 97, -1, 17, 0, 0, Walker, -1, Always},
    {144, 97, -1, 17, 0, 1, Walker, -1, Always},
    {45, 17, -1, 18, 0, 1, Walker, -1, Always},
    {37, 17, -1, 18, 0, 1, Walker, -1, Always},
    {29, 17, -1, 18, 0, 1, Walker, -1, Always},
    {148, 337, -1, 1, 0, 0, ChainsawMan, -1, Always},
    {380, 177, -1, 7, 0, 0, ChainsawMan, -1, Always},
    {-32, 97, -1, 12, 0, 1, ChainsawMan, -1, Always},
    {346, 97, -1, 16, 0, 0, ChainsawMan, -1, Always},
    {-32, 17, -1, 17, 0, 1, ChainsawMan, -1, Always},
    {193, 17, -1, 20, 0, 0, ChainsawMan, -1, Always},
    {171, 17, -1, 21, 0, 0, ChainsawMan, -1, Always},
    {-32, 257, -1, 2, 0, 0, Jumper, -1, Always},
    {308, 337, -1, 3, 0, 1, Jumper, -1, Always},
    {380, 257, -1, 5, 0, 0, Jumper, -1, Always},
    {78, 177, -1, 9, 0, 1, Jumper, -1, Always},
    {62, 177, -1, 9, 0, 1, Jumper, -1, Always},
    {235, 177, -1, 10, 0, 0, Jumper, -1, Always},
    {118, 17, -1, 17, 0, 1, Jumper, -1, Always},
    {380, 17, -1, 17, 0, 0, Jumper, -1, Always},
    {380, 17, -1, 19, 0, 1, Jumper, -1, Always},
};
// clang-format on

// Level 4: the boss alone.
// clang-format off
static const EnemyPlacement kLevelFourEnemies[] = {
    {196, 96, -196, -1, 0, 0, Boss, -1, Always},
};
// clang-format on

// Level 5: 22 enemies, woken by the level section on the way down.
// clang-format off
static const EnemyPlacement kLevelFiveEnemies[] = {
    {117, 17, 0, -1, 2, 1, Jumper, 16, Always},
    {85, 17, 0, -1, 2, 1, Jumper, 16, Always},
    {95, 17, -1, 1, 0, 1, Walker, -1, Always},
    {83, 17, -1, 1, 0, 1, Walker, -1, Always},
    {59, 97, -1, 2, 0, 1, Walker, -1, Always},
    {43, 97, -1, 2, 0, 1, Walker, -1, Always},
    {204, 17, -1, 3, 0, 0, Walker, -1, Always},
    {216, 17, -1, 3, 0, 0, Walker, -1, Always},
    {260, 97, -1, 3, 0, 1, Walker, -1, Always},
    {-32, 177, -1, 4, 0, 1, Walker, -1, Always},
    {128, 177, -1, 4, 0, 0, Walker, -1, Always},
    {57, 177, -1, 5, 0, 1, Walker, -1, Always},
    {260, 177, -1, 6, 0, 0, Walker, -1, Always},
    {29, 177, -1, 6, 0, 1, Walker, -1, Always},
    {15, 257, -1, 7, 0, 1, Walker, -1, Always},
    {-32, 257, -1, 7, 0, 1, Walker, -1, Always},
    {-20, 177, -1, 9, 0, 1, Walker, -1, Always},
    {-20, 257, -1, 9, 0, 1, Walker, -1, Always},
    {220, 177, -1, 9, 0, 0, Walker, -1, Always},
    {220, 257, -1, 9, 0, 0, Walker, -1, Always},
    {155, 257, -1, 8, 0, 0, Jumper, -1, Always},
    {219, 257, -1, 8, 0, 0, Jumper, -1, Always},
};
// clang-format on

// Level 6: 38 enemies, woken by the level section; the boss at the end.
// clang-format off
static const EnemyPlacement kLevelSixEnemies[] = {
    {116, 177, 0, -1, 1, 0, Walker, 0, Always},
    {152, 177, 0, -1, 1, 0, Walker, 0, Always},
    {152, 97, 0, 1, 0, 0, Walker, -1, Always},
    {-32, 97, 0, 1, 0, 1, Walker, -1, Always},
    {-32, 97, 0, 2, 0, 1, Walker, -1, Always},
    {-32, 177, 0, 2, 0, 1, Walker, -1, Always},
    {29, 97, 0, 3, 0, 1, Walker, -1, Always},
    {179, 17, 0, 5, 0, 0, Walker, -1, Always},
    {-32, 97, 0, 5, 0, 1, Walker, -1, Always},
    {158, 17, 0, 6, 0, 0, Walker, -1, Always},
    {190, 17, 0, 6, 0, 0, Walker, -1, Always},
    {-32, 17, 0, 8, 0, 1, Walker, -1, Always},
    {-48, 17, 0, 8, 0, 1, Walker, -1, Always},
    {-32, 17, 0, 9, 0, 1, Walker, -1, Always},
    {268, 17, 0, 9, 0, 0, Walker, -1, Always},
    {284, 17, 0, 9, 0, 0, Walker, -1, Always},
    {258, 17, 0, 10, 0, 0, Walker, -1, Always},
    {270, 17, 0, 10, 0, 0, Walker, -1, Always},
    {400, 17, 0, 12, 0, 0, Walker, -1, Always},
    {400, 97, 0, 12, 0, 0, Walker, -1, Always},
    {280, 17, 0, 13, 0, 1, Walker, -1, Always},
    {259, 17, 0, 14, 0, 1, Walker, -1, Always},
    {243, 17, 0, 14, 0, 1, Walker, -1, Always},
    {233, 17, 0, 15, 0, 1, Walker, -1, Always},
    {370, 97, 0, 16, 0, 0, Walker, -1, Always},
    {336, 177, 0, 17, 0, 0, Walker, -1, Always},
    {381, 177, 0, 18, 0, 0, Walker, -1, Always},
    {512, 97, 0, 18, 0, 0, Walker, -1, Always},
    {450, 97, 0, 19, 0, 0, Walker, -1, Always},
    {450, 177, 0, 19, 0, 0, Walker, -1, Always},
    {73, 97, -1, 4, 0, 1, Jumper, -1, Always},
    {41, 97, -1, 4, 0, 1, Jumper, -1, Always},
    {110, 17, -1, 7, 0, 0, Jumper, -1, Always},
    {300, 177, -1, 20, 0, 1, Jumper, -1, Always},
    {280, 17, 0, 8, 0, 0, RocketMan, -1, Always},
    {386, 97, 0, 11, 0, 0, RocketMan, -1, Always},
    {552, 177, -1, 21, 0, 1, ChainsawMan, -1, Always},
    {573, 176, -573, -1, 0, 0, Boss, -1, Always},
};
// clang-format on

struct LevelPlacements {
    // Points into one of the static lists above; count is that list's element count, filled in by
    // List.
    const EnemyPlacement *entries;
    int count;
};

// Takes the array by reference, so N is deduced from the list itself. Adding or removing a line
// changes count with no separate number to keep in step; kLevelFourEnemies, for example, gives
// count 1.
template <int N>
static constexpr LevelPlacements List(const EnemyPlacement (&entries)[N]) {
    return {entries, N};
}

// clang-format off
static const LevelPlacements kLevelPlacements[kLevelCount] = {
    List(kLevelOneEnemies), List(kLevelTwoEnemies), List(kLevelThreeEnemies),
    List(kLevelFourEnemies), List(kLevelFiveEnemies), List(kLevelSixEnemies),
};
// clang-format on

// The slot that SpawnEnemy takes next, -1 when the table is full.
static int FirstFreeEnemySlot() {
    // Repeats SpawnEnemy's search, the lowest slot whose type is kFreeEnemy, without changing
    // anything. The slot returned is therefore the one the next SpawnEnemy call fills. The two
    // searches must stay alike, or the start frame set after spawning would land on another enemy.
    for (int slot = 0; slot < kEnemySlots; slot++) {
        if (enemyType[slot] == kFreeEnemy) return slot;
    }
    // A full table: SpawnEnemy then places nothing, and PlaceLevelEnemies skips the frame.
    return -1;
}

// Entries are placed in list order, and each one that passes its choice takes the lowest free
// slot. On an empty table, the kept entries fill slots 0, 1, 2 and so on. The gunman's
// kCloseRangeSlots names enemies by these slot numbers. In level 1, slot 42 is the walker at x
// 931, coming after the 28 window snipers and the first 14 walkers. Inserting, removing or
// reordering an entry shifts every later slot and changes which gunmen shoot from close range.
void PlaceLevelEnemies() {
    // Only indexes 0 to kLevelCount - 1 have a list; any other levelIndex places nothing.
    if (levelIndex < 0 || levelIndex >= kLevelCount) return;
    // kLevelPlacements follows level order, so index 0 holds the level 1 list.
    const LevelPlacements &level = kLevelPlacements[levelIndex];
    // Read once before the loop, so one answer holds for the whole level's placement. It is 1 only
    // when heroLives[0] and heroLives[1] are both above 0: lives of 2 and 0 give 0, which places
    // the NotBoth entry of each pair.
    int32_t bothHaveLives = heroLives[0] > 0 && heroLives[1] > 0;
    // count comes from List, so the loop visits exactly the entries of the chosen list.
    for (int i = 0; i < level.count; i++) {
        const EnemyPlacement &e = level.entries[i];
        // A skipped entry takes no slot, which is what lets the two entries of a pair share one.
        if (e.choice == BothHaveLives && !bothHaveLives) continue;
        if (e.choice == NotBoth && bothHaveLives) continue;
        // Found before spawning because SpawnEnemy does not report the slot it used. The two
        // searches agree, since nothing between them frees or fills a slot.
        int slot = FirstFreeEnemySlot();
        // SpawnEnemy writes frame 0, clears the fire count, timer and animation tick, and gives
        // the type's hit points from kEnemyHitPoints.
        SpawnEnemy(e.x, e.y, e.triggerX, e.section, e.state, e.dir, e.type);
        // Awake entries that carry a frame get it at once; dormant entries keep SpawnEnemy's 0.
        // For example, the level 5 jumpers at x 117 and 85 start in state 2 facing right on frame
        // 16, and the level 2 sniper at x 62 starts in state 2 on frame 1. An entry awake with
        // frame 0, like the first level 1 walkers, ends up the same as without the override.
        if (slot >= 0 && e.state > 0 && e.frame >= 0) enemyFrame[slot] = e.frame;
    }
}
