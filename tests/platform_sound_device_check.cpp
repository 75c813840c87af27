// The sound services on the real platform, in a program of their own: Ogg
// Vorbis decoding of tunes encoded here, and the sound device through SDL's
// disk driver (SDL_AUDIODRIVER=disk, SDL_DISKAUDIOFILE set by the test).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform_test_helpers.h"

TEST(PlatformOgg, DecodedLengthsAfterConversion) {
    // clang-format off
    struct Case { int channels, rate, frames, expect, slack; } cases[] = {
        {2, 44100, 44100, 44100, 0},   // the tunes' format: every sample, no more
        {2, 44100, 12345, 12345, 0},
        {1, 44100, 5000, 5000, 0},
        {1, 22050, 11025, 22050, 64},
        {2, 32000, 16000, 22050, 64},
    };
    // clang-format on
    int k = 0;
    for (const Case &c : cases) {
        std::vector<unsigned char> ogg = EncodeOgg(Tone(c.channels, c.rate, c.frames, 440.0), c.channels, c.rate);
        ASSERT_FALSE(ogg.empty());
        for (int flags : {0, int(StreamSoundFlag)}) {   // decoded at load, and streamed
            TSound s = LoadBytes("test/ogg/" + std::to_string(k++) + ".ogg", ogg, flags);
            ASSERT_NE(s, 0) << c.channels << " channels at " << c.rate;
            EXPECT_NEAR(SoundLengthFrames(s), c.expect, c.slack) << c.channels << " channels at " << c.rate;
        }
    }
    static const unsigned char notOgg[] = "OggS but nothing after it";
    RegisterEmbeddedFile("test/ogg/broken.ogg", notOgg, sizeof notOgg);
    EXPECT_EQ(LoadSoundClip("incbin::test/ogg/broken.ogg", 0), 0);
}

TEST(PlatformOgg, TheToneSurvivesDecoding) {
    std::vector<unsigned char> ogg = EncodeOgg(Tone(2, 44100, 4410, 441.0), 2, 44100);
    for (int flags : {int(LoopSoundFlag), LoopSoundFlag | StreamSoundFlag}) {   // decoded, and streamed
        SCOPED_TRACE(flags);
        TSound s = LoadBytes("test/ogg/tone" + std::to_string(flags) + ".ogg", ogg, flags);
        ASSERT_NE(s, 0);
        // Mixed without a device: read the channel's samples through the mixer.
        TChannel ch = AcquireChannel();
        PlayOnChannel(s, ch);
        std::vector<int16_t> out(2 * 4410);
        MixSoundFrames(out.data(), 4410);
        double energy = 0;
        int peak = 0;
        for (int16_t v : out) {
            energy += double(v) * v;
            peak = std::max(peak, std::abs(int(v)));
        }
        double rms = std::sqrt(energy / double(out.size()));
        EXPECT_NEAR(rms, 0.5 * 32767 / std::sqrt(2.0), 1500.0);
        EXPECT_LT(peak, 20000);
        EXPECT_EQ(TestChannelPosition(ch), 0);   // a looping tune of exactly 4410 frames wrapped to its start
        StopChannelPlayback(ch);
    }
}

static std::string DiskFile() {
    const char *f = std::getenv("SDL_DISKAUDIOFILE");
    return f ? f : "";
}

// The child of the death test: the real platform with the disk driver, a loud
// tone for a moment, then the orderly way out (which closes the device).
static void PlayThroughTheDevice() {
    StartPlatformServices();
    std::vector<unsigned char> wav =
        MakeWav(2, 16, 44100, 44100, [](int f, int) { return (f / 50) % 2 ? 12000 : -12000; });
    TSound s = LoadBytes("test/device/square.wav", wav, 0);
    TChannel ch = AcquireChannel();
    PlayOnChannel(s, ch);
    SleepMilliseconds(400);
    EndProgram();
}

