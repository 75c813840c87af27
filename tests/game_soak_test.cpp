// The whole game for a long while on the virtual clock: the real start-up,
// the title with its pages, the controls page and the attract demo, the
// stills, the captions, the wipes and random-input play of every level with
// one and two players, the mixer playing the real effects and tunes as the
// clock runs. Every play step checks the tables' ranges; after a warm-up the
// memory in use (see ReadJudgedKb) and the mixer's channel slots must stay flat.
//
// The short form runs with the other tests. The long form takes its length
// in minutes of game time and its seed from CYBRANT_SOAK_MINUTES and
// CYBRANT_SOAK_SEED (see the README's developer notes).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <unistd.h>

#include "common/catalogue.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "common/sound_pool.h"
#include "platform/platform.h"
#include "platform/testing/test_platform.h"
#include "play/play.h"
#include "play/play_tables.h"
#include "present/front_end.h"
#include "present/front_end_internal.h"
#include "present/play_screen.h"
#include "tests/flow_calls.h"
#include "shell/startup.h"
#include "soak_checks.h"

#if defined(__SANITIZE_ADDRESS__)
#define SOAK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_UNDER_ASAN 1
#endif
#endif
#ifdef SOAK_UNDER_ASAN
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

struct SoakOver {};   // thrown by the EndProgram hook: the game quit
void ThrowSoakOver() { throw SoakOver(); }

uint32_t noise = 1;
int Roll(int n) {   // 0 .. n-1
    noise = noise * 1103515245u + 12345u;
    return int((noise >> 16) % uint32_t(n));
}

void Tap(int code) {
    TestPressKey(code);
    TestReleaseKey(code);
}

long ReadResidentKb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

