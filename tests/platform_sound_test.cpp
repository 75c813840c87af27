// Sounds and the mixer's channels on the virtual clock: decoding, the channel
// states, loops, gain, saturation and the recycling of channel slots.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "platform/platform.h"
#include "platform/testing/test_platform.h"
#include "platform_test_helpers.h"

// Fixture that loads three clips from WAV bytes made in memory. The embedded store keeps the first
// bytes registered under a name and refuses a second registration of it, so every name here
// carries a fresh serial.
class PlatformSound : public ::testing::Test {
protected:
    // A handle of 0 is no sound. Playing it does nothing.
    TSound shortSound = 0, loopSound = 0, loud = 0;
    void SetUp() override {
        // Static, so the count keeps rising across every test that uses this fixture, and no two
        // SetUp runs share a tag.
        static int serial = 0;
        serial++;
        std::string tag = "test/sound/" + std::to_string(serial);
        // 100 ms at the mixer's rate: 4410 frames.
        auto ramp = [](int f, int) { return (f % 200) * 10 - 1000; };
        // Stereo, 16-bit, 44100 Hz: already the mixer's format. The ramp is a sawtooth that climbs
        // from -1000 to 990 in steps of 10 and repeats every 200 frames.
        shortSound = LoadBytes(tag + "_short.wav", MakeWav(2, 16, 44100, 4410, ramp), 0);
        // The same bytes as shortSound, loaded with LoopSoundFlag, so it wraps back to frame 0
        // after 4410 frames.
        loopSound = LoadBytes(tag + "_loop.wav", MakeWav(2, 16, 44100, 4410, ramp), LoopSoundFlag);
        // One second of a constant 30000 in mono. Its load is checked only by the gain test, which
        // asserts it is non-zero.
        loud = LoadBytes(tag + "_loud.wav", MakeWav(1, 16, 44100, 44100, [](int, int) { return 30000; }), 0);
        ASSERT_NE(shortSound, 0);
        ASSERT_NE(loopSound, 0);
        // Start on a 10 ms boundary, where milliseconds turn into whole frames.
        TestAdvanceClock(int(10 - MillisecondClock() % 10) % 10);
    }
};

// Wait moves the virtual clock by Step::ms. Every other op is a single call on the channel.
enum Op { Play, PlayLoop, Cue, Continue, Suspend, Stop, Wait };
// One scripted action and the busy flag and frame position expected right after it.
struct Step {
    Op op;
    int ms;
    int busy;
    int position;
};

// At 44.1 frames per millisecond, 50 ms is 2205 frames and 90 ms is 3969. At 100 ms a one-shot
// reaches 4410, goes idle and keeps its position at the end. For the loop, 150 ms is 6615 frames,
// which wraps to 2205. After 1150 ms it is 50715 frames, which is 2205 past eleven whole loops.
TEST_F(PlatformSound, ChannelStatesFollowEachOperation) {
    // clang-format off
    struct Case { const char *what; std::vector<Step> steps; } cases[] = {
        {"cue waits paused at the start",
         {{Cue, 0, 0, 0}, {Wait, 50, 0, 0}, {Continue, 0, 1, 0}, {Wait, 50, 1, 2205}}},
        {"a one-shot finishes at its end",
         {{Play, 0, 1, 0}, {Wait, 90, 1, 3969}, {Wait, 10, 0, 4410}, {Continue, 0, 0, 4410}, {Wait, 50, 0, 4410}}},
        {"suspend holds the place, continue goes on from it",
         {{Play, 0, 1, 0}, {Wait, 30, 1, 1323}, {Suspend, 0, 0, 1323}, {Wait, 500, 0, 1323},
          {Continue, 0, 1, 1323}, {Wait, 40, 1, 3087}, {Wait, 30, 0, 4410}}},
        {"stop ends it and continue does not revive it",
         {{Play, 0, 1, 0}, {Wait, 20, 1, 882}, {Stop, 0, 0, 0}, {Continue, 0, 0, 0}, {Wait, 20, 0, 0}}},
        {"play again restarts from the beginning",
         {{Play, 0, 1, 0}, {Wait, 50, 1, 2205}, {Play, 0, 1, 0}, {Wait, 60, 1, 2646}, {Wait, 40, 0, 4410}}},
        {"play after the end starts again",
         {{Play, 0, 1, 0}, {Wait, 150, 0, 4410}, {Play, 0, 1, 0}, {Wait, 10, 1, 441}}},
        {"a loop wraps and keeps sounding",
         {{PlayLoop, 0, 1, 0}, {Wait, 150, 1, 2205}, {Wait, 1000, 1, 2205}, {Suspend, 0, 0, 2205},
          {Continue, 0, 1, 2205}, {Stop, 0, 0, 0}}},
        {"suspend on a cued channel keeps it cued",
         {{Cue, 0, 0, 0}, {Suspend, 0, 0, 0}, {Continue, 0, 1, 0}, {Wait, 10, 1, 441}}},
        {"a fresh channel is idle", {{Continue, 0, 0, 0}, {Wait, 10, 0, 0}, {Suspend, 0, 0, 0}}},
    };
    // clang-format on
    for (const Case &c : cases) {
        // Every case gets its own channel, so no state carries over from the case before.
        TChannel ch = AcquireChannel();
        ASSERT_NE(ch, 0);
        int n = 0;
        for (const Step &s : c.steps) {
            switch (s.op) {
                case Play: PlayOnChannel(shortSound, ch); break;
                case PlayLoop: PlayOnChannel(loopSound, ch); break;
                case Cue: CueOnChannel(shortSound, ch); break;
                case Continue: ContinueChannel(ch); break;
                case Suspend: SuspendChannel(ch); break;
                case Stop: StopChannelPlayback(ch); break;
                case Wait: TestAdvanceClock(s.ms); break;
            }
            // Both expectations are checked after each step, not only after waits.
            EXPECT_EQ(IsChannelBusy(ch), s.busy) << c.what << ", step " << n;
            EXPECT_EQ(TestChannelPosition(ch), s.position) << c.what << ", step " << n;
            n++;
        }
        // Stopping at the end gives the slot up, so the cases do not use up the pool of slots.
        StopChannelPlayback(ch);
    }
}

