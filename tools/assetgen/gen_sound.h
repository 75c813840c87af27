// The sound side of the generator: an integer model of a three-voice sound
// chip, a one-bit speaker model, a small tracker that plays the tunes on the
// chip, the effects and the crushed speech. Everything is integer arithmetic,
// so reruns give the same samples.
#pragma once

#include "assetgen.h"

#include <cstdint>
#include <string>
#include <vector>

// ---- the three-voice chip ----
// Tone counters run at clock/8 and toggle after `period` ticks, so a tone is
// clock / (16 * period). Noise is a 17-bit shift register stepped every
// 2 * noisePeriod ticks; the envelope takes a step every 2 * envPeriod ticks
// (16 steps a cycle). Outputs are box-averaged down to the output rate.
struct AyChip {
    int clock = 1000000;
    int tickRate = 125000;
    int outRate = 44100;
    // registers
    int tonePeriod[3] = {1, 1, 1};
    int noisePeriod = 1;
    bool toneOn[3] = {false, false, false};
    bool noiseOn[3] = {false, false, false};
    int volume[3] = {0, 0, 0};   // 0-15, or 16 for the envelope
    int envPeriod = 1;
    int envShape = 0;
    // mixing weights into left and right, in sixteenths
    int weightL[3] = {12, 8, 4};
    int weightR[3] = {4, 8, 12};
    // counters
    int toneCount[3] = {0, 0, 0};
    int toneBit[3] = {0, 0, 0};
    int noiseCount = 0;
    uint32_t lfsr = 1;
    int envCount = 0, envPos = 0;
    bool envUp = false, envHolding = false;
    int envValue = 0;
    uint32_t bres = 0;   // Bresenham accumulator from ticks to output samples
};

void AyInit(AyChip &c, int clock, int outRate);
// Restarts the tone counter of a channel (used on a fresh note, so that a
// note always starts in the same phase).
void AyRestartTone(AyChip &c, int ch);
// Writes the envelope shape (restarting the envelope), as the chip does.
void AySetEnvelope(AyChip &c, int period, int shape);
void AyResetNoise(AyChip &c);
// Renders `frames` output frames and appends them as interleaved left/right
// 32-bit values (or mono, the mean of the two, when `stereo` is false).
void AyRender(AyChip &c, int frames, bool stereo, std::vector<int32_t> &out);

// Volume of a chip level 0-15: level n is 2^((n-15)/2) of full scale.
extern const int kAyLevel[16];
// Period of a note (semitones, 0 = C of octave 0, A4 = 57) on a chip clock.
int NotePeriod(int clock, int note);
// Frequency of a note in millihertz.
int64_t NoteMilliHz(int note);

// ---- the one-bit speaker ----
// A speaker routine toggles the bit at 220500 Hz ticks (five a sample at
// 44100 Hz); the box average of the five ticks is the output.
struct Beeper {
    std::vector<int32_t> out;   // mono samples at 44100 Hz
    int bit = 0;
    int tick = 0;   // ticks into the current sample
    int sum = 0;
    int amp = 12000;
    bool idle = true;   // the speaker rests at the centre
};
const int kBeeperTicksPerSample = 5;
void BeeperTick(Beeper &b, int bit);     // one tick with the given speaker state
void BeeperRest(Beeper &b, int ticks);   // ticks with the speaker at rest

// ---- the tracker ----
// An instrument is a per-frame program (50 frames a second).
struct Instrument {
    const char *vol;                   // levels 0-f, one a frame; the last one holds
    int release;                       // levels lost a frame once the note ends (0: cut at once)
    const char *arp;                   // semitone offsets 0-9, a-c, one a frame ("" for none)
    bool arpLoops;                     // chords loop their offsets; attacks hold the last one
    int vibDelay, vibDepth, vibRate;   // frames; 1/1024 of the period; frames a quarter swing
    int noisePeriod;                   // 0: no noise
    int noiseFrames;                   // frames of noise from the note's start (-1: all)
    int toneFrames;                    // frames of tone from the note's start (-1: all, 0: none)
    int sweep;                         // the period grows by sweep/64 of itself each frame
    int buzz;                          // 0, or the envelope shape that follows the note's pitch
};

// One pattern of a song: the lead line in a small MML (notes a-g with + or -,
// lengths 1 2 4 8 16 in sixteenths of a bar, dots, r rests, ^ ties, o < >
// octaves, l default length, @ lead instrument, v attenuation), the chord of
// each bar ("Dm Bb C A", or "Dm:8" for a chord of 8 rows) and a drum line of
// one character a row (k kick, s snare, h hat, . none), repeated to fill.
struct PatternText {
    const char *name;
    const char *lead;
    const char *chords;
    const char *drums;
};

struct SongText {
    const char *name;
    std::vector<PatternText> patterns;
    const char *order;   // pattern names, each with an optional +n or -n transposition
};

// How one look plays a song: instruments, figures, chip and mix.
struct Arrangement {
    int clock;
    bool stereo;          // false: the three voices weigh the same on both sides
    int speedA, speedB;   // frames a row, alternating (a groove)
    std::vector<Instrument> leads;
    Instrument bass, chordMajor, chordMinor, kick, snare, hat;
    const char *bassFigure;   // one character a row over a bar: R root, 3 third, 5 fifth, 7 seventh,
                              // O octave, L fifth below, - hold, . silence
    const char *chordFigure;
    int leadShift, bassOctave, chordOctave;   // octave offsets and bases
    int leadCh, bassCh, chordCh;              // chip channels; the drums take the chord channel
    int weightL[3], weightR[3];
    // The peak in percent of the tunes' common peak. A tune whose loudest
    // moments stand far above the rest is raised, so that it sounds as loud
    // as its twin in the other look.
    int peakPercent = 100;
};

// Renders the song as a seamless loop: a pre-roll of the song's end, then one
// full pass kept. Interleaved stereo int16.
std::vector<int16_t> RenderSong(const SongText &song, const Arrangement &arr, int *seamError);

// ---- helpers ----
std::vector<int16_t> ToInt16(const std::vector<int32_t> &v, int gainNum, int gainDen);
int IntSqrt(int64_t v);

// ---- the tunes, effects and voices ----
// Each returns the interleaved int16 samples at the table's rate and channels.
enum TuneId { TuneTitle, TuneGame, TuneScene, TuneTitleZX, TuneGameZX, TuneSceneZX, TuneCount };
// `seamError` receives the largest difference between the samples that would
// follow the end of the loop and its first samples (0 for a perfect loop).
std::vector<int16_t> RenderTune(int tune, int *seamError = nullptr);

std::vector<int16_t> RenderEffect(const std::string &path);
std::vector<int16_t> RenderVoice(const std::string &path);
