// The still-picture scenes and the 320 by 200 presentation: which stills each
// scene shows, for how long, with which tune and spoken lines; the skips in
// ARCADE mode and in the demo; Escape; the window close; the zoom and the
// centring of the composition.
#include "front_fixture.h"
#include "platform/testing/test_platform.h"

using namespace fronttest;

namespace {

uint32_t CpcStillColour(int i) { return 0x400000u + (uint32_t(i) << 8) + 0x11; }
uint32_t ZxStillColour(int i) { return 0x004000u + (uint32_t(i) << 16) + 0x22; }

// One presented frame of a scene.
struct Shown {
    uint32_t time;
    int still;   // -1 none of the test stills
    TChannel music, voice;
    int musicBusy;
};

class Scenes : public FrontFixture {
protected:
    TImage savedStills[38], savedStillsZX[38];
    std::vector<Shown> shown;
    uint32_t begin = 0;

    void SetUp() override {
        FrontFixture::SetUp();
        for (int i = 0; i < 38; i++) {
            savedStills[i] = imgStills[i];
            savedStillsZX[i] = imgStillsZX[i];
        }
        // Made afresh for every display: their pixels live with its renderer.
        for (int i = 0; i < 36; i++) {
            imgStills[i] = SolidStrip(265, 153, {CpcStillColour(i)});
            imgStillsZX[i] = SolidStrip(265, 153, {ZxStillColour(i)});
        }
        onPresent = [this] { Record(); };
        begin = MillisecondClock();
    }
    void TearDown() override {
        for (int i = 0; i < 38; i++) {
            imgStills[i] = savedStills[i];
            imgStillsZX[i] = savedStillsZX[i];
        }
        FrontFixture::TearDown();
    }
    void Record() {
        Frame f = Presented();
        uint32_t c = f.at(30, 30);
        int still = -1;
        for (int i = 0; i < 36; i++)
            if (c == CpcStillColour(i) || c == ZxStillColour(i)) still = i;
        // The picture lies at (27, 23) and nowhere else.
        if (still >= 0) {
            EXPECT_EQ(f.at(27, 23), c);
            EXPECT_EQ(f.at(27 + 264, 23 + 152), c);
            EXPECT_EQ(f.at(26, 23), 0u);
            EXPECT_EQ(f.at(27, 22), 0u);
            EXPECT_EQ(f.at(27 + 265, 23), 0u);
            EXPECT_EQ(f.at(27, 23 + 153), 0u);
        }
        shown.push_back({MillisecondClock() - begin, still, musicChannel, voiceChannel, IsChannelBusy(musicChannel)});
    }
    // The stills in the order shown, each with its first and last frame.
    struct Run {
        int still;
        size_t first, last;
    };
    std::vector<Run> Runs() const {
        std::vector<Run> runs;
        for (size_t i = 0; i < shown.size(); i++) {
            if (!runs.empty() && runs.back().still == shown[i].still)
                runs.back().last = i;
            else
                runs.push_back({shown[i].still, i, i});
        }
        return runs;
    }
};

TEST_F(Scenes, EachSceneShowsItsStillsForTheirTimesWithTheirVoices) {
    struct Case {
        int scene;
        std::vector<int> stills;
        // clang-format off
    } cases[] = {
        {0, {0}},
        {1, {2, 3, 4}},
        {2, {5, 6, 7, 8, 9}},
        {3, {11, 12, 14, 15, 16, 18}},
        {4, {19, 20, 21}},
        {5, {22, 23}},
        {6, {24, 25}},
        {7, {27, 28, 29, 30, 31, 32, 34, 35}},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE("scene " + std::to_string(c.scene));
        shown.clear();
        TestSilenceAllChannels();
        TestPressKey('X');   // a key held into the scene is forgotten at its end
        TChannel musicBefore = musicChannel;
        begin = MillisecondClock();
        ShowStills(c.scene);
        uint32_t total = MillisecondClock() - begin;
        TestReleaseKey('X');
        EXPECT_EQ(TakeKeyPresses('X'), 0);

        std::vector<Run> runs = Runs();
        ASSERT_EQ(runs.size(), c.stills.size());
        // One second of black with the music before the first still.
        EXPECT_GE(shown[0].time, 1000u);
        EXPECT_LE(shown[0].time, 1040u);
        EXPECT_NE(shown[0].music, musicBefore);
        uint32_t shownTime = 0;
        for (size_t k = 0; k < runs.size(); k++) {
            int still = c.stills[k];
            EXPECT_EQ(runs[k].still, still);
            uint32_t from = k == 0 ? shown[0].time - 17 : shown[runs[k - 1].last].time;
            uint32_t length = shown[runs[k].last].time - from;
            int voice = StillVoice(still);
            uint32_t want = voice ? 4000 : 3000;
            EXPECT_GT(length, want) << "still " << still;
            EXPECT_LE(length, want + 34) << "still " << still;
            shownTime += length;
            // The whole scene keeps one music channel, playing.
            EXPECT_EQ(shown[runs[k].first].music, shown[0].music);
            // A spoken still starts its line on a fresh channel; others leave the voice alone.
            TChannel voiceBefore = k == 0 ? shown[0].voice : shown[runs[k - 1].last].voice;
            if (voice) {
                EXPECT_NE(shown[runs[k].first].voice, voiceBefore) << "still " << still;
            } else if (k > 0) {
                EXPECT_EQ(shown[runs[k].first].voice, voiceBefore) << "still " << still;
            }
        }
        // And a silent second of black after the last still.
        uint32_t after = total - shown.back().time;
        EXPECT_GE(after, 1000u);
        EXPECT_LE(after, 1030u);
        EXPECT_LE(total, 1000 + shownTime + 1030 + 17);
        EXPECT_FALSE(IsChannelBusy(musicChannel));
        EXPECT_FALSE(IsChannelBusy(voiceChannel));
    }
}

TEST_F(Scenes, SceneMusicFollowsTheMusicLookAndSpokenLinesAreTheirOwn) {
    // The test tunes are short: by the first still the scene tune has ended,
    // and its channel shows which tune it was.
    struct Case {
        int zxMusicFlag, lookFlag;
        int tune;
    } cases[] = {{0, 0, TuneScene}, {1, 1, TuneSceneZX}, {1, 0, TuneSceneZX}, {0, 1, TuneScene}};
    for (const Case &c : cases) {
        zxMusic = c.zxMusicFlag;
        lookZX = c.lookFlag;
        shown.clear();
        int tune = -2;
        std::vector<std::pair<int, int>> voices;   // still, effect id heard on its fresh voice channel
        TChannel lastVoice = voiceChannel;
        onPresent = [&] {
            Record();
            if (tune == -2) tune = TuneOn(musicChannel);
            if (voiceChannel != lastVoice) {
                lastVoice = voiceChannel;
                voices.push_back({shown.back().still, -1});
            }
            // Every test voice is over within 110 ms of its start.
            if (!voices.empty() && voices.back().second < 0) voices.back().second = EffectOn(voiceChannel);
        };
        ShowStills(7);
        EXPECT_EQ(tune, c.tune) << c.zxMusicFlag << c.lookFlag;
        std::vector<std::pair<int, int>> want = {{34, SndVoiceChairman}, {35, SndVoiceHeroName}};
        EXPECT_EQ(voices, want);
    }
    // The stills follow the picture look, not the music look.
    lookZX = 1;
    zxMusic = 0;
    shown.clear();
    onPresent = [&] {
        Frame f = Presented();
        EXPECT_EQ(f.at(30, 30), ZxStillColour(0));
    };
    ShowStills(0);
}

TEST_F(Scenes, SceneOneSpeaksWithItsLastStill) {
    std::vector<std::pair<int, int>> voices;
    TChannel lastVoice = voiceChannel;
    onPresent = [&] {
        Record();
        if (voiceChannel != lastVoice) {
            lastVoice = voiceChannel;
            voices.push_back({shown.back().still, -1});
        }
        if (!voices.empty() && voices.back().second < 0) voices.back().second = EffectOn(voiceChannel);
    };
    ShowStills(1);
    std::vector<std::pair<int, int>> want = {{4, SndVoicePrime}};
    EXPECT_EQ(voices, want);
}

TEST_F(Scenes, ArcadeSkipsTheStoryScenesAndTheDemoSkipsEvery) {
    struct Case {
        int arcade, scheme, scene;
        bool shows;
        // clang-format off
    } cases[] = {
        {1, KeysQaop, 1, false}, {1, KeysQaop, 7, false}, {1, KeysQaop, 0, true}, {1, KeysQaop, -1, true},
        {0, DemoPlayback, 0, false}, {0, DemoPlayback, -1, false}, {0, DemoPlayback, 3, false},
    };
    // clang-format on
    for (const Case &c : cases) {
        arcadeMode = c.arcade;
        controlScheme[0] = c.scheme;
        Tap('X');
        TChannel music = musicChannel;
        int presents = TestPresentCount();
        uint32_t t0 = MillisecondClock();
        ShowStills(c.scene);
        std::string what = std::to_string(c.arcade) + "/" + std::to_string(c.scheme) + "/" + std::to_string(c.scene);
        if (c.shows) {
            EXPECT_GT(TestPresentCount(), presents) << what;
            EXPECT_EQ(TakeKeyPresses('X'), 0) << what;
        } else {
            EXPECT_EQ(TestPresentCount(), presents) << what;
            EXPECT_EQ(MillisecondClock(), t0) << what;
            EXPECT_EQ(musicChannel, music) << what;
            EXPECT_EQ(TakeKeyPresses('X'), 1) << what << ": the input stays";
        }
    }
}

TEST_F(Scenes, EscapeOnTheSecondStillEndsTheScene) {
    onPresent = [this] {
        Record();
        if (shown.back().still == 6) Tap(VK_ESCAPE);
    };
    TestTypeText("abc");
    ShowStills(2);
    uint32_t total = MillisecondClock() - begin;
    std::vector<Run> runs = Runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].still, 5);
    EXPECT_EQ(runs[1].still, 6);
    EXPECT_EQ(runs[1].first, runs[1].last) << "the still ends at the frame of the press";
    EXPECT_FALSE(IsChannelBusy(musicChannel));
    uint32_t after = total - shown.back().time;
    EXPECT_GE(after, 1000u);
    EXPECT_LE(after, 1030u);
    EXPECT_EQ(NextTypedChar(), 0) << "the input is cleared";
}

