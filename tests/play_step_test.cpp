// The play step: its counters, the clock, the lifts, the scroll clamp and the exit.
#include "play_fixture.h"
#include "platform/testing/test_platform.h"

#include <vector>

namespace {

// The clock drops a second on every step that starts with clockTick at 0. Step 1 takes tick 0 to 1
// and the clock to x:59. Steps 2 to 40 bring the tick round to 0 with the seconds unchanged. Step
// 41 drops the clock to x:58.
TEST_F(PlaySim, TheFirstStepCountsOneAndTheClockDropsASecond) {
    for (int level : {1, 4, 5}) {
        SCOPED_TRACE(level);
        ResetPlayState();
        BeginLevel(level, 1);
        RunPlayTick();
        EXPECT_EQ(levelTicks, 1);
        EXPECT_EQ(clockTick, 1);
        // Levels 4 and 5 show one minute after the first step, and level 1 shows three.
        EXPECT_EQ(clockMinutes, level == 4 || level == 5 ? 1 : 3);
        EXPECT_EQ(clockSeconds, 59);
        for (int i = 0; i < 39; i++) RunPlayTick();
        EXPECT_EQ(clockSeconds, 59) << "one second is forty steps";
        EXPECT_EQ(clockTick, 0);
        RunPlayTick();
        EXPECT_EQ(clockSeconds, 58);
    }
}

// cheatMode keeps the clock standing, so only the counter is under test: 3198 plus two steps
// reaches 3200, and a third step leaves it there.
TEST_F(PlaySim, TheStepCounterRestsAt3200) {
    BeginLevel(1, 1);
    cheatMode = 1;
    levelTicks = 3198;
    RunPlayTick();
    RunPlayTick();
    EXPECT_EQ(levelTicks, 3200);
    RunPlayTick();
    EXPECT_EQ(levelTicks, 3200);
}

TEST_F(PlaySim, TheClockRestsAtZero) {
    BeginLevel(1, 1);
    heroLives[0] = 0;   // nobody to die when the time runs out
    heroState[0] = OutOfPlay;
    // From 0:01 with the tick at 0, one step reaches 0:00, and 200 more steps neither wrap the
    // clock nor take it below zero.
    clockMinutes = 0;
    clockSeconds = 1;
    clockTick = 0;
    RunPlayTick();
    EXPECT_EQ(clockMinutes, 0);
    EXPECT_EQ(clockSeconds, 0);
    for (int i = 0; i < 200; i++) RunPlayTick();
    EXPECT_EQ(clockMinutes, 0);
    EXPECT_EQ(clockSeconds, 0);

    // A second taken from a whole minute borrows from it: 1:00 becomes 0:59.
    clockMinutes = 1;
    clockSeconds = 0;
    clockTick = 0;
    RunPlayTick();
    EXPECT_EQ(clockMinutes, 0);
    EXPECT_EQ(clockSeconds, 59);
}

TEST_F(PlaySim, InCheatModeTheClockStandsAndEnterCompletesWithoutBonus) {
    cheatMode = 1;
    BeginLevel(1, 1);
    for (int i = 0; i < 100; i++) RunPlayTick();
    EXPECT_EQ(clockMinutes, 4);
    EXPECT_EQ(clockSeconds, 0);
    // In cheat mode the tick still counts while the clock stands, so 100 steps leave it at 100 %
    // 40 = 20.
    EXPECT_EQ(clockTick, 100 % 40);
    EXPECT_EQ(gameState, Playing);

    // The key is released before the step, so the step must see the press that was recorded, not a
    // key still held down.
    TestPressKey(VK_RETURN);
    TestReleaseKey(VK_RETURN);
    RunPlayTick();
    EXPECT_EQ(gameState, LevelComplete);
    // A level ended with Enter gives no bonus.
    EXPECT_EQ(heroScore[0], 0);

    // Outside cheat mode Enter is not even read.
    ResetPlayState();
    BeginLevel(1, 1);
    TestPressKey(VK_RETURN);
    TestReleaseKey(VK_RETURN);
    RunPlayTick();
    EXPECT_EQ(gameState, Playing);
    // A count of 1 means the step left the press unread, so it is still there to be taken.
    EXPECT_EQ(TakeKeyPresses(VK_RETURN), 1);
}

// complete is 1 where the level must end, and 0 where play goes on.
struct ExitCase {
    int level, players;
    int x1, y1, x2, y2;   // x2 -1: player 2 out of play
    int complete;
};

// clang-format off
const ExitCase kExitCases[] = {
    {1, 1, 1535, 120, -1, 0, 1}, {1, 1, 1534, 120, -1, 0, 0}, {1, 1, 1535, 40, -1, 0, 0},
    {2, 1, 1639, 120, -1, 0, 1}, {2, 1, 1638, 120, -1, 0, 0},
    {3, 1, 57, 40, -1, 0, 1},    {3, 1, 20, 40, -1, 0, 1},    {3, 1, 58, 40, -1, 0, 0},
    {3, 1, 57, 120, -1, 0, 0},
    {4, 1, 228, 120, -1, 0, 1},  {4, 1, 227, 120, -1, 0, 0},
    {4, 2, 239, 120, 250, 120, 1}, {4, 2, 238, 120, 239, 120, 0}, {4, 2, 228, 120, 228, 120, 0},
    {5, 1, 255, 280, -1, 0, 1},  {5, 1, 254, 280, -1, 0, 0},  {5, 1, 255, 200, -1, 0, 0},
    {6, 1, 602, 200, -1, 0, 1},  {6, 1, 601, 200, -1, 0, 0},
    {1, 2, 1535, 120, 1535, 120, 1}, {1, 2, 1535, 120, 900, 120, 0}, {1, 2, 900, 120, 1535, 120, 0},
    {1, 2, 1535, 120, -1, 0, 1},
    {6, 2, 602, 200, 610, 200, 1},
};
// clang-format on

TEST_F(PlaySim, TheExitTestOfEachLevelWithOneAndTwoPlayers) {
    // Each case places the heroes and calls CheckLevelExit alone, with no step run. In the table,
    // level 3's exit lies at the left, at x up to 57 and y 40. On level 4, one player leaves at x
    // 228, but two players both need x 239 or more.
    for (const ExitCase &c : kExitCases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " players " << c.players << " at " << c.x1 << ","
                                        << c.y1 << " and " << c.x2 << "," << c.y2);
        ResetPlayState();
        BeginLevel(c.level, c.players);
        heroX[0] = c.x1;
        heroY[0] = c.y1;
        if (c.x2 < 0) {
            heroState[1] = OutOfPlay;
        } else {
            heroX[1] = c.x2;
            heroY[1] = c.y2;
        }
        CheckLevelExit();
        EXPECT_EQ(gameState == LevelComplete, c.complete != 0);
        // Each hero in play gets level × 1000, so level 6 gives 6000 apiece. A hero out of play
        // keeps 0.
        int bonus = c.complete ? c.level * 1000 : 0;
        EXPECT_EQ(heroScore[0], bonus);
        EXPECT_EQ(heroScore[1], c.x2 < 0 ? 0 : bonus);
    }
}

