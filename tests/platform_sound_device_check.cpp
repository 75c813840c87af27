// The sound services on the real platform, in a program of their own: Ogg
// Vorbis decoding of tunes encoded here, and the sound device through SDL's
// disk driver (SDL_AUDIODRIVER=disk, SDL_DISKAUDIOFILE set by the test).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform_test_helpers.h"

// The content generator's Ogg Vorbis encoder (tools/assetgen/ogg_write.cpp).
bool WriteOggVorbis(const std::string &file, const std::vector<int16_t> &samples, int channels, int rate,
                    uint32_t serial);

// Ogg Vorbis bytes of the given interleaved samples, through the generator's
// encoder (written to a file, read back).
static std::vector<unsigned char> EncodeOgg(const std::vector<float> &samples, int channels, int rate) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); i++) pcm[i] = int16_t(std::lround(samples[i] * 32767.0f));
    std::string file = MakeTempFolder() + "/tone.ogg";
    std::vector<unsigned char> out;
    if (!WriteOggVorbis(file, pcm, channels, rate, 77)) return out;
    FILE *fp = std::fopen(file.c_str(), "rb");
    if (!fp) return out;
    unsigned char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0) out.insert(out.end(), buf, buf + n);
    std::fclose(fp);
    std::remove(file.c_str());
    return out;
}

static std::vector<float> Tone(int channels, int rate, int frames, double hz) {
    std::vector<float> s(size_t(frames) * size_t(channels));
    for (int f = 0; f < frames; f++)
        for (int c = 0; c < channels; c++) s[size_t(f * channels + c)] = float(0.5 * std::sin(6.2831853 * hz * f / rate));
    return s;
}

static TSound LoadBytes(const std::string &name, const std::vector<unsigned char> &bytes, int flags) {
    static std::vector<std::vector<unsigned char>> kept;
    kept.push_back(bytes);
    RegisterEmbeddedFile(name.c_str(), kept.back().data(), uint32_t(kept.back().size()));
    return LoadSoundClip("incbin::" + name, flags);
}

TEST(PlatformOgg, DecodedLengthsAfterConversion) {
    struct Case { int channels, rate, frames, expect, slack; } cases[] = {
        {2, 44100, 44100, 44100, 0},   // the tunes' format: every sample, no more
        {2, 44100, 12345, 12345, 0},
        {1, 44100, 5000, 5000, 0},
        {1, 22050, 11025, 22050, 64},
        {2, 32000, 16000, 22050, 64},
    };
    int k = 0;
    for (const Case &c : cases) {
        std::vector<unsigned char> ogg = EncodeOgg(Tone(c.channels, c.rate, c.frames, 440.0), c.channels, c.rate);
        ASSERT_FALSE(ogg.empty());
        TSound s = LoadBytes("test/ogg/" + std::to_string(k++) + ".ogg", ogg, 0);
        ASSERT_NE(s, 0) << c.channels << " channels at " << c.rate;
        EXPECT_NEAR(SoundLengthFrames(s), c.expect, c.slack) << c.channels << " channels at " << c.rate;
    }
    static const unsigned char notOgg[] = "OggS but nothing after it";
    RegisterEmbeddedFile("test/ogg/broken.ogg", notOgg, sizeof notOgg);
    EXPECT_EQ(LoadSoundClip("incbin::test/ogg/broken.ogg", 0), 0);
}

TEST(PlatformOgg, TheToneSurvivesDecoding) {
    std::vector<unsigned char> ogg = EncodeOgg(Tone(2, 44100, 4410, 441.0), 2, 44100);
    TSound s = LoadBytes("test/ogg/tone.ogg", ogg, LoopSoundFlag);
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

static std::string DiskFile() {
    const char *f = std::getenv("SDL_DISKAUDIOFILE");
    return f ? f : "";
}

// The child of the death test: the real platform with the disk driver, a loud
// tone for a moment, then the orderly way out (which closes the device).
static void PlayThroughTheDevice() {
    StartPlatformServices();
    std::vector<unsigned char> wav = MakeWav(2, 16, 44100, 44100, [](int f, int) { return (f / 50) % 2 ? 12000 : -12000; });
    TSound s = LoadBytes("test/device/square.wav", wav, 0);
    TChannel ch = AcquireChannel();
    PlayOnChannel(s, ch);
    SleepMilliseconds(400);
    EndProgram();
}

TEST(PlatformSoundDevice, TheDiskDriverWritesWhatTheMixerPlays) {
    std::string file = DiskFile();
    if (file.empty()) GTEST_SKIP() << "SDL_DISKAUDIOFILE is not set";
    std::remove(file.c_str());
    EXPECT_EXIT(PlayThroughTheDevice(), ::testing::ExitedWithCode(0), "");
    FILE *fp = std::fopen(file.c_str(), "rb");
    ASSERT_NE(fp, nullptr) << "the disk driver wrote nothing";
    std::vector<int16_t> samples(44100 * 2);
    size_t got = std::fread(samples.data(), 2, samples.size(), fp);
    std::fclose(fp);
    ASSERT_GT(got, 4096u);
    int loud = 0;
    for (size_t i = 0; i < got; i++)
        if (std::abs(int(samples[i])) >= 11000) loud++;
    EXPECT_GT(loud, int(got / 4)) << "the written sound is silent";
}

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    return RUN_ALL_TESTS();
}
