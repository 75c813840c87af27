// The integer sound-chip model (three square-wave voices, a noise register, a
// hardware envelope) and the one-bit speaker.
#include "gen_sound.h"

// Amplitude for each four-bit level, taken from a volume register or from the envelope; level 0 is
// silent and level 15 swings to 10000.
const int kAyLevel[16] = {0, 78, 110, 156, 221, 312, 442, 625, 884, 1250, 1768, 2500, 3536, 5000, 7071, 10000};

// The mean of one envelope cycle, taken off when the envelope alone drives a
// voice, so that a buzz bass swings around the centre line.
static int EnvelopeMean() {
    int s = 0;
    for (int v : kAyLevel) s += v;
    // The sixteen levels add up to 33953, so the mean is 2122.
    return s / 16;
}
// kAyLevel is constant-initialized, so it is filled before this runs at start-up.
static const int kEnvMean = EnvelopeMean();

// Octave 4, in millihertz, from C to B (A = 440 Hz).
static const int64_t kOctave4[12] = {261626, 277183, 293665, 311127, 329628, 349228,
                                     369994, 391995, 415305, 440000, 466164, 493883};

// Note 0 is C of octave 0, so note 57 gives 440000 mHz and note 69, one octave up, gives 880000;
// negative notes count as 0.
int64_t NoteMilliHz(int note) {
    if (note < 0) note = 0;
    int oct = note / 12;
    return (kOctave4[note % 12] * (int64_t(1) << oct) + 8) / 16;
}

// A tone bit flips every period ticks of clock/8, so the pitch is clock/(16*period); at clock
// 1000000, note 57 rounds to 142. The result stays in the 12-bit range 1 to 4095.
int NotePeriod(int clock, int note) {
    int64_t f = NoteMilliHz(note);
    int64_t p = (int64_t(clock) * 1000 + 8 * f) / (16 * f);
    if (p < 1) p = 1;
    if (p > 4095) p = 4095;
    return int(p);
}

// At clock 1000000, tickRate is 125000 ticks a second, set against the output rate.
void AyInit(AyChip &c, int clock, int outRate) {
    c = AyChip();
    c.clock = clock;
    c.tickRate = clock / 8;
    c.outRate = outRate;
}

void AyRestartTone(AyChip &c, int ch) {
    c.toneCount[ch] = 0;
    c.toneBit[ch] = 1;
}

void AyResetNoise(AyChip &c) {
    c.lfsr = 1;
    c.noiseCount = 0;
}

// As EnvelopeStep reads the shape, bit 4 starts rising, 8 continues past one ramp, 2 alternates
// and 1 holds.
void AySetEnvelope(AyChip &c, int period, int shape) {
    c.envPeriod = period < 1 ? 1 : period;
    c.envShape = shape & 15;
    c.envCount = 0;
    c.envPos = 0;
    c.envUp = (shape & 4) != 0;
    c.envHolding = false;
    c.envValue = c.envUp ? 0 : 15;
}

// With shape 8 the value runs from 15 down to 0; then envPos passes 15, resets, and the value is
// 15 again, a repeating saw.
static inline void EnvelopeStep(AyChip &c) {
    if (c.envHolding) return;
    c.envPos++;
    if (c.envPos > 15) {
        int shape = c.envShape;
        if (!(shape & 8)) {
            c.envHolding = true;
            c.envValue = 0;
            return;
        }
        if (shape & 1) {
            c.envHolding = true;
            int last = c.envUp ? 15 : 0;
            c.envValue = (shape & 2) ? 15 - last : last;
            return;
        }
        c.envPos = 0;
        if (shape & 2) c.envUp = !c.envUp;
    }
    c.envValue = c.envUp ? c.envPos : 15 - c.envPos;
}

