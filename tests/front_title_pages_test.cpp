// The title pages and the attract cycle: the order of menu, pages and black
// gaps, the demo start, the keys on the pages, the controls page with its
// key sets and joysticks, and what the pages show.
#include "front_fixture.h"
#include "platform/testing/test_platform.h"

using namespace fronttest;

namespace {

class Pages : public FrontFixture {
protected:
    std::string shows;   // what each frame showed, in runs: "M949 B51 P0:949 ..."
    char last = 0;
    int lastPage = -9, run = 0;

    void RunTo(int frame) {
        for (int guard = 0; menuFrame < frame && guard < 10000; guard++) RunTitleMenuFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; i++) RunTitleMenuFrame();
    }
    void Record() {
        char what = menuFrame < 950 ? 'M' : menuFrame >= 1001 && menuFrame <= 1949 ? 'P' : 'B';
        int page = what == 'P' ? menuPage : -9;
        if (what == last && page == lastPage) {
            run++;
            return;
        }
        Flush();
        last = what, lastPage = page, run = 1;
    }
    void Flush() {
        if (!last) return;
        if (!shows.empty()) shows += ' ';
        shows += last;
        if (last == 'P') shows += std::to_string(lastPage) + ":";
        shows += std::to_string(run);
        last = 0;
    }
};

// A page as it should look: its lines in one typing state.
Frame PageExpected(const std::vector<CaptionLine> &lines, int mode, int count) {
    BeginScreen320();
    for (const CaptionLine &l : lines) DrawTypedText(mode, count, l.text, l.x, l.y);
    return ReadBack();
}

TEST_F(Pages, IdleTitleCyclesToTheDemoAtTheFourthMenu) {
    onPresent = [this] { Record(); };
    int presents = TestPresentCount();
    TitleMenu();
    Flush();
    EXPECT_EQ(shows,
              "M949 B51 P0:949 B51 "   // menu, high score
              "M899 B51 P1:949 B51 "   // menu, credits
              "M899 B51 P0:949 B51 "   // menu, high score
              "M899 B50");             // menu, and the demo starts in the gap before the credits
    EXPECT_EQ(TestPresentCount() - presents, 2000 + 1950 + 1950 + 949);
    EXPECT_EQ(lastPlayer, 0);
    EXPECT_EQ(controlScheme[0], DemoPlayback);
    EXPECT_EQ(savedControlScheme, KeysQaop);
    EXPECT_EQ(creditsSeen, 0);
    EXPECT_GT(TestChannelPosition(musicChannel), 0) << "the title music is left playing";
}

TEST_F(Pages, KeyInTheGapBeforeTheCreditsSkipsThemAndTheDemoWaits) {
    EnterTitleMenu();
    RunTo(2000);
    Frames(1);
    ASSERT_EQ(menuPage, 1);
    RunTo(960);
    int next = sfxNext;
    Tap('3');
    RunTitleMenuFrame();
    EXPECT_EQ(menuFrame, 1950);
    EXPECT_EQ(sfxNext, next) << "no sound on a page";
    EXPECT_EQ(soundOption, MusicAndFx) << "and no option changes";
    onPresent = [this] { Record(); };
    while (lastPlayer < 0) RunTitleMenuFrame();
    Flush();
    // The credits were not seen, so the next credits turn shows them, and the demo comes after.
    EXPECT_EQ(shows, "B50 M899 B51 P0:949 B51 M899 B51 P1:949 B51 M899 B51 P0:949 B51 M899 B50");
    EXPECT_EQ(controlScheme[0], DemoPlayback);
}

TEST_F(Pages, KeysOnThePagesEndThemWithoutQuitting) {
    for (int key : {int('1'), int('2'), int('3'), int('4'), int('5'), int(VK_SPACE), int(VK_ESCAPE)}) {
        EnterTitleMenu();
        RunTo(1200);
        ASSERT_EQ(menuPage, 0);
        Tap(key);
        RunTitleMenuFrame();
        EXPECT_EQ(menuFrame, 1950) << key;
        EXPECT_EQ(lastPlayer, -1) << key;
        EXPECT_EQ(lookZX, 0) << key;
    }
    // 6 only counts in the ZX3 look.
    EnterTitleMenu();
    RunTo(1200);
    Tap('6');
    RunTitleMenuFrame();
    EXPECT_EQ(menuFrame, 1201);
    lookZX = 1, zxVariant = 2;
    Tap('6');
    RunTitleMenuFrame();
    EXPECT_EQ(menuFrame, 1950);
    EXPECT_EQ(zxTint, 5);
}

