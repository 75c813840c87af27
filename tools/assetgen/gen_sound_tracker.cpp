// The tracker: turns a song's text into row events and plays them on the chip
// at 50 frames a second (882 samples a frame at 44100 Hz).
#include "gen_sound.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// One frame at 50 a second is 44100/50 = 882 samples, and each frame is one AyRender call.
const int kFrameSamples = 882;
// The tunes' peak before encoding: about -12 dB. The encoder's ringing on the
// chip's square edges adds 2 to 3 dB, so the played tune peaks near -9.5 dB
// and leaves room for the effects and voices the mixer adds at full volume.
const int kTunePeak = 8000;
// A row is a sixteenth of a bar, so a length of n lasts 16/n rows.
const int kRowsPerBar = 16;

// EvNone keeps whatever is sounding, EvNote starts a note and EvOff releases it.
enum { EvNone, EvNote, EvOff };

// note counts semitones from C of octave 0, as NotePeriod takes it; atten is subtracted from the
// instrument's level.
struct Event {
    uint8_t kind = EvNone;
    int8_t inst = 0;
    int8_t atten = 0;
    int16_t note = 0;
};

struct Track {
    std::vector<Event> rows;
};

// ParseError sets this and BuildSequence clears it at its start; BuildSequence fails if it is
// still set at the end.
bool parseFailed = false;

void ParseError(const char *song, const char *what, const char *at) {
    std::fprintf(stderr, "assetgen: song %s: %s near \"%.12s\"\n", song, what, at);
    parseFailed = true;
}

int Semitone(char c) {
    switch (c) {
        case 'c': return 0;
        case 'd': return 2;
        case 'e': return 4;
        case 'f': return 5;
        case 'g': return 7;
        case 'a': return 9;
        case 'b': return 11;
    }
    return -1;
}

// Reads decimal digits and moves p past them; with no digit it leaves p where it is and returns
// fallback.
int ReadNumber(const char *&p, int fallback) {
    if (*p < '0' || *p > '9') return fallback;
    int v = 0;
    while (*p >= '0' && *p <= '9') v = v * 10 + (*p++ - '0');
    return v;
}

// Length in rows: 16 / n, dotted adds half.
int ReadLength(const char *song, const char *&p, int defRows) {
    // Only lengths that divide 16 are taken: '8.' gives 2 + 1 = 3 rows and '4.' gives 6, while
    // '16.' stays at 1 because half of one row is lost.
    int rows = defRows;
    if (*p >= '0' && *p <= '9') {
        const char *at = p;
        int n = ReadNumber(p, 4);
        if (n <= 0 || kRowsPerBar % n) {
            ParseError(song, "bad length", at);
            n = 4;
        }
        rows = kRowsPerBar / n;
    }
    if (*p == '.') {
        p++;
        rows += rows / 2;
    }
    return rows;
}

// The event takes the first row and blank rows follow, holding the note for the rest of its
// length.
void Put(Track &t, Event e, int rows) {
    t.rows.push_back(e);
    for (int i = 1; i < rows; i++) t.rows.push_back(Event());
}

