// The play loop on the virtual clock: the catch-up, one drawing per pass, the
// pause, the hot keys, the read-out, the end of the demo and the closing.
#include "tests/flow_stand_ins.h"

#include <cstring>

#include "common/catalogue.h"
#include "shell/play_loop.h"
#include "tests/platform_test_helpers.h"
#include "platform/testing/test_platform.h"

namespace {

using namespace flowtest;

// A long looping sound that stands for the game tune.
std::vector<unsigned char> tuneWav;
// Created on the first call and then kept for the rest of the process, shared by every test that
// asks for it.
TSound testTune;

// Builds a square wave whose sign flips every 20 frames of the generator and registers it as an
// embedded file. It is loaded with the loop flag so that the channel stays busy until it is
// stopped, which is what IsChannelBusy measures.
TSound TestTune() {
    if (testTune) return testTune;
    tuneWav = MakeWav(1, 16, 44100, 44100, [](int f, int) { return (f / 20) % 2 ? 0x2000 : -0x2000; });
    RegisterEmbeddedFile("test/play_loop_tune.wav", tuneWav.data(), uint32_t(tuneWav.size()));
    testTune = LoadSoundClip("incbin::test/play_loop_tune.wav", LoopSoundFlag);
    return testTune;
}

// gtest makes a new fixture object for each test, but tests that loop call SetUp again for every
// case. The saved flag keeps the first values, the ones from before the test, so TearDown puts
// back the true originals and not a previous case's tune.
class PlayLoop : public FlowFixture {
protected:
    bool saved = false;
    TSound savedGame = 0, savedGameZX = 0, savedVoiceZX = 0;
    int savedZoom = 0, savedWidth = 0, savedHeight = 0;

