// The content generator: every picture and sound of both looks, made by our
// own drawing and synthesis code. Output is deterministic: the same sources
// give byte-identical files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb &o) const { return r == o.r && g == o.g && b == o.b; }
};

// The transparent key, never a visible colour: the game loads its pictures with
// the same one (kPictureKeyColour, the tests check that the two agree).
inline constexpr Rgb kMagenta = {255, 0, 255};

// An indexed picture: palette of at most 16 colours, one byte per pixel.
struct Picture {
    int w = 0, h = 0;
    std::vector<Rgb> palette;
    std::vector<uint8_t> px;   // w*h palette indices

    Picture() = default;
    Picture(int width, int height, const std::vector<Rgb> &pal, uint8_t fill = 0)
        : w(width), h(height), palette(pal), px(size_t(width) * height, fill) {}
    uint8_t &at(int x, int y) { return px[size_t(y) * w + x]; }
    uint8_t at(int x, int y) const { return px[size_t(y) * w + x]; }
    void set(int x, int y, uint8_t c) {
        if (x >= 0 && y >= 0 && x < w && y < h) at(x, y) = c;
    }
};

// One row of the table of picture files.
struct PictureRow {
    std::string path;   // "data/graphics/levelone.png"
    int w, h, cellW, cellH, frames, cols, rows, sets, framesPerSet;
    std::vector<std::string> inks;   // ZX ink of each frame set, "-" for none
    std::string role;
};

// One row of the table of sound files.
struct SoundRow {
    std::string path;
    std::string kind;   // "wav" or "ogg"
    int channels, bits, rate;
    double seconds;
    bool loops;
};

const std::vector<PictureRow> &PictureTable();
const std::vector<SoundRow> &SoundTable();
const PictureRow *FindPictureRow(const std::string &path);
const SoundRow *FindSoundRow(const std::string &path);
// Reads the two tables from the given folder (pictures.tsv, sounds.tsv); false on error.
bool LoadTables(const std::string &folder);

// Output. Each generator module hands its finished files to these; they check
// the file against its table row and write it under the output folder.
void EmitPicture(const std::string &path, const Picture &pic);
// Interleaved 16-bit samples at the table's rate and channel count; written as
// 8-bit unsigned or 16-bit WAV, or as Ogg Vorbis, as the table asks.
void EmitSound(const std::string &path, const std::vector<int16_t> &samples);

// Encoders.
bool WritePng4(const std::string &file, const Picture &pic);
bool WriteWav(const std::string &file, const std::vector<int16_t> &samples, int channels, int bits, int rate);
bool WriteOggVorbis(const std::string &file, const std::vector<int16_t> &samples, int channels, int rate,
                    uint32_t serial);

// Deterministic randomness: one generator per file, seeded from its name.
struct Rng {
    uint64_t s;
    explicit Rng(const std::string &name, uint64_t salt = 0);
    uint64_t next();             // SplitMix64
    int range(int lo, int hi);   // inclusive
    bool chance(int percent);
};
uint64_t HashName(const std::string &name);   // FNV-1a

// The generator modules; each emits its own files.
void GenerateSprites();   // heroes, enemies, bodies, shots, flashes, pickups
void GenerateScenery();   // level backdrops, foregrounds, skylines, doors, lifts
void GenerateScreens();   // stills, title screens, logos, font, status bars, tags, digits, scanline
void GenerateSounds();    // tunes, effects, voices