// Each channel keeps its own position in the shared sound. At 110 ms, a is past its 4410 frames
// and idle, while b has run 60 ms, which is 2646 frames.
TEST_F(PlatformSound, OneSoundPlaysOnTwoChannelsAtOnce) {
    TChannel a = AcquireChannel(), b = AcquireChannel();
    PlayOnChannel(shortSound, a);
    TestAdvanceClock(50);
    PlayOnChannel(shortSound, b);
    EXPECT_EQ(TestChannelPosition(a), 2205);
    EXPECT_EQ(TestChannelPosition(b), 0);
    TestAdvanceClock(60);
    EXPECT_EQ(IsChannelBusy(a), 0);
    EXPECT_EQ(IsChannelBusy(b), 1);
    EXPECT_EQ(TestChannelPosition(b), 2646);
    StopChannelPlayback(a);
    StopChannelPlayback(b);
}

// A null handle, a handle that was never issued, a missing embedded name and bytes that start like
// a WAV but hold nothing usable all end in silence or a 0 handle, with no failure.
TEST_F(PlatformSound, NoSoundPlaysNothing) {
    TChannel ch = AcquireChannel();
    PlayOnChannel(0, ch);
    EXPECT_EQ(IsChannelBusy(ch), 0);
    CueOnChannel(123456, ch);
    ContinueChannel(ch);
    EXPECT_EQ(IsChannelBusy(ch), 0);
    EXPECT_EQ(LoadSoundClip("incbin::test/sound/none.wav", 0), 0);
    static const unsigned char junk[] = "RIFF....WAVEjunk";
    RegisterEmbeddedFile("test/sound/junk.wav", junk, sizeof junk);
    EXPECT_EQ(LoadSoundClip("incbin::test/sound/junk.wav", 0), 0);
    StopChannelPlayback(ch);
}