    void SetUp() override {
        FlowFixture::SetUp();
        if (!saved) {
            savedWidth = DisplayWidth();
            savedHeight = DisplayHeight();
            savedGame = sndMusicGame;
            savedGameZX = sndMusicGameZX;
            savedVoiceZX = sndEffects[SndHeroVoiceZX];
            savedZoom = zoom;
            saved = true;
        }
        // All three slots get the looping tune. This makes the game music and the ZX voice
        // observable as busy channels.
        sndMusicGame = TestTune();
        sndMusicGameZX = TestTune();
        sndEffects[SndHeroVoiceZX] = TestTune();
        OpenDisplay(640, 480, 0, 60);
        // The hot-key cases depend on this: at 640 wide, zoom 2 cannot go up with F6.
        zoom = 2;
        flipMode = 0;   // no wait for the blank: a pass takes no time of its own
    }
    void TearDown() override {
        sndMusicGame = savedGame;
        sndMusicGameZX = savedGameZX;
        sndEffects[SndHeroVoiceZX] = savedVoiceZX;
        zoom = savedZoom;
        if (savedWidth > 0)
            OpenDisplay(savedWidth, savedHeight, 0, 60);
        else
            CloseDisplay();
        FlowFixture::TearDown();
    }
};

// ---------------------------------------------------------------- catch-up

void StallAfterFirstDrawing(int draw) {
    // A step is 25 ms at 40 Hz, so a 100 ms jump makes four steps due in the next pass. The Escape
    // pressed at the second drawing ends play.
    if (draw == 1) TestAdvanceClock(100);
    if (draw == 2) PressKey(VK_ESCAPE);
}

TEST_F(PlayLoop, AStallOf100msRunsFourStepsThenDrawsOnce) {
    onDraw = StallAfterFirstDrawing;
    PlayLevel();
    // The counts are steps per drawing: 1 in the first pass, 4 after the stall, and 0 for the
    // closing's drawing.
    ASSERT_EQ(ticksPerDraw.size(), 3u);   // two passes, and the drawing of the closing
    EXPECT_EQ(ticksPerDraw[0], 1);
    EXPECT_EQ(ticksPerDraw[1], 4);
    EXPECT_EQ(ticksPerDraw[2], 0);
    EXPECT_EQ(gameState, QuitToTitle);
}

void StallAfterFirstDrawingOnly(int draw) {
    if (draw == 1) TestAdvanceClock(100);
}

// The step number at which the scripted ending fires, and which ending it is.
int endOnTick;
int endWith;
void EndOnScriptedTick(int tick) {
    if (tick != endOnTick) return;
    if (endWith == Dying) {
        LoseLife(0);
    } else {
        gameState = LevelComplete;
        heroScore[0] += 1000;
    }
}

// After the stall, steps 2 to 5 are due, but the level ends at step 2 and no further step runs.
// The wipe follows the ending: a death costs one of the 3 lives and gives W2, and a completion
// keeps the added 1000 and gives W1.
TEST_F(PlayLoop, TheStepThatEndsTheLevelIsTheLastOfItsPass) {
    for (int ending : {int(Dying), int(LevelComplete)}) {
        SCOPED_TRACE(ending);
        SetUp();
        onDraw = StallAfterFirstDrawingOnly;
        onTick = EndOnScriptedTick;
        endOnTick = 2;   // the first of the four steps due after the stall
        endWith = ending;
        PlayLevel();
        EXPECT_EQ(totalTicks, 2);
        EXPECT_EQ(draws, 3);   // two passes, and the closing's drawing
        if (ending == Dying) {
            EXPECT_EQ(heroLives[0], 2);
            EXPECT_EQ(trace, "W2");
        } else {
            EXPECT_EQ(heroScore[0], 1000);
            EXPECT_EQ(trace, "W1");
        }
        TearDown();
    }
}

// ---------------------------------------------------------------- pause

std::vector<int> pausedAt;
std::vector<int> musicAt;
// The number of H presses to make at each drawing, indexed by the drawing count. Index 0 is never
// used because drawings count from 1.
int hPresses[8];
// The state is recorded before the presses, so a press shows up at the following drawing.
void PressHByScript(int draw) {
    pausedAt.push_back(gamePaused);
    musicAt.push_back(IsChannelBusy(musicChannel));
    if (draw < 8)
        for (int i = 0; i < hPresses[draw]; i++) PressKey('H');
    if (draw == 7) PressKey(VK_ESCAPE);
}

TEST_F(PlayLoop, HPausesAndResumesThePlayAndTheMusic) {
    // draw 1: press H; draw 3: press H twice (nothing); draw 5: press H.
    int script[8] = {0, 1, 0, 2, 0, 1, 0, 0};
    std::copy(script, script + 8, hPresses);
    pausedAt.clear();
    musicAt.clear();
    onDraw = PressHByScript;
    PlayLevel();
    // The state at each drawing (the last is the closing's); a press counts
    // in the next pass.
    EXPECT_EQ(pausedAt, (std::vector<int>{0, 1, 1, 1, 1, 0, 0, 0}));
    // The music stops exactly while paused. The final 0 is at the closing's drawing, where the
    // closing has stopped the tune.
    EXPECT_EQ(musicAt, (std::vector<int>{1, 0, 0, 0, 0, 1, 1, 0}));
    EXPECT_EQ(gamePaused, 0);
}

// With effects only, the pause leaves alone a tune that the title left on the music channel. Only
// the closing stops it.
TEST_F(PlayLoop, WithEffectsOnlyHPausesWithoutMusic) {
    soundOption = FxOnly;
    TChannel before = musicChannel;
    PlayOnChannel(TestTune(), musicChannel);   // what the title might have left
    int script[8] = {0, 1, 0, 0, 0, 0, 0, 0};
    std::copy(script, script + 8, hPresses);
    pausedAt.clear();
    musicAt.clear();
    onDraw = PressHByScript;
    PlayLevel();
    ASSERT_GE(pausedAt.size(), 2u);
    EXPECT_EQ(pausedAt[1], 1);
    EXPECT_EQ(musicAt[1], 1);                    // the channel untouched by the pause
    EXPECT_EQ(musicChannel, before);             // no game music started
    EXPECT_FALSE(IsChannelBusy(musicChannel));   // but the closing stopped it
}

// ---------------------------------------------------------------- hot keys

struct HotKeyCase {
    const char *name;
    std::vector<int> keys;   // pressed once each, in one pass
    // The global that the key acts on. It is set to before ahead of play and must equal after once
    // the level ends.
    int *setting;
    int before;
    int after;
};

// The cases live in a function-local static, built on first use. Worked examples: zoom 14 with no
// key comes back as 10, so the loop limits zoom without any key; F11 at tint 6 wraps to 0; F11 and
// 6 in the same pass move the tint 1 to 2, a single step.
const std::vector<HotKeyCase> &HotKeyCases() {
    static const std::vector<HotKeyCase> cases = {
        {"F2 backdrop", {VK_F2}, &zxBackdrop, 0, 1},
        {"F3 sprites", {VK_F3}, &zxSprites, 1, 0},
        {"F4 status bar", {VK_F4}, &zxHud, 0, 1},
        {"F5 zoom down", {VK_F5}, &zoom, 2, 1},
        {"F5 at zoom 1", {VK_F5}, &zoom, 1, 1},
        {"F6 at 640 wide stays", {VK_F6}, &zoom, 2, 2},
        {"F6 from 1", {VK_F6}, &zoom, 1, 2},
        {"zoom held to 10", {}, &zoom, 14, 10},
        {"F8 effects look", {VK_F8}, &zxSfx, 0, 1},
        {"F9 remains", {VK_F9}, &keepRemains, 0, 1},
        {"F11 tint", {VK_F11}, &zxTint, 3, 4},
        {"F11 at 6", {VK_F11}, &zxTint, 6, 0},
        {"6 tint", {'6'}, &zxTint, 5, 6},
        {"F11 and 6 step once", {VK_F11, '6'}, &zxTint, 1, 2},
        {"F12 paced", {VK_F12}, &flipMode, 1, -1},
        {"F12 back", {VK_F12}, &flipMode, -1, 1},
        {"two presses of F2 do nothing", {VK_F2, VK_F2}, &zxBackdrop, 0, 0},
        {"two presses of F9 do nothing", {VK_F9, VK_F9}, &keepRemains, 1, 1},
    };
    return cases;
}

const HotKeyCase *hotCase;
// Runs at the first drawing only. Escape is pressed together with the hot keys, so the pass that
// takes them also ends the level.
void PressHotKeys(int draw) {
    if (draw != 1) return;
    for (int key : hotCase->keys) PressKey(key);
    PressKey(VK_ESCAPE);
}

// SetUp for each case reopens the display at 640 and sets zoom 2. flipMode is compared so that
// only the F12 cases may change it.
TEST_F(PlayLoop, EachHotKeyActsOnExactlyOnePress) {
    for (const HotKeyCase &c : HotKeyCases()) {
        SCOPED_TRACE(c.name);
        SetUp();
        int flip = flipMode;
        *c.setting = c.before;
        hotCase = &c;
        onDraw = PressHotKeys;
        PlayLevel();
        EXPECT_EQ(*c.setting, c.after);
        if (c.setting != &flipMode) {
            EXPECT_EQ(flipMode, flip);
        }
        TearDown();
    }
}

// The second run calls SetUp, which reopens the display at 640, so 1920 by 1080 is opened again.
// Zoom 7 still fits 1920 wide, so F6 raises zoom from 6 to 7 whatever 1080 allows.
TEST_F(PlayLoop, F6TestsTheWidthOnly) {
    OpenDisplay(1920, 1080, 0, 60);
    zoom = 5;
    static const HotKeyCase up = {"F6", {117}, &zoom, 5, 6};
    hotCase = &up;
    onDraw = PressHotKeys;
    PlayLevel();
    EXPECT_EQ(zoom, 6);
    SetUp();
    OpenDisplay(1920, 1080, 0, 60);
    zoom = 6;
    hotCase = &up;
    onDraw = PressHotKeys;
    PlayLevel();
    EXPECT_EQ(zoom, 7);   // 1792 fits the width; the height is not asked
}

TChannel musicAtFirstDrawing;
// The channel is noted before F1 is pressed, so a changed handle at the end means the music was
// restarted.
void NoteMusicThenPressHotKeys(int draw) {
    if (draw == 1) musicAtFirstDrawing = musicChannel;
    PressHotKeys(draw);
}

// There is no SetUp between runs, so the look carries over and each run presses F1 once more.
// gameState and draws are reset by hand instead. The tint is set to 2 each time and must become 5
// exactly when the look of the music changes.
TEST_F(PlayLoop, F1CyclesTheLooksAndRestartsTheMusicWhenItsLookChanges) {
    struct Step {
        int lookZX, variant;
        bool musicRestarts;
    };
    // From CPC: ZX1, ZX2, ZX3, CPC; the tint goes back to yellow at ZX1 and CPC.
    const Step steps[] = {{1, 0, true}, {1, 1, false}, {1, 2, false}, {0, 0, true}};
    static const HotKeyCase f1 = {"F1", {112}, &lookZX, 0, 0};
    zxSprites = 1;
    for (const Step &s : steps) {
        SCOPED_TRACE(s.variant + 3 * s.lookZX);
        zxTint = 2;
        gameState = Playing;
        hotCase = &f1;
        onDraw = NoteMusicThenPressHotKeys;
        draws = 0;
        PlayLevel();
        EXPECT_EQ(lookZX, s.lookZX);
        EXPECT_EQ(zxVariant, s.variant);
        EXPECT_EQ(zxTint, s.musicRestarts ? 5 : 2);
        for (int *flag : {&zxMusic, &zxSfx, &zxBackdrop, &zxSprites, &zxHud}) EXPECT_EQ(*flag, s.lookZX);
        EXPECT_EQ(musicChannel != musicAtFirstDrawing, s.musicRestarts);
    }
}

TEST_F(PlayLoop, F7RestartsTheTuneInTheOtherLookEvenWhilePaused) {
    static TChannel first, second;
    first = second = 0;
    // A lambda without captures converts to the function pointer that onDraw takes, so the
    // channels are kept in statics. H at draw 1 pauses play, and F7 at draw 2 arrives while
    // paused.
    onDraw = [](int draw) {
        if (draw == 1) {
            first = musicChannel;
            PressKey('H');
        }
        if (draw == 2) PressKey(VK_F7);
        if (draw == 3) {
            second = musicChannel;
            pausedAt = {gamePaused};
            musicAt = {IsChannelBusy(first), IsChannelBusy(second)};
            PressKey(VK_ESCAPE);
        }
    };
    PlayLevel();
    EXPECT_EQ(zxMusic, 1);
    EXPECT_NE(first, second);
    EXPECT_EQ(pausedAt, std::vector<int>{1});
    EXPECT_EQ(musicAt, (std::vector<int>{0, 1}));   // the old stopped, the new plays
}

// F7 still switches the music look, but with effects only no tune starts, so the channel handle is
// the same as before.
TEST_F(PlayLoop, F7WithEffectsOnlyStartsNoMusic) {
    soundOption = FxOnly;
    TChannel before = musicChannel;
    static const HotKeyCase f7 = {"F7", {118}, &zxMusic, 0, 1};
    hotCase = &f7;
    onDraw = PressHotKeys;
    PlayLevel();
    EXPECT_EQ(zxMusic, 1);
    EXPECT_EQ(musicChannel, before);
}

// ---------------------------------------------------------------- read-out

void HoldF10ForTwoSeconds(int draw) {
    // TestPressKey without a release keeps F10 held. At one 25 ms pass per drawing, 90 drawings
    // span a little over two seconds.
    if (draw == 1) TestPressKey(VK_F10);
    if (draw == 90) {
        TestReleaseKey(VK_F10);
        PressKey(VK_ESCAPE);
    }
}

TEST_F(PlayLoop, F10ShowsThePassesOfTheLastFullSecond) {
    fpsFrameCount = 0;
    // The last read-out time is put 5 seconds back, so the first passes already close a second and
    // show the count of 1. At least 80 texts must exist before the entries are indexed.
    fpsLastTime = MillisecondClock() - 5000;
    onDraw = HoldF10ForTwoSeconds;
    PlayLevel();
    ASSERT_GE(fontTexts.size(), 80u);
    EXPECT_EQ(fontTexts[0], "fps 1");
    EXPECT_EQ(fontTexts[1], "fps 1");
    EXPECT_EQ(fontTexts.back(), "fps 40");   // one pass per tick at 40 Hz
}

// ---------------------------------------------------------------- the demo

struct DemoEndCase {
    const char *name;
    void (*make)();
    bool ends;
};

// clang-format off
const DemoEndCase kDemoEnds[] = {
    {"past x 1520", [] { heroX[0] = 1521; }, true},
    {"at x 1520", [] { heroX[0] = 1520; }, false},
    {"energy below 5", [] { heroEnergy[0] = 4; }, true},
    {"energy 5", [] { heroEnergy[0] = 5; }, false},
    {"Space held", [] { TestPressKey(VK_SPACE); }, true},
    {"Right Ctrl held", [] { TestPressKey(VK_RCONTROL); }, true},
    {"Left Ctrl held", [] { TestPressKey(VK_LCONTROL); }, false},
    {"Escape", [] { PressKey(VK_ESCAPE); }, true},
};
// clang-format on

const DemoEndCase *demoCase;
void MakeDemoEnd(int draw) {
    if (draw == 1) demoCase->make();
    // Cases that do not end the demo by their condition still end here, so their 6 drawings are
    // five passes plus the closing, against 2 for a demo that ended at once.
    if (draw == 5) gameState = StartLevel;   // the level ends some other way
}

TEST_F(PlayLoop, TheDemoEndsByItsConditionsAndAlwaysReturnsToTheTitle) {
    for (const DemoEndCase &c : kDemoEnds) {
        SCOPED_TRACE(c.name);
        SetUp();
        controlScheme[0] = DemoPlayback;
        demoCase = &c;
        onDraw = MakeDemoEnd;
        PlayLevel();
        EXPECT_EQ(draws, c.ends ? 2 : 6);
        EXPECT_EQ(gameState, QuitToTitle);
        // Every demo ending gives the completion wipe and the black pause, even the StartLevel
        // ending that would be a death in a game.
        EXPECT_EQ(trace, "W1 B2000");
        // Held keys are released so that they do not end the next case's demo.
        TestReleaseKey(VK_SPACE);
        TestReleaseKey(VK_RCONTROL);
        TestReleaseKey(VK_LCONTROL);
        TearDown();
    }
}

// In the demo, this presses every player hot key worth testing: the pause, the backdrop, the tint
// and the held read-out.
void PressAllPlayersKeys(int draw) {
    if (draw == 1) {
        PressKey('H');
        PressKey(VK_F2);
        PressKey(VK_F11);
        TestPressKey(VK_F10);
    }
    if (draw == 3) {
        TestReleaseKey(VK_F10);
        PressKey(VK_ESCAPE);
    }
}

TEST_F(PlayLoop, TheDemoTakesNoPauseNoHotKeysAndPlaysNoMusic) {
    controlScheme[0] = DemoPlayback;
    TChannel before = musicChannel;
    int frames = fpsFrameCount;
    onDraw = PressAllPlayersKeys;
    PlayLevel();
    EXPECT_EQ(gamePaused, 0);
    EXPECT_EQ(zxBackdrop, 0);
    EXPECT_EQ(zxTint, 5);
    EXPECT_TRUE(fontTexts.empty());
    EXPECT_EQ(fpsFrameCount, frames);
    EXPECT_EQ(musicChannel, before);
}

// ---------------------------------------------------------------- closing

struct ClosingCase {
    const char *name;
    int zxEffects;
    int state;   // what the play step leaves
    bool dying;
    const char *trace;
    bool voice;   // the ZX hero's voice on the next effect slot
};

// clang-format off
const ClosingCase kClosings[] = {
    {"death: the red wipe", 0, StartLevel, true, "W2", false},
    {"last death: the red wipe", 1, GameOver, true, "W2", false},
    {"completed, CPC effects", 0, LevelComplete, false, "W1", false},
    {"completed, ZX effects: the voice", 1, LevelComplete, false, "W1", true},
    {"escape, ZX effects: no voice", 1, QuitToTitle, false, "W1 B2000", false},
};
// clang-format on

const ClosingCase *closing;
// Acts at the first step only. Player 2 is marked dying, so the death wipe in these cases comes
// from heroState and not from lost lives.
void EndAsClosingCase(int tick) {
    if (tick != 1) return;
    gameState = closing->state;
    if (closing->dying) heroState[1] = Dying;
}

TEST_F(PlayLoop, TheClosingWipeAndSoundFollowHowTheLevelEnded) {
    for (const ClosingCase &c : kClosings) {
        SCOPED_TRACE(c.name);
        SetUp();
        zxSfx = c.zxEffects;
        // The voice, when it plays, takes effect slot 4 and moves the next slot to 5. gamePaused
        // starts at 1 to show that the closing clears it.
        sfxNext = 4;
        closing = &c;
        onTick = EndAsClosingCase;
        gamePaused = 1;
        PlayLevel();
        EXPECT_EQ(trace, c.trace);
        EXPECT_EQ(gamePaused, 0);
        EXPECT_FALSE(IsChannelBusy(musicChannel));
        EXPECT_EQ(sfxNext, c.voice ? 5 : 4);
        EXPECT_EQ(IsChannelBusy(sfxChannels[4]), c.voice ? 1 : 0);
        TearDown();
    }
}

// ---------------------------------------------------------------- window close

void CloseWindowAt(int draw) {
    // The close event comes while paused, since H was pressed at the first drawing.
    if (draw == 1) PressKey('H');
    if (draw == 3) TestWindowClose();
}

TEST_F(PlayLoop, ClosingTheWindowQuitsAtOnceEvenWhilePaused) {
    onDraw = CloseWindowAt;
    EXPECT_THROW(PlayLevel(), QuitCalled);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(draws, 4);   // quit in the pass that took the event
    EXPECT_EQ(gamePaused, 1);
}

}   // namespace