TEST_F(Pages, HighScoreAndCreditsPagesTypeInAndWipeOut) {
    EnterTitleMenu();
    RunTo(1001);
    std::vector<CaptionLine> high = {{"HIGH 10000", 119, 96}};   // 10 characters from x 119
    EXPECT_TRUE(SameFrame(Presented(), PageExpected(high, TypeIn, 1)));
    RunTo(1100);
    EXPECT_TRUE(SameFrame(Presented(), PageExpected(high, TypeIn, 98)));
    RunTo(1920);
    EXPECT_TRUE(SameFrame(Presented(), PageExpected(high, WipeOut, 1)));
    EXPECT_EQ(creditsSeen, 0);

    highScore = 123456;
    RunTo(2000);
    Frames(1);
    RunTo(1001);
    ASSERT_EQ(menuPage, 1);
    std::vector<CaptionLine> credits(kCreditLines, kCreditLines + 5);
    EXPECT_TRUE(SameFrame(Presented(), PageExpected(credits, TypeIn, 1)));
    EXPECT_EQ(creditsSeen, 1);
    RunTo(1849);
    EXPECT_TRUE(SameFrame(Presented(), PageExpected(credits, TypeIn, 98)));
    RunTo(1850);
    EXPECT_TRUE(SameFrame(Presented(), PageExpected(credits, WipeOut, 1)));

    RunTo(2000);
    Frames(1);
    RunTo(1100);
    ASSERT_EQ(menuPage, 0);
    EXPECT_TRUE(SameFrame(Presented(), PageExpected({{"HIGH 123456", -1, 96}}, TypeIn, 98)));
}

TEST_F(Pages, ControlsPageHoldsUntilOkOrEscape) {
    EnterTitleMenu();
    RunTo(100);
    int next = sfxNext;
    Tap('5');
    RunTitleMenuFrame();
    EXPECT_EQ(menuFrame, 950);
    EXPECT_EQ(menuPage, 2);
    EXPECT_EQ(sfxNext, (next + 1) % kEffectChannels);
    RunTo(1001);
    Frames(3000);
    EXPECT_EQ(menuFrame, 1002) << "no time limit";
    std::vector<CaptionLine> lines = {
        {"1  PLY1: QAOP # SPACE LALT", 70, 80}, {"2  PLY2: CURS # CTRL SHIFT", 70, 96}, {"3  OK", 70, 112}};
    EXPECT_TRUE(SameFrame(Presented(), PageExpected(lines, TypeIn, 98)));

    // 1 and 2 step the players' schemes, with the shot sound.
    TestAddJoystick();
    joyCount = 1;
    next = sfxNext;
    Tap('1');
    Tap('2');
    RunTitleMenuFrame();
    EXPECT_EQ(controlScheme[0], KeysCursor);
    EXPECT_EQ(controlScheme[1], Joystick);
    EXPECT_EQ(sfxNext, (next + 2) % kEffectChannels);
    Frames(1);
    lines[0].text = "1  PLY1: CURS # CTRL SHIFT";
    lines[1].text = "2  PLY2: JOY 1";
    EXPECT_TRUE(SameFrame(Presented(), PageExpected(lines, TypeIn, 98)));

    // 4, 5, 6 and Space change nothing on the page.
    lookZX = 1, zxVariant = 2;
    for (int key : {int('4'), int('5'), int('6'), int(VK_SPACE)}) {
        Tap(key);
        Frames(2);
        EXPECT_EQ(menuFrame, 1002) << key;
        EXPECT_EQ(menuPage, 2) << key;
    }
    EXPECT_EQ(arcadeMode, 0);
    lookZX = 0, zxVariant = 0;

    // Escape leaves it silently and does not quit; the high-score page follows.
    next = sfxNext;
    Tap(VK_ESCAPE);
    RunTitleMenuFrame();
    EXPECT_EQ(menuFrame, 1950);
    EXPECT_EQ(menuPage, -1);
    EXPECT_EQ(sfxNext, next);
    RunTo(2000);
    Frames(1);
    EXPECT_EQ(menuFrame, 51);
    EXPECT_EQ(menuPage, 0);
    // The clash of the page is repaired as soon as the menu shows: here there is none.
    EXPECT_EQ(controlScheme[0], KeysCursor);
    EXPECT_EQ(controlScheme[1], Joystick);

    // 3 leaves it with the shot sound.
    Tap('5');
    RunTitleMenuFrame();
    RunTo(1100);
    next = sfxNext;
    Tap('3');
    RunTitleMenuFrame();
    EXPECT_EQ(menuFrame, 1950);
    EXPECT_EQ(menuPage, -1);
    EXPECT_EQ(sfxNext, (next + 1) % kEffectChannels);
}

