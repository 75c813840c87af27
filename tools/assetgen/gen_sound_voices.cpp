// The spoken voices: speech from espeak-ng with fixed settings, trimmed,
// fitted to the table's length and crushed to each look's sample playback:
// 16 logarithmic chip levels at 8 kHz for the CPC, a one-bit speaker for the ZX.
#include "gen_sound.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const int kSpeechRate = 22050;   // espeak-ng's own rate

struct VoiceLine {
    const char *file;
    const char *voice;
    int pitch;
    const char *text;
    bool zx;
};

// clang-format off
const VoiceLine kLines[] = {
    {"voc_cybrant_cpc.wav", "en-us+m3", 32, "Cybrant!", false},
    {"voc_prime.wav", "en-gb+m1", 38, "Officer, the streets are yours. Clean up this city.", false},
    {"voc_chairman.wav", "en-us+m7", 26, "Well done, officer!", false},
    {"voc_vastik.wav", "en-gb+m3", 34, "Vastik!", false},
    {"voc_cybrant_zx.wav", "en-gb+m2", 40, "Cybrant!", true},
};
// clang-format on

// Runs espeak-ng once with fixed arguments and returns its samples.
std::vector<int32_t> Speak(const VoiceLine &line, int speed) {
    char cmd[512];
    std::snprintf(cmd, sizeof cmd, "espeak-ng -v %s -s %d -p %d -a 200 -g 0 --stdout \"%s\" 2>/dev/null", line.voice,
                  speed, line.pitch, line.text);
    FILE *fp = popen(cmd, "r");
    if (!fp) return {};
    std::vector<uint8_t> bytes;
    uint8_t buf[8192];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    pclose(fp);
    // find the data chunk; the length field may be a placeholder when written to a pipe
    size_t at = 12;
    while (at + 8 <= bytes.size() && std::memcmp(&bytes[at], "data", 4) != 0) {
        uint32_t len = bytes[at + 4] | bytes[at + 5] << 8 | bytes[at + 6] << 16 | uint32_t(bytes[at + 7]) << 24;
        at += 8 + len;
    }
    std::vector<int32_t> out;
    if (at + 8 > bytes.size()) return out;
    for (size_t i = at + 8; i + 1 < bytes.size(); i += 2) out.push_back(int16_t(bytes[i] | bytes[i + 1] << 8));
    return out;
}

// Cuts the silence at both ends (below 300 for more than 10 ms), keeping 5 ms.
std::vector<int32_t> Trim(const std::vector<int32_t> &v) {
    int first = -1, last = -1;
    for (int i = 0; i < int(v.size()); i++)
        if (std::abs(v[size_t(i)]) >= 300) {
            if (first < 0) first = i;
            last = i;
        }
    if (first < 0) return {};
    int keep = kSpeechRate / 200;
    first = first > keep ? first - keep : 0;
    last = last + keep < int(v.size()) ? last + keep : int(v.size()) - 1;
    return std::vector<int32_t>(v.begin() + first, v.begin() + last + 1);
}

// Picks the speaking speed whose trimmed length comes closest to 95% of the
// target from below (slower is longer).
std::vector<int32_t> SpeakToLength(const VoiceLine &line, int targetSamples) {
    int want = targetSamples * 95 / 100;
    int lo = 80, hi = 320;
    std::vector<int32_t> best = Trim(Speak(line, lo));
    if (best.empty() || int(best.size()) <= want) return best;
    while (hi - lo > 2) {
        int mid = (lo + hi) / 2;
        std::vector<int32_t> s = Trim(Speak(line, mid));
        if (s.empty()) break;
        if (int(s.size()) <= want) {
            hi = mid;
            best = s;
        } else {
            lo = mid;
        }
    }
    if (int(best.size()) > want) best = Trim(Speak(line, hi));
    return best;
}

void Normalise(std::vector<int32_t> &v, int peakTo) {
    int peak = 1;
    for (int32_t s : v) peak = std::abs(s) > peak ? std::abs(s) : peak;
    for (int32_t &s : v) s = int32_t(int64_t(s) * peakTo / peak);
}

// Lifts the quiet sounds of speech (up to four times), so that consonants
// survive the coarse levels of the crush: an envelope follower with a fast
// attack and a 20 ms release sets the gain.
void Compress(std::vector<int32_t> &v) {
    int64_t env = 0;
    const int64_t release = kSpeechRate / 50;
    std::vector<int32_t> out(v.size());
    for (size_t i = 0; i < v.size(); i++) {
        int64_t a = std::abs(v[i]);
        env = a > env ? a : env - env / release;
        int64_t gain = env > 0 ? 16000 * 256 / env : 1024;
        if (gain > 1024) gain = 1024;
        if (gain < 256) gain = 256;
        out[i] = int32_t(v[i] * gain / 256);
    }
    v = out;
}

// Linear resampling in 16.16 fixed point.
std::vector<int32_t> Resample(const std::vector<int32_t> &v, int from, int to) {
    std::vector<int32_t> out;
    if (v.empty()) return out;
    size_t n = size_t(int64_t(v.size()) * to / from);
    out.reserve(n);
    for (size_t i = 0; i < n; i++) {
        int64_t pos = int64_t(i) * from * 65536 / to;
        size_t j = size_t(pos >> 16);
        int64_t f = pos & 0xffff;
        int32_t a = v[j], b = j + 1 < v.size() ? v[j + 1] : v[j];
        out.push_back(int32_t(a + (b - a) * f / 65536));
    }
    return out;
}