// Appends the rows of one lead line.
void ParseLead(const char *song, const char *text, int transpose, Track &t) {
    // Each pattern's lead starts afresh at octave 4 with quarter notes, instrument 0 and no
    // attenuation.
    int octave = 4, defRows = 4, inst = 0, atten = 0;
    const char *p = text;
    while (*p) {
        char c = *p;
        if (c == ' ' || c == '|' || c == '\n' || c == '\t') {
            p++;
            continue;
        }
        if (c == 'o') {
            p++;
            octave = ReadNumber(p, 4);
            continue;
        }
        if (c == '<') {
            p++;
            octave--;
            continue;
        }
        if (c == '>') {
            p++;
            octave++;
            continue;
        }
        if (c == 'l') {
            p++;
            defRows = ReadLength(song, p, 4);
            continue;
        }
        if (c == '@') {
            p++;
            inst = ReadNumber(p, 0);
            continue;
        }
        if (c == 'v') {
            p++;
            atten = ReadNumber(p, 0);
            continue;
        }
        if (c == 'r') {
            p++;
            Event e;
            e.kind = EvOff;
            Put(t, e, ReadLength(song, p, defRows));
            continue;
        }
        if (c == '^') {
            p++;
            Put(t, Event(), ReadLength(song, p, defRows));
            continue;
        }
        // An unknown sign is reported and skipped, so parsing goes on, but BuildSequence then
        // fails.
        int st = Semitone(c);
        if (st < 0) {
            ParseError(song, "unknown sign", p);
            p++;
            continue;
        }
        p++;
        if (*p == '+' || *p == '#') {
            st++;
            p++;
        } else if (*p == '-') {
            st--;
            p++;
        }
        Event e;
        e.kind = EvNote;
        // 'o4 a' with a transpose of 12 gives 48 + 9 + 12 = 69, which is 880 Hz.
        e.note = int16_t(octave * 12 + st + transpose);
        e.inst = int8_t(inst);
        e.atten = int8_t(atten);
        Put(t, e, ReadLength(song, p, defRows));
    }
}

// A chord: root semitone and minor flag, with its length in rows.
struct Chord {
    int root, rows;
    bool minor;
};

// Chords written like 'Dm Bb C A' last a bar each unless ':n' gives their rows. A bad letter stops
// parsing and returns the chords read so far.
std::vector<Chord> ParseChords(const char *song, const char *text) {
    std::vector<Chord> out;
    const char *p = text;
    while (*p) {
        if (*p == ' ' || *p == '|') {
            p++;
            continue;
        }
        // Upper-case letters are mapped onto the note letters; a 'b' after the letter is a flat,
        // so 'Bb' is 11 - 1 = 10.
        int st = Semitone(char(*p - 'A' + 'a'));
        if (st < 0) {
            ParseError(song, "bad chord", p);
            return out;
        }
        p++;
        if (*p == '#') {
            st++;
            p++;
        } else if (*p == 'b') {
            st--;
            p++;
        }
        // Wrapping keeps the root in 0 to 11, so 'Cb' gives -1 and becomes 11.
        Chord ch{(st + 12) % 12, kRowsPerBar, false};
        if (*p == 'm') {
            ch.minor = true;
            p++;
        }
        if (*p == ':') {
            p++;
            ch.rows = ReadNumber(p, kRowsPerBar);
        }
        out.push_back(ch);
    }
    return out;
}

// Gives the interval above the root for a figure sign; '3' follows the chord's mode, and any other
// sign plays the root.
int FigureInterval(char c, bool minor) {
    switch (c) {
        case 'R': return 0;
        case '3': return minor ? 3 : 4;
        case '5': return 7;
        case '7': return 10;
        case 'O': return 12;
        case 'L': return -5;
    }
    return 0;
}

// Plays a figure (one character a row, repeated over the chord) on each chord.
void ExpandFigure(const std::vector<Chord> &chords, const char *figure, int base, int transpose, int instMajor,
                  int instMinor, Track &t) {
    // The figure must not be empty, since each row's sign is taken modulo its length.
    int len = int(std::strlen(figure));
    int pos = 0;
    for (const Chord &ch : chords) {
        for (int r = 0; r < ch.rows; r++, pos++) {
            char c = figure[pos % len];
            Event e;
            if (c == '-') {
            } else if (c == '.') {
                e.kind = EvOff;
            } else {
                e.kind = EvNote;
                // With bassOctave 2 on D minor, '5' gives 24 + 2 + 7 = 33.
                e.note = int16_t(base + ch.root + transpose + FigureInterval(c, ch.minor));
                // The bass passes 0 for both, so it is always instrument 0; the chords pass 0 and
                // 1, which RenderSong reads to pick chordMajor or chordMinor.
                e.inst = int8_t(ch.minor ? instMinor : instMajor);
            }
            t.rows.push_back(e);
        }
        // The figure restarts at each chord, so a chord of ':8' rows plays only the first half of
        // a 16-sign figure.
        pos = 0;
    }
}

