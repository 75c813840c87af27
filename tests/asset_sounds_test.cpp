// The 23 generated sounds against the generator's table of files: format,
// rate, channels and length read from the files' own headers (WAV fields; the
// Ogg identification header and the last page's granule position), the six
// tunes looping without a click, every sound audible and unclipped, the
// stereo effects in the middle, and each look's tunes equally loud.
#include <gtest/gtest.h>

#include "asset_table.h"
#include "tests/real_content.h"
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// This is one row of sounds.tsv. loops marks the tunes, and seconds is the length the generator
// expected.
struct SoundRow {
    std::string path, kind;
    int channels = 0, bits = 0, rate = 0;
    double seconds = 0;
    bool loops = false;
};

// Each row must have 8 fields, and field 6 is not read. atoi and atof give 0 for bad text. A row
// loops only when field 7 is exactly "yes".
std::vector<SoundRow> ReadSoundTable() {
    std::vector<SoundRow> rows;
    for (const std::vector<std::string> &f : ReadAssetTable("sounds.tsv", 8)) {
        SoundRow r;
        r.path = f[0];
        r.kind = f[1];
        r.channels = std::atoi(f[2].c_str());
        r.bits = std::atoi(f[3].c_str());
        r.rate = std::atoi(f[4].c_str());
        r.seconds = std::atof(f[5].c_str());
        r.loops = f[7] == "yes";
        rows.push_back(r);
    }
    return rows;
}

// A file that cannot be opened yields an empty vector, which callers treat as missing.
std::vector<uint8_t> ReadFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string DataFile(const SoundRow &r) { return std::string(CYBRANT_DATA_DIR) + "/" + r.path; }

uint32_t Le32(const std::vector<uint8_t> &b, size_t at) {
    // The top byte is widened before the shift so that a byte of 128 or more does not shift into
    // the sign bit of int.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t Le16(const std::vector<uint8_t> &b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

struct WavInfo {
    bool ok = false;
    int format = 0, channels = 0, rate = 0, bits = 0, byteRate = 0, blockAlign = 0;
    size_t dataAt = 0, dataSize = 0;
};

// Walks RIFF chunks from offset 12 and returns at the first data chunk. ok needs a fmt chunk
// earlier in the file and a data body that fits inside it.
WavInfo ParseWav(const std::vector<uint8_t> &b) {
    WavInfo w;
    if (b.size() < 12 || std::memcmp(&b[0], "RIFF", 4) || std::memcmp(&b[8], "WAVE", 4)) return w;
    bool fmt = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        uint32_t len = Le32(b, at + 4);
        // The fmt body must be at least 16 bytes, and the fields read must lie inside the file.
        if (!std::memcmp(&b[at], "fmt ", 4) && len >= 16 && at + 24 <= b.size()) {
            w.format = Le16(b, at + 8);
            w.channels = Le16(b, at + 10);
            w.rate = int(Le32(b, at + 12));
            w.byteRate = int(Le32(b, at + 16));
            w.blockAlign = Le16(b, at + 20);
            w.bits = Le16(b, at + 22);
            fmt = true;
        } else if (!std::memcmp(&b[at], "data", 4)) {
            w.dataAt = at + 8;
            w.dataSize = len;
            w.ok = fmt && at + 8 + len <= b.size();
            return w;
        }
        // RIFF pads odd-length chunks to even, so a 17-byte chunk moves the walk on by 8 + 17 + 1.
        at += 8 + len + (len & 1);
    }
    return w;
}

// Samples of a WAV as signed 16-bit values (8-bit files are unsigned).
std::vector<int> WavSamples(const std::vector<uint8_t> &b, const WavInfo &w) {
    std::vector<int> s;
    if (w.bits == 8)
        for (size_t i = 0; i < w.dataSize; i++) s.push_back((int(b[w.dataAt + i]) - 128) * 256);
    else
        for (size_t i = 0; i + 1 < w.dataSize; i += 2) s.push_back(int16_t(Le16(b, w.dataAt + i)));
    return s;
}

struct OggInfo {
    bool ok = false, lastIsEnd = false;
    int channels = 0, rate = 0;
    int64_t lastGranule = -1;
};

