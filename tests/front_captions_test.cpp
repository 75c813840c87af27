// The story captions: their texts and places, the typing in and the wiping
// out frame by frame, their lengths, storyDone, the demo skip and the window
// close.
#include "front_fixture.h"
#include "tests/real_content.h"
#include "platform/testing/test_platform.h"

using namespace fronttest;

namespace {

// The composition of a caption's lines in one typing state, as the font draws it.
Frame Expected(int caption, int mode, int count) {
    const CaptionLine *lines;
    int n = CaptionLines(caption, &lines);
    BeginScreen320();
    for (int i = 0; i < n; i++) DrawTypedText(mode, count, lines[i].text, lines[i].x, lines[i].y);
    return ReadBack();
}

class Captions : public FrontFixture {};

TEST_F(Captions, TextsAndPlaces) {
    struct Line {
        std::string text;
        int x, y;
    };
    struct Case {
        int caption, story;
        std::vector<Line> lines;
        // clang-format off
    } cases[] = {
        {12, 0, {{"version 1.1", -1, 87}}},
        {11, 0, {{"velk productions", -1, 80}, {"presents", -1, 96}}},
        {1, 0, {{"on patrol", -1, 80}, {"armed criminals at large", -1, 96}}},
        {2, 0, {{"now raid the drug factory", -1, 87}}},
        {3, 0, {{"arrest rask tolby at zqd", -1, 87}}},
        {4, 0, {{"escape from zqd", -1, 87}}},
        {5, 0, {{"rest in junkyard", -1, 87}}},
        {6, 0, {{"you have rescued the president", -1, 73}, {"however the fight against", -1, 87},
                {"crime is not over", -1, 101}}},
        {6, 1, {{"the fight against", -1, 80}, {"crime is not over", -1, 96}}},
        {8, 0, {{"game over", -1, 87}}},
        {7, 0, {{"you have rescued the president", -1, 87}}},
        {7, 1, {{"you have rid korvath of crime", -1, 87}}},
        {9, 1, {{"congratulations", -1, 80}, {"maximum score reached", -1, 96}}},
    };
    // clang-format on
    for (const Case &c : cases) {
        storyDone = c.story;
        const CaptionLine *lines;
        int n = CaptionLines(c.caption, &lines);
        ASSERT_EQ(n, int(c.lines.size())) << c.caption;
        for (int i = 0; i < n; i++) {
            EXPECT_EQ(lines[i].text, c.lines[i].text) << c.caption;
            EXPECT_EQ(lines[i].x, c.lines[i].x) << c.caption;
            EXPECT_EQ(lines[i].y, c.lines[i].y) << c.caption;
        }
    }
    // The credits: five upper-case lines at fixed left edges, the last the
    // maker's notice behind the copyright sign.
    const CaptionLine *credits;
    ASSERT_EQ(CaptionLines(10, &credits), 5);
    const int x[5] = {105, 49, 33, 81, 73}, y[5] = {55, 71, 97, 113, 139}, len[5] = {15, 28, 32, 20, 23};
    for (int i = 0; i < 5; i++) {
        std::string t = credits[i].text;
        EXPECT_EQ(credits[i].x, x[i]);
        EXPECT_EQ(credits[i].y, y[i]);
        EXPECT_EQ(int(t.size()), len[i]) << t;
        for (char ch : t) {
            EXPECT_FALSE(ch >= 'a' && ch <= 'z') << t;
            EXPECT_NE(FontFrameOf(ch), 38) << t << ": every character has a glyph";
        }
    }
    EXPECT_EQ(credits[4].text[0], '!');
    EXPECT_EQ(CaptionLines(0, &credits), 0);
    EXPECT_EQ(CaptionLines(13, &credits), 0);
}

TEST_F(Captions, TypedInKeptWipedOutThenBlack) {
    SKIP_WITHOUT_REAL_CONTENT();
    int frame = 0, wipeFrame = 0, wipeCount = 0, heldFor = 0, blackFrom = 0;
    uint32_t start = MillisecondClock(), wipeTime = 0, lastTime = 0;
    onPresent = [&] {
        frame++;
        lastTime = MillisecondClock() - start;
        Frame shown = Presented();
        if (wipeFrame == 0) {
            if (SameFrame(shown, Expected(1, TypeIn, 1 + (frame - 1) / 3))) {
                // "armed criminals at large" is complete from the 70th frame.
                if (frame == 69) {
                    EXPECT_FALSE(SameFrame(shown, Expected(1, TypeIn, 24)));
                }
                if (frame == 70) {
                    EXPECT_TRUE(SameFrame(shown, Expected(1, TypeIn, 24)));
                }
                return;
            }
            wipeFrame = frame;
            wipeTime = lastTime;
            wipeCount = 1;
            heldFor = 0;
        }
        // Wiping: one more cell every third frame, until every cell is black.
        if (blackFrom == 0) {
            if (SameFrame(shown, Expected(1, WipeOut, wipeCount))) {
                heldFor++;
            } else {
                wipeCount++;
                heldFor = 1;
                EXPECT_TRUE(SameFrame(shown, Expected(1, WipeOut, wipeCount))) << "frame " << frame;
            }
            EXPECT_LE(heldFor, 3) << "frame " << frame;
            if (AllBlack(shown)) blackFrom = frame;
        } else {
            EXPECT_TRUE(AllBlack(shown)) << "frame " << frame;
        }
        if (lastTime >= 6017) {
            EXPECT_TRUE(AllBlack(shown)) << "frame " << frame;
        }
    };
    ShowCaption(1);
    EXPECT_GT(frame, 70);
    // The wipe starts in the frame after the first one drawn past 4000 ms...
    EXPECT_GT(wipeTime, 4017u);
    EXPECT_LE(wipeTime, 4051u);
    // ...and the longer line is all black from the 65th to 67th frame of it.
    EXPECT_GE(blackFrom - wipeFrame + 1, 65);
    EXPECT_LE(blackFrom - wipeFrame + 1, 67);
    // The whole caption lasts just over 7 seconds.
    EXPECT_GT(lastTime, 7000u);
    EXPECT_LE(lastTime, 7017u);
}

TEST_F(Captions, LastTheirTimeClearTheInputAndMarkTheStory) {
    struct Case {
        int caption;
        uint32_t length;
        int storyAfter;
    } cases[] = {{1, 7000, 0}, {12, 9000, 0}, {10, 13000, 0}, {6, 9000, 1}, {7, 9000, 1}, {8, 9000, 0}};
    for (const Case &c : cases) {
        storyDone = 0;
        arcadeMode = 1;   // ARCADE mode skips no caption
        Tap('Q');
        TestTypeText("q");
        uint32_t t0 = MillisecondClock();
        ShowCaption(c.caption);
        uint32_t length = MillisecondClock() - t0;
        EXPECT_GT(length, c.length) << c.caption;
        EXPECT_LE(length, c.length + 17) << c.caption;
        EXPECT_EQ(storyDone, c.storyAfter) << c.caption;
        EXPECT_EQ(TakeKeyPresses('Q'), 0) << c.caption;
        EXPECT_EQ(NextTypedChar(), 0) << c.caption;
    }
}

TEST_F(Captions, TheDemoSkipsThemAndLeavesTheStoryAlone) {
    controlScheme[0] = DemoPlayback;
    Tap('Q');
    int presents = TestPresentCount();
    uint32_t t0 = MillisecondClock();
    for (int caption = 1; caption <= 12; caption++) ShowCaption(caption);
    EXPECT_EQ(TestPresentCount(), presents);
    EXPECT_EQ(MillisecondClock(), t0);
    EXPECT_EQ(storyDone, 0);
    EXPECT_EQ(TakeKeyPresses('Q'), 1);
}

TEST_F(Captions, NoKeyEndsThemButAWindowCloseQuits) {
    int frames = 0;
    onPresent = [&] {
        frames++;
        if (frames == 5) {
            Tap(VK_ESCAPE);
            Tap(VK_SPACE);
            Tap(116);
        }
        if (frames == 200) TestWindowClose();
    };
    EXPECT_THROW(ShowCaption(2), Quit);
    EXPECT_EQ(frames, 200);
    EXPECT_EQ(zoom, 1) << "no zoom keys in captions";
}

}   // namespace
