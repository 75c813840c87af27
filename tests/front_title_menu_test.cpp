// The title menu: its screen frame by frame, the start keys, the options, the
// title music and voice, the clash repair, the code word and quitting.
#include "front_fixture.h"

#include "play/play_tables.h"
#include "platform/testing/test_platform.h"

using namespace fronttest;

namespace {

class Menu : public FrontFixture {
protected:
    void RunTo(int frame) {
        for (int guard = 0; menuFrame < frame && guard < 10000; guard++) RunTitleMenuFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; i++) RunTitleMenuFrame();
    }
};

// The menu screen as it should look: the logo and the items in one typing state.
Frame MenuExpected(TImage logo, const std::vector<std::string> &items, int mode, int count,
                   const char *tintName = nullptr, int r = 255, int g = 255, int b = 255) {
    BeginScreen320();
    if (logo) DrawStripFrame(logo, 120, 31, 0);
    for (size_t i = 0; i < items.size(); i++) DrawTypedText(mode, count, items[i], 109, 80 + 16 * int(i));
    if (tintName) {
        SetDrawColour(r, g, b);
        DrawTypedText(mode, count, tintName, 133, 160);
        SetDrawColour(255, 255, 255);
    }
    return ReadBack();
}

TEST_F(Menu, ScreenIsTypedInKeptAndWipedOut) {
    const std::vector<std::string> items = {"1  ONE PLAYER", "2  TWO PLAYER", "3  MUSIC # FX", "4  CPC MOVIE",
                                            "5  CONTROLS"};
    struct Case {
        int frame, mode, count;
        bool logo;
        // clang-format off
    } cases[] = {
        {1, TypeIn, 1, true},   {2, TypeIn, 1, true},    {3, TypeIn, 2, true},   {36, TypeIn, 13, true},
        {500, TypeIn, 98, true}, {909, TypeIn, 98, true}, {910, WipeOut, 1, true}, {912, WipeOut, 1, true},
        {913, WipeOut, 2, true}, {949, WipeOut, 98, true}, {950, TypeIn, 0, false}, {1000, TypeIn, 0, false},
    };
    // clang-format on
    EnterTitleMenu();
    for (const Case &c : cases) {
        RunTo(c.frame);
        Frame shown = Presented();
        Frame want = c.logo ? MenuExpected(imgLogo, items, c.mode, c.count) : MenuExpected(0, {}, 0, 0);
        EXPECT_TRUE(SameFrame(shown, want)) << "frame " << c.frame;
    }
}

TEST_F(Menu, ZxThreeShowsItsLookModeAndTintInColour) {
    lookZX = 1;
    zxVariant = 2;
    arcadeMode = 1;
    zxTint = 4;
    soundOption = FxOnly;
    EnterTitleMenu();
    RunTo(100);
    Frame want =
        MenuExpected(imgLogoZX, {"1  ONE PLAYER", "2  TWO PLAYER", "3  FX ONLY", "4  ZX3 ARCADE", "5  CONTROLS", "6"},
                     TypeIn, 98, "CYAN", 0, 255, 255);
    EXPECT_TRUE(SameFrame(Presented(), want));
    // The tint's colour is set back to white after its name.
    Frame f = Presented();
    bool cyan = false;
    for (int x = 133; x < 133 + 32; x++)
        for (int y = 160; y < 167; y++)
            if (f.at(x, y) == 0x00ffffu) cyan = true;
    EXPECT_TRUE(cyan);
    for (int x = 109; x < 117; x++)
        for (int y = 160; y < 167; y++) EXPECT_NE(f.at(x, y), 0x00ffffu);
}