// The identification header of the first page and the granule position of
// the last page, read straight from the pages.
OggInfo ParseOgg(const std::vector<uint8_t> &b) {
    OggInfo o;
    if (b.size() < 58 || std::memcmp(&b[0], "OggS", 4)) return o;
    size_t segs = b[26];
    size_t body = 27 + segs;
    // The first page has a 27-byte header followed by b[26] segment-table bytes. The
    // identification packet starts right after, with type 1 and the word "vorbis".
    if (body + 16 > b.size() || b[body] != 1 || std::memcmp(&b[body + 1], "vorbis", 6)) return o;
    if (Le32(b, body + 7) != 0) return o;   // version
    o.channels = b[body + 11];
    o.rate = int(Le32(b, body + 12));
    // Scans backward for the page capture pattern. The first match found is the last page. Its
    // 8-byte granule position at offset 6 is little-endian, and header flag 4 marks the end of the
    // stream.
    for (size_t at = b.size() - 27; at > 0; at--)
        if (!std::memcmp(&b[at], "OggS", 4)) {
            int64_t g = 0;
            for (int i = 7; i >= 0; i--) g = (g << 8) | b[at + 6 + size_t(i)];
            o.lastGranule = g;
            o.lastIsEnd = (b[at + 5] & 4) != 0;
            break;
        }
    // The file counts as parsed only when a later page gave a positive granule position.
    o.ok = o.lastGranule > 0;
    return o;
}

class SoundFiles : public ::testing::Test {
protected:
    // The table is read once for the whole suite into the static rows below.
    static void SetUpTestSuite() { rows = ReadSoundTable(); }
    static std::vector<SoundRow> rows;
};
std::vector<SoundRow> SoundFiles::rows;

TEST_F(SoundFiles, TheTableHoldsEverySound) {
    ASSERT_EQ(rows.size(), 23u);
    int tunes = 0;
    for (const SoundRow &r : rows) tunes += r.loops;
    // Exactly 6 of the 23 rows loop, counting each "yes" as 1.
    EXPECT_EQ(tunes, 6);
}

TEST_F(SoundFiles, EachHasItsFormatRateChannelsAndLength) {
    for (const SoundRow &r : rows) {
        SCOPED_TRACE(r.path);
        std::vector<uint8_t> b = ReadFile(DataFile(r));
        ASSERT_FALSE(b.empty()) << "missing";
        double seconds = 0;
        if (r.kind == "wav") {
            WavInfo w = ParseWav(b);
            ASSERT_TRUE(w.ok);
            EXPECT_EQ(w.format, 1);
            EXPECT_EQ(w.channels, r.channels);
            EXPECT_EQ(w.rate, r.rate);
            EXPECT_EQ(w.bits, r.bits);
            // For 16-bit stereo, blockAlign is 2 * 16 / 8 = 4 and byteRate is rate * 4.
            EXPECT_EQ(w.blockAlign, r.channels * r.bits / 8);
            EXPECT_EQ(w.byteRate, r.rate * w.blockAlign);
            // The file must be exactly 44 header bytes plus the sample data: no extra chunks and
            // nothing after the data.
            EXPECT_EQ(b.size(), 44u + w.dataSize) << "a plain 44-byte header, nothing after the samples";
            // Only whole frames count. A partial frame at the end is dropped before dividing by
            // the rate.
            seconds = double(w.dataSize / size_t(w.blockAlign)) / r.rate;
        } else {
            ASSERT_EQ(r.kind, "ogg");
            OggInfo o = ParseOgg(b);
            ASSERT_TRUE(o.ok);
            EXPECT_EQ(o.channels, r.channels);
            EXPECT_EQ(o.rate, r.rate);
            EXPECT_TRUE(o.lastIsEnd) << "the last page ends the stream";
            // The last granule position is the stream's length in frames per channel, so dividing
            // by the rate gives seconds.
            seconds = double(o.lastGranule) / r.rate;
        }
        // The tolerance is relative: a 10-second tune may be off by 0.2 s, and a 1-second effect
        // by 0.05 s.
        double tolerance = r.loops ? 0.02 : 0.05;
        EXPECT_NEAR(seconds, r.seconds, r.seconds * tolerance);
    }
}

// Peak and RMS of the samples, in 16-bit units.
void Levels(const std::vector<int> &s, int &peak, double &rms) {
    // Peak is the largest absolute sample. RMS is the square root of the mean square, and 0 for no
    // samples.
    peak = 0;
    double sum = 0;
    for (int v : s) {
        peak = std::abs(v) > peak ? std::abs(v) : peak;
        sum += double(v) * v;
    }
    rms = s.empty() ? 0 : std::sqrt(sum / double(s.size()));
}