// Handles stay valid until their slot is handed out again. After that, calls through an old handle
// touch nothing.
TEST_F(PlatformSound, StaleHandlesAreHarmlessAndStoppedSlotsAreReused) {
    TChannel old = AcquireChannel();
    PlayOnChannel(loopSound, old);
    StopChannelPlayback(old);
    // Until its slot goes to someone else, the stopped handle still works.
    PlayOnChannel(shortSound, old);
    EXPECT_EQ(IsChannelBusy(old), 1);
    StopChannelPlayback(old);

    // Every acquisition takes the oldest given-up slot, so within as many
    // acquisitions as there are slots the old one is handed out again.
    int slots = TestChannelSlotCount();
    std::vector<TChannel> fresh;
    // This runs slots + 1 times, so by the stated oldest-first rule old's slot is reused at least
    // once. Even then the new handle must compare unequal to old. Each new channel plays the loop,
    // so it stays busy and is not given up again.
    for (int i = 0; i <= slots; i++) {
        TChannel c = AcquireChannel();
        ASSERT_NE(c, old);
        PlayOnChannel(loopSound, c);
        fresh.push_back(c);
    }
    // None of these calls through the stale handle may stop, pause or change the gain of the
    // channel that now owns the slot. The busy checks below confirm it.
    PlayOnChannel(shortSound, old);
    SuspendChannel(old);
    StopChannelPlayback(old);
    SetChannelGain(old, 0.0f);
    EXPECT_EQ(IsChannelBusy(old), 0);
    for (TChannel c : fresh) EXPECT_EQ(IsChannelBusy(c), 1);
    for (TChannel c : fresh) StopChannelPlayback(c);
    // Handles 0 and negative numbers report idle and do not fail.
    EXPECT_EQ(IsChannelBusy(0), 0);
    EXPECT_EQ(IsChannelBusy(-7), 0);

    // Tunes take a fresh channel each time: the slot count stays put.
    slots = TestChannelSlotCount();
    // Each pass acquires a channel and then stops it. If stopped slots were not reused, the count
    // would grow by 2000 rather than by at most one.
    for (int i = 0; i < 2000; i++) {
        TChannel c = AcquireChannel();
        CueOnChannel(loopSound, c);
        ContinueChannel(c);
        StopChannelPlayback(c);
    }
    EXPECT_LE(TestChannelSlotCount(), slots + 1);
}

// Output is interleaved stereo int16, 2 samples per frame, so out[10] is the left sample of frame
// 5.
TEST_F(PlatformSound, GainScalesAndSumsSaturate) {
    ASSERT_NE(loud, 0);
    // Channels still sounding from earlier tests would add to the mix and throw off the exact
    // values.
    TestSilenceAllChannels();
    TChannel a = AcquireChannel(), b = AcquireChannel();
    PlayOnChannel(loud, a);
    std::vector<int16_t> out(2 * 64);
    MixSoundFrames(out.data(), 64);
    EXPECT_EQ(out[0], 30000);
    EXPECT_EQ(out[1], 30000);   // mono reaches both sides
    SetChannelGain(a, 0.5f);
    MixSoundFrames(out.data(), 64);
    // 30000 at gain 0.5 gives 15000.
    EXPECT_EQ(out[10], 15000);
    SetChannelGain(a, 7.0f);   // clamped to 1
    PlayOnChannel(loud, b);
    MixSoundFrames(out.data(), 64);
    // Two channels at gain 1 sum to 60000, which is expected to clamp at 32767 rather than wrap.
    EXPECT_EQ(out[10], 32767);   // 60000 saturates, never wraps
    SetChannelGain(a, 0.0f);
    // A negative gain is expected to give silence, the same as 0.
    SetChannelGain(b, -1.0f);
    MixSoundFrames(out.data(), 64);
    EXPECT_EQ(out[10], 0);
    StopChannelPlayback(a);
    StopChannelPlayback(b);
}

// The expected length is frames * 44100 / rate. For example, 16000 frames at 16 kHz is 1 s, which
// is 44100 frames, and 14113 frames at 32075 Hz is 0.44 s, which is 19404 frames. Resampled rates
// get 64 frames of slack; 44100 Hz must be exact.
TEST_F(PlatformSound, WavFormatsConvertToTheMixersFormat) {
    // clang-format off
    struct Case { int channels, bits, rate, frames, expect; } cases[] = {
        {2, 16, 44100, 7938, 7938},   // already the mixer's format: exact
        {1, 16, 44100, 1000, 1000},
        {1, 8, 44100, 2000, 2000},
        {1, 8, 16000, 16000, 44100},  // one second at 16 kHz
        {2, 16, 32075, 14113, 19404}, // 0.44 s at 32075 Hz
        {1, 16, 22050, 2205, 4410},
    };
    // clang-format on
    int k = 0;
    for (const Case &c : cases) {
        // A constant value well above silence: 8-bit samples are unsigned, with 128 as silence,
        // while 16-bit samples are signed.
        int mid = c.bits == 8 ? 192 : 16384;
        // k gives each format a name of its own in the embedded store.
        TSound s = LoadBytes("test/sound/format" + std::to_string(k++) + ".wav",
                             MakeWav(c.channels, c.bits, c.rate, c.frames, [&](int, int) { return mid; }), 0);
        ASSERT_NE(s, 0) << c.channels << "ch " << c.bits << "-bit " << c.rate;
        int got = SoundLengthFrames(s);
        EXPECT_NEAR(got, c.expect, c.rate == 44100 ? 0 : 64) << c.channels << "ch " << c.bits << "-bit " << c.rate;
    }
    // 8-bit unsigned: 192 is a quarter of full scale above silence.
    TestSilenceAllChannels();
    TSound eight = LoadBytes("test/sound/eight.wav", MakeWav(1, 8, 44100, 500, [](int, int) { return 192; }), 0);
    TChannel ch = AcquireChannel();
    PlayOnChannel(eight, ch);
    std::vector<int16_t> out(2 * 16);
    MixSoundFrames(out.data(), 16);
    // 192 - 128 = 64, and scaling 8-bit up to 16-bit multiplies by 256, giving 16384. out[4] and
    // out[5] are the two sides of frame 2, and they match because mono is sent to both sides.
    EXPECT_EQ(out[4], 64 * 256);
    EXPECT_EQ(out[5], 64 * 256);
    StopChannelPlayback(ch);
}