// The memory judged for growth, in kB: normally the resident memory. Under
// AddressSanitizer that also holds the blocks already freed, kept in a
// quarantine that goes on filling for hundreds of megabytes before any is
// reused, so there it is the heap still in use, by the sanitizer's own count.
long ReadJudgedKb() {
#ifdef SOAK_UNDER_ASAN
    return long(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    return ReadResidentKb();
#endif
}

#ifdef SOAK_UNDER_ASAN
const char *const kJudged = "heap in use";
#else
const char *const kJudged = "resident memory";
#endif

// ---------------------------------------------------------------- figures

uint32_t endAtMs;   // game time at which the title is asked to quit
bool quitting;
long steps, titles, demos, games[2], levelsStarted, deathWipes, completions, pagesShown[3];
long captions[13], scenes[9];
std::set<int> levelsPlayed[2];   // by players - 1
// The judged memory is sampled once a game minute. The first third of a run
// is its warm-up (pictures and sounds are paged in and their textures made as
// each is first shown); the peak of the last third must stay within a small
// slack of the peak of the middle third.
uint32_t startMs, runMs, nextSampleMs;
int middlePeakKb, latePeakKb, middleSlots, lateSlots;
std::string memoryTrace;   // MB, every ten minutes

void SampleMemory() {
    uint32_t now = MillisecondClock();
    if (now < nextSampleMs) return;
    nextSampleMs = now + 60 * 1000;
    int judged = int(ReadJudgedKb());
    int slots = TestChannelSlotCount();
    uint32_t into = now - startMs;
    if (into / 60000 % 10 == 0) memoryTrace += " " + std::to_string(judged / 1024);
    if (into < runMs / 3) return;
    int &peak = into < runMs / 3 * 2 ? middlePeakKb : latePeakKb;
    int &slotPeak = into < runMs / 3 * 2 ? middleSlots : lateSlots;
    peak = std::max(peak, judged);
    slotPeak = std::max(slotPeak, slots);
}

// ---------------------------------------------------------------- the title

// What the players do at this title: a plan drawn on entry.
struct TitlePlan {
    int startAt;   // title frames before starting a game; 0: stay idle (pages, demo)
    int players;
    int options[4];   // presses of 3, 4, 6 and the controls page's 1
    bool cheat;       // cheat mode wanted for this game
    bool pageKey;     // end a page early
} plan;
int titleFrames, wordAt;

void DrawTitlePlan() {
    plan = {};
    int kind = Roll(10);
    if (kind < 2) return;   // idle: the pages and, in time, the demo
    plan.startAt = 100 + Roll(kind < 4 ? 2400 : 700);
    plan.players = 1 + Roll(2);
    plan.options[0] = Roll(3);
    plan.options[1] = Roll(4) == 0 ? Roll(8) : 0;
    plan.options[2] = Roll(3);
    plan.options[3] = Roll(3);
    plan.cheat = Roll(3) != 0;   // a cheat game goes on through the levels by Enter
    plan.pageKey = Roll(2) == 0;
}

void TitleFrame() {
    titleFrames++;
    if (menuFrame == 1001) pagesShown[menuPage >= 0 && menuPage <= 2 ? menuPage : 0]++;
    bool onMenu = menuFrame < 900;
    if (quitting) {
        if (onMenu && menuFrame > 40) Tap(VK_ESCAPE);
        return;
    }
    if (menuFrame >= 1001 && menuFrame < 1949 && menuPage != 2 && plan.pageKey && Roll(400) == 0) {
        static const int kPageKeys[] = {'1', '2', '3', '4', '5', VK_SPACE, VK_ESCAPE};
        Tap(kPageKeys[Roll(7)]);
        return;
    }
    if (menuPage == 2 && menuFrame == 1002) {   // the controls page
        if (plan.options[3] > 0 && Roll(20) == 0) {
            plan.options[3]--;
            Tap(Roll(2) == 0 ? '1' : '2');
        } else if (plan.options[3] == 0 && Roll(30) == 0) {
            Tap(Roll(4) == 0 ? int(VK_ESCAPE) : int('3'));
        }
        return;
    }
    if (plan.startAt == 0 || !onMenu || titleFrames < plan.startAt) return;
    if (plan.options[0] > 0) {
        plan.options[0]--;
        Tap('3');
    } else if (plan.options[1] > 0) {
        plan.options[1]--;
        Tap('4');
    } else if (plan.options[2] > 0) {
        plan.options[2]--;
        Tap('6');   // counts in the ZX3 look only
    } else if (plan.options[3] > 0) {
        Tap('5');   // the controls page, left by its own keys
    } else if (plan.cheat != (cheatMode == 1)) {
        if (wordAt == 0) wordAt = titleFrames + 60;   // typed after a pause
        if (titleFrames == wordAt) TestTypeText("mintgarden");
        if (titleFrames > wordAt + 120) wordAt = 0;
    } else {
        Tap(plan.players == 2 ? '2' : '1');
    }
}

void PresentedHook() {
    SampleMemory();
    if (titleFrames >= 0 && lastPlayer < 0) TitleFrame();
}

void ReleasePlayInput();

void SoakTitle() {
    titles++;
    ReleasePlayInput();
    if (MillisecondClock() >= endAtMs) quitting = true;
    DrawTitlePlan();
    titleFrames = 0;
    wordAt = 0;
    GameTitleMenu();
    titleFrames = -1;
    if (controlScheme[0] == DemoPlayback)
        demos++;
    else
        games[lastPlayer == 1 ? 1 : 0]++;
}

// ---------------------------------------------------------------- play

const int kKeys[2][6] = {{'Q', 'A', 'O', 'P', VK_SPACE, VK_LMENU},
                         {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_RCONTROL, VK_RSHIFT}};
const int kHotKeys[] = {VK_F1,     VK_F1 + 1, VK_F1 + 2, VK_F1 + 3,  VK_F1 + 4,  VK_F1 + 5,
                        VK_F1 + 6, VK_F1 + 7, VK_F1 + 8, VK_F1 + 10, VK_F1 + 11, '6'};
long levelTicksLeft;   // cheat games: play steps before Enter
int pauseLeft;

void ReleasePlayInput() {
    for (int s = 0; s < 2; s++)
        for (int k = 0; k < 6; k++) TestReleaseKey(kKeys[s][k]);
    TestReleaseKey(VK_F1 + 9);
    for (int port = 0; port < 2; port++) {
        TestSetJoyAxes(port, 0, 0);
        for (int b = 0; b < 4; b++) TestSetJoyButton(port, b, 0);
    }
}

void RandomControls(int p) {
    int scheme = controlScheme[p];
    if (scheme == Joystick) {
        int port = joyPort[p];
        TestSetJoyAxes(port, (Roll(3) - 1) * 32767, (Roll(4) == 0 ? Roll(3) - 1 : 0) * 32767);
        for (int b = 0; b < 2; b++) TestSetJoyButton(port, b, Roll(5) == 0);
        return;
    }
    if (scheme != KeysQaop && scheme != KeysCursor) return;
    for (int k = 0; k < 6; k++) {
        // mostly walking right, now and then anything
        bool held = k == 3 ? Roll(4) != 0 : Roll(5) == 0;
        if (held)
            TestPressKey(kKeys[scheme][k]);
        else
            TestReleaseKey(kKeys[scheme][k]);
    }
}

void SoakTick() {
    steps++;
    SampleMemory();
    if (controlScheme[0] != DemoPlayback) {
        if (steps % 8 == 0)
            for (int p = 0; p <= lastPlayer; p++) RandomControls(p);
        if (Roll(2000) == 0) Tap(kHotKeys[Roll(12)]);
        if (Roll(3000) == 0) TestPressKey(VK_F1 + 9);   // the frames-per-second read-out
        if (Roll(500) == 0) TestReleaseKey(VK_F1 + 9);
        if (pauseLeft > 0 && --pauseLeft == 0) Tap('H');
        if (pauseLeft == 0 && Roll(6000) == 0) {
            Tap('H');
            pauseLeft = 40 + Roll(400);
        }
        if (cheatMode == 1 && --levelTicksLeft == 0) Tap(VK_RETURN);
        if (Roll(40 * 60 * 20) == 0) Tap(VK_ESCAPE);   // back to the title, now and then
    }
    GameRunPlayTick();
    CheckPlayTables();
    if (::testing::Test::HasFatalFailure()) throw SoakOver();
}

void SoakSetUpLevel() {
    GameSetUpLevel();
    levelsStarted++;
    levelsPlayed[lastPlayer == 1 ? 1 : 0].insert(levelIndex + 1);
    levelTicksLeft = 40 * (20 + Roll(100));
    pauseLeft = 0;
}

void SoakWipe(int kind) {
    if (kind == 2) deathWipes++;
    if (kind == 1 && gameState == LevelComplete) completions++;
    GameScanlineWipe(kind);
}

void SoakCaption(int caption) {
    if (caption >= 0 && caption <= 12) captions[caption]++;
    GameShowCaption(caption);
}

void SoakStills(int scene) {
    if (scene >= -1 && scene <= 7) scenes[scene + 1]++;
    GameShowStills(scene);
}

long EnvNumber(const char *name, long fallback) {
    const char *v = std::getenv(name);
    return v && *v ? std::atol(v) : fallback;
}

TEST(GameSoak, TitleStoryAndPlayOnTheVirtualClock) {
    long minutes = EnvNumber("CYBRANT_SOAK_MINUTES", 3);
    noise = uint32_t(EnvNumber("CYBRANT_SOAK_SEED", 1));
    std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("cybrant_soak_" + std::to_string(::getpid()));
    std::filesystem::create_directories(home);
    setenv("CYBRANT_HOME", home.c_str(), 1);
    {
        std::ofstream config(home / "config.txt");
        config << "320x200\r\n640x480\r\nCPC\r\n";   // zoom 1: the frames are cheap to draw
    }
    TestSetDialogAnswer(0);   // windowed
    TestAddJoystick();        // the controls page offers a joystick

    flowTitleMenu = SoakTitle;
    flowShowStills = SoakStills;
    flowShowCaption = SoakCaption;
    flowSetUpLevel = SoakSetUpLevel;
    flowScanlineWipe = SoakWipe;
    flowRunPlayTick = SoakTick;
    TestSetBlankHook(PresentedHook);
    TestSetEndProgramHook(ThrowSoakOver);
    titleFrames = -1;

    startMs = MillisecondClock();
    runMs = uint32_t(minutes) * 60u * 1000u;
    endAtMs = startMs + runMs;
    long startRss = ReadResidentKb();
    bool quit = false;
    try {
        RunGame();
    } catch (const SoakOver &) {
        quit = true;
    }
    uint32_t gameMs = MillisecondClock() - startMs;
    long endRss = ReadResidentKb();

    TestSetBlankHook(nullptr);
    TestSetEndProgramHook(nullptr);
    UseGameRoutines();
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    unsetenv("CYBRANT_HOME");
    if (HasFatalFailure()) return;

    std::printf("soak: %.1f game minutes, %ld play steps, %ld titles, %ld demos, games 1P %ld 2P %ld\n",
                gameMs / 60000.0, steps, titles, demos, games[0], games[1]);
    std::printf("soak: %ld level starts, %ld completed, %ld deaths; levels 1P", levelsStarted, completions, deathWipes);
    for (int l : levelsPlayed[0]) std::printf(" %d", l);
    std::printf(", 2P");
    for (int l : levelsPlayed[1]) std::printf(" %d", l);
    std::printf("\nsoak: pages high score %ld credits %ld controls %ld; scenes", pagesShown[0], pagesShown[1],
                pagesShown[2]);
    for (int s = 0; s < 9; s++) std::printf(" %d:%ld", s - 1, scenes[s]);
    std::printf("; captions");
    for (int c = 1; c <= 12; c++) std::printf(" %d:%ld", c, captions[c]);
    std::printf("\nsoak: VmRSS start %ld kB, end %ld kB; %s: peak of the middle third %d kB, of the last third %d"
                " kB; channel slots %d and %d\n",
                startRss, endRss, kJudged, middlePeakKb, latePeakKb, middleSlots, lateSlots);
    std::printf("soak: %s every ten minutes (MB):%s\n", kJudged, memoryTrace.c_str());

    EXPECT_TRUE(quit) << "the game ended through its own quit";
    EXPECT_GE(gameMs, uint32_t(minutes) * 60u * 1000u);
    EXPECT_GT(steps, 0);
    if (minutes >= 30) {   // a short run has no warm-up to judge by
        EXPECT_LE(latePeakKb, middlePeakKb + std::max(16 * 1024, middlePeakKb / 20)) << kJudged << " grew";
        EXPECT_LE(lateSlots, middleSlots + 64) << "channel slots are not given back";
    }
}

}   // namespace