// k, s and h give instruments 0, 1 and 2; any other sign, or an empty pattern, leaves the row
// blank. The pattern restarts with each call.
void ExpandDrums(const char *drums, int rows, Track &t) {
    int len = int(std::strlen(drums));
    for (int r = 0; r < rows; r++) {
        char c = len ? drums[r % len] : '.';
        Event e;
        if (c == 'k') {
            e.kind = EvNote;
            e.inst = 0;
        } else if (c == 's') {
            e.kind = EvNote;
            e.inst = 1;
        } else if (c == 'h') {
            e.kind = EvNote;
            e.inst = 2;
        }
        t.rows.push_back(e);
    }
}

// Four tracks with one event a row each, all kept the same length.
struct Sequence {
    Track lead, bass, chords, drums;
    int rows = 0;
};

const PatternText *FindPattern(const SongText &song, const std::string &name) {
    for (const PatternText &p : song.patterns)
        if (name == p.name) return &p;
    return nullptr;
}

// The order lists pattern names, each optionally followed by +n or -n semitones. The transpose
// moves lead, bass and chords but not the drums, and the lead also rises by 12 * leadShift.
bool BuildSequence(const SongText &song, const Arrangement &arr, Sequence &seq) {
    parseFailed = false;
    const char *p = song.order;
    while (*p) {
        while (*p == ' ' || *p == '\n') p++;
        if (!*p) break;
        std::string name;
        while (*p && *p != ' ' && *p != '\n' && *p != '+' && *p != '-') name += *p++;
        int transpose = 0;
        if (*p == '+' || *p == '-') {
            int sign = *p++ == '-' ? -1 : 1;
            transpose = sign * ReadNumber(p, 0);
        }
        const PatternText *pat = FindPattern(song, name);
        if (!pat) {
            ParseError(song.name, "unknown pattern", name.c_str());
            return false;
        }
        // Counts the rows added by this pattern only, so the drums fill exactly that many.
        size_t before = seq.lead.rows.size();
        ParseLead(song.name, pat->lead, transpose + 12 * arr.leadShift, seq.lead);
        std::vector<Chord> chords = ParseChords(song.name, pat->chords);
        ExpandFigure(chords, arr.bassFigure, 12 * arr.bassOctave, transpose, 0, 0, seq.bass);
        ExpandFigure(chords, arr.chordFigure, 12 * arr.chordOctave, transpose, 0, 1, seq.chords);
        int rows = int(seq.lead.rows.size() - before);
        // The bass and chord tracks must keep pace with the lead; since running totals are
        // compared, a mismatch is caught in the pattern that causes it.
        if (seq.bass.rows.size() != seq.lead.rows.size() || seq.chords.rows.size() != seq.lead.rows.size()) {
            ParseError(song.name, "lead and chords differ in length in pattern", pat->name);
            return false;
        }
        ExpandDrums(pat->drums, rows, seq.drums);
    }
    seq.rows = int(seq.lead.rows.size());
    return !parseFailed && seq.rows > 0;
}

// What one voice asks of its chip channel in a frame.
struct Voice {
    // level runs 0 to 15; a nonzero buzz is an envelope shape that replaces the tone, and restart
    // marks a note's first frame.
    bool active = false;
    int period = 1, level = 0;
    bool tone = false, noise = false;
    int noisePeriod = 1;
    int buzz = 0, envPeriod = 1;
    bool restart = false;
};

struct Player {
    // A note of -1 means idle; frame counts frames since the note started, and relLevel is the
    // level that fades after release.
    int note = -1, inst = 0, atten = 0, frame = 0, relLevel = 0;
    bool released = true, fresh = false;
};

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 0;
}