// With the hero already at level 1's exit, a non-zero activeEnemyCount alone keeps the level
// going.
TEST_F(PlaySim, AnActiveEnemyNearTheScreenHoldsTheExit) {
    BeginLevel(1, 1);
    heroX[0] = 1535;
    activeEnemyCount = 1;
    CheckLevelExit();
    EXPECT_EQ(gameState, Playing);
    activeEnemyCount = 0;
    CheckLevelExit();
    EXPECT_EQ(gameState, LevelComplete);
}

// A dying hero is never at the exit, so a death there is never turned into a
// completed level: the last life lost at the exit ends the game.
TEST_F(PlaySim, ALastLifeLostAtTheExitEndsTheGame) {
    BeginLevel(1, 1);
    heroLives[0] = 1;
    heroX[0] = 1535;
    heroState[0] = Standing;
    // As in the clock test, 0:01 with the tick at 0 runs out in one step, so the hero dies at x
    // 1535.
    clockMinutes = 0;
    clockSeconds = 1;
    clockTick = 0;
    RunPlayTick();   // the clock runs out in this very step
    EXPECT_EQ(heroState[0], Dying);
    EXPECT_EQ(heroLives[0], 0);
    EXPECT_EQ(gameState, GameOver);
    EXPECT_EQ(heroScore[0], 0);

    // The same with two players: the other hero at the exit does not complete it.
    ResetPlayState();
    BeginLevel(1, 2);
    heroX[0] = heroX[1] = 1535;
    heroState[0] = Dying;
    // StartLevel is set so that any change CheckLevelExit made would show. The dying hero 1 blocks
    // the exit even though hero 2 stands on it.
    gameState = StartLevel;
    CheckLevelExit();
    EXPECT_EQ(gameState, StartLevel);
}

