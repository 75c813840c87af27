// The main loop through whole games: every kind of level end, played out on the
// virtual clock with the real play loop and scripted level endings.
//
// The trace words: T the title, B<ms> a black pause, S<n> a scene of stills,
// C<n> a caption, L<n> the set-up of level n, W<k> a wipe of kind k.
#include "tests/flow_stand_ins.h"

namespace {

using namespace flowtest;

struct GameCase {
    const char *name;
    TitleChoice title;
    int arcade;
    std::vector<Ending> endings;
    const char *trace;
    int endState;
};

// clang-format off
const GameCase kGames[] = {
    {"a death with lives left replays the level without its intro", OnePlayer, 0,
     {Die1, Complete, Escape},
     "T B1000 S1 L1 W0 W2 L1 W0 W1 B1000 S2 C1 L2 W0 W1 B2000", QuitToTitle},
    {"three deaths end a one-player game", OnePlayer, 0,
     {Die1, Die1, Die1},
     "T B1000 S1 L1 W0 W2 L1 W0 W2 L1 W0 W2 S0 C8", GameOver},
    {"two players: the one left plays on, then both are out", TwoPlayers, 0,
     {Die1, Die1, Die1, Die2, Die2, Die2},
     "T B1000 S1 L1 W0 W2 L1 W0 W2 L1 W0 W2 L1 W0 W2 L1 W0 W2 L1 W0 W2 S0 C8", GameOver},
    {"MOVIE ends after level 6 with the ending and the credits", OnePlayer, 0,
     {Complete, Complete, Complete, Complete, Complete, Complete},
     "T B1000 S1 L1 W0 W1 B1000 S2 C1 L2 W0 W1 B1000 S3 C2 L3 W0 W1 B1000 S4 C3 L4 W0 W1"
     " B1000 S5 C4 L5 W0 W1 B1000 S6 C5 L6 W0 W1 S7 C7 C10",
     LevelComplete},
    {"ARCADE: caption 6 after the first cycle, the second skips level 4", OnePlayer, 1,
     {Complete, Complete, Complete, Complete, Complete, Complete,
      Complete, Complete, Complete, Complete, Complete, Escape},
     "T B1000 S1 L1 W0 W1 B1000 S2 C1 L2 W0 W1 B1000 S3 C2 L3 W0 W1 B1000 S4 C3 L4 W0 W1"
     " B1000 S5 C4 L5 W0 W1 B1000 S6 C5 L6 W0 W1 C6"
     " S1 L1 W0 W1 B1000 S2 C1 L2 W0 W1 B1000 S3 C2 L3 W0 W1 B1000 S5 C4 L5 W0 W1"
     " B1000 S6 C5 L6 W0 W1 C6 S1 L1 W0 W1 B2000",
     QuitToTitle},
    {"ARCADE ends at the maximum score with caption 9", OnePlayer, 1,
     {Complete, Complete, Complete, Complete, Complete, CompleteMax},
     "T B1000 S1 L1 W0 W1 B1000 S2 C1 L2 W0 W1 B1000 S3 C2 L3 W0 W1 B1000 S4 C3 L4 W0 W1"
     " B1000 S5 C4 L5 W0 W1 B1000 S6 C5 L6 W0 W1 S7 C7 C10 C9",
     ArcadeFinished},
    {"two-player ARCADE: a player out of play counts as finished", TwoPlayers, 1,
     {Die2, Die2, Die2, Complete, Complete, Complete, Complete, Complete, CompleteMax},
     "T B1000 S1 L1 W0 W2 L1 W0 W2 L1 W0 W2 L1 W0 W1 B1000 S2 C1 L2 W0 W1 B1000 S3 C2 L3 W0 W1"
     " B1000 S4 C3 L4 W0 W1 B1000 S5 C4 L5 W0 W1 B1000 S6 C5 L6 W0 W1 S7 C7 C10 C9",
     ArcadeFinished},
    {"the demo returns to the title after a completed level", Demo, 0,
     {Complete}, "T B1000 S1 L1 W0 W1 B2000", QuitToTitle},
    {"the demo returns to the title after a death", Demo, 0,
     {Die1}, "T B1000 S1 L1 W0 W2 B2000", QuitToTitle},
    {"the demo returns to the title on Escape", Demo, 1,
     {Escape}, "T B1000 S1 L1 W0 W1 B2000", QuitToTitle},
};
// clang-format on

class GameFlow : public FlowFixture {};

// The fixture's own SetUp and TearDown run only once around the whole test. Calling them inside
// the loop gives every case fresh globals, an empty trace and the ending script read from its
// start.
TEST_F(GameFlow, LevelEndingsLeadWhereTheyShould) {
    for (const GameCase &c : kGames) {
        SCOPED_TRACE(c.name);
        SetUp();
        titles = {c.title};
        arcadeMode = c.arcade;
        endings = c.endings;
        RunMainLoopPass();
        EXPECT_EQ(trace, c.trace);
        EXPECT_EQ(gameState, c.endState);
        // Every scripted ending must have been used. A case that matched its trace but left
        // endings unused would fail here, and quits of 0 shows that the pass never reached the
        // quit routine.
        EXPECT_EQ(endingPos, c.endings.size());
        EXPECT_EQ(quits, 0);
        TearDown();
    }
}

// The ending script is not reset between the two passes. The second game therefore picks up at the
// fourth entry: it completes level 1 and escapes on level 2.
TEST_F(GameFlow, ASecondGameAfterAGameOverPlaysFromLevelOneWithFreshScores) {
    titles = {OnePlayer, OnePlayer};
    endings = {Die1, Die1, Die1, Complete, Escape};
    heroScore[0] = 4321;
    RunMainLoopPass();
    EXPECT_EQ(gameState, GameOver);
    // The score is set after the game over, so a 0 at the end can only come from the new game's
    // start, not from the end of the first game.
    heroScore[0] = 5000;
    trace.clear();
    RunMainLoopPass();
    EXPECT_EQ(trace, "T B1000 S1 L1 W0 W1 B1000 S2 C1 L2 W0 W1 B2000");
    EXPECT_EQ(heroScore[0], 0);
    EXPECT_EQ(heroLives[0], 3);
}

TEST_F(GameFlow, AGameAfterTheDemoAndAfterAnEndingStartsAfresh) {
    titles = {Demo, OnePlayer, OnePlayer};
    endings = {Die1, Complete, Complete, Complete, Complete, Complete, Complete, Escape};
    RunMainLoopPass();
    EXPECT_EQ(controlScheme[0], DemoPlayback);   // restored by the next title
    RunMainLoopPass();
    // The second title handed back the scheme that was saved before the demo, so player 1 has
    // KeysQaop again.
    EXPECT_EQ(controlScheme[0], KeysQaop);
    EXPECT_EQ(gameState, LevelComplete);
    EXPECT_EQ(levelIndex, 6);
    EXPECT_EQ(storyDone, 1);
    // The trace is cleared so that the expected words cover only the third game.
    trace.clear();
    RunMainLoopPass();
    // No level skipped: the new game cleared the story.
    EXPECT_EQ(trace, "T B1000 S1 L1 W0 W1 B2000");
    EXPECT_EQ(storyDone, 0);
}

// Both players start with values a new game must overwrite. Player 2 holding 2 lives would keep
// him in play, and a next-life score of 60000 would hide whether the reset to 20000 happened for
// each player.
TEST_F(GameFlow, ANewGameSetsScoresLivesAndPlayerTwoOutInAOnePlayerGame) {
    titles = {OnePlayer};
    endings = {Escape};
    heroLives[1] = 2;
    heroNextLifeScore[0] = heroNextLifeScore[1] = 60000;
    RunMainLoopPass();
    EXPECT_EQ(heroLives[0], 3);
    EXPECT_EQ(heroLives[1], 0);
    EXPECT_EQ(heroNextLifeScore[0], 20000);
    EXPECT_EQ(heroNextLifeScore[1], 20000);
    EXPECT_EQ(heroState[1], OutOfPlay);
}

// The title sees the five look flags copied from the look again.
int flagsAtTitle[5];
void TitleSeeingFlags() {
    flagsAtTitle[0] = zxMusic;
    flagsAtTitle[1] = zxSfx;
    flagsAtTitle[2] = zxBackdrop;
    flagsAtTitle[3] = zxSprites;
    flagsAtTitle[4] = zxHud;
    TitleStandIn();
}

// The flags start out mixed against the look. With look 0, zxMusic and zxSprites are 1; with look
// 1, they are 0 and zxHud is 1. So each flag seen at the title shows that the main loop copied it
// from lookZX. endingPos is rewound so that both passes use the single Escape.
TEST_F(GameFlow, TheTitleStartsWithTheLookFlagsOfTheLook) {
    flowTitleMenu = TitleSeeingFlags;
    endings = {Escape};
    for (int look = 0; look < 2; look++) {
        lookZX = look;
        zxMusic = zxSprites = 1 - look;
        zxHud = look;
        RunMainLoopPass();
        for (int f = 0; f < 5; f++) EXPECT_EQ(flagsAtTitle[f], look) << "flag " << f;
        endingPos = 0;
    }
}

}   // namespace
