// The enemies' random draws, step by step: which decisions draw a number, in
// what order, and what each number decides. A scripted step is run from a
// known seed and the generator's state afterwards must be that of exactly the
// draws listed, with the outcome those numbers give. Then the street enemies'
// edges: the biker's crash on either side with its sound, and the sniper's
// muzzles, in the step in which he wakes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/sound_pool.h"
#include "tests/enemy_fixture.h"
#include "tests/platform_test_helpers.h"
#include "tests/random_state.h"

namespace {

using EnemyDraws = EnemySim;

// The inclusive bounds of one draw, passed as they stand to RandomInRange.
struct Range {
    int lo, hi;
};

// One scripted enemy pass. The listed draws are made from the same seed to predict both the
// generator state the pass must leave and the numbers it saw. Those numbers are handed to check.
struct DrawCase {
    const char *what;
    std::function<int()> setUp;   // places the enemy and the hero; the enemy's slot
    std::vector<Range> draws;     // the draws of one enemy pass, in order
    std::function<void(int slot, const std::vector<int> &got)> check;
};

// Hero 1 stands on floor 120 at x 10 (the target line at x 18); the foot
// soldiers walk on y 97 toward him. An enemy placed at x 24 walking left has
// his centre 30 ahead of the target after his step.
void HeroAt(int32_t x, int32_t y = 120) { PutHeroAt(0, x, y); }

// For each case and each seed from 1 to 6: set up, seed, make the listed draws, note the generator
// state, reseed, run one enemy pass, then compare. The check is thus tried against six sets of
// drawn values.
TEST_F(EnemyDraws, EachDecisionDrawsInItsTurnAndTheNumberDecides) {
    // clang-format off
    const DrawCase cases[] = {
        {"gunman, level target 30 ahead: the range, then crouched or standing",
         [] { HeroAt(10); return Place(Walker, 24, 97, WfWalkLeft, 0); },
         {{35, 45}, {0, 2}},
         [](int s, const std::vector<int> &got) {
             // Only a draw of 2 of the three values 0 to 2 crouches him.
             EXPECT_EQ(enemyState[s], got[1] == 2 ? WfShootCrouched : WfAttack);
             EXPECT_EQ(enemyTimer[s], 1) << "the shooting state's first step";
         }},
        {"gunman, level target 50 ahead: the range alone, out of it",
         [] { HeroAt(10); return Place(Walker, 44, 97, WfWalkLeft, 0); },
         {{35, 45}},
         [](int s, const std::vector<int> &) { EXPECT_EQ(enemyState[s], WfWalkLeft); }},
        {"gunman, target behind: no draw",
         [] { HeroAt(200); return Place(Walker, 24, 97, WfWalkLeft, 0); },
         {},
         [](int s, const std::vector<int> &) { EXPECT_EQ(enemyState[s], WfWalkLeft); }},
        {"gunman, target a floor up at the angled distance 44: the range, then the angle",
         [] { HeroAt(10, 40); return Place(Walker, 38, 97, WfWalkLeft, 0); },
         {{35, 45}, {0, 2}},
         [](int s, const std::vector<int> &got) {
             // A nonzero draw, two values of three, sends him into the angled shot.
             EXPECT_EQ(enemyState[s], got[1] > 0 ? WfShootUpAngled : WfWalkLeft);
             EXPECT_EQ(enemyTimer[s], got[1] > 0 ? 1 : 0) << "reset by the angled test either way";
         }},
        {"gunman walking right, target 30 ahead: the range, then crouched or standing",
         [] { HeroAt(100); return Place(Walker, 52, 97, WfWalkRight, 1); },
         {{35, 45}, {0, 2}},
         [](int s, const std::vector<int> &got) {
             EXPECT_EQ(enemyState[s], got[1] == 2 ? WfShootCrouched : WfAttack);
         }},
        {"rocket man, target 30 ahead on his floor: the range, then one in three",
         [] { HeroAt(10); return Place(RocketMan, 24, 97, WfWalkLeft, 0); },
         {{35, 45}, {0, 2}},
         [](int s, const std::vector<int> &got) {
             // The rocket man attacks only on a draw of 2.
             EXPECT_EQ(enemyState[s], got[1] == 2 ? WfAttack : WfWalkLeft);
         }},
        {"rocket man, target 30 ahead a floor down: the range alone",
         [] { HeroAt(10, 200); return Place(RocketMan, 24, 97, WfWalkLeft, 0); },
         {{35, 45}},
         [](int s, const std::vector<int> &) { EXPECT_EQ(enemyState[s], WfWalkLeft); }},
        {"rocket man, target 50 ahead: the range alone",
         [] { HeroAt(10); return Place(RocketMan, 44, 97, WfWalkLeft, 0); },
         {{35, 45}},
         [](int s, const std::vector<int> &) { EXPECT_EQ(enemyState[s], WfWalkLeft); }},
        {"rocket man, target behind: no draw",
         [] { HeroAt(200); return Place(RocketMan, 24, 97, WfWalkLeft, 0); },
         {},
         [](int s, const std::vector<int> &) { EXPECT_EQ(enemyState[s], WfWalkLeft); }},
        {"rocket man launching: no draw",
         [] { HeroAt(10); return Place(RocketMan, 24, 97, WfAttack, 0); },
         {},
         [](int s, const std::vector<int> &) { EXPECT_EQ(enemyFrame[s], 7); }},
        {"chainsaw man cutting, facing left: the frame",
         [] { HeroAt(10); return Place(ChainsawMan, 29, 97, WfAttack, 0); },
         {{0, 1}},
         [](int s, const std::vector<int> &got) { EXPECT_EQ(enemyFrame[s], 7 + got[0]); }},
        {"chainsaw man cutting, facing right: the frame",
         [] { HeroAt(100); return Place(ChainsawMan, 70, 97, WfAttack, 1); },
         {{0, 1}},
         [](int s, const std::vector<int> &got) { EXPECT_EQ(enemyFrame[s], 23 + got[0]); }},
        {"chainsaw man walking up: no draw",
         [] { HeroAt(10); return Place(ChainsawMan, 60, 97, WfWalkLeft, 0); },
         {},
         [](int s, const std::vector<int> &) { EXPECT_EQ(enemyState[s], WfWalkLeft); }},
        {"jumper walking: no draw",
         [] { HeroAt(200); return Place(Jumper, 60, 97, WfWalkLeft, 0); },
         {},
         [](int s, const std::vector<int> &) { EXPECT_EQ(enemyState[s], WfWalkLeft); }},
        {"biker riding left: the frame",
         [] { return Place(Biker, 60, 41, 1, 0); },
         {{0, 1}},
         [](int s, const std::vector<int> &got) { EXPECT_EQ(enemyFrame[s], got[0] == 1 ? 13 : 0); }},
        {"biker riding right: the frame",
         [] { return Place(Biker, 60, 41, 2, 1); },
         {{0, 1}},
         [](int s, const std::vector<int> &got) { EXPECT_EQ(enemyFrame[s], got[0] == 1 ? 14 : 1); }},
        {"biker crashing: no draw",
         [] { return Place(Biker, 60, 41, 3, 0); },
         {},
         [](int s, const std::vector<int> &) { EXPECT_EQ(enemyFrame[s], 2); }},
        {"window sniper aiming: no draw",
         [] { HeroAt(10); return Place(WindowSniper, 100, 25, 2, 0); },
         {},
         [](int s, const std::vector<int> &) { EXPECT_EQ(enemyState[s], 1); }},
    };
    // clang-format on
    for (const DrawCase &c : cases) {
        for (int n = 1; n <= 6; n++) {
            SCOPED_TRACE(testing::Message() << c.what << ", seed " << n);
            BeginEnemyLevel(1, 1);
            int s = c.setUp();
            // Seeded after setUp, so nothing done while placing the enemy can move the draws being
            // counted.
            SeedCase(n);
            std::vector<int> got;
            for (const Range &r : c.draws) got.push_back(RandomInRange(r.lo, r.hi));
            int32_t after = RandomState();
            SeedCase(n);
            UpdateEnemies();
            // A matching state shows the pass advanced the generator just as the listed draws did.
            EXPECT_EQ(RandomState(), after) << "not exactly the draws listed";
            c.check(s, got);
        }
    }
}

// ---------------------------------------------------------------- the street

TSound CrashTone() {
    // Static, so the tone is stored once, however many times this is called.
    static TSound tone = StoreTone("test/draws_crash_tone.wav", 30, 6000);
    return tone;
}

// The effect table, the sound option and zxSfx are saved, and only SndPower is given a tone. Any
// busy channel therefore means that effect played. Everything is restored at the end.
TEST_F(EnemyDraws, AKilledBikerCrashesWithItsSoundAndLiesFacingItsWay) {
    TSound savedEffects[kSoundEffectCount];
    for (int id = 0; id < kSoundEffectCount; id++) savedEffects[id] = sndEffects[id];
    int savedOption = soundOption, savedZxSfx = zxSfx;
    soundOption = MusicAndFx;
    zxSfx = 0;
    CreateChannelPool();
    for (int id = 0; id < kSoundEffectCount; id++) sndEffects[id] = id == SndPower ? CrashTone() : 0;
    // Reports whether any effect channel is busy and then stops them all, so each call sees only
    // sounds started since the last one.
    auto anySound = [] {
        bool busy = false;
        for (int slot = 0; slot < kEffectChannels; slot++) busy = busy || IsChannelBusy(sfxChannels[slot]);
        for (int slot = 0; slot < kEffectChannels; slot++) StopChannelPlayback(sfxChannels[slot]);
        return busy;
    };
    struct Case {
        int32_t dir, kind, dx;
    };
    // Facing left he leaves remains of kind 2, 31 to the right of his x. Facing right he leaves
    // kind 3, 30 to the right.
    const Case cases[] = {{0, 2, 31}, {1, 3, 30}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dir);
        BeginEnemyLevel(2, 1);
        // He is placed in state 3, the state the draw case above calls crashing.
        int s = Place(Biker, 60, 41, 3, c.dir);
        // Clears the channels before the step being tested.
        anySound();
        UpdateEnemies();
        EXPECT_TRUE(anySound()) << "the crash sounds in the step that finds him killed";
        // Steps 2 to 8 stay silent, so the crash sounds only once.
        for (int step = 2; step <= 8; step++) {
            UpdateEnemies();
            EXPECT_FALSE(anySound()) << step;
        }
        ASSERT_EQ(LiveRemains(), 1);
        EXPECT_EQ(remainsKind[0], c.kind);
        EXPECT_EQ(remainsX[0], 60 + c.dx);
        EXPECT_EQ(remainsY[0], 41 + 87);
        EXPECT_EQ(enemyDir[s], c.dir);
    }
    for (int slot = 0; slot < kEffectChannels; slot++) StopChannelPlayback(sfxChannels[slot]);
    for (int id = 0; id < kSoundEffectCount; id++) sndEffects[id] = savedEffects[id];
    soundOption = savedOption;
    zxSfx = savedZxSfx;
}