// The child of the death test: a streamed tune through the disk driver,
// started on a fresh channel again and again while the device's thread
// decodes it.
static void PlayATuneThroughTheDevice() {
    StartPlatformServices();
    std::vector<unsigned char> ogg = EncodeOgg(Tone(2, 44100, 22050, 440.0), 2, 44100);
    TSound tune = LoadBytes("test/device/tune.ogg", ogg, LoopSoundFlag | StreamSoundFlag);
    TChannel ch = AcquireChannel();
    CueOnChannel(tune, ch);
    ContinueChannel(ch);
    for (int i = 0; i < 6; i++) {
        SleepMilliseconds(70);
        StopChannelPlayback(ch);
        ch = AcquireChannel();
        PlayOnChannel(tune, ch);
    }
    SleepMilliseconds(300);
    EndProgram();
}

// How many samples of the disk driver's file are at least `level` loud, of how many.
static int LoudSamples(const std::string &file, int level, size_t *count) {
    FILE *fp = std::fopen(file.c_str(), "rb");
    *count = 0;
    if (!fp) return 0;
    std::vector<int16_t> samples(44100 * 4);
    *count = std::fread(samples.data(), 2, samples.size(), fp);
    std::fclose(fp);
    int loud = 0;
    for (size_t i = 0; i < *count; i++)
        if (std::abs(int(samples[i])) >= level) loud++;
    return loud;
}

// Runs the child, which plays through the disk driver and ends, and checks
// that what the driver wrote is loud.
static void ExpectTheDiskDriverToWriteIt(void (*child)()) {
    std::string file = DiskFile();
    if (file.empty()) GTEST_SKIP() << "SDL_DISKAUDIOFILE is not set";
    std::remove(file.c_str());
    EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "");
    size_t got = 0;
    int loud = LoudSamples(file, 11000, &got);
    ASSERT_GT(got, 4096u) << "the disk driver wrote nothing";
    EXPECT_GT(loud, int(got / 4)) << "the written sound is silent";
}

TEST(PlatformSoundDevice, TheDiskDriverWritesWhatTheMixerPlays) { ExpectTheDiskDriverToWriteIt(PlayThroughTheDevice); }

TEST(PlatformSoundDevice, TheDiskDriverWritesAStreamedTune) { ExpectTheDiskDriverToWriteIt(PlayATuneThroughTheDevice); }

// The child: no device to be had; the tunes play out in time, unheard.
static void PlayWithoutADevice() {
    SetApplicationTitle("Cybrant Classic");   // as the game does before its services start
    StartPlatformServices();
    std::vector<unsigned char> ogg = EncodeOgg(Tone(2, 44100, 22050, 440.0), 2, 44100);
    TSound tune = LoadBytes("test/silent/tune.ogg", ogg, LoopSoundFlag | StreamSoundFlag);
    TSound once = LoadBytes("test/silent/once.ogg", ogg, StreamSoundFlag);
    TChannel a = AcquireChannel(), b = AcquireChannel();
    PlayOnChannel(tune, a);
    PlayOnChannel(once, b);
    SleepMilliseconds(700);
    bool ok =
        IsChannelBusy(a) == 1 && TestChannelPosition(a) > 0 && IsChannelBusy(b) == 0 && TestChannelPosition(b) == 22050;
    std::exit(ok ? 0 : 3);
}

TEST(PlatformSoundDevice, WithoutADeviceTheGameSaysSoOnceAndPlaysSilent) {
    const char *was = std::getenv("SDL_AUDIODRIVER");
    std::string saved = was ? was : "";
    // No such driver: one line of the game's own.
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    EXPECT_EXIT(PlayWithoutADevice(), ::testing::ExitedWithCode(0),
                "^Cybrant Classic: no sound device \\([^\n]*\\), playing silent\\.\n$");
    // ALSA on a machine with or without a card: none of ALSA's own complaints.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    EXPECT_EXIT(PlayWithoutADevice(), ::testing::ExitedWithCode(0), ::testing::Not(::testing::HasSubstr("ALSA lib")));
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    return RUN_ALL_TESTS();
}