void StartNote(Player &pl, const Event &e) {
    pl.note = e.note;
    pl.inst = e.inst;
    pl.atten = e.atten;
    pl.frame = 0;
    pl.released = false;
    pl.fresh = true;
}

// Volume strings give one hex level a frame and hold their last one, so 'fec97' at frame 7 gives
// 7.
int PlayerLevel(const Player &pl, const Instrument &in) {
    if (pl.note < 0) return 0;
    if (pl.released) return pl.relLevel;
    int len = int(std::strlen(in.vol));
    return len ? Hex(in.vol[pl.frame < len ? pl.frame : len - 1]) : 0;
}

void Release(Player &pl, const Instrument &in) {
    if (pl.released) return;
    // With a release rate the level fades from where it is; without one it cuts to 0. A second
    // release changes nothing.
    pl.relLevel = in.release ? PlayerLevel(pl, in) : 0;
    pl.released = true;
}

// Builds the frame's voice: the level minus attenuation, then the period from the note plus the
// arpeggio offset, with sweep and vibrato added and the result clamped to 1..4095.
Voice PlayerFrame(Player &pl, const Instrument &in, int clock) {
    Voice v;
    int level = PlayerLevel(pl, in) - pl.atten;
    // A silent frame still advances the frame count and the release fade; a released note that
    // reaches silence goes idle.
    if (pl.note < 0 || level <= 0) {
        if (pl.released) pl.note = -1;
        pl.frame++;
        if (pl.released && pl.relLevel > 0) pl.relLevel = pl.relLevel > in.release ? pl.relLevel - in.release : 0;
        return v;
    }
    int off = 0;
    int alen = int(std::strlen(in.arp));
    if (alen) {
        // Arpeggio signs are hex semitone offsets, 'c' being an octave; they either loop or stay
        // on the last one.
        int i = in.arpLoops ? pl.frame % alen : (pl.frame < alen ? pl.frame : alen - 1);
        off = in.arp[i] >= 'a' ? in.arp[i] - 'a' + 10 : in.arp[i] - '0';
    }
    int64_t period = NotePeriod(clock, pl.note + off);
    // Sweep scales with the frame number rather than compounding: with sweep 22, a period of 100
    // becomes 100 + 100 * 44 / 64 = 168 at frame 2, so the pitch falls.
    if (in.sweep) period += period * in.sweep * pl.frame / 64;
    if (in.vibDepth && pl.frame >= in.vibDelay && in.vibRate > 0) {
        int ph = (pl.frame - in.vibDelay) % (4 * in.vibRate);
        // A triangle from -vibRate to vibRate over 4 * vibRate frames; with rate 3 it runs 0, 1,
        // 2, 3, 2, 1, 0, -1, -2, -3, -2, -1, and the period moves by at most depth/1024.
        int tri = ph < in.vibRate ? ph : ph < 3 * in.vibRate ? 2 * in.vibRate - ph : ph - 4 * in.vibRate;
        period += period * in.vibDepth * tri / (1024 * in.vibRate);
    }
    if (period > 4095) period = 4095;
    if (period < 1) period = 1;
    v.active = true;
    v.period = int(period);
    v.level = level > 15 ? 15 : level;
    // A negative frame count keeps tone or noise on for the whole note; otherwise the source lasts
    // that many frames, and noise also needs a noisePeriod above 0.
    v.tone = in.toneFrames < 0 || pl.frame < in.toneFrames;
    v.noise = in.noisePeriod > 0 && (in.noiseFrames < 0 || pl.frame < in.noiseFrames);
    v.noisePeriod = in.noisePeriod;
    if (in.buzz) {
        v.buzz = in.buzz;
        v.tone = false;
        // The envelope steps every 2 * envPeriod ticks, so its 16 steps take about 2 * period
        // ticks, one tone cycle, and a saw shape sounds at the note's pitch.
        v.envPeriod = (v.period + 8) / 16;
        if (v.envPeriod < 1) v.envPeriod = 1;
    }
    v.restart = pl.fresh;
    pl.fresh = false;
    pl.frame++;
    if (pl.released && pl.relLevel > 0) pl.relLevel = pl.relLevel > in.release ? pl.relLevel - in.release : 0;
    return v;
}