TEST_F(SoundFiles, EffectsAndVoicesAreAudibleAndDoNotClip) {
    SKIP_WITHOUT_REAL_CONTENT();
    for (const SoundRow &r : rows) {
        if (r.kind != "wav") continue;
        SCOPED_TRACE(r.path);
        std::vector<uint8_t> b = ReadFile(DataFile(r));
        WavInfo w = ParseWav(b);
        ASSERT_TRUE(w.ok);
        std::vector<int> s = WavSamples(b, w);
        int peak;
        double rms;
        Levels(s, peak, rms);
        // This is a threshold in 16-bit units, about 2% of full scale.
        EXPECT_GT(rms, 600.0) << "too quiet to hear";
        int clipped = 0;
        // A sample counts as clipped when it sits on a rail. 8-bit data can reach -32768 but never
        // +32767.
        for (int v : s) clipped += v >= 32767 || v <= -32768;
        // 8-bit voices reach the top chip level now and then; nothing may sit on the rails
        EXPECT_LT(clipped, int(s.size()) / 100 + 1);
        // a sound ends in silence, so that cutting it off at its end makes no click
        int tail = 0;
        // The last r.channels samples are the final frame. Its loudest channel must stay under
        // 1200.
        for (size_t i = s.size() - size_t(r.channels); i < s.size(); i++) tail = std::max(tail, std::abs(s[i]));
        EXPECT_LT(tail, 1200);
    }
}

// Reads `frames` interleaved frames from `at`.
std::vector<int16_t> DecodeAt(OggVorbis_File &vf, int64_t at, int frames, int channels) {
    // Seeks to frame at, then reads little-endian signed 16-bit samples until the buffer is full
    // or ov_read returns 0 or an error. The result is empty when the seek fails and shorter when
    // decoding stops early.
    std::vector<int16_t> out;
    if (ov_pcm_seek(&vf, at) != 0) return out;
    std::vector<char> buf(size_t(frames) * channels * 2);
    size_t got = 0;
    int section = 0;
    while (got < buf.size()) {
        long n = ov_read(&vf, buf.data() + got, int(buf.size() - got), 0, 2, 1, &section);
        if (n <= 0) break;
        got += size_t(n);
    }
    out.resize(got / 2);
    std::memcpy(out.data(), buf.data(), got);
    return out;
}

TEST_F(SoundFiles, TunesLoopWithoutAClick) {
    SKIP_WITHOUT_REAL_CONTENT();
    for (const SoundRow &r : rows) {
        if (!r.loops) continue;
        SCOPED_TRACE(r.path);
        OggVorbis_File vf;
        ASSERT_EQ(ov_fopen(DataFile(r).c_str(), &vf), 0);
        // ov_pcm_total with -1 is the length of the whole stream in frames.
        int64_t total = ov_pcm_total(&vf, -1);
        OggInfo o = ParseOgg(ReadFile(DataFile(r)));
        EXPECT_EQ(total, o.lastGranule) << "decoded length is the granule position: a sample-exact loop";
        EXPECT_EQ(total % 882, 0) << "the loop holds whole 50 Hz frames of the tune";
        const int n = 256;
        std::vector<int16_t> head = DecodeAt(vf, 0, n, r.channels);
        // These are the last 256 frames of the tune. The comparison below pairs their final frame
        // with the very first frame.
        std::vector<int16_t> tail = DecodeAt(vf, total - n, n, r.channels);
        ov_clear(&vf);
        ASSERT_EQ(head.size(), size_t(n * r.channels));
        ASSERT_EQ(tail.size(), size_t(n * r.channels));
        for (int c = 0; c < r.channels; c++) {
            // Index (n - 1) * channels + c is channel c of the last frame in the tail window.
            int first = head[size_t(c)], last = tail[size_t((n - 1) * r.channels + c)];
            // A jump of 3000 or more between the end and the start would be heard as a click each
            // time the tune wraps.
            EXPECT_LT(std::abs(first - last), 3000)
                << "channel " << c << ": the loop jumps from " << last << " to " << first;
        }
        // the tune is playing on both sides of the seam, not fading out into it
        std::vector<int> h(head.begin(), head.end()), t(tail.begin(), tail.end());
        int peakH, peakT;
        double rmsH, rmsT;
        Levels(h, peakH, rmsH);
        Levels(t, peakT, rmsT);
        // The peaks of the two windows must add up to more than 300, so the seam cannot sit on
        // near-silence.
        EXPECT_GT(peakH + peakT, 300);
    }
}

TEST_F(SoundFiles, TunesUseTheRangeWithoutClipping) {
    SKIP_WITHOUT_REAL_CONTENT();
    for (const SoundRow &r : rows) {
        if (!r.loops) continue;
        SCOPED_TRACE(r.path);
        OggVorbis_File vf;
        ASSERT_EQ(ov_fopen(DataFile(r).c_str(), &vf), 0);
        std::vector<char> buf(1 << 16);
        int section = 0, peak = 0;
        int64_t clipped = 0, count = 0;
        double sum = 0;
        long n;
        // The whole tune is decoded 64 KiB at a time. Each pair of bytes is one little-endian
        // signed sample, in any channel.
        while ((n = ov_read(&vf, buf.data(), int(buf.size()), 0, 2, 1, &section)) > 0)
            for (long i = 0; i + 1 < n; i += 2) {
                int v = int16_t(uint8_t(buf[size_t(i)]) | uint8_t(buf[size_t(i + 1)]) << 8);
                peak = std::max(peak, std::abs(v));
                clipped += v >= 32767 || v <= -32768;
                sum += double(v) * v;
                count++;
            }
        ov_clear(&vf);
        double rms = std::sqrt(sum / double(count));
        // the tunes peak near -9.5 dB, leaving room for the effects and voices over them
        EXPECT_GT(rms, 800.0);
        EXPECT_GT(peak, 8000);
        // The allowed count grows with length: 2,646,000 samples allow up to 26 clipped.
        EXPECT_LT(clipped, count / 100000 + 1);
    }
}