// The six files alternate between mono at 22050 Hz, for even i, and stereo at 44100 Hz, for odd i,
// and each has a different length.
TEST_F(PlatformSound, SoundsDecodeOnSeveralThreadsAtOnce) {
    std::vector<std::vector<unsigned char>> files;
    for (int i = 0; i < 6; i++)
        files.push_back(
            MakeWav(1 + i % 2, 16, i % 2 ? 44100 : 22050, 20000 + i * 1000, [](int f, int) { return f % 300; }));
    // Static because the store keeps pointers to the bytes, so they must outlive every load.
    static std::vector<std::vector<unsigned char>> kept;
    std::vector<std::string> names;
    for (int i = 0; i < 6; i++) {
        kept.push_back(files[size_t(i)]);
        names.push_back("test/sound/thread" + std::to_string(i) + ".wav");
        RegisterEmbeddedFile(names.back().c_str(), kept.back().data(), uint32_t(kept.back().size()));
    }
    TSound got[6] = {};
    std::vector<std::thread> workers;
    for (int i = 0; i < 6; i++)
        workers.emplace_back([&, i]() { got[i] = LoadSoundClip("incbin::" + names[size_t(i)], LoopSoundFlag); });
    for (std::thread &t : workers) t.join();
    for (int i = 0; i < 6; i++) {
        ASSERT_NE(got[i], 0);
        // Concurrent loads must never return the same handle twice.
        for (int j = 0; j < i; j++) EXPECT_NE(got[i], got[j]);
        int frames = 20000 + i * 1000;
        // Even i is at 22050 Hz, so its length doubles at the mixer's rate, within 64 frames. Odd
        // i is already at 44100 Hz and must be exact.
        EXPECT_NEAR(SoundLengthFrames(got[i]), i % 2 ? frames : frames * 2, i % 2 ? 0 : 64);
    }
}

// ---------------------------------------------------------------- streamed tunes

// What one channel gives through a script of mixing, pausing, skipping with
// the clock (which moves the channel on without anyone hearing it), gain
// changes and a restart, read through the mixer's output.
static std::vector<int16_t> PlayScript(TSound sound) {
    TestSilenceAllChannels();
    std::vector<int16_t> heard;
    // Mixes the given number of frames and appends them, two samples per frame, to heard.
    auto hear = [&](int frames) {
        std::vector<int16_t> out(size_t(frames) * 2);
        MixSoundFrames(out.data(), frames);
        heard.insert(heard.end(), out.begin(), out.end());
    };
    TChannel ch = AcquireChannel();
    CueOnChannel(sound, ch);
    // A cued channel has not started, so these 500 frames are silent.
    hear(500);   // cued: silence
    ContinueChannel(ch);
    for (int n : {700, 2048, 1, 4095, 3000, 2500}) hear(n);   // across blocks and the loop's seam
    SuspendChannel(ch);
    hear(300);
    ContinueChannel(ch);
    hear(1500);
    TestAdvanceClock(100);   // 4410 frames unheard
    hear(2600);
    SetChannelGain(ch, 0.5f);
    hear(9000);
    SetChannelGain(ch, 1.0f);
    PlayOnChannel(sound, ch);   // from the beginning again
    hear(1200);
    // The channel position is stored as the last sample, so it is compared too. After the restart
    // and 1200 frames it should be 1200.
    heard.push_back(int16_t(TestChannelPosition(ch)));
    StopChannelPlayback(ch);
    return heard;
}