TEST_F(Menu, StartKeysAndFireButtons) {
    struct Case {
        std::vector<int> keys;
        int scheme0, scheme1;
        int lastPlayerAfter;
        // clang-format off
    } cases[] = {
        {{'1'}, KeysQaop, KeysCursor, 0},
        {{'2'}, KeysQaop, KeysCursor, 1},
        {{'1', '2'}, KeysQaop, KeysCursor, 1},         // both in one frame: two players
        {{VK_SPACE}, KeysQaop, KeysCursor, 0},        // player 1's fire
        {{VK_SPACE}, KeysCursor, KeysQaop, 1},        // player 2's fire
        {{VK_RCONTROL}, KeysQaop, KeysCursor, 1},
        {{'3'}, KeysQaop, KeysCursor, -1},
    };
    // clang-format on
    for (const Case &c : cases) {
        controlScheme[0] = c.scheme0;
        controlScheme[1] = c.scheme1;
        EnterTitleMenu();
        RunTo(60);
        int next = sfxNext;
        for (int k : c.keys) Tap(k);
        RunTitleMenuFrame();
        EXPECT_EQ(lastPlayer, c.lastPlayerAfter) << c.keys[0];
        if (c.lastPlayerAfter >= 0) {
            EXPECT_EQ(sfxNext, (next + int(c.keys.size())) % kEffectChannels) << "one shot sound a start key";
            EXPECT_GT(TestChannelPosition(musicChannel), 0);
            LeaveTitleMenu();
            // A stopped channel is back at its start; a finished one would stay at its end.
            EXPECT_EQ(TestChannelPosition(musicChannel), 0) << "the title music stops with a game";
        }
    }
}

TEST_F(Menu, FourCyclesLookAndModeAndTheMusicFollowsTheLook) {
    struct State {
        int look, variant, arcade;
    } cycle[8] = {{0, 0, 1}, {1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}, {1, 2, 0}, {1, 2, 1}, {0, 0, 0}};
    zxTint = 2;
    EnterTitleMenu();
    RunTo(10);
    for (int i = 0; i < 8; i++) {
        TChannel music = musicChannel;
        int lookBefore = lookZX;
        int next = sfxNext;
        RunTo(200);
        Tap('4');
        RunTitleMenuFrame();
        EXPECT_EQ(menuFrame, 51) << "an option change keeps the menu up";
        EXPECT_EQ(lookZX, cycle[i].look) << i;
        EXPECT_EQ(zxVariant, cycle[i].variant) << i;
        EXPECT_EQ(arcadeMode, cycle[i].arcade) << i;
        for (int flag : {zxMusic, zxSfx, zxBackdrop, zxSprites, zxHud}) EXPECT_EQ(flag, lookZX) << i;
        EXPECT_EQ(zxTint, i == 7 ? 5 : 2) << "only the way back to CPC resets the tint";
        EXPECT_EQ(sfxNext, (next + 1) % kEffectChannels);
        if (lookZX != lookBefore) {
            EXPECT_NE(musicChannel, music) << i;
            EXPECT_TRUE(IsChannelBusy(musicChannel)) << i << ": at once";
        } else {
            EXPECT_EQ(musicChannel, music) << i;
        }
    }
    // Before frame 50 a change of look starts the title music of the new look at once.
    EnterTitleMenu();
    arcadeMode = 1;
    RunTo(5);
    Tap('4');
    RunTitleMenuFrame();
    EXPECT_TRUE(IsChannelBusy(musicChannel));
    RunTo(40);   // the test tunes are short: the channel shows which one played
    EXPECT_EQ(TuneOn(musicChannel), TuneTitleZX);
}

TEST_F(Menu, ThreeAndSixStepSoundAndTint) {
    EnterTitleMenu();
    RunTo(300);
    int want[3] = {FxOnly, MusicOnly, MusicAndFx};
    for (int i = 0; i < 3; i++) {
        int next = sfxNext;
        Tap('3');
        RunTitleMenuFrame();
        EXPECT_EQ(soundOption, want[i]);
        EXPECT_EQ(menuFrame, 51);
        EXPECT_EQ(sfxNext, (next + 1) % kEffectChannels);
    }
    // 6 does nothing outside the ZX3 look.
    RunTo(300);
    int next = sfxNext;
    Tap('6');
    RunTitleMenuFrame();
    EXPECT_EQ(zxTint, 5);
    EXPECT_EQ(menuFrame, 301);
    EXPECT_EQ(sfxNext, next);
    // In it, it steps the tint and wraps from WHITE to BLUE.
    lookZX = 1;
    zxVariant = 2;
    zxTint = 6;
    Tap('6');
    RunTitleMenuFrame();
    EXPECT_EQ(zxTint, 0);
    EXPECT_EQ(menuFrame, 51);
    EXPECT_EQ(sfxNext, (next + 1) % kEffectChannels);
}