TEST_F(Scenes, TitlePictureShowsTwoSecondsWithNoBlackAndNoMusic) {
    std::vector<uint32_t> times;
    Frame first;
    onPresent = [&] {
        times.push_back(MillisecondClock() - begin);
        if (times.size() == 1) first = Presented();
    };
    TChannel music = musicChannel;
    ShowStills(-1);
    uint32_t total = MillisecondClock() - begin;
    ASSERT_FALSE(times.empty());
    EXPECT_LE(times[0], 17u) << "no black before it";
    EXPECT_GT(times.back(), 2000u);
    EXPECT_LE(times.back(), 2017u);
    EXPECT_EQ(total, times.back()) << "no black after it";
    EXPECT_EQ(musicChannel, music);
    // The CPC title picture at (32, 4): the composition outside it is black.
    bool inside = false;
    for (int y = 4; y < 196 && !inside; y++)
        for (int x = 32; x < 288; x++)
            if (first.at(x, y)) {
                inside = true;
                break;
            }
    EXPECT_TRUE(inside);
    for (int y = 0; y < 200; y++) {
        EXPECT_EQ(first.at(31, y), 0u);
        EXPECT_EQ(first.at(288, y), 0u);
    }

    // Escape ends it at once.
    times.clear();
    onPresent = [&] {
        times.push_back(0);
        Tap(VK_ESCAPE);
    };
    ShowStills(-1);
    EXPECT_EQ(times.size(), 1u);
}