// Every sample of a sound, interleaved, as signed 16-bit values.
std::vector<int> AllSamples(const SoundRow &r) {
    // WAV files go through WavSamples and Ogg files are fully decoded. The result is empty when
    // the file cannot be read or parsed.
    std::vector<int> s;
    if (r.kind == "wav") {
        std::vector<uint8_t> b = ReadFile(DataFile(r));
        WavInfo w = ParseWav(b);
        if (w.ok) s = WavSamples(b, w);
        return s;
    }
    OggVorbis_File vf;
    if (ov_fopen(DataFile(r).c_str(), &vf) != 0) return s;
    std::vector<char> buf(1 << 16);
    int section = 0;
    long n;
    while ((n = ov_read(&vf, buf.data(), int(buf.size()), 0, 2, 1, &section)) > 0)
        for (long i = 0; i + 1 < n; i += 2)
            s.push_back(int16_t(uint8_t(buf[size_t(i)]) | uint8_t(buf[size_t(i + 1)]) << 8));
    ov_clear(&vf);
    return s;
}

// Full scale is 32768. An RMS of 32768 is 0 dB, and 3276.8 is -20 dB.
double Decibels(double rms) { return 20 * std::log10(rms / 32768.0); }

// The RMS level of one side of a stereo sound, in dB of full scale.
double SideLevel(const std::vector<int> &s, int side) {
    double sum = 0;
    size_t count = 0;
    // In interleaved stereo, even indices are the left side (0) and odd ones the right side (1).
    for (size_t i = size_t(side); i < s.size(); i += 2) {
        sum += double(s[i]) * s[i];
        count++;
    }
    // A side with no samples reports -99 dB.
    return count == 0 ? -99.0 : Decibels(std::sqrt(sum / double(count)));
}

// The chip effects are stereo files; a shot or a punch must not come from one side.
TEST_F(SoundFiles, EveryStereoEffectIsAsLoudOnTheLeftAsOnTheRight) {
    int effects = 0;
    for (const SoundRow &r : rows) {
        // Only stereo sounds that do not loop are checked. There must be exactly 8 of them.
        if (r.loops || r.channels != 2) continue;
        SCOPED_TRACE(r.path);
        std::vector<int> s = AllSamples(r);
        ASSERT_FALSE(s.empty());
        double left = SideLevel(s, 0), right = SideLevel(s, 1);
        EXPECT_LE(std::fabs(left - right), 1.5) << "left " << left << " dB, right " << right << " dB";
        effects++;
    }
    EXPECT_EQ(effects, 8);
}

// Changing the look on the title or in a scene changes the tune, not its loudness.
TEST_F(SoundFiles, EachZxTuneIsAsLoudAsItsCpcTwin) {
    // clang-format off
    const char *const kTwins[3][2] = {
        {"data/audio/music_title.ogg", "data/audiozx/music_titlezx.ogg"},
        {"data/audio/music_game.ogg", "data/audiozx/music_gamezx.ogg"},
        {"data/audio/music_scene.ogg", "data/audiozx/music_scenezx.ogg"},
    };
    // clang-format on
    for (const auto &twin : kTwins) {
        SCOPED_TRACE(twin[1]);
        double level[2] = {0, 0};
        for (int look = 0; look < 2; look++) {
            // The RMS is taken over the whole file, CPC at index 0 and ZX at index 1. Both must be
            // listed in the table.
            auto row = std::find_if(rows.begin(), rows.end(), [&](const SoundRow &r) { return r.path == twin[look]; });
            ASSERT_NE(row, rows.end()) << twin[look];
            std::vector<int> s = AllSamples(*row);
            ASSERT_FALSE(s.empty()) << twin[look];
            int peak;
            double rms;
            Levels(s, peak, rms);
            level[look] = Decibels(rms);
        }
        // The two looks' tunes may differ by at most 1 dB of RMS level.
        EXPECT_LE(std::fabs(level[1] - level[0]), 1.0) << "CPC " << level[0] << " dB, ZX " << level[1] << " dB";
    }
}

}   // namespace
