// A headless search for the rows of the recorded attract demo. The demo plays
// level 1 with the level's enemies and the real collision pictures, seeded
// from the clock, so its rows must carry player 1 past x 1520 whatever the
// seed. The search builds the recording window by window: each window tries
// many candidate rows on a set of training seeds in both looks (the look
// changes how fast the walkers step through their frames), keeps the best,
// and at the end the whole recording is checked on other seeds.
//
//   demo_search [search seed] [seeds per look] [candidates] [out file]
//   demo_search --check [seeds per look]     (the compiled-in rows)
//
// Not run by the test suite; it takes minutes.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/catalogue.h"
#include "common/game_state.h"
#include "common/look.h"
#include "common/random.h"
#include "common/settings.h"
#include "platform/platform.h"
#include "platform/testing/test_platform.h"
#include "play/play.h"
#include "play/play_tables.h"
#include "shell/asset_loading.h"
#include "shell/game_flow.h"
#include "tests/random_state.h"

namespace {

// One row of the recording. UseRows copies the four fields into the game's demo tables at the same
// index. Every builder here (Candidate, Lookahead, Pad and the opening rows in main) keeps the
// rows in rising tick order.
struct Row {
    int tick, dir, fire, punch;
};

// ---------------------------------------------------------------- the play state

#define PLAY_ARRAYS(X)                                                                                                 \
    X(inputDir)                                                                                                        \
    X(inputFire)                                                                                                       \
    X(inputPunch) X(heroAmmo1) X(heroAmmo2) X(heroAmmo3) X(heroAmmo4) X(heroScore) X(heroEnergy) X(heroLives)          \
        X(heroNextLifeScore) X(heroX) X(heroY) X(heroFacing) X(heroTorsoFrame) X(heroSavedAim) X(heroLegsFrame)        \
            X(heroState) X(heroPrevState) X(heroWalkTick) X(heroStateTimer) X(heroWeapon) X(heroPunchTimer)            \
                X(heroPunching) X(heroFireTimer) X(heroInvul) X(heroSawInvul) X(heroStairStep) X(heroStairStartX)      \
                    X(heroStairStartY) X(heroLiftIndex) X(shotX) X(shotY) X(shotKind) X(shotOwner) X(shotDir)          \
                        X(flashX) X(flashY) X(flashAge) X(liftX) X(liftY) X(liftOffset) X(pickupX) X(pickupY)          \
                            X(pickupKind) X(enemyX) X(enemyY) X(enemySpawnY) X(enemyState) X(enemyDir) X(enemyFrame)   \
                                X(enemyHp) X(enemyType) X(enemyFireCount) X(enemyTriggerX) X(enemyTriggerSection)      \
                                    X(enemyTimer) X(enemyAnimTick) X(remainsX) X(remainsY) X(remainsKind)              \
                                        X(remainsAge)

#define PLAY_SCALARS(X)                                                                                                \
    X(floorY)                                                                                                          \
    X(bothHeroesActive)                                                                                                \
    X(gamePaused) X(clockMinutes) X(clockSeconds) X(clockTick) X(levelTicks) X(demoRow) X(levelSection)                \
        X(activeEnemyCount) X(blinkCycle) X(scrollX) X(scrollY) X(scrollMinX) X(scrollMinY) X(gameState) X(highScore)

// A copy of every global named in the two X-macro lists, plus the generator state and the look.
// Each field takes the type of its global through decltype, so arrays keep their shape. Because
// Save and Restore expand the same lists, a name added to a list is saved and restored everywhere.
// A training run can then be rewound to a window's start and replayed under other rows.
struct Snapshot {
#define DECLARE_ARRAY(name)  decltype(name) name##_;
#define DECLARE_SCALAR(name) decltype(name) name##_;
    PLAY_ARRAYS(DECLARE_ARRAY)
    PLAY_SCALARS(DECLARE_SCALAR)
    int32_t random;
    int look;
};

// Arrays are copied whole with sizeof of the global. The look comes from the caller rather than
// from lookZX, and Restore writes it back.
void Save(Snapshot &s, int look) {
#define SAVE_ARRAY(name)  std::memcpy(s.name##_, name, sizeof name);
#define SAVE_SCALAR(name) s.name##_ = name;
    PLAY_ARRAYS(SAVE_ARRAY)
    PLAY_SCALARS(SAVE_SCALAR)
    s.random = RandomState();
    s.look = look;
}

// The reverse of Save. Reseeding with the saved state makes a replay from here identical, tick for
// tick, for the same rows.
void Restore(const Snapshot &s) {
#define RESTORE_ARRAY(name)  std::memcpy(name, s.name##_, sizeof name);
#define RESTORE_SCALAR(name) name = s.name##_;
    PLAY_ARRAYS(RESTORE_ARRAY)
    PLAY_SCALARS(RESTORE_SCALAR)
    SeedRandom(s.random);
    lookZX = s.look;
}

// Fills every one of the kDemoRows slots. A shorter vector is followed by distinct, rising filler
// rows whose ticks lie past 9600, the furthest tick any run here reaches. Rows past kDemoRows are
// ignored.
void UseRows(const std::vector<Row> &rows) {
    for (int r = 0; r < kDemoRows; r++) {
        if (r < int(rows.size())) {
            demoTick[r] = rows[r].tick;
            demoDir[r] = rows[r].dir;
            demoFire[r] = rows[r].fire;
            demoPunch[r] = rows[r].punch;
        } else {
            demoTick[r] = 100000 + r;   // never reached
            demoDir[r] = DirRight;
            demoFire[r] = demoPunch[r] = 0;
        }
    }
}

// A new one-player game on level 1 in the demo, as the game flow starts it.
void StartDemoLevel(int64_t seed, int look) {
    lastPlayer = 0;
    StartNewGame();
    arcadeMode = 0;
    cheatMode = 0;
    keepRemains = 0;
    controlScheme[0] = DemoPlayback;
    controlScheme[1] = KeysCursor;
    lookZX = look;
    SetLookFlags(look);
    // Seeded after the look is set and before the level is built, so any draws made while setting
    // up the level and placing its enemies come from this seed.
    SeedRandom(seed);
    SetUpLevel();
    PlaceLevelEnemies();
}

enum Outcome { Running, Passed, Beaten };

// Passing x 1520 is tested first, so a hero who crosses with low energy still counts as passed.
// Energy below 5, or any game state other than Playing, counts as beaten.
Outcome Judge() {
    if (heroX[0] > 1520) return Passed;
    if (heroEnergy[0] < 5 || gameState != Playing) return Beaten;
    return Running;
}

// Runs the level until `lastTick` (or the end); the outcome.
Outcome RunUntil(int lastTick) {
    // Judged once before the first tick, so a run that is already over is never stepped. Ticks
    // then run while levelTicks is below lastTick and the run is still going.
    Outcome o = Judge();
    while (o == Running && levelTicks < lastTick) {
        RunPlayTick();
        o = Judge();
    }
    return o;
}

// The training and checking seeds: spread over the generator's range.
int64_t SeedOf(int n) { return int64_t(n) * 2654435761LL % 2147483647 + 1; }

// ---------------------------------------------------------------- candidates

uint64_t searchNoise = 88172645463325252ull;
// A xorshift64 generator with shifts 13, 7 and 17, returning the high bits. It is separate from
// the game's generator, so the search's own choices never move the game's draws.
uint32_t Next() {
    searchNoise ^= searchNoise << 13;
    searchNoise ^= searchNoise >> 7;
    searchNoise ^= searchNoise << 17;
    return uint32_t(searchNoise >> 11);
}
// Inclusive at both ends: Between(3, 24) gives one of 22 values.
int Between(int lo, int hi) { return lo + int(Next() % uint32_t(hi - lo + 1)); }
// A fraction in [0, 1) in steps of one millionth.
double Chance() { return double(Next() % 1000000u) / 1e6; }

int RandomDir() {
    struct Weight {
        int dir;
        double w;
    };
    // The weights total 10.65, so right comes up about 47% of the time. For example, Chance() =
    // 0.6 gives c = 6.39. That passes right's 5.0 and leaves 1.39, which is under 1.4, so DirNone
    // is returned.
    static const Weight w[] = {{DirRight, 5.0},     {DirNone, 1.4}, {DirDown, 1.4}, {DirUpRight, 1.6},
                               {DirDownRight, 0.3}, {DirLeft, 0.5}, {DirUp, 0.3},   {DirUpLeft, 0.15}};
    double total = 0;
    for (const Weight &x : w) total += x.w;
    double c = Chance() * total;
    for (const Weight &x : w) {
        if (c < x.w) return x.dir;
        c -= x.w;
    }
    // Reached only if rounding leaves c at or above the last weight.
    return DirRight;
}

// The most fire and punch rows one Candidate may use. It is passed by value, so the decrements
// stay inside that call.
struct Budget {
    int fires, punches;
};

// Rows from tick `from` to before `to`, with a fire and punch budget.
std::vector<Row> Candidate(int from, int to, Budget b, int prevFire) {
    // Rows begin at `from` and step 3 to 24 ticks until `to`, so a 100-tick window holds roughly 5
    // to 34 rows. Each row gets a fresh weighted direction.
    std::vector<Row> rows;
    int t = from;
    while (t < to) {
        Row r{t, RandomDir(), 0, 0};
        // A fire row right after another fire row is made less likely, 0.12 against 0.45.
        double fireChance = prevFire ? 0.12 : 0.45;
        if (b.fires > 0 && Chance() < fireChance) {
            r.fire = 1;
            b.fires--;
        }
        if (b.punches > 0 && Chance() < 0.04) {
            r.punch = 1;
            b.punches--;
        }
        prevFire = r.fire;
        rows.push_back(r);
        t += Between(3, 24);
    }
    return rows;
}

// What follows a window while it is judged: walk right with short bursts.
std::vector<Row> Lookahead(int from, int to) {
    // A burst pair every 12 ticks: fire at t, released at t + 5. A 160-tick lookahead gives 14
    // pairs, or 28 rows.
    std::vector<Row> rows;
    for (int t = from; t < to; t += 12) {
        rows.push_back({t, DirRight, 1, 0});
        rows.push_back({t + 5, DirRight, 0, 0});
    }
    return rows;
}

// The scale keeps the outcomes ordered. A running hero scores at most 1e5 + 1200·32 + 30·1520 =
// 184000, which is below a pass. A beaten one scores at most 2·1520 + 5e4, which is below any
// running hero. Being beaten in the lookahead (late) is worth more than being beaten inside the
// window, since the lookahead's rows are not the candidate's. Energy above 32 earns nothing more.
double Value(Outcome o, bool late) {
    if (o == Passed) return 3e5;
    if (o == Beaten) return heroX[0] * 2.0 + (late ? 5e4 : 0.0);
    int e = heroEnergy[0] > 32 ? 32 : heroEnergy[0];
    return 1e5 + 1200.0 * e + 30.0 * heroX[0];
}

// states[i] is training run i saved at the start of the current window. over[i] marks runs already
// passed or beaten, which Evaluate skips. The window is 100 ticks, each judged with a 160-tick
// lookahead, trying `candidates` candidates.
struct Search {
    std::vector<Row> rows;   // the chosen rows so far
    std::vector<Snapshot> states;
    std::vector<bool> over;
    int window = 100, lookahead = 160, candidates = 48;
};

// Plays the chosen rows, then the candidate, then a lookahead tail, on each live run. Each run is
// restored to the window's start and run to to - 1 for half its score. It then runs on through the
// lookahead for the other half. The result is the sum over runs.
double Evaluate(Search &s, const std::vector<Row> &cand, int from, int to, std::vector<Snapshot> *after) {
    std::vector<Row> all = s.rows;
    all.insert(all.end(), cand.begin(), cand.end());
    std::vector<Row> more = Lookahead(to, to + s.lookahead);
    all.insert(all.end(), more.begin(), more.end());
    // Trimming drops the latest rows first, so near the end only the lookahead tail is lost.
    if (all.size() > size_t(kDemoRows)) all.resize(kDemoRows);
    UseRows(all);
    double total = 0;
    for (size_t i = 0; i < s.states.size(); i++) {
        if (s.over[i]) continue;
        Restore(s.states[i]);
        Outcome o = RunUntil(to - 1);
        total += 0.5 * Value(o, false);
        // Saved before the lookahead runs, so the next window resumes from the window's end and
        // not from the lookahead's end.
        if (after) Save((*after)[i], s.states[i].look);
        o = RunUntil(to - 1 + s.lookahead);
        total += 0.5 * Value(o, true);
    }
    (void)from;
    return total;
}

int FireCount(const std::vector<Row> &rows) {
    int n = 0;
    for (const Row &r : rows) n += r.fire;
    return n;
}
int PunchCount(const std::vector<Row> &rows) {
    int n = 0;
    for (const Row &r : rows) n += r.punch;
    return n;
}

// Pads the recording to exactly 362 rows, 108 fire rows and 13 punch rows
// with rows that repeat the row before them one step later (which changes
// nothing), and ends it with (3134, Right).
bool Pad(std::vector<Row> &rows) {
    // The closing row goes in first so that the last searched row has a successor and can be
    // copied too.
    rows.push_back({3134, DirRight, 0, 0});
    auto addAfter = [&](auto want) {
        // The search starts at index 14, so rows 0 to 13, the fixed opening and its searched rows,
        // are never copied.
        for (size_t i = 14; i + 1 < rows.size(); i++) {
            if (!want(rows[i])) continue;
            // A gap of at least 2 keeps the copy at tick + 1 strictly before the next row. Rows at
            // 200 and 201 are skipped; rows at 200 and 210 get a copy at 201.
            if (rows[i + 1].tick - rows[i].tick < 2) continue;
            Row copy = rows[i];
            copy.tick++;
            rows.insert(rows.begin() + long(i) + 1, copy);
            return true;
        }
        return false;
    };
    while (FireCount(rows) < 108)
        if (!addAfter([](const Row &r) { return r.fire == 1; })) return false;
    while (PunchCount(rows) < 13)
        if (!addAfter([](const Row &r) { return r.punch == 1 && r.fire == 0; })) return false;
    while (rows.size() < size_t(kDemoRows))
        if (!addAfter([](const Row &r) { return r.fire == 0 && r.punch == 0; })) return false;
    // Also false when the search already left more than kDemoRows rows, or more fires or punches
    // than the target.
    return rows.size() == size_t(kDemoRows) && FireCount(rows) == 108 && PunchCount(rows) == 13;
}

// Runs the whole recording for seeds first .. first + count - 1 in one look.
int CheckAll(const std::vector<Row> &rows, int first, int count, int look, std::string *fails) {
    // Each seed starts a fresh level and plays the whole recording for up to 9600 ticks. Failures
    // add one bracketed note with their tick, x and energy.
    UseRows(rows);
    int passed = 0;
    for (int n = first; n < first + count; n++) {
        StartDemoLevel(SeedOf(n), look);
        Outcome o = RunUntil(9600);
        if (o == Passed)
            passed++;
        else if (fails) {
            char text[96];
            std::snprintf(text, sizeof text, " [seed %d look %d: tick %d x %d energy %d]", n, look, levelTicks,
                          heroX[0], heroEnergy[0]);
            *fails += text;
        }
    }
    return passed;
}

// Four rows to a line, each line indented four spaces, each value followed by a comma. This is the
// form that --check reads back with fscanf. If the file cannot be opened, nothing is written and
// nothing is reported.
void Write(const std::vector<Row> &rows, const char *file) {
    FILE *f = std::fopen(file, "w");
    if (!f) return;
    for (size_t i = 0; i < rows.size(); i++) {
        std::fprintf(f, "%s%d, %d, %d, %d,", i % 4 == 0 ? "    " : " ", rows[i].tick, rows[i].dir, rows[i].fire,
                     rows[i].punch);
        if (i % 4 == 3 || i + 1 == rows.size()) std::fprintf(f, "\n");
    }
    std::fclose(f);
}

// Reads the demo tables as they stand. Before any UseRows call, these are the compiled-in rows.
std::vector<Row> CompiledRows() {
    std::vector<Row> rows;
    for (int r = 0; r < kDemoRows; r++) rows.push_back({demoTick[r], demoDir[r], demoFire[r], demoPunch[r]});
    return rows;
}

}   // namespace