TEST_F(Scenes, WindowCloseQuits) {
    onPresent = [this] {
        Record();
        if (shown.size() == 10) TestWindowClose();
    };
    EXPECT_THROW(ShowStills(3), Quit);
    EXPECT_EQ(shown.size(), 10u);
}

TEST(Screen320, ZoomKeysStepWithinTheDisplayWidthAndOneToTen) {
    struct Case {
        int width, height, zoomBefore, key, zoomAfter;
        // clang-format off
    } cases[] = {
        {640, 480, 2, 117, 2},  {1024, 768, 2, 117, 3}, {640, 480, 1, 116, 1},
        {640, 480, 2, 116, 1},  {3000, 400, 10, 117, 10}, {640, 480, 12, 0, 10},
    };
    // clang-format on
    for (const Case &c : cases) {
        OpenTestDisplay(c.width, c.height);
        zoom = c.zoomBefore;
        ClearKeyboardInput();
        if (c.key) {
            TestPressKey(c.key);
            TestReleaseKey(c.key);
        }
        ApplyZoomKeys();
        EXPECT_EQ(zoom, c.zoomAfter) << c.width << " " << c.zoomBefore << " " << c.key;
    }
    // Two presses between frames count as none.
    OpenTestDisplay(1024, 768);
    zoom = 2;
    for (int i = 0; i < 2; i++) {
        TestPressKey(VK_F6);
        TestReleaseKey(VK_F6);
    }
    ApplyZoomKeys();
    EXPECT_EQ(zoom, 2);
    CloseDisplay();
}

