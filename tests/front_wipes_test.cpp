// The scanline wipes: which rows of the play view each of the 77 frames
// covers for every kind, the lines' span and colours, the frame timing, the
// Power effect and its silences, and the black second after a death.
#include "front_fixture.h"

#include "play_fixture.h"
#include "present/play_screen.h"
#include "shell/asset_loading.h"
#include "tests/real_content.h"
#include "platform/testing/test_platform.h"

using namespace fronttest;

namespace {

enum { Open = 0, Close = 1, Death = 2 };

// Whether row r of the play view is covered in frame k (from 1) of a wipe,
// as the wipe is meant to be seen: the even rows go two at a time, then row
// 152 with the first odd rows, then the odd rows two at a time. Rows from 153
// on are never covered.
bool Covered(int kind, int k, int r) {
    if (r > 152) return false;
    bool even = r % 2 == 0;
    if (kind == Open) {
        if (k <= 39) return even ? r >= 4 * (k - 1) : true;
        return even ? false : r >= 5 + 4 * (k - 40);
    }
    if (k <= 38) return even && r <= 4 * k - 2;
    return even ? true : r <= 3 + 4 * (k - 39);
}

class Wipes : public FrontFixture {
protected:
    TImage savedScanline = 0;

    void SetUp() override {
        FrontFixture::SetUp();
        static bool pictures = false;
        if (!pictures) {
            SetDefaultImageFlags(MaskedImageFlag);
            LoadCataloguePictures();
            pictures = true;
        }
        savedScanline = imgScanline;
        ResetPlayState();
        BeginLevel(1, 1);
    }
    void TearDown() override {
        imgScanline = savedScanline;
        FrontFixture::TearDown();
    }
};

TEST_F(Wipes, EachFrameCoversItsRowsAcrossTheWholeViewOnly) {
    OpenTestDisplay(640, 400);
    zoom = 2;
    const int viewLeft = 64, viewTop = 40;
    // Lines of colours that the play screen does not have, so that a covered row shows.
    const uint32_t line[2] = {0x123456, 0x654321};
    imgScanline = SolidStrip(128, 1, {line[0], line[1]});
    for (int kind : {Open, Close, Death}) {
        WipeRows rows = StartWipeRows(kind);
        uint32_t colour = line[kind == Death ? 1 : 0];
        for (int k = 1; k <= 77; k++) {
            int last = DrawWipeFrame(rows);
            EXPECT_EQ(last, k == 77 ? 1 : 0) << kind << " frame " << k;
            Frame f = ReadBack();
            for (int r = 0; r < 160; r++) {
                int y = viewTop + 2 * r;
                bool want = Covered(kind, k, r);
                EXPECT_EQ(f.at(viewLeft, y) == colour, want) << kind << " frame " << k << " row " << r;
                EXPECT_EQ(f.at(viewLeft + 511, y + 1) == colour, want) << kind << " frame " << k << " row " << r;
                EXPECT_NE(f.at(viewLeft - 1, y), colour);
                EXPECT_NE(f.at(viewLeft + 512, y), colour);
            }
            if (::testing::Test::HasFailure()) return;
        }
    }
}

TEST_F(Wipes, RealLinesAreBlackOrRedAndTheLowestRowsStay) {
    SKIP_WITHOUT_REAL_CONTENT();
    OpenTestDisplay(256, 160);
    WipeRows rows = StartWipeRows(Death);
    for (int k = 1; k <= 77; k++) DrawWipeFrame(rows);
    Frame f = ReadBack();
    DrawPlayScreen(1);
    Frame plain = ReadBack();
    for (int y = 0; y < 160; y++)
        for (int x = 0; x < 256; x += 5) {
            if (y <= 152) {
                EXPECT_EQ(f.at(x, y), 0xff0000u) << x << "," << y;
            } else {
                EXPECT_EQ(f.at(x, y), plain.at(x, y)) << x << "," << y;
            }
        }
    rows = StartWipeRows(Close);
    for (int k = 1; k <= 77; k++) DrawWipeFrame(rows);
    f = ReadBack();
    for (int x = 0; x < 256; x += 3) EXPECT_EQ(f.at(x, 100), 0u);
}

TEST_F(Wipes, RunSeventySevenFramesOfTwoRefreshesWithThePowerEffect) {
    OpenTestDisplay(640, 400);
    zoom = 2;
    struct Case {
        int kind, sfxLook, scheme;
        bool sound;
        uint32_t blackAfter;
        // clang-format off
    } cases[] = {
        {Open, 0, KeysQaop, true, 0},      {Close, 0, KeysQaop, true, 0},   {Death, 0, KeysQaop, true, 1000},
        {Open, 1, KeysQaop, false, 0},     {Death, 1, KeysQaop, false, 1000},
        {Open, 0, DemoPlayback, false, 0}, {Close, 0, DemoPlayback, false, 0},
    };
    // clang-format on
    for (const Case &c : cases) {
        std::string what = std::to_string(c.kind) + "/" + std::to_string(c.sfxLook) + "/" + std::to_string(c.scheme);
        zxSfx = c.sfxLook;
        controlScheme[0] = c.scheme;
        TestSilenceAllChannels();
        int slot = sfxNext;
        int presents = TestPresentCount();
        uint32_t t0 = MillisecondClock();
        ScanlineWipe(c.kind);
        uint32_t length = MillisecondClock() - t0;
        if (c.kind != Death) {
            EXPECT_EQ(TestPresentCount() - presents, 77) << what;
        }
        // Each frame waits for the blank and then 19 ms: two refreshes at 60 Hz.
        EXPECT_GE(length, 2550u + c.blackAfter) << what;
        EXPECT_LE(length, 2585u + c.blackAfter + (c.blackAfter ? 20 : 0)) << what;
        if (c.sound) {
            EXPECT_EQ(sfxNext, (slot + 1) % kEffectChannels) << what;
            EXPECT_EQ(EffectOn(sfxChannels[slot]), SndPower) << what;
        } else {
            EXPECT_EQ(sfxNext, slot) << what;
        }
    }
    controlScheme[0] = KeysQaop;
}

// The opening wipe uncovers the picture that play then goes on from: on every
// level, for one player and for two, its last frame shows the play field as
// the first play step leaves it. One step moves a hero or an enemy by a pixel
// or a frame, a few hundred of the field's 32768 pixels; a wrong scroll moves
// the whole scenery (level 6 sets up 80 rows above its camera, and level 4 for
// one player a pixel to the side).
TEST_F(Wipes, TheOpeningWipeShowsTheFieldOfTheFirstPlayStep) {
    SKIP_WITHOUT_REAL_CONTENT();
    OpenTestDisplay(256, 160);
    zoom = 1;
    const int fieldTop = 16, fieldEnd = 144;   // between the status bars, which show the clock
    for (int level = 1; level <= 6; level++) {
        for (int players = 1; players <= 2; players++) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", players " << players);
            ResetPlayState();
            BeginLevel(level, players);
            PlaceLevelEnemies();
            ScanlineWipe(Open);
            Frame wipe = Presented();
            RunPlayTick();
            DrawPlayScreen(0);
            PresentFrame(1);
            Frame play = Presented();
            ASSERT_EQ(wipe.w, play.w);
            int same = 0, all = 0;
            for (int y = fieldTop; y < fieldEnd; y++)
                for (int x = 0; x < 256; x++, all++) same += wipe.at(x, y) == play.at(x, y);
            EXPECT_GE(same, all * 97 / 100) << "of " << all << " pixels";
        }
    }
}

TEST_F(Wipes, ReadNoWindowEvents) {
    OpenTestDisplay(256, 160);
    TestWindowClose();
    ScanlineWipe(Open);   // returns: the close waits for whoever reads the events next
    EXPECT_EQ(TakeNextEvent(), int(AppTerminate));
}

}   // namespace