TEST_F(PlaySim, AHeroWalkingIntoTheExitCompletesLevelOneWithItsBonus) {
    BeginLevel(1, 1);
    // Walking right one pixel a step takes the hero from 1530 to 1535 in 5 steps. The exit is
    // taken on the step the hero arrives there.
    heroX[0] = 1530;
    scrollX = -1432;
    TestPressKey('P');
    int steps = 0;
    while (gameState == Playing && steps < 20) {
        RunPlayTick();
        steps++;
    }
    EXPECT_EQ(gameState, LevelComplete);
    EXPECT_EQ(heroX[0], 1535);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(heroScore[0], 1000);
}

// The offsets are lift 1's before and after one UpdateLifts call.
struct LiftCase {
    const char *name;
    int players, lives1, lives2;
    int state1, lift1, dir1;
    int state2, lift2, dir2;
    int startOffset, endOffset;   // of lift 1
};

// clang-format off
const LiftCase kLiftCases[] = {
    {"one rider going up", 1, 3, 0, OnLift, 1, DirUp, OutOfPlay, -1, 0, 40, 39},
    {"one rider going down", 1, 3, 0, OnLift, 1, DirDownLeft, OutOfPlay, -1, 0, 40, 41},
    {"one rider standing", 1, 3, 0, OnLift, 1, DirLeft, OutOfPlay, -1, 0, 40, 40},
    {"held at the top stop", 1, 3, 0, OnLift, 1, DirUpRight, OutOfPlay, -1, 0, 0, 0},
    {"held at the bottom stop", 1, 3, 0, OnLift, 1, DirDown, OutOfPlay, -1, 0, 80, 80},
    {"one of two heroes alone", 2, 3, 3, OnLift, 1, DirUp, Walking, -1, DirUp, 40, 40},
    {"both, one up one down", 2, 3, 3, OnLift, 1, DirUp, OnLift, 1, DirDown, 40, 40},
    {"both up", 2, 3, 3, OnLift, 1, DirUp, OnLift, 1, DirUpLeft, 40, 39},
    {"both, only one pushing", 2, 3, 3, OnLift, 1, DirNone, OnLift, 1, DirDown, 40, 41},
    {"both up at the top", 2, 3, 3, OnLift, 1, DirUp, OnLift, 1, DirUp, 0, 0},
    {"player 2 left alone", 2, 0, 3, OutOfPlay, -1, DirNone, OnLift, 1, DirDown, 40, 41},
};
// clang-format on