TEST(Screen320, CompositionShowsZoomedAndCentred) {
    fronttest::LoadFrontAssets();
    struct Case {
        int width, height, zoomLevel, x0, y0;
    } cases[] = {{320, 200, 1, 0, 0},
                 {640, 480, 2, 0, 40},
                 {800, 600, 3, -80, 0},
                 {1024, 768, 2, 192, 184},
                 // odd sizes: the half rounds toward zero
                 {641, 401, 1, 160, 100},
                 {645, 483, 2, 2, 41},
                 {801, 599, 3, -79, 0}};
    for (const Case &c : cases) {
        OpenTestDisplay(c.width, c.height);
        zoom = c.zoomLevel;
        BeginScreen320();
        SetDrawColour(255, 0, 0);
        FillRectangle(100, 50, 1, 1);   // one red pixel of the composition
        SetDrawColour(0, 255, 0);
        FillRectangle(0, 0, 1, 1);   // and a green one at its corner
        SetDrawColour(255, 255, 255);
        PresentScreen320();
        Frame f = fronttest::Presented();
        int z = c.zoomLevel;
        std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_EQ(f.at(c.x0 + 100 * z, c.y0 + 50 * z), 0xff0000u) << what;
        EXPECT_EQ(f.at(c.x0 + 100 * z + z - 1, c.y0 + 50 * z + z - 1), 0xff0000u) << what;
        EXPECT_EQ(f.at(c.x0 + 100 * z + z, c.y0 + 50 * z), 0u) << what;
        if (c.x0 >= 0) {
            EXPECT_EQ(f.at(c.x0, c.y0), 0x00ff00u) << what;
            if (c.x0 > 0) {
                EXPECT_EQ(f.at(c.x0 - 1, c.y0), 0u) << what;
            }
            if (c.y0 > 0) {
                EXPECT_EQ(f.at(c.x0, c.y0 - 1), 0u) << what;
            }
        }
    }
    CloseDisplay();
}

}   // namespace