// Each output frame adds up the mix of every tick until bres passes tickRate, then writes the
// average; at 125000 ticks and 44100 Hz a frame takes three ticks or two.
void AyRender(AyChip &c, int frames, bool stereo, std::vector<int32_t> &out) {
    // Periods are read once a call, so register changes take effect only between calls.
    int period[3], noiseLen = 2 * (c.noisePeriod < 1 ? 1 : c.noisePeriod), envLen = 2 * c.envPeriod;
    for (int ch = 0; ch < 3; ch++) period[ch] = c.tonePeriod[ch] < 1 ? 1 : c.tonePeriod[ch];
    for (int f = 0; f < frames; f++) {
        int64_t sumL = 0, sumR = 0;
        int ticks = 0;
        for (;;) {
            // advance the counters one tick
            for (int ch = 0; ch < 3; ch++)
                if (++c.toneCount[ch] >= period[ch]) {
                    c.toneCount[ch] = 0;
                    c.toneBit[ch] ^= 1;
                }
            if (++c.noiseCount >= noiseLen) {
                c.noiseCount = 0;
                uint32_t bit = (c.lfsr ^ (c.lfsr >> 3)) & 1;
                // Bit 0 xor bit 3 is shifted in at bit 16; a register of 0 would never change.
                c.lfsr = (c.lfsr >> 1) | (bit << 16);
            }
            if (++c.envCount >= envLen) {
                c.envCount = 0;
                EnvelopeStep(c);
            }
            int noiseBit = int(c.lfsr & 1);
            int l = 0, r = 0;
            for (int ch = 0; ch < 3; ch++) {
                int level = c.volume[ch] >= 16 ? c.envValue : c.volume[ch];
                int amp = kAyLevel[level];
                int o;
                if (!c.toneOn[ch] && !c.noiseOn[ch]) {
                    // the level itself is the output: only the envelope makes a wave this way
                    o = c.volume[ch] >= 16 ? amp - kEnvMean : 0;
                } else {
                    // A disabled source counts as high, so the enabled ones gate each other and
                    // the voice swings between +amp and -amp.
                    int bit = (c.toneOn[ch] ? c.toneBit[ch] : 1) & (c.noiseOn[ch] ? noiseBit : 1);
                    o = bit ? amp : -amp;
                }
                l += o * c.weightL[ch];
                r += o * c.weightR[ch];
            }
            sumL += l;
            sumR += r;
            ticks++;
            c.bres += uint32_t(c.outRate);
            if (c.bres >= uint32_t(c.tickRate)) {
                c.bres -= uint32_t(c.tickRate);
                break;
            }
        }
        // Weights are sixteenths, so level 15 with weight 16 comes out at 10000.
        int32_t L = int32_t(sumL / (16 * ticks)), R = int32_t(sumR / (16 * ticks));
        if (stereo) {
            out.push_back(L);
            out.push_back(R);
        } else {
            out.push_back((L + R) / 2);
        }
    }
}

void BeeperTick(Beeper &b, int bit) {
    b.sum += bit ? b.amp : -b.amp;
    if (++b.tick == kBeeperTicksPerSample) {
        b.out.push_back(b.sum / kBeeperTicksPerSample);
        b.sum = 0;
        b.tick = 0;
    }
    b.bit = bit;
}

// Rest ticks add nothing to the sum, so they pull the average toward zero instead of holding the
// last bit.
void BeeperRest(Beeper &b, int ticks) {
    for (int i = 0; i < ticks; i++)
        if (++b.tick == kBeeperTicksPerSample) {
            b.out.push_back(b.sum / kBeeperTicksPerSample);
            b.sum = 0;
            b.tick = 0;
        }
}

std::vector<int16_t> ToInt16(const std::vector<int32_t> &v, int gainNum, int gainDen) {
    std::vector<int16_t> o(v.size());
    for (size_t i = 0; i < v.size(); i++) {
        int64_t s = int64_t(v[i]) * gainNum / gainDen;
        if (s > 32767) s = 32767;
        if (s < -32768) s = -32768;
        o[i] = int16_t(s);
    }
    return o;
}

// Floor square root, worked out bit by bit: for 10, r goes to 4 then 3, and 3 is returned.
int IntSqrt(int64_t v) {
    if (v <= 0) return 0;
    int64_t r = 0, bit = int64_t(1) << 62;
    while (bit > v) bit >>= 2;
    while (bit) {
        if (v >= r + bit) {
            v -= r + bit;
            r = (r >> 1) + bit;
        } else {
            r >>= 1;
        }
        bit >>= 2;
    }
    return int(r);
}
