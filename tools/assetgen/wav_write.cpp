// Plain 44-byte-header PCM WAV files: 8-bit unsigned or 16-bit signed.
#include "assetgen.h"

#include <cstdio>

// Both writers store the low byte first, the byte order of the WAV header.
static void Put32(std::vector<uint8_t> &b, uint32_t v) {
    for (int i = 0; i < 4; i++) b.push_back(uint8_t(v >> (8 * i)));
}
static void Put16(std::vector<uint8_t> &b, uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

// Samples always arrive as 16-bit values. The RIFF size field is 36 plus the data size, the
// 44-byte header minus its first 8 bytes.
bool WriteWav(const std::string &file, const std::vector<int16_t> &samples, int channels, int bits, int rate) {
    uint32_t bytesPerSample = bits / 8;
    uint32_t dataSize = uint32_t(samples.size()) * bytesPerSample;
    std::vector<uint8_t> b;
    b.reserve(44 + dataSize);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    Put32(b, 36 + dataSize);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, uint16_t(channels));
    Put32(b, uint32_t(rate));
    Put32(b, uint32_t(rate) * channels * bytesPerSample);
    Put16(b, uint16_t(channels * bytesPerSample));
    Put16(b, uint16_t(bits));
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    Put32(b, dataSize);
    for (int16_t s : samples) {
        // For 8 bits, the high byte is kept and offset to unsigned, so -32768 becomes 0 and 0
        // becomes 128.
        if (bits == 8)
            b.push_back(uint8_t((s >> 8) + 128));
        else
            Put16(b, uint16_t(s));
    }
    // The whole file is built in memory first; success needs both a complete write and a clean
    // close.
    FILE *fp = std::fopen(file.c_str(), "wb");
    if (!fp) return false;
    bool ok = std::fwrite(b.data(), 1, b.size(), fp) == b.size();
    return std::fclose(fp) == 0 && ok;
}