// A dormant sniper on screen whose counter stands at 99: the step that wakes
// him aims him and fires from the muzzle of that aim; not woken, he only counts.
TEST_F(EnemyDraws, ASniperThatWakesOnHisFiringCountAimsAndFiresInThatStep) {
    // state is the aim he takes, dx and dy give the muzzle's offset from his position, and dir is
    // the shot's direction.
    struct Case {
        int32_t heroX, triggerX;
        bool fires;
        int32_t state, dx, dy, dir;
    };
    // clang-format off
    const Case cases[] = {
        {10, 0, true, 1, -2, 17, 0},    // down-left
        {96, 0, true, 2, 9, 22, 7},     // down
        {200, 0, true, 3, 20, 17, 6},   // down-right
        {10, -1, false, 0, 0, 0, 0},    // still dormant: counts, fires nothing
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "hero at " << c.heroX << ", trigger " << c.triggerX);
        BeginEnemyLevel(1, 1);
        HeroAt(c.heroX);
        // Trigger 0 wakes him in this step. With trigger -1 he stays dormant, as the last case
        // expects.
        int s = Place(WindowSniper, 100, 25, 0, 0, c.triggerX);
        // A count of 99 makes this step his firing count.
        enemyFireCount[s] = 99;
        UpdateEnemies();
        EXPECT_EQ(enemyState[s], c.state);
        EXPECT_EQ(enemyFireCount[s], 101) << "the firing count adds one, shot or not";
        if (!c.fires) {
            EXPECT_EQ(LiveShots(), 0);
            continue;
        }
        ASSERT_EQ(LiveShots(), 1);
        // Aims 1 to 3 show frames 0 to 2.
        EXPECT_EQ(enemyFrame[s], c.state - 1);
        EXPECT_EQ(shotX[0], 100 + c.dx);
        EXPECT_EQ(shotY[0], 25 + c.dy);
        EXPECT_EQ(shotDir[0], c.dir);
        EXPECT_EQ(shotKind[0], Bullet);
        // The owner is the slot plus 2, as with the chainsaw's cut.
        EXPECT_EQ(shotOwner[0], s + 2);
    }
}

}   // namespace