// The option keys act in the order 3, 4, 5, 6, each on what the keys before
// it left: key 6 pressed with 4 in one frame counts when 4 has just brought
// the ZX3 look, and not when 4 has just left it.
TEST_F(Menu, SixPressedWithFourSeesTheLookThatFourLeft) {
    struct Case {
        int look, variant, arcade;   // before
        int wantLook, wantVariant, wantArcade, wantTint, sounds;
        // clang-format off
    } cases[] = {
        {1, 1, 1, 1, 2, 0, 4, 2},   // ZX2 ARCADE to ZX3 MOVIE: the tint steps too
        {1, 2, 0, 1, 2, 1, 4, 2},   // within ZX3
        {1, 2, 1, 0, 0, 0, 5, 1},   // ZX3 ARCADE to CPC MOVIE: yellow, 6 no longer counts
        {0, 0, 0, 0, 0, 1, 3, 1},   // CPC: 6 does nothing
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.look << c.variant << c.arcade);
        lookZX = c.look, zxVariant = c.variant, arcadeMode = c.arcade;
        zxTint = 3;
        EnterTitleMenu();
        RunTo(200);
        int next = sfxNext;
        Tap('4');
        Tap('6');
        RunTitleMenuFrame();
        EXPECT_EQ(lookZX, c.wantLook);
        EXPECT_EQ(zxVariant, c.wantVariant);
        EXPECT_EQ(arcadeMode, c.wantArcade);
        EXPECT_EQ(zxTint, c.wantTint);
        EXPECT_EQ(sfxNext, (next + c.sounds) % kEffectChannels);
        EXPECT_EQ(menuFrame, 51);
    }
}

TEST_F(Menu, OptionChangeDuringTheWipeOutTypesTheItemsInAgain) {
    EnterTitleMenu();
    RunTo(930);
    ASSERT_EQ(menuTyping.typeMode, WipeOut);
    Tap('3');
    RunTitleMenuFrame();
    EXPECT_EQ(menuFrame, 51);
    EXPECT_EQ(menuTyping.typeMode, TypeIn);
    EXPECT_EQ(menuTyping.typeCount, 1);
    Frames(60);
    const std::vector<std::string> items = {"1  ONE PLAYER", "2  TWO PLAYER", "3  FX ONLY", "4  CPC MOVIE",
                                            "5  CONTROLS"};
    EXPECT_TRUE(SameFrame(Presented(), MenuExpected(imgLogo, items, TypeIn, 98)));
    RunTo(910);
    EXPECT_EQ(menuTyping.typeMode, WipeOut) << "and wiped out again at frame 910";
}

TEST_F(Menu, TitleMusicWaitsFiftyFramesAndTheVoiceGreets) {
    struct Case {
        int sfxLook, voice;
    } cases[] = {{0, SndHeroVoice}, {1, SndHeroVoiceZX}};
    for (const Case &c : cases) {
        zxSfx = c.sfxLook;
        int slot = sfxNext;
        EnterTitleMenu();
        RunTo(49);
        EXPECT_FALSE(IsChannelBusy(musicChannel)) << "cued, paused";
        EXPECT_EQ(TestChannelPosition(musicChannel), 0);
        EXPECT_EQ(EffectOn(sfxChannels[slot]), c.voice);
        RunTo(50);
        EXPECT_TRUE(IsChannelBusy(musicChannel));
        RunTo(70);
        EXPECT_EQ(TuneOn(musicChannel), TuneTitle);
    }
}

TEST_F(Menu, ReturnFromTheDemoRestoresTheSchemeSilentlyAndKeepsTheMusic) {
    savedControlScheme = KeysCursor;
    controlScheme[0] = DemoPlayback;
    controlScheme[1] = KeysQaop;
    TChannel music = musicChannel;
    int next = sfxNext;
    EnterTitleMenu();
    EXPECT_EQ(controlScheme[0], KeysCursor);
    EXPECT_FALSE(freshEntry);
    RunTo(60);
    EXPECT_EQ(sfxNext, next) << "no voice";
    EXPECT_EQ(musicChannel, music) << "no new tune";
    EXPECT_EQ(savedControlScheme, KeysCursor);
}