TEST_F(PlaySim, LiftsAreDrivenByOneRiderAloneOrByBothTogether) {
    // The table shows the rules. A lone rider moves the lift one pixel up or down, and sideways
    // input does not move it. Offsets 0 and 80 are stops. With two heroes in play, both must ride:
    // opposite pushes cancel, while DirNone lets the other rider drive it.
    for (const LiftCase &c : kLiftCases) {
        SCOPED_TRACE(c.name);
        ResetPlayState();
        BeginLevel(5, c.players);
        heroLives[0] = c.lives1;
        heroLives[1] = c.lives2;
        heroState[0] = c.state1;
        heroLiftIndex[0] = c.lift1;
        inputDir[0] = c.dir1;
        heroState[1] = c.state2;
        heroLiftIndex[1] = c.lift2;
        inputDir[1] = c.dir2;
        liftOffset[1] = c.startOffset;
        UpdateLifts();
        EXPECT_EQ(liftOffset[1], c.endOffset);
        for (int p = 0; p < 2; p++)
            if (heroState[p] == OnLift) {
                // A rider stands one pixel above the lift: liftY plus offset minus 1.
                EXPECT_EQ(heroY[p], liftY[1] + c.endOffset - 1);
            }
        EXPECT_EQ(liftOffset[0], 0);
        EXPECT_EQ(liftOffset[2], 0);
    }
}

// Each scroll axis is kept between its minimum and 0. For example, 5 becomes 0, -101 becomes -100,
// and -40 stays as it is.
TEST_F(PlaySim, TheScrollIsClampedToTheLevel) {
    struct Case {
        int x, y, minX, minY, wantX, wantY;
    };
    // clang-format off
    const Case cases[] = {
        {5, 3, -100, -50, 0, 0},        {-101, -51, -100, -50, -100, -50},
        {-40, -20, -100, -50, -40, -20}, {1, -200, -94, 0, 0, 0},
    };
    // clang-format on
    for (const Case &c : cases) {
        scrollX = c.x;
        scrollY = c.y;
        scrollMinX = c.minX;
        scrollMinY = c.minY;
        ClampScroll();
        EXPECT_EQ(scrollX, c.wantX);
        EXPECT_EQ(scrollY, c.wantY);
    }
}

// The listed tables and counters are flattened into one vector, so two snapshots compare with a
// single ==. State outside these tables is not compared.
std::vector<int32_t> Snapshot() {
    std::vector<int32_t> s;
    auto add = [&s](const int32_t *table, int n) { s.insert(s.end(), table, table + n); };
    for (const int32_t *t :
         {inputDir, inputFire, inputPunch, heroX, heroY, heroState, heroLegsFrame, heroTorsoFrame, heroWalkTick,
          heroFacing, heroScore, heroEnergy, heroAmmo1, heroFireTimer, heroPunching, heroStateTimer})
        add(t, kHeroSlots);
    for (const int32_t *t : {shotX, shotY, shotKind}) add(t, kShotSlots);
    for (const int32_t *t : {flashAge}) add(t, kFlashSlots);
    for (const int32_t *t : {liftOffset}) add(t, kLiftSlots);
    for (const int32_t *t : {pickupKind}) add(t, kPickupSlots);
    for (const int32_t *t : {enemyX, enemyState}) add(t, kEnemySlots);
    for (int32_t v : {levelTicks, clockMinutes, clockSeconds, clockTick, demoRow, scrollX, scrollY, levelSection,
                      int32_t(gameState)})
        s.push_back(v);
    return s;
}

TEST_F(PlaySim, APausedStepChangesNothing) {
    cheatMode = 1;
    BeginLevel(1, 2);
    for (int i = 0; i < 10; i++) RunPlayTick();
    gamePaused = 1;
    TestPressKey('P');
    TestPressKey(VK_RIGHT);
    TestPressKey(VK_RETURN);
    TestReleaseKey(VK_RETURN);
    std::vector<int32_t> before = Snapshot();
    // The snapshots must match after 50 paused steps, with right held and Enter pressed.
    for (int i = 0; i < 50; i++) RunPlayTick();
    EXPECT_EQ(Snapshot(), before);

    // The Enter pressed during the pause is taken by the first step after it.
    gamePaused = 0;
    RunPlayTick();
    EXPECT_EQ(gameState, LevelComplete);
    // 10 + 1 shows that none of the paused steps counted.
    EXPECT_EQ(levelTicks, 11);
}

}   // namespace