void ApplyVoice(AyChip &c, int ch, const Voice &v) {
    if (!v.active) {
        c.volume[ch] = 0;
        c.toneOn[ch] = c.noiseOn[ch] = false;
        return;
    }
    c.tonePeriod[ch] = v.period;
    c.toneOn[ch] = v.tone;
    c.noiseOn[ch] = v.noise;
    // The noise period is shared by all channels, so the last voice applied with noise sets it.
    if (v.noise) c.noisePeriod = v.noisePeriod;
    if (v.buzz) {
        c.volume[ch] = 16;
        // The envelope restarts only on a new note or a new shape, so a held buzz keeps its phase
        // while its period follows the pitch.
        if (v.restart || c.envShape != v.buzz)
            AySetEnvelope(c, v.envPeriod, v.buzz);
        else
            c.envPeriod = v.envPeriod;
    } else {
        c.volume[ch] = v.level;
    }
    if (v.restart) AyRestartTone(c, ch);
}

const Instrument &LeadInst(const Arrangement &arr, int i) {
    // An index past the list falls back to the first lead, so leads must not be empty.
    return arr.leads[size_t(i) < arr.leads.size() ? size_t(i) : 0];
}

}   // namespace

// Plays the last bars as a pre-roll so the instruments and chip reach their looping state, keeps
// one whole pass and plays a few rows beyond it to measure the seam. It then turns the pass to
// start at a quiet point and scales it to the tune peak.
std::vector<int16_t> RenderSong(const SongText &song, const Arrangement &arr, int *seamError) {
    Sequence seq;
    if (!BuildSequence(song, arr, seq)) return {};
    AyChip chip;
    AyInit(chip, arr.clock, 44100);
    for (int i = 0; i < 3; i++) {
        chip.weightL[i] = arr.weightL[i];
        chip.weightR[i] = arr.weightR[i];
    }
    const Instrument *drumInst[3] = {&arr.kick, &arr.snare, &arr.hat};
    Player lead, bass, chords, drums;
    // Up to two bars, or fewer if the song is shorter.
    const int preRoll = 2 * kRowsPerBar < seq.rows ? 2 * kRowsPerBar : seq.rows;
    const int tail = 4;   // rows played past the end to measure the seam
    std::vector<int32_t> mix;
    size_t keepFrom = 0, keepTo = 0;
    // With 64 rows, v runs from 32 to 131: rows 32 to 63 warm up, 64 to 127 are kept, and 128 to
    // 131 are the tail.
    for (int v = seq.rows - preRoll; v < 2 * seq.rows + tail; v++) {
        int row = v % seq.rows;
        if (v == seq.rows) keepFrom = mix.size();
        if (v == 2 * seq.rows) keepTo = mix.size();
        // Reseeding the noise at every row 0 makes each pass's noise identical, so the kept pass
        // loops.
        if (row == 0) AyResetNoise(chip);
        const Event &el = seq.lead.rows[size_t(row)];
        if (el.kind == EvNote)
            StartNote(lead, el);
        else if (el.kind == EvOff)
            Release(lead, LeadInst(arr, lead.inst));
        const Event &eb = seq.bass.rows[size_t(row)];
        if (eb.kind == EvNote)
            StartNote(bass, eb);
        else if (eb.kind == EvOff)
            Release(bass, arr.bass);
        const Event &ec = seq.chords.rows[size_t(row)];
        if (ec.kind == EvNote)
            StartNote(chords, ec);
        else if (ec.kind == EvOff)
            Release(chords, chords.inst ? arr.chordMinor : arr.chordMajor);
        const Event &ed = seq.drums.rows[size_t(row)];
        if (ed.kind == EvNote) {
            Event e = ed;
            e.note = int16_t(ed.inst == 0 ? 38 : ed.inst == 1 ? 52 : 84);   // the drums' own pitches
            StartNote(drums, e);
        }
        // Even rows last speedA frames and odd rows speedB frames; unequal speeds swing the beat.
        int speed = (row & 1) ? arr.speedB : arr.speedA;
        for (int f = 0; f < speed; f++) {
            Voice vl = PlayerFrame(lead, LeadInst(arr, lead.inst), arr.clock);
            Voice vb = PlayerFrame(bass, arr.bass, arr.clock);
            Voice vc = PlayerFrame(chords, chords.inst ? arr.chordMinor : arr.chordMajor, arr.clock);
            // a drum sounds for exactly the frames of its volume program
            Voice vd;
            if (drums.note >= 0 && drums.frame < int(std::strlen(drumInst[drums.inst]->vol)))
                vd = PlayerFrame(drums, *drumInst[drums.inst], arr.clock);
            else
                drums.note = -1;
            // the kick takes the bass channel, the snare and hat the chord channel
            if (vd.active) (drums.inst == 0 ? vb : vc) = vd;
            ApplyVoice(chip, arr.leadCh, vl);
            ApplyVoice(chip, arr.bassCh, vb);
            ApplyVoice(chip, arr.chordCh, vc);
            // Frames are always rendered in stereo, two values each, which the seam and loop code
            // counts on.
            AyRender(chip, kFrameSamples, true, mix);
        }
    }
    // The seam: what follows the end against the start.
    if (seamError) {
        int worst = 0;
        // The tail after keepTo plays the same rows as the start after keepFrom, so the largest
        // difference shows how well the loop joins.
        size_t n = mix.size() - keepTo;
        for (size_t i = 0; i < n; i++) {
            int d = std::abs(mix[keepTo + i] - mix[keepFrom + i]);
            if (d > worst) worst = d;
        }
        *seamError = worst;
    }
    int peak = 1;
    // Takes the peak of the kept pass only, at least 1, so the scaling never divides by zero.
    for (size_t i = keepFrom; i < keepTo; i++) {
        int a = std::abs(mix[i]);
        if (a > peak) peak = a;
    }
    // The kept pass repeats seamlessly, so any turn of it loops as well. Start
    // the file a few milliseconds before the downbeat, at the quietest, smoothest
    // step there, so that the loop's last and first samples lie close together.
    const long frames = long(keepTo - keepFrom) / 2;
    long bestK = 1;
    int64_t bestCost = -1;
    // Tries starts up to 441 frames (10 ms) before the end; the cost weighs the jump between the
    // two frames four times as much as their sizes.
    for (long k = 1; k <= 441 && k + 1 < frames; k++) {
        size_t a = keepFrom + size_t(frames - k) * 2, b = a - 2;
        int64_t cost = 0;
        for (int c = 0; c < 2; c++)
            cost += 4 * std::abs(mix[a + c] - mix[b + c]) + std::abs(mix[a + c]) + std::abs(mix[b + c]);
        if (bestCost < 0 || cost < bestCost) {
            bestCost = cost;
            bestK = k;
        }
    }
    // The last bestK frames go first, then the rest of the pass: the same samples, turned.
    std::vector<int32_t> kept(mix.begin() + long(keepTo) - 2 * bestK, mix.begin() + long(keepTo));
    kept.insert(kept.end(), mix.begin() + long(keepFrom), mix.begin() + long(keepTo) - 2 * bestK);
    const int peakTo = kTunePeak * arr.peakPercent / 100;
    // The seam is scaled like the samples, so it reads in output units.
    if (seamError) *seamError = int(int64_t(*seamError) * peakTo / peak);
    return ToInt16(kept, peakTo, peak);
}