int main(int argc, char **argv) {
    UseTestPlatform();
    StartPlatformServices();
    RegisterEmbeddedFiles();
    SetTransparentColour(255, 0, 255);
    SetDefaultImageFlags(MaskedImageFlag);
    // The catalogue pictures and the game tables must be in place before any level is started
    // below.
    LoadCataloguePictures();
    CreateGameTables();

    if (argc > 1 && std::string(argv[1]) == "--check") {
        // --check [count [first seed [rows file]]]
        int count = argc > 2 ? std::atoi(argv[2]) : 200;
        int first = argc > 3 ? std::atoi(argv[3]) : 1000;
        std::vector<Row> rows = CompiledRows();
        if (argc > 4) {
            rows.clear();
            FILE *f = std::fopen(argv[4], "r");
            Row r;
            // Reads groups of four comma-separated numbers and stops at the first group that does
            // not match.
            while (f && std::fscanf(f, " %d , %d , %d , %d ,", &r.tick, &r.dir, &r.fire, &r.punch) == 4)
                rows.push_back(r);
            if (f) std::fclose(f);
            // Only a full recording of exactly kDemoRows rows is checked.
            if (rows.size() != size_t(kDemoRows)) {
                std::printf("%s holds %zu rows\n", argv[4], rows.size());
                return 1;
            }
        }
        for (int look = 0; look <= 1; look++) {
            std::string fails;
            int passed = CheckAll(rows, first, count, look, &fails);
            std::printf("look %d: %d of %d passed x 1520%s\n", look, passed, count, fails.c_str());
        }
        return 0;
    }

    int searchSeed = argc > 1 ? std::atoi(argv[1]) : 1;
    int perLook = argc > 2 ? std::atoi(argv[2]) : 24;
    Search s;
    if (argc > 3) s.candidates = std::atoi(argv[3]);
    const char *out = argc > 4 ? argv[4] : "demo_rows.txt";
    // Mixes the search seed into the starting noise. The 20 discarded draws move it away from the
    // freshly seeded state.
    searchNoise ^= uint64_t(searchSeed) * 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < 20; i++) Next();

    // The fixed rows up to tick 38, shared by every candidate. The row at 38 fires.
    s.rows = {{0, 0, 0, 0},        {1, DirDown, 0, 0},  {10, DirNone, 1, 0},
              {25, DirDown, 1, 0}, {27, DirDown, 0, 0}, {38, DirDown, 1, 0}};
    // Look 0 trains on SeedOf(0 ..), look 1 on SeedOf(500 ..), and the final check uses seeds 1000
    // to 1199, so the sets stay apart while perLook is at most 500.
    for (int look = 0; look <= 1; look++)
        for (int n = 0; n < perLook; n++) {
            StartDemoLevel(SeedOf(n + 500 * look), look);
            s.states.emplace_back();
            Save(s.states.back(), look);
            s.over.push_back(false);
        }

    // Rows 6 to 13 between ticks 39 and 138, then the first punch at 139.
    {
        // Every training run is played with only the fixed rows to tick 38 and saved there, so
        // each opening candidate starts from the same point.
        UseRows(s.rows);
        for (size_t i = 0; i < s.states.size(); i++) {
            Restore(s.states[i]);
            RunUntil(38);
            Save(s.states[i], s.states[i].look);
        }
        double best = -1;
        std::vector<Row> bestRows;
        for (int c = 0; c < s.candidates; c++) {
            // Eight distinct ticks: 39 always, plus seven drawn from 40 to 138, then sorted into
            // order.
            std::vector<int> ticks = {39};
            while (ticks.size() < 8) {
                int t = Between(40, 138);
                if (std::find(ticks.begin(), ticks.end(), t) == ticks.end()) ticks.push_back(t);
            }
            std::sort(ticks.begin(), ticks.end());
            std::vector<Row> cand;
            // Starts at 1 because the fixed row at tick 38 fires.
            int prevFire = 1;
            for (int t : ticks) {
                Row r{t, RandomDir(), 0, 0};
                if (Chance() < (prevFire ? 0.15 : 0.5)) r.fire = 1;
                prevFire = r.fire;
                cand.push_back(r);
            }
            cand.push_back({139, DirNone, 0, 1});
            double v = Evaluate(s, cand, 39, 140, nullptr);
            if (v > best) {
                best = v;
                bestRows = cand;
            }
        }
        // Candidates are judged without saving, so the winner is played once more to capture each
        // run's state at the window's end.
        std::vector<Snapshot> after(s.states.size());
        Evaluate(s, bestRows, 39, 140, &after);
        s.rows.insert(s.rows.end(), bestRows.begin(), bestRows.end());
        s.states = after;
    }

    // The free rows from tick 140 to 3133, window by window.
    for (int from = 140; from < 3134; from += s.window) {
        int to = std::min(from + s.window, 3134);
        // Holding one fire back leaves room under 108.
        int fireLeft = 108 - 1 - FireCount(s.rows);   // keep one spare
        int punchLeft = 13 - PunchCount(s.rows);
        // The remaining windows, rounded up. From tick 140 that is (2994 + 99) / 100 = 30.
        int windowsLeft = (3134 - from + s.window - 1) / s.window;
        // Fires get twice an even share, rounded up, and punches an even share capped at 2. With
        // 99 fires and 12 punches left over 30 windows, that is (198 + 29) / 30 = 7 fires and (12
        // + 29) / 30 = 1 punch.
        Budget b{std::max(0, (fireLeft * 2 + windowsLeft - 1) / windowsLeft),
                 std::max(0, std::min(2, (punchLeft + windowsLeft - 1) / windowsLeft))};
        if (b.fires > fireLeft) b.fires = fireLeft;
        if (b.punches > punchLeft) b.punches = punchLeft;
        // Two slots of the recording are kept back from the search.
        int rowsLeft = kDemoRows - 2 - int(s.rows.size());
        if (std::find(s.over.begin(), s.over.end(), false) == s.over.end()) {
            // Every training run is over: walk right with short bursts, for
            // the runs elsewhere that are still behind.
            for (int t = from; t + 16 < to; t += 20) {
                // Stops before the recording would reach kDemoRows - 2 rows or 107 fires.
                if (int(s.rows.size()) + 4 > kDemoRows - 2 || FireCount(s.rows) >= 107) break;
                s.rows.push_back({t, DirRight, 1, 0});
                s.rows.push_back({t + 6, DirRight, 0, 0});
                // A punch pair is added on every other 20-tick step while punches remain.
                if (PunchCount(s.rows) < 13 && (t / 20) % 2 == 0) {
                    s.rows.push_back({t + 12, DirNone, 0, 1});
                    s.rows.push_back({t + 15, DirRight, 0, 0});
                }
            }
            continue;
        }
        double best = -1;
        std::vector<Row> bestRows;
        // The last chosen row sets the first candidate row's fire chance.
        int prevFire = s.rows.back().fire;
        for (int c = 0; c < s.candidates; c++) {
            std::vector<Row> cand = Candidate(from, to, b, prevFire);
            // Candidates with more rows than an even share of the rows left, plus 4, are skipped
            // without play. If every candidate is skipped, the window adds no rows.
            if (int(cand.size()) > rowsLeft / windowsLeft + 4) continue;
            double v = Evaluate(s, cand, from, to, nullptr);
            if (v > best) {
                best = v;
                bestRows = cand;
            }
        }
        std::vector<Snapshot> after(s.states.size());
        // Played once more to save each run's state at the window's end.
        Evaluate(s, bestRows, from, to, &after);
        s.rows.insert(s.rows.end(), bestRows.begin(), bestRows.end());
        s.states = after;
        int running = 0, passed = 0, beaten = 0;
        long energy = 0, x = 0;
        // Each saved state is judged again to mark the runs that are now over.
        for (size_t i = 0; i < s.states.size(); i++) {
            Restore(s.states[i]);
            Outcome o = Judge();
            if (o == Passed) passed++;
            if (o == Beaten) beaten++;
            if (o == Running) {
                running++;
                energy += heroEnergy[0];
                x += heroX[0];
            }
            s.over[i] = o != Running;
        }
        std::printf("tick %4d: rows %zu fires %d, running %d passed %d beaten %d, mean energy %.1f x %.0f\n", to,
                    s.rows.size(), FireCount(s.rows), running, passed, beaten, running ? double(energy) / running : 0.0,
                    running ? double(x) / running : 0.0);
        std::fflush(stdout);
    }

    // Fails when Pad cannot reach exactly the stored row, fire and punch counts.
    if (!Pad(s.rows)) {
        std::printf("could not pad the rows to the stored counts: %zu rows, %d fires, %d punches\n", s.rows.size(),
                    FireCount(s.rows), PunchCount(s.rows));
        return 1;
    }
    // Written before the final check, so the file exists whatever the check finds.
    Write(s.rows, out);
    for (int look = 0; look <= 1; look++) {
        int passed = CheckAll(s.rows, 1000, 200, look, nullptr);
        std::printf("check, look %d: %d of 200 passed\n", look, passed);
    }
    return 0;
}