// However the controls page is reached (key 5 while the menu items are being
// wiped out or not, the black gap waited out or cut short by 4, 5, 6 or
// Space), the page types in from its first character.
TEST_F(Pages, ControlsPageTypesInWhateverWayItIsReached) {
    // Neither player fires with Space, so that Space is only Space.
    TestAddJoystick();
    joyCount = 1;
    controlScheme[0] = KeysCursor;
    controlScheme[1] = Joystick;
    const std::vector<CaptionLine> lines = {
        {"1  PLY1: CURS # CTRL SHIFT", 70, 80}, {"2  PLY2: JOY 1", 70, 96}, {"3  OK", 70, 112}};
    struct Case {
        int fiveAt;   // the menu frame of key 5: 930 while the items are wiped out
        int gapKey;   // pressed at frame 960 of the black gap, 0 for none
        // clang-format off
    } cases[] = {
        {930, 0}, {930, '4'}, {930, '5'}, {930, '6'}, {930, VK_SPACE},
        {100, 0}, {100, '4'}, {100, '5'}, {100, '6'}, {100, VK_SPACE},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "key 5 at " << c.fiveAt << ", then " << c.gapKey);
        lookZX = 1, zxVariant = 2;   // so that 6 counts
        EnterTitleMenu();
        RunTo(c.fiveAt - 1);
        Tap('5');
        RunTitleMenuFrame();
        ASSERT_EQ(menuPage, 2);
        if (c.gapKey) {
            RunTo(960);
            Tap(c.gapKey);
        }
        for (int guard = 0; menuFrame < 1001 && guard < 100; guard++) RunTitleMenuFrame();
        ASSERT_TRUE(menuFrame >= 1001 && menuFrame <= 1002) << menuFrame;
        EXPECT_TRUE(SameFrame(Presented(), PageExpected(lines, TypeIn, 1))) << "the first frame of the page";
        Frames(90);
        EXPECT_EQ(menuFrame, 1002);
        EXPECT_TRUE(SameFrame(Presented(), PageExpected(lines, TypeIn, 98))) << "typed in full";
        EXPECT_EQ(zxTint, 5) << "the keys of the gap change nothing";
        EXPECT_EQ(arcadeMode, 0);
    }
}

TEST_F(Pages, WindowCloseOnTheControlsPageQuits) {
    EnterTitleMenu();
    Tap('5');
    RunTitleMenuFrame();
    RunTo(1002);
    TestWindowClose();
    EXPECT_THROW(RunTitleMenuFrame(), Quit);
}

TEST(ControlSchemes, NextSchemeByJoystickCount) {
    struct Case {
        int joysticks, scheme, port, wantScheme, wantPort;
        // clang-format off
    } cases[] = {
        {0, KeysQaop, 0, KeysCursor, 0},  {0, KeysCursor, 0, KeysQaop, 0},   // no joystick offered
        {1, KeysQaop, 0, KeysCursor, 0},  {1, KeysCursor, 0, Joystick, 0},
        {1, Joystick, 0, KeysQaop, 0},    {2, Joystick, 0, Joystick, 1},
        {2, Joystick, 1, KeysQaop, 0},    {2, KeysCursor, 0, Joystick, 0},
    };
    // clang-format on
    for (const Case &c : cases) {
        joyCount = c.joysticks;
        controlScheme[1] = c.scheme;
        joyPort[1] = c.port;
        NextControlScheme(1);
        EXPECT_EQ(controlScheme[1], c.wantScheme) << c.joysticks << " " << c.scheme << " " << c.port;
        EXPECT_EQ(joyPort[1], c.wantPort) << c.joysticks << " " << c.scheme << " " << c.port;
        EXPECT_EQ(SchemeName(1), c.wantScheme == KeysQaop     ? "QAOP # SPACE LALT"
                                 : c.wantScheme == KeysCursor ? "CURS # CTRL SHIFT"
                                                              : "JOY " + std::to_string(c.wantPort + 1));
    }
    joyCount = 0;
    controlScheme[1] = KeysCursor;
    joyPort[1] = 0;
}

}   // namespace
