// The three songs and how each look plays them: the title march, the game's
// driving ostinato and the slow scene tune, each on the CPC chip in stereo and
// re-arranged for the ZX chip in mono with its own instruments and figures.
#include "gen_sound.h"

namespace {

// ---- the title: a heroic march in D minor, 100 bars ----
const char *kMarch = "k.h.s.h.k.h.s.sh";
const char *kMarchRoll = "k.sss.sss.sssss.";
const char *kMarchOut =   // three bars of march, then a roll back into the top
    "k.h.s.h.k.h.s.shk.h.s.h.k.h.s.shk.h.s.h.k.h.s.shk.s.s.s.ssssssss";

const SongText kTitleSong = {
    "title",
    {
        {"I", "r1 r1 o4 a8. a16 a8. a16 a4 a4 | >d8. d16 d8. d16 d4 c+4<", "Dm Dm Dm A", kMarchRoll},
        {"A1", "o4 d8. d16 d8 a8 a4. f8 | f8. g16 a8 b-8 a4 g4 | g8. a16 b-8 g8 >c4.< e8 | f8. e16 d8 e8 c+2",
         "Dm Bb C A", kMarch},
        {"A2", "o4 d8. d16 d8 a8 >d4. c8< | b-8. a16 b-8 >c8 d4< b-4 | g8. f16 e8 f8 g4 e4 | d2. r4", "Dm Bb A Dm",
         kMarch},
        {"B1", "o4 f4 b-8. >c16 d4 c4< | a4. g8 f4 c4 | e8. f16 g8 e8 >c4< g4 | a4 f4 d4 r4", "Bb F C Dm", kMarch},
        {"B2", "o4 f4 b-8. >c16 d4 f4< | >e8. d16 c8 d8 c4< a4 | b-8. a16 g8 a8 b-4 g4 | a4. g8 f8 e8 c+4", "Bb F Gm A",
         kMarch},
        {"C1",
         "o4 g16 a16 b-16 >c16 d8 d8 d8 c8< b-8 a8 | a16 b-16 >c16 d16< a8 a8 f8 a8 d4 |"
         " b-8 b-8 >c8 c8 d8 d8 e8 e8 | f4 e4 c+2<",
         "Gm Dm C A", kMarch},
        {"C2",
         "o4 g16 a16 b-16 >c16 d8 d8 d8 c8< b-8 a8 | a16 b-16 >c16 d16< a8 a8 f8 a8 d4 |"
         " >d8. c16< b-8 a8 g8 f8 e8 g8 | a4 >c+4 e4 a4<",
         "Gm Dm Bb A", kMarch},
        {"O", "o4 d1 | d2 f2 | e1 | c+2 e2", "Dm Bb A A", kMarchOut},
    },
    "I A1 A2 B1 B2 A1 A2 C1 C2 B1 B2 A1 A2 I A1+5 A2+5 B1+5 B2+5 C1 C2 A1 A2 B1 B2 O",
};

// ---- the game: a driving bass ostinato under a lead, E minor, 56 bars ----
const char *kDrive = "k.h.s.hkk.h.s.h.";
const char *kDriveBreak = "k.h.k.h.s.h.k.hsk.h.k.h.s.hkkshs";

const SongText kGameSong = {
    "game",
    {
        {"Brk", "r1 r1 r1 r1", "Em Em C D", kDriveBreak},
        {"Brk2", "r1 r1 r1 r1", "Em C Am B", kDriveBreak},
        {"G1", "o4 e8 g8 b8 >e4< b8 g8 b8 | a8 g8 f+8 e8 f+4 g4 | e8 g8 >c8 e4 d8 c8< b8 | a4. f+8 d4 f+4", "Em Em C D",
         kDrive},
        {"G2", "o4 e8 g8 b8 >e4< b8 g8 b8 | a8 g8 f+8 e8 f+4 a4 | >c8 d8 e8 g4 e8 d8 c8< | b2 >d+4 f+4<", "Em Em C B",
         kDrive},
        {"G3", "o4 >c4< a4 e8 a8 >c8 e8< | >e4 d8 c8< g4 >c4< | b8 >d8< b8 g8 d8 g8 b8 >d8< | >f+4 d+4< b2", "Am C G B",
         kDrive},
        {"G4",
         "o4 a16 b16 >c16 d16 e8 c8< a8 >c8 e8 a8< | >g8 e8 c8< g8 >c8 e8 g4< |"
         " >f+8 e8 d8< a8 f+8 a8 >d8 f+8< | >e4 d+4< b2",
         "Am C D B", kDrive},
    },
    "Brk G1 G2 G1 G2 G3 G4 Brk2 G3 G4 G1 G2 G3 G4",
};

// ---- the scenes: slow and moody, A minor ----
const char *kSlow = "k.......s.....h.";

const SongText kSceneSong = {
    "scene",
    {
        {"S0", "r1 r1 r1 r1", "Am Am F E", "k..............."},
        {"S1", "o4 e2. d8 c8 | c2 <a2> | d4. e8 f4 a4 | g+1", "Am F Dm E", kSlow},
        {"S2", "o4 a2. g8 e8 | f2 c2 | d4. e8 d4 <b4> | <b2 g+2>", "Am F G E", kSlow},
        {"S3", "o4 f2. e8 d8 | e2 c2 | d4 f4 a4 >d4< | c4 <b4 g+2>", "Dm Am Dm E", kSlow},
        {"T", "o4 a2 g+2 | f1 | e1", "Dm E E", kSlow},
    },
    "S0 S1 S2 S3 S2",
};

// The ZX scene runs three bars longer, with a closing phrase.
const SongText kSceneSongZX = {"scenezx", kSceneSong.patterns, "S0 S1 S2 S3 S2 T"};

// ---- instruments ----
//                 vol                      rel arp    loops vib(delay depth rate) noise(per frames) tone sweep buzz
const Instrument kKickCpc = {"fec97", 0, "", false, 0, 0, 0, 12, 1, -1, 22, 0};
const Instrument kSnareCpc = {"edb986", 0, "", false, 0, 0, 0, 5, -1, 2, 8, 0};
const Instrument kHatCpc = {"a6", 0, "", false, 0, 0, 0, 1, -1, 0, 0, 0};
const Instrument kKickZx = {"ffc96", 0, "", false, 0, 0, 0, 20, 2, -1, 30, 0};
const Instrument kSnareZx = {"fdb975", 0, "", false, 0, 0, 0, 8, -1, 1, 0, 0};
const Instrument kHatZx = {"b7", 0, "", false, 0, 0, 0, 2, -1, 0, 0, 0};

const int kCpcClock = 1000000;
const int kZxClock = 1764000;   // a whole number of ticks a sample (5 at 44100 Hz)

Arrangement CpcBase() {
    Arrangement a{};
    a.clock = kCpcClock;
    a.stereo = true;
    a.speedA = a.speedB = 6;
    a.kick = kKickCpc;
    a.snare = kSnareCpc;
    a.hat = kHatCpc;
    a.leadCh = 0;
    a.bassCh = 1;
    a.chordCh = 2;
    const int l[3] = {12, 8, 4}, r[3] = {4, 8, 12};
    for (int i = 0; i < 3; i++) {
        a.weightL[i] = l[i];
        a.weightR[i] = r[i];
    }
    return a;
}

Arrangement ZxBase() {
    Arrangement a = CpcBase();
    a.clock = kZxClock;
    a.stereo = false;
    a.kick = kKickZx;
    a.snare = kSnareZx;
    a.hat = kHatZx;
    for (int i = 0; i < 3; i++) a.weightL[i] = a.weightR[i] = 6;
    return a;
}

// The chip's stereo: `lead` sixteenths of the lead's voice go to the left and
// the rest to the right, `chords` sixteenths of the chords' and drums' voice
// to the left; the bass stays in the middle. A loud lead over quiet chords
// sits nearer the middle, so that the two sides sound equally loud.
void Pan(Arrangement &a, int lead, int chords) {
    a.weightL[0] = lead;
    a.weightR[0] = 16 - lead;
    a.weightL[2] = chords;
    a.weightR[2] = 16 - chords;
}

Arrangement Arrange(int tune) {
    Arrangement a = tune >= TuneTitleZX ? ZxBase() : CpcBase();
    switch (tune) {
        case TuneTitle:
            Pan(a, 9, 4);
            a.leads = {{"cefffeeddddddccc", 1, "", false, 10, 12, 3, 0, 0, -1, 0, 0}};
            a.bass = {"fedcba9998888777", 2, "", false, 0, 0, 0, 0, 0, -1, 0, 0};
            a.chordMajor = {"dcbbbaaaaa", 1, "047", true, 0, 0, 0, 0, 0, -1, 0, 0};
            a.chordMinor = {"dcbbbaaaaa", 1, "037", true, 0, 0, 0, 0, 0, -1, 0, 0};
            a.bassFigure = "R--.5--.R--.5.5.";
            a.chordFigure = "R-------R-------";
            a.leadShift = 1;
            a.bassOctave = 2;
            a.chordOctave = 4;
            break;
        case TuneTitleZX:
            a.peakPercent = 127;   // as loud as the CPC title
            a.leads = {{"ffeeddccccbbbbbb", 2, "c0", false, 0, 0, 0, 0, 0, -1, 0, 0}};
            a.bass = {"fdb98765", 1, "", false, 0, 0, 0, 0, 0, -1, 0, 0};
            a.chordMajor = {"ccbbaa99", 1, "047c", true, 0, 0, 0, 0, 0, -1, 0, 0};
            a.chordMinor = {"ccbbaa99", 1, "037c", true, 0, 0, 0, 0, 0, -1, 0, 0};
            a.bassFigure = "R.O.5.O.R.O.5.O.";
            a.chordFigure = "R...R...R...R...";
            a.leadShift = 1;
            a.bassOctave = 2;
            a.chordOctave = 4;
            break;
        case TuneGame:
            Pan(a, 9, 3);
            a.leads = {{"fffeeddccccccccc", 2, "c00", false, 16, 8, 3, 0, 0, -1, 0, 0}};
            a.bass = {"f", 0, "", false, 0, 0, 0, 0, 0, -1, 0, 8};
            a.chordMajor = {"cbbaa99988", 1, "047", true, 0, 0, 0, 0, 0, -1, 0, 0};
            a.chordMinor = {"cbbaa99988", 1, "037", true, 0, 0, 0, 0, 0, -1, 0, 0};
            a.bassFigure = "R-ROR-ROR-RO5-O-";
            a.chordFigure = "R---------------";
            a.leadShift = 1;
            a.bassOctave = 2;
            a.chordOctave = 4;
            break;
        case TuneGameZX:
            a.leads = {{"ffddcccbbbbbbbbb", 3, "0c", false, 0, 0, 0, 0, 0, -1, 0, 0}};
            a.bass = {"fecba98", 0, "", false, 0, 0, 0, 0, 0, -1, 0, 0};
            a.chordMajor = {"bbaa98", 1, "47c047c0", true, 0, 0, 0, 0, 0, -1, 0, 0};
            a.chordMinor = {"bbaa98", 1, "37c037c0", true, 0, 0, 0, 0, 0, -1, 0, 0};
            a.bassFigure = "RRORRRORRROR5ROR";
            a.chordFigure = "R.R.R.R.R.R.R.R.";
            a.leadShift = 1;
            a.bassOctave = 2;
            a.chordOctave = 4;
            break;
        case TuneScene:
            Pan(a, 12, 5);
            a.speedA = a.speedB = 7;
            a.leads = {{"3456789aabbbbbbbbbbbaaaaaaaa9999", 1, "", false, 20, 14, 4, 0, 0, -1, 0, 0}};
            a.bass = {"cbbbaaaaa999999998888888", 1, "", false, 0, 0, 0, 0, 0, -1, 0, 0};
            a.chordMajor = {"6789aaaa", 1, "004477", true, 0, 0, 0, 0, 0, -1, 0, 0};
            a.chordMinor = {"6789aaaa", 1, "003377", true, 0, 0, 0, 0, 0, -1, 0, 0};
            a.bassFigure = "R-------5-------";
            a.chordFigure = "R---------------";
            a.leadShift = 1;
            a.bassOctave = 2;
            a.chordOctave = 4;
            break;
        case TuneSceneZX:
            a.peakPercent = 122;   // as loud as the CPC scene tune
            a.speedA = 8;
            a.speedB = 7;
            a.leads = {{"bcdddcccbbbbaaaa99998888", 1, "", false, 12, 10, 2, 0, 0, -1, 0, 0}};
            a.bass = {"dcba99887766", 1, "", false, 0, 0, 0, 0, 0, -1, 0, 0};
            a.chordMajor = {"aa99", 1, "047", true, 0, 0, 0, 0, 0, -1, 0, 0};
            a.chordMinor = {"aa99", 1, "037", true, 0, 0, 0, 0, 0, -1, 0, 0};
            a.bassFigure = "R---R---5---5---";
            a.chordFigure = "R---R---R---R---";
            a.leadShift = 0;
            a.bassOctave = 2;
            a.chordOctave = 4;
            break;
    }
    return a;
}

const SongText &SongOf(int tune) {
    switch (tune) {
        case TuneTitle:
        case TuneTitleZX: return kTitleSong;
        case TuneGame:
        case TuneGameZX: return kGameSong;
        case TuneScene: return kSceneSong;
    }
    return kSceneSongZX;
}

}   // namespace

std::vector<int16_t> RenderTune(int tune, int *seamError) { return RenderSong(SongOf(tune), Arrange(tune), seamError); }
