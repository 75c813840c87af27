// The effects: short parameter programs on the chip (CPC look) and routines
// on the one-bit speaker (ZX look), at the exact rates and lengths of the table.
#include "gen_sound.h"

#include <cstdlib>
#include <functional>

namespace {

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// Plays a chip program: `step(i, chip)` sets the registers before each of
// `steps` equal slices of the sound.
std::vector<int32_t> ChipEffect(int rate, int channels, int samples, int steps,
                                const std::function<void(int, AyChip &)> &step) {
    AyChip c;
    AyInit(c, 1000000, rate);
    // Every voice in the middle: the effects carry their sound on voice A,
    // and any lean of it would put every shot and punch to one side.
    for (int i = 0; i < 3; i++) c.weightL[i] = c.weightR[i] = 6;
    std::vector<int32_t> out;
    for (int i = 0; i < steps; i++) {
        int from = int(int64_t(samples) * i / steps), to = int(int64_t(samples) * (i + 1) / steps);
        step(i, c);
        AyRender(c, to - from, channels == 2, out);
    }
    return out;
}

// Soft edges: a short rise and a fall to silence, so nothing clicks.
void Edges(std::vector<int32_t> &v, int channels, int rise, int fall) {
    int frames = int(v.size()) / channels;
    for (int f = 0; f < frames; f++) {
        int g = 256;
        if (f < rise) g = 256 * f / rise;
        if (frames - 1 - f < fall) g = g * (frames - 1 - f) / fall;
        for (int c = 0; c < channels; c++) v[size_t(f) * channels + c] = v[size_t(f) * channels + c] * g / 256;
    }
}

// Soft edges, then the peak brought to `peakTo`.
std::vector<int16_t> Finish(std::vector<int32_t> v, int channels, int rate, int peakTo) {
    Edges(v, channels, rate / 2000, rate / 200);
    int peak = 1;
    for (int32_t s : v) peak = std::abs(s) > peak ? std::abs(s) : peak;
    return ToInt16(v, peakTo, peak);
}

// The mixer adds the effects to the tune and the voices at full volume, and
// heavy two-player play stacks four or five of them at their loudest (both
// heroes' shots in the same step, a hit, a pickup, a crash), so each effect
// keeps well below full scale. The speaker's sounds hold their level for their
// whole length and overlap more at a gun's rate of fire: they sit 3 dB lower,
// which leaves them about as loud as the chip's.
const int kChipPeak = 6500;     // chip effects: about -14 dB
const int kBeeperPeak = 4600;   // the speaker, once its offset is gone: about -17 dB
// Resampled from 32075 Hz at play, the pickup's square edges ring 2 dB higher.
const int kPickupPeak = kChipPeak * 4 / 5;

// The speaker's bit sits high or low, and a thin pulse sits low most of the
// time: an offset that is no sound, only lost room. A real speaker's coupling
// lets it go; so does this, a one-pole high pass at about 20 Hz.
std::vector<int32_t> Coupled(std::vector<int32_t> v) {
    const int64_t keep = 65350;   // of 65536
    int64_t x1 = 0, y = 0;
    for (int32_t &s : v) {
        int64_t x = int64_t(s) * 256;
        y = x - x1 + y * keep / 65536;
        x1 = x;
        s = int32_t(y / 256);
    }
    return v;
}

void Silence(AyChip &c, int ch) {
    c.volume[ch] = 0;
    c.toneOn[ch] = c.noiseOn[ch] = false;
}

void Tone(AyChip &c, int ch, int period, int vol, bool noise = false) {
    c.tonePeriod[ch] = Clamp(period, 1, 4095);
    c.volume[ch] = Clamp(vol, 0, 16);
    c.toneOn[ch] = true;
    c.noiseOn[ch] = noise;
}

void Noise(AyChip &c, int ch, int period, int vol) {
    c.noisePeriod = Clamp(period, 1, 31);
    c.volume[ch] = Clamp(vol, 0, 15);
    c.toneOn[ch] = false;
    c.noiseOn[ch] = true;
}

// ---- the CPC effects ----
std::vector<int32_t> Shoot(int rate, int n) {
    return ChipEffect(rate, 2, n, 54, [](int i, AyChip &c) {
        Tone(c, 0, 45 + i * 14, 15 - i * 15 / 54, i < 15);
        c.noisePeriod = Clamp(2 + i / 5, 1, 31);
        Noise(c, 1, 2 + i / 5, 14 - i * 20 / 54);
        Silence(c, 2);
    });
}

std::vector<int32_t> Punch(int rate, int n) {
    return ChipEffect(rate, 2, n, 90, [](int i, AyChip &c) {
        Tone(c, 0, 347 + i * 12, 15 - i * 15 / 72);
        if (i < 12)
            Noise(c, 1, 20, 13 - i);
        else
            Silence(c, 1);
        Tone(c, 2, 694 + i * 14, 12 - i * 12 / 60);
    });
}

std::vector<int32_t> HitByBullet(int rate, int n) {
    return ChipEffect(rate, 2, n, 87, [](int i, AyChip &c) {
        int v = 15 - i * 15 / 80;
        Tone(c, 0, 53, v);
        Tone(c, 2, 50 + (i & 1), v - 1);
        if (i < 12)
            Noise(c, 1, 2, 14 - i);
        else
            Tone(c, 1, 212, v - 4);
    });
}

std::vector<int32_t> HitBySaw(int rate, int n) {
    return ChipEffect(rate, 2, n, 87, [](int i, AyChip &c) {
        if (i == 0) AySetEnvelope(c, 36, 8);
        int fade = i < 60 ? 0 : (i - 60) / 3;
        bool up = (i / 4) & 1;   // tremolo, about 37 Hz
        c.toneOn[0] = c.noiseOn[0] = false;
        c.volume[0] = up ? 16 : Clamp(8 - fade, 0, 15);
        if (fade > 6) c.volume[0] = Clamp(8 - fade, 0, 15);
        Tone(c, 1, 284 + (i % 3), (up ? 12 : 7) - fade);
        Noise(c, 2, 6, 9 - fade);
    });
}

std::vector<int32_t> Power(int rate, int n) {
    return ChipEffect(rate, 2, n, 918, [](int i, AyChip &c) {
        // the buzz rises, turns and falls; an explosion takes over and dies away
        if (i < 360) {
            int ep = 120 - 108 * i / 360;
            if (i == 0) AySetEnvelope(c, ep, 8);
            c.envPeriod = ep;
            c.toneOn[0] = c.noiseOn[0] = false;
            c.volume[0] = 16;
            Tone(c, 1, 312 - 273 * i / 360 + ((i / 3) & 1) * 4, 12);
        } else if (i < 620) {
            c.envPeriod = 12 + 138 * (i - 360) / 260;
            c.volume[0] = i < 600 ? 16 : 0;
            Tone(c, 1, 39 + 400 * (i - 360) / 260, 12 - 6 * (i - 360) / 260);
        } else {
            Silence(c, 0);
            Silence(c, 1);
        }
        if (i >= 540) {
            int t = i - 540;
            int v = 15 - 15 * t / 378;
            Noise(c, 2, 12 + t / 20, v);
            if (i >= 620) {
                c.volume[1] = Clamp(v - 2, 0, 15);
                c.noiseOn[1] = true;
                c.toneOn[1] = t < 200;
                c.tonePeriod[1] = 1200 + t * 4;
            }
        } else {
            Silence(c, 2);
        }
    });
}

std::vector<int32_t> Rocket(int rate, int n) {
    return ChipEffect(rate, 2, n, 162, [](int i, AyChip &c) {
        int v = i < 20 ? 8 + i * 7 / 20 : 15 - (i - 20) * 15 / 142;
        int np = 1 + i * 30 / 162;
        Noise(c, 0, np, v);
        c.volume[1] = Clamp(v - 2, 0, 15);
        c.noiseOn[1] = true;
        c.toneOn[1] = false;
        Tone(c, 2, 208 + i * 28, v - 5);
    });
}

std::vector<int32_t> Single(int rate, int n) {
    int p = 28, q = 28;
    return ChipEffect(rate, 2, n, 96, [p, q](int i, AyChip &c) mutable {
        Tone(c, 0, p, 15 - i * 15 / 96);
        Tone(c, 2, q + 1, i < 6 ? 0 : 12 - (i - 6) * 12 / 90);
        Silence(c, 1);
        p += p / 32 + 1;
        if (i >= 6) q += q / 32 + 1;
    });
}

std::vector<int32_t> Pickup(int rate, int n) {
    static const int kNotes[8] = {72, 76, 79, 84, 88, 91, 96, 100};   // C5 E5 G5 C6 E6 G6 C7 E7
    return ChipEffect(rate, 2, n, 88, [](int i, AyChip &c) {
        int k = i / 11, f = i % 11;
        Tone(c, 0, NotePeriod(1000000, kNotes[k]), 15 - f / 2 - (k > 5 ? (k - 5) * 2 : 0));
        int e = (i - 4) / 11, g = (i - 4) % 11;
        if (i >= 4)
            Tone(c, 2, NotePeriod(1000000, kNotes[e]) + 1, 10 - g / 2 - (e > 5 ? (e - 5) * 2 : 0));
        else
            Silence(c, 2);
        Silence(c, 1);
    });
}

// ---- the ZX speaker routines ----
const int kTickRate = 44100 * kBeeperTicksPerSample;   // 220500 Hz

struct Lfsr {
    uint32_t s = 0x1d872u;
    int bit() {
        uint32_t b = (s ^ (s >> 3)) & 1;
        s = (s >> 1) | (b << 16);
        return int(s & 1);
    }
};

// A square tone of `hz` for `ticks`, high for `duty`/16 of each period.
void BeepTone(Beeper &b, int64_t &phase, int hz, int duty, int ticks) {
    for (int t = 0; t < ticks; t++) {
        phase += hz;
        if (phase >= kTickRate) phase -= kTickRate;
        BeeperTick(b, phase * 16 < int64_t(kTickRate) * duty);
    }
}

std::vector<int32_t> ShootZx(int n) {
    Beeper b;
    b.amp = 11000;
    Lfsr r;
    int64_t phase = 0;
    int total = n * kBeeperTicksPerSample;
    int burst = total / 3;
    // a noise burst that falls in pitch: the bit changes every k ticks
    for (int t = 0, k = 1, hold = 0, bit = 0; t < burst; t++) {
        if (++hold >= k) {
            hold = 0;
            bit = r.bit();
        }
        k = 1 + 10 * t / burst;
        BeeperTick(b, bit);
    }
    // then a tone sweeping down, thinning its pulse as it fades
    int rest = total - burst, slice = rest / 60;
    for (int s = 0; s < 60; s++) BeepTone(b, phase, 1200 - s * 17, 8 - s * 7 / 60, s == 59 ? rest - 59 * slice : slice);
    return b.out;
}

std::vector<int32_t> PunchZx(int n) {
    Beeper b;
    b.amp = 12000;
    Lfsr r;
    int64_t phase = 0;
    int total = n * kBeeperTicksPerSample, slice = total / 40;
    for (int s = 0; s < 40; s++) {
        int ticks = s == 39 ? total - 39 * slice : slice;
        if (s < 5) {
            for (int t = 0; t < ticks; t++) BeeperTick(b, r.bit() ^ (t / 300 & 1));
        } else {
            BeepTone(b, phase, 250 - s * 5, 8 - s / 6, ticks);
        }
    }
    return b.out;
}

std::vector<int32_t> HitByBulletZx(int n) {
    Beeper b;
    b.amp = 11000;
    Lfsr r;
    int64_t phase = 0;
    int total = n * kBeeperTicksPerSample, slice = total / 50;
    for (int s = 0; s < 50; s++) {
        int ticks = s == 49 ? total - 49 * slice : slice;
        int hz = 600 - s * 8, duty = 8 - s * 6 / 50;
        for (int t = 0; t < ticks; t++) {
            phase += hz;
            if (phase >= kTickRate) phase -= kTickRate;
            int sq = phase * 16 < int64_t(kTickRate) * duty;
            BeeperTick(b, (s & 1) ? sq ^ (r.bit() & r.bit()) : sq);
        }
    }
    return b.out;
}

// The power-down: four falling notes, then a slide to nothing.
std::vector<int32_t> PowerDownZx(int n) {
    Beeper b;
    b.amp = 10000;
    int64_t phase = 0;
    int total = n * kBeeperTicksPerSample;
    static const int kHz[4] = {784, 587, 494, 392};   // G5 D5 B4 G4
    int note = total * 3 / 20;                        // 0.1425 s each
    for (int k = 0; k < 4; k++)
        for (int s = 0; s < 10; s++) BeepTone(b, phase, kHz[k] + ((s & 1) ? 6 : -6), 8, note / 10);
    int done = 4 * (note / 10) * 10, rest = total - done, slice = rest / 80;
    for (int s = 0; s < 80; s++) BeepTone(b, phase, 392 - s * 4, 8 - s * 7 / 80, s == 79 ? rest - 79 * slice : slice);
    return b.out;
}

}   // namespace

