// The sound services on the real platform, in a program of their own: Ogg
// Vorbis decoding of tunes encoded here, and the sound device through SDL's
// disk driver (SDL_AUDIODRIVER=disk, SDL_DISKAUDIOFILE set by the test).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <vorbis/vorbisenc.h>

#include "platform/platform.h"
#include "platform_test_helpers.h"

// Ogg Vorbis bytes of the given interleaved samples.
static std::vector<unsigned char> EncodeOgg(const std::vector<float> &samples, int channels, int rate) {
    std::vector<unsigned char> out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, 0.4f) != 0) return out;
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 77);
    ogg_packet h1, h2, h3;
    vorbis_analysis_headerout(&vd, &vc, &h1, &h2, &h3);
    ogg_stream_packetin(&os, &h1);
    ogg_stream_packetin(&os, &h2);
    ogg_stream_packetin(&os, &h3);
    ogg_page og;
    auto put = [&](const ogg_page &p) {
        out.insert(out.end(), p.header, p.header + p.header_len);
        out.insert(out.end(), p.body, p.body + p.body_len);
    };
    while (ogg_stream_flush(&os, &og)) put(og);
    long frames = long(samples.size()) / channels, pos = 0;
    bool eos = false;
    while (!eos) {
        long n = frames - pos < 1024 ? frames - pos : 1024;
        if (n > 0) {
            float **buf = vorbis_analysis_buffer(&vd, int(n));
            for (long i = 0; i < n; i++)
                for (int c = 0; c < channels; c++) buf[c][i] = samples[size_t((pos + i) * channels + c)];
            vorbis_analysis_wrote(&vd, int(n));
            pos += n;
        } else {
            vorbis_analysis_wrote(&vd, 0);
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) put(og);
                if (op.e_o_s) eos = true;
            }
        }
    }
    while (ogg_stream_flush(&os, &og)) put(og);
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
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
