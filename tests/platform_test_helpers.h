// Small things the platform tests build their cases from: WAV and Ogg bytes
// made in memory, a fresh temporary folder, and pixel pictures.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/platform.h"

// A RIFF WAV of `frames` frames; `sample(frame, channel)` gives each value
// (0..255 for 8-bit, -32768..32767 for 16-bit).
template <typename F>
std::vector<unsigned char> MakeWav(int channels, int bits, int rate, int frames, F sample) {
    std::vector<unsigned char> b;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; i++) b.push_back((unsigned char)(v >> (8 * i)));
    };
    auto u16 = [&](uint32_t v) {
        for (int i = 0; i < 2; i++) b.push_back((unsigned char)(v >> (8 * i)));
    };
    uint32_t bytesPer = uint32_t(bits / 8 * channels);
    uint32_t dataBytes = bytesPer * uint32_t(frames);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    u32(36 + dataBytes);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    u32(16);
    u16(1);
    u16(uint32_t(channels));
    u32(uint32_t(rate));
    u32(uint32_t(rate) * bytesPer);
    u16(bytesPer);
    u16(uint32_t(bits));
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    u32(dataBytes);
    for (int f = 0; f < frames; f++)
        for (int c = 0; c < channels; c++) {
            int v = sample(f, c);
            if (bits == 8)
                b.push_back((unsigned char)v);
            else
                u16(uint32_t(uint16_t(int16_t(v))));
        }
    return b;
}

// Registers bytes under a fresh embedded name and loads them as a sound.
inline TSound LoadBytes(const std::string &name, const std::vector<unsigned char> &bytes, int flags) {
    static std::vector<std::vector<unsigned char>> kept;   // the store keeps pointers
    kept.push_back(bytes);
    RegisterEmbeddedFile(name.c_str(), kept.back().data(), uint32_t(kept.back().size()));
    return LoadSoundClip("incbin::" + name, flags);
}

// A new empty folder under /tmp, for one test.
inline std::string MakeTempFolder() {
    char name[] = "/tmp/cybrant_platform_XXXXXX";
    char *d = mkdtemp(name);
    return d ? std::string(d) : std::string("/tmp");
}

inline uint32_t Rgb(int r, int g, int b) { return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

// A square tone of 0.1 s at 44100 Hz, mono, put into the embedded store under
// `name` and loaded from there; the bytes live as long as the program.
inline TSound StoreTone(const std::string &name, int halfPeriod, int amplitude) {
    static std::vector<std::vector<unsigned char>> kept;
    kept.push_back(
        MakeWav(1, 16, 44100, 4410, [&](int f, int) { return (f / halfPeriod) % 2 == 0 ? amplitude : -amplitude; }));
    RegisterEmbeddedFile(name.c_str(), kept.back().data(), uint32_t(kept.back().size()));
    return LoadSoundClip("incbin::" + name, 0);
}

// The content generator's Ogg Vorbis encoder (tools/assetgen/ogg_write.cpp).
bool WriteOggVorbis(const std::string &file, const std::vector<int16_t> &samples, int channels, int rate,
                    uint32_t serial);

// Ogg Vorbis bytes of the given interleaved samples (-1 to 1), through the
// generator's encoder (written to a file, read back); empty when it failed.
inline std::vector<unsigned char> EncodeOgg(const std::vector<float> &samples, int channels, int rate) {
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

// A sine tone of `amplitude` (0 to 1), the same on every channel.
inline std::vector<float> Tone(int channels, int rate, int frames, double hz, double amplitude = 0.5) {
    std::vector<float> s(size_t(frames) * size_t(channels));
    for (int f = 0; f < frames; f++)
        for (int c = 0; c < channels; c++)
            s[size_t(f * channels + c)] = float(amplitude * std::sin(6.2831853 * hz * f / rate));
    return s;
}