std::vector<int16_t> RenderEffect(const std::string &path) {
    const SoundRow *fileRow = FindSoundRow(path);
    if (!fileRow) return {};
    int n = int(fileRow->seconds * fileRow->rate + 0.5);
    int rate = fileRow->rate, ch = fileRow->channels;
    std::string name = path.substr(path.rfind('/') + 1);
    if (name == "sfx_shoot.wav") return Finish(Shoot(rate, n), ch, rate, kChipPeak);
    if (name == "sfx_punch.wav") return Finish(Punch(rate, n), ch, rate, kChipPeak);
    if (name == "sfx_hitbybullet.wav") return Finish(HitByBullet(rate, n), ch, rate, kChipPeak);
    if (name == "sfx_hitbysaw.wav") return Finish(HitBySaw(rate, n), ch, rate, kChipPeak);
    if (name == "sfx_power.ogg") return Finish(Power(rate, n), ch, rate, kChipPeak * 4 / 5);   // encoded: rings 2 dB up
    if (name == "sfx_rocket.wav") return Finish(Rocket(rate, n), ch, rate, kChipPeak);
    if (name == "sfx_single.wav") return Finish(Single(rate, n), ch, rate, kChipPeak);
    if (name == "sfx_pickup.wav") return Finish(Pickup(rate, n), ch, rate, kPickupPeak);
    if (name == "sfx_shootzx.wav") return Finish(Coupled(ShootZx(n)), ch, rate, kBeeperPeak);
    if (name == "sfx_punchzx.wav") return Finish(Coupled(PunchZx(n)), ch, rate, kBeeperPeak);
    if (name == "sfx_hitbybulletzx.wav") return Finish(Coupled(HitByBulletZx(n)), ch, rate, kBeeperPeak);
    if (name == "sfx_cybrzx.wav") return Finish(Coupled(PowerDownZx(n)), ch, rate, kBeeperPeak);
    return {};
}