// The same Ogg bytes are loaded whole and streamed. Both go through the same script and must match
// sample for sample.
TEST_F(PlatformSound, StreamedTunesPlayTheSamplesOfTheDecodedOnes) {
    // clang-format off
    struct Case { int channels, frames; double hz; } cases[] = {
        {2, 10000, 441.0},   // the tunes' format; a loop of about five blocks
        {1, 7000, 330.0},
    };
    // clang-format on
    int k = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.channels) + " channels");
        // An amplitude of 0.4 peaks near 0.4 * 32767 = 13107, above the 10000 checked below.
        std::vector<unsigned char> ogg = EncodeOgg(Tone(c.channels, 44100, c.frames, c.hz, 0.4), c.channels, 44100);
        ASSERT_FALSE(ogg.empty());
        std::string tag = "test/stream/" + std::to_string(k++);
        TSound decoded = LoadBytes(tag + "_whole.ogg", ogg, LoopSoundFlag);
        TSound streamed = LoadBytes(tag + "_streamed.ogg", ogg, LoopSoundFlag | StreamSoundFlag);
        ASSERT_NE(decoded, 0);
        ASSERT_NE(streamed, 0);
        EXPECT_EQ(SoundLengthFrames(decoded), c.frames);
        EXPECT_EQ(SoundLengthFrames(streamed), c.frames);
        std::vector<int16_t> want = PlayScript(decoded), got = PlayScript(streamed);
        ASSERT_EQ(got.size(), want.size());
        size_t differ = 0, first = 0;
        for (size_t i = 0; i < got.size(); i++)
            if (got[i] != want[i] && differ++ == 0) first = i;
        EXPECT_EQ(differ, 0u) << "first difference at sample " << first;
        int peak = 0;
        for (int16_t v : got) peak = std::max(peak, std::abs(int(v)));
        EXPECT_GT(peak, 10000) << "the tune was heard";
        EXPECT_EQ(got.back(), 1200);
    }
    // Files the decoder cannot stream load whole, as without the flag.
    std::vector<unsigned char> slow = EncodeOgg(Tone(1, 22050, 11025, 440.0), 1, 22050);
    // Streamed at 22050 Hz, the clip is loaded whole and resampled: 11025 frames at 22050 Hz
    // become about 22050 frames at the mixer's rate.
    TSound s = LoadBytes("test/stream/22050.ogg", slow, LoopSoundFlag | StreamSoundFlag);
    ASSERT_NE(s, 0);
    EXPECT_NEAR(SoundLengthFrames(s), 22050, 64);
    static const unsigned char broken[] = "OggS and nothing a decoder can read";
    RegisterEmbeddedFile("test/stream/broken.ogg", broken, sizeof broken);
    // A stream that cannot be decoded yields a 0 handle, not a half-made sound.
    EXPECT_EQ(LoadSoundClip("incbin::test/stream/broken.ogg", StreamSoundFlag), 0);
}

// If two channels shared one streaming decoder, b's start would disturb a's samples, and the mix
// would differ from that of the decoded copy.
TEST_F(PlatformSound, EveryChannelOfAStreamedTuneHasItsOwnDecoder) {
    std::vector<unsigned char> ogg = EncodeOgg(Tone(2, 44100, 9000, 500.0, 0.3), 2, 44100);
    TSound decoded = LoadBytes("test/stream/pair_whole.ogg", ogg, LoopSoundFlag);
    TSound streamed = LoadBytes("test/stream/pair_streamed.ogg", ogg, LoopSoundFlag | StreamSoundFlag);
    auto pair = [](TSound sound) {
        TestSilenceAllChannels();
        TChannel a = AcquireChannel(), b = AcquireChannel();
        std::vector<int16_t> out(2 * 20000);
        PlayOnChannel(sound, a);
        MixSoundFrames(out.data(), 3000);
        PlayOnChannel(sound, b);   // the same tune, 3000 frames behind
        // Mixing starts at sample 6000, which is just after the first 3000 frames, and fills out's
        // remaining 17000 frames, so out holds all 20000 frames.
        MixSoundFrames(out.data() + 6000, 17000);
        StopChannelPlayback(a);
        StopChannelPlayback(b);
        return out;
    };
    EXPECT_TRUE(pair(streamed) == pair(decoded));
}