// Two one-pole low passes, about 3.4 kHz at the speech rate.
void LowPass(std::vector<int32_t> &v) {
    int64_t y1 = 0, y2 = 0;
    const int64_t a = 47000;   // of 65536
    for (int32_t &s : v) {
        y1 += (int64_t(s) - y1) * a / 65536;
        y2 += (y1 - y2) * a / 65536;
        s = int32_t(y2);
    }
}

// CPC: 8 kHz through the chip's 16 volume levels, held at the file's rate.
std::vector<int32_t> CrushCpc(std::vector<int32_t> v, int rate) {
    LowPass(v);
    std::vector<int32_t> low = Resample(v, kSpeechRate, 8000);
    std::vector<int32_t> q(low.size());
    for (size_t i = 0; i < low.size(); i++) {
        int64_t u = int64_t(low[i]) + 32768;   // the chip level is unipolar
        int bestLevel = 0;
        int64_t bestErr = -1;
        for (int n = 0; n < 16; n++) {
            int64_t a = int64_t(kAyLevel[n]) * 65535 / 10000;
            int64_t e = a > u ? a - u : u - a;
            if (bestErr < 0 || e < bestErr) {
                bestErr = e;
                bestLevel = n;
            }
        }
        q[i] = int32_t(int64_t(kAyLevel[bestLevel]) * 65535 / 10000 - 32767);
    }
    std::vector<int32_t> out;
    size_t n = size_t(int64_t(q.size()) * rate / 8000);
    for (size_t i = 0; i < n; i++) out.push_back(q[size_t(int64_t(i) * 8000 / rate)]);
    return out;
}

// ZX: a one-bit speaker driven by a sigma-delta loop at the speech rate, at
// rest where the speech is quiet, then box-filtered at 44100 Hz.
std::vector<int32_t> CrushZx(const std::vector<int32_t> &v, int rate) {
    const int amp = 14000;
    std::vector<int32_t> bits(v.size());
    int64_t acc = 0, env = 0;
    int out = 0;
    for (size_t i = 0; i < v.size(); i++) {
        env += (std::abs(v[i]) * 65536 - env) / 64;
        acc += v[i] * amp / 32768 - out;
        out = acc >= 0 ? amp : -amp;
        if (env < int64_t(1200) * 65536) {
            out = 0;
            acc = 0;
        }
        bits[i] = out;
    }
    std::vector<int32_t> held;
    size_t n = size_t(int64_t(bits.size()) * rate / kSpeechRate);
    for (size_t i = 0; i < n; i++) held.push_back(bits[size_t(int64_t(i) * kSpeechRate / rate)]);
    std::vector<int32_t> box(held.size());
    for (size_t i = 0; i < held.size(); i++) {
        int64_t s = held[i] * 2;
        s += i > 0 ? held[i - 1] : 0;
        s += i + 1 < held.size() ? held[i + 1] : 0;
        box[i] = int32_t(s / 4);
    }
    return box;
}

// Pads with silence or cuts with a fade to exactly n samples.
void FitLength(std::vector<int32_t> &v, size_t n) {
    if (v.size() > n) {
        v.resize(n);
        size_t fade = n / 20;
        for (size_t i = 0; i < fade; i++) v[n - 1 - i] = int32_t(int64_t(v[n - 1 - i]) * int64_t(i) / int64_t(fade));
    }
    v.resize(n, 0);
}

// Without the speech program: a short buzzing vowel, so the build still runs.
std::vector<int32_t> StandInSpeech(int samples) {
    std::vector<int32_t> v(size_t(samples * 85 / 100));
    for (size_t i = 0; i < v.size(); i++) {
        int ph = int(i % 180);
        v[i] = (ph < 40 ? 9000 : -2000) * int(v.size() - i) / int(v.size());
    }
    return v;
}

}   // namespace

std::vector<int16_t> RenderVoice(const std::string &path) {
    const SoundRow *fileRow = FindSoundRow(path);
    if (!fileRow) return {};
    std::string name = path.substr(path.rfind('/') + 1);
    const VoiceLine *line = nullptr;
    for (const VoiceLine &l : kLines)
        if (name == l.file) line = &l;
    if (!line) return {};
    size_t n = size_t(fileRow->seconds * fileRow->rate + 0.5);
    int speechTarget = int(int64_t(n) * kSpeechRate / fileRow->rate);
    std::vector<int32_t> speech = SpeakToLength(*line, speechTarget);
    if (speech.empty()) {
        std::fprintf(stderr, "assetgen: %s: espeak-ng gave nothing; a stand-in voice is used\n", path.c_str());
        speech = StandInSpeech(speechTarget);
    }
    Normalise(speech, 30000);
    Compress(speech);
    Normalise(speech, 30000);
    std::vector<int32_t> out = line->zx ? CrushZx(speech, fileRow->rate) : CrushCpc(speech, fileRow->rate);
    FitLength(out, n);
    // Spoken over a tune at full volume: the chip's voices peak at about -6 dB
    // (the story voices, resampled from 16000 Hz at play, ring 1 dB higher
    // there), the speaker's at about -13 dB, as loud to the ear.
    return fileRow->rate == 44100 ? ToInt16(out, 1, 2) : ToInt16(out, 7, 16);
}