TEST_F(Menu, ClashingControlsAreRepairedOnTheMenu) {
    struct Case {
        int s0, p0, s1, p1, want0, want1;
        // clang-format off
    } cases[] = {
        {KeysQaop, 0, KeysQaop, 0, KeysQaop, KeysCursor},
        {KeysCursor, 0, KeysCursor, 0, KeysQaop, KeysCursor},
        {Joystick, 1, Joystick, 1, KeysQaop, KeysCursor},
        {Joystick, 0, Joystick, 1, Joystick, Joystick},
        {KeysCursor, 0, KeysQaop, 0, KeysCursor, KeysQaop},
        {Joystick, 0, KeysQaop, 0, Joystick, KeysQaop},
    };
    // clang-format on
    EnterTitleMenu();
    for (const Case &c : cases) {
        controlScheme[0] = c.s0, joyPort[0] = c.p0;
        controlScheme[1] = c.s1, joyPort[1] = c.p1;
        RunTitleMenuFrame();
        EXPECT_EQ(controlScheme[0], c.want0);
        EXPECT_EQ(controlScheme[1], c.want1);
        EXPECT_EQ(joyPort[0], c.p0) << "the ports stay";
        EXPECT_EQ(joyPort[1], c.p1);
    }
}

TEST_F(Menu, CodeWordTogglesTheCheatMode) {
    struct Step {
        std::string text;
        int framesAfter;
    };
    struct Case {
        const char *name;
        std::vector<Step> steps;
        int cheatAfter;
        // clang-format off
    } cases[] = {
        {"typed", {{"mintgarden", 15}}, 1},
        {"capitals", {{"MINTGARDEN", 15}}, 1},
        {"mixed", {{"MintGarden", 15}}, 1},
        {"twice", {{"mintgarden", 15}, {"mintgarden", 15}}, 0},
        {"one slowly", {{"m", 40}, {"i", 40}, {"ntgarden", 15}}, 1},
        {"a pause too long", {{"mint", 45}, {"garden", 15}}, 0},
        {"something first", {{"x", 5}, {"mintgarden", 15}}, 0},
        {"after a pause the word counts again", {{"x", 45}, {"mintgarden", 15}}, 1},
        {"part of the word", {{"mintgarde", 15}}, 0},
    };
    // clang-format on
    for (const Case &c : cases) {
        cheatMode = 0;
        EnterTitleMenu();
        RunTo(60);
        int next = sfxNext;
        for (const Step &s : c.steps) {
            TestTypeText(s.text);
            Frames(s.framesAfter);
        }
        EXPECT_EQ(cheatMode, c.cheatAfter) << c.name;
        if (c.cheatAfter) {
            EXPECT_NE(sfxNext, next) << c.name << ": the voice";
        }
    }
    // Characters typed while a page shows wait until the menu is back.
    cheatMode = 0;
    EnterTitleMenu();
    RunTo(1200);
    TestTypeText("mintgarden");
    RunTo(2000);
    EXPECT_EQ(cheatMode, 0);
    RunTitleMenuFrame();
    ASSERT_EQ(menuFrame, 51);
    RunTo(70);
    EXPECT_EQ(cheatMode, 1);
}

TEST_F(Menu, EscapeOnTheMenuAndTheWindowCloseQuit) {
    EnterTitleMenu();
    RunTo(300);
    Tap(VK_ESCAPE);
    EXPECT_THROW(RunTitleMenuFrame(), Quit);

    OpenTestDisplay(320, 200);
    EnterTitleMenu();
    RunTo(1200);   // on the high-score page
    TestWindowClose();
    EXPECT_THROW(RunTitleMenuFrame(), Quit);

    // Through the whole loop: Escape at the first frame.
    OpenTestDisplay(320, 200);
    onPresent = [] { Tap(VK_ESCAPE); };
    EXPECT_THROW(TitleMenu(), Quit);
    EXPECT_EQ(menuFrame, 1) << "quit before the second frame counts";
}

}   // namespace