// A decoder held past a stop or a replacement would run out over 300 starts, and a later start
// would then fail its busy check.
TEST_F(PlatformSound, StreamedTunesGiveTheirDecodersBack) {
    std::vector<unsigned char> ogg = EncodeOgg(Tone(2, 44100, 4410, 441.0), 2, 44100);
    TSound tune = LoadBytes("test/stream/fresh.ogg", ogg, LoopSoundFlag | StreamSoundFlag);
    TSound once = LoadBytes("test/stream/once.ogg", ogg, StreamSoundFlag);
    TestSilenceAllChannels();
    std::vector<int16_t> out(2 * 256);
    // A tune on a fresh channel at every start, as the game plays them.
    for (int i = 0; i < 300; i++) {
        TChannel c = AcquireChannel();
        CueOnChannel(tune, c);
        ContinueChannel(c);
        MixSoundFrames(out.data(), 256);
        ASSERT_EQ(IsChannelBusy(c), 1) << "start " << i;
        // Replacing the streamed sound with another on the same channel must also give the first
        // sound's decoder back.
        if (i % 2) PlayOnChannel(once, c);   // replacing a streamed sound gives its decoder back too
        StopChannelPlayback(c);
    }
    // Many at once; those that finish on their own give theirs up when needed.
    std::vector<TChannel> all;
    for (int i = 0; i < 24; i++) {
        all.push_back(AcquireChannel());
        PlayOnChannel(once, all.back());
        EXPECT_EQ(IsChannelBusy(all.back()), 1) << i;
    }
    for (int round = 0; round < 3; round++) {
        // 200 ms is longer than the 100 ms clip, so every channel has ended on its own without
        // being stopped.
        TestAdvanceClock(200);   // all finished, none stopped
        for (TChannel &c : all) {
            // The old handles are dropped without a stop. Ended channels must give up their
            // decoders so the 24 new ones can start.
            c = AcquireChannel();
            PlayOnChannel(once, c);
            EXPECT_EQ(IsChannelBusy(c), 1) << "round " << round;
        }
    }
    TestSilenceAllChannels();
}

TEST_F(PlatformSound, ALostDeviceIsSaidOnceSoughtEveryFewSecondsAndTheTuneKeepsTime) {
    ASSERT_EQ(TestSoundDeviceOpen(), 1);
    TChannel tune = AcquireChannel();
    PlayOnChannel(loopSound, tune);
    TestAdvanceClock(30);   // 1323 frames into the 4410-frame loop
    // The baseline of tries, because the count covers the whole run.
    int tries = TestSoundDeviceTries();
    ::testing::internal::CaptureStderr();
    TestUnplugSoundDevice();
    // Lets the platform notice the unplugged device.
    TakeNextEvent();
    EXPECT_EQ(TestSoundDeviceOpen(), 0);
    // Ten seconds without the device: a try at once, then one every three.
    for (int ms = 0; ms < 10000; ms += 100) {
        TestAdvanceClock(100);
        TakeNextEvent();
    }
    // Counting from the loss, tries come at about 0, 3, 6 and 9 seconds: 4 in ten seconds.
    EXPECT_EQ(TestSoundDeviceTries() - tries, 4);
    EXPECT_EQ(TestSoundDeviceOpen(), 0);
    TestPlugSoundDevice();
    // Stops polling as soon as the device reopens, within the three-second retry interval.
    for (int ms = 0; ms < 3000 && !TestSoundDeviceOpen(); ms += 100) {
        TestAdvanceClock(100);
        TakeNextEvent();
    }
    EXPECT_EQ(TestSoundDeviceOpen(), 1);
    int tried = TestSoundDeviceTries();
    TestAdvanceClock(10000);
    TakeNextEvent();
    EXPECT_EQ(TestSoundDeviceTries(), tried);   // back: no more tries
    std::string said = ::testing::internal::GetCapturedStderr();
    // The regex matches one line only, so the loss was reported once despite the repeated tries.
    EXPECT_THAT(said, ::testing::MatchesRegex("[^\n]*: the sound device went away, playing silent until it is back\\.\n"));
    // The tune went on with the clock, unheard: where 30 + 12000 ms of the clock bring a 100 ms loop.
    EXPECT_EQ(IsChannelBusy(tune), 1);
    // Every clock advance after the first 30 ms is a multiple of 100 ms, which is 4410 frames or
    // one whole loop, so the position comes back to 1323.
    EXPECT_EQ(TestChannelPosition(tune), 1323);
    StopChannelPlayback(tune);
}
