// The loudest moments the game's sound makes, mixed from the generated files
// through the effect pool and the mixer at the volume the game plays them at:
// none may reach full scale, in either look or in the two mixed looks. And the
// tunes sound as loud on the left as on the right.
//
// Each case runs one whole pass of its tune, 40 play steps a second, with the
// effects started as heavy play starts them: both heroes firing in rhythms
// that drift in and out of step, the heroes hit as often as the hit slot takes
// a sound, pickups, a biker crash and a lost life. CYBRANT_MIX_REPORT=1 prints
// each case's peak.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "common/catalogue.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "common/sound_pool.h"
#include "platform/platform.h"
#include "platform/testing/test_platform.h"

namespace {

// The generated effect files, written out here by name: a list of its own, so
// that an effect missing from the game's count shows.
// clang-format off
const char *const kEffectFiles[] = {
    "data/audio/sfx_shoot.wav",         "data/audio/sfx_punch.wav",         "data/audio/sfx_hitbybullet.wav",
    "data/audio/sfx_hitbysaw.wav",      "data/audio/sfx_power.ogg",         "data/audio/sfx_rocket.wav",
    "data/audio/sfx_single.wav",        "data/audio/voc_cybrant_cpc.wav",   "data/audio/voc_prime.wav",
    "data/audio/voc_chairman.wav",      "data/audio/voc_vastik.wav",        "data/audio/sfx_pickup.wav",
    "data/audiozx/sfx_shootzx.wav",     "data/audiozx/sfx_punchzx.wav",     "data/audiozx/sfx_hitbybulletzx.wav",
    "data/audiozx/sfx_cybrzx.wav",      "data/audiozx/voc_cybrant_zx.wav",
};
// clang-format on
static_assert(std::size(kEffectFiles) == kSoundEffectCount, "one file an effect");

enum { Title, Game, Scene, TitleZX, GameZX, SceneZX, TuneCount };
// clang-format off
const char *const kTuneFiles[TuneCount] = {
    "data/audio/music_title.ogg",     "data/audio/music_game.ogg",     "data/audio/music_scene.ogg",
    "data/audiozx/music_titlezx.ogg", "data/audiozx/music_gamezx.ogg", "data/audiozx/music_scenezx.ogg",
};
// clang-format on

TSound *TuneSlot(int t) {
    TSound *const slots[TuneCount] = {&sndMusicTitle,   &sndMusicGame,   &sndMusicScene,
                                      &sndMusicTitleZX, &sndMusicGameZX, &sndMusicSceneZX};
    return slots[t];
}

TSound effects[kSoundEffectCount];
TSound tunes[TuneCount];

TSound Load(const char *file, int flags) { return LoadSoundClip(std::string(CYBRANT_DATA_DIR) + "/" + file, flags); }

struct Look {
    const char *name;
    int zxMusic, zxSfx;
};
// clang-format off
const Look kLooks[] = {
    {"CPC", 0, 0}, {"ZX", 1, 1}, {"CPC tunes, ZX effects", 0, 1}, {"ZX tunes, CPC effects", 1, 0}};

// What the mixer gave out: samples on the rails, the peak and the power of each side.
struct MixCount {
    long clipped = 0;
    int peak = 0;
    double power[2] = {0, 0};
    long frames = 0;
};
// clang-format on

std::string Decibels(double ratio) {
    char t[32];
    std::snprintf(t, sizeof t, "%.1f dB", ratio > 0 ? 20 * std::log10(ratio) : -99.0);
    return t;
}

class SoundMix : public ::testing::Test {
protected:
    TSound savedEffects[kSoundEffectCount] = {}, savedTunes[TuneCount] = {};
    int savedOption = 0, savedZxSfx = 0, savedZxMusic = 0, savedScheme = 0;

    static void SetUpTestSuite() {
        if (tunes[0]) return;
        for (int id = 0; id < kSoundEffectCount; id++) effects[id] = Load(kEffectFiles[id], 0);
        for (int t = 0; t < TuneCount; t++) tunes[t] = Load(kTuneFiles[t], LoopSoundFlag);
    }

    void SetUp() override {
        for (int id = 0; id < kSoundEffectCount; id++) {
            ASSERT_NE(effects[id], 0) << kEffectFiles[id];
            savedEffects[id] = sndEffects[id];
            sndEffects[id] = effects[id];
        }
        for (int t = 0; t < TuneCount; t++) {
            ASSERT_NE(tunes[t], 0) << kTuneFiles[t];
            savedTunes[t] = *TuneSlot(t);
            *TuneSlot(t) = tunes[t];
        }
        savedOption = soundOption;
        savedZxSfx = zxSfx;
        savedZxMusic = zxMusic;
        savedScheme = controlScheme[0];
        soundOption = MusicAndFx;
        controlScheme[0] = KeysQaop;
        TestSilenceAllChannels();
        CreateChannelPool();
        sfxNext = 0;
        step = 0;
    }
    void TearDown() override {
        TestSilenceAllChannels();
        for (int id = 0; id < kSoundEffectCount; id++) sndEffects[id] = savedEffects[id];
        for (int t = 0; t < TuneCount; t++) *TuneSlot(t) = savedTunes[t];
        soundOption = savedOption;
        zxSfx = savedZxSfx;
        zxMusic = savedZxMusic;
        controlScheme[0] = savedScheme;
    }

    void UseLook(const Look &look) {
        zxMusic = look.zxMusic;
        zxSfx = look.zxSfx;
    }

    // One play step of sound, 1/40 s, mixed and counted.
    long step = 0;
    void MixStep(MixCount &m) {
        int frames = int((step + 1) * 44100 / 40 - step * 44100 / 40);
        step++;
        int16_t out[2 * 1103];
        MixSoundFrames(out, frames);
        for (int i = 0; i < 2 * frames; i++) {
            int v = out[i];
            m.clipped += v >= 32767 || v <= -32768;
            m.peak = std::abs(v) > m.peak ? std::abs(v) : m.peak;
            m.power[i & 1] += double(v) * v;
        }
        m.frames += frames;
    }
    // Play steps in one pass of the tune playing now.
    long TuneSteps(TSound cpc, TSound zx) { return long(SoundLengthFrames(zxMusic ? zx : cpc)) * 40 / 44100; }
};

// ---------------------------------------------------------------- heavy play

// A hero's fire in a step. Guns 1 and 3 held give bursts of three shots seven
// steps apart; the player lets go and presses again, player 1 every 20 steps,
// player 2 every 22. Guns 2 and 4 give one shot a press, pressed fast: every
// 8 and every 9 steps. Gun 0 stands for a hero punching, punch held through
// the combination. The two rhythms drift, so the heroes now and then fire in
// the same step and the same sound plays twice in phase.
bool Fires(int gun, int player, long s) {
    if (gun == 1 || gun == 3) {
        long t = s % (20 + 2 * player);
        return t == 0 || t == 7 || t == 14;
    }
    if (gun == 2 || gun == 4) return s % (8 + player) == 0;
    long t = s % 60;
    return t == 0 || t == 19 || t == 39;
}
int GunSound(int gun) {
    static const int kSound[5] = {SndPunch, SndShoot, SndSingle, SndShoot, SndRocket};
    return kSound[gun];
}

struct Heavy {
    const char *name;
    int gun[2];
};
// clang-format off
const Heavy kHeavy[] = {
    {"both heroes with gun 1", {1, 1}},
    {"both heroes with rockets", {4, 4}},
    {"guns 2 and 4", {2, 4}},
    {"a punch combination beside gun 3", {0, 3}},
};
// clang-format on

TEST_F(SoundMix, HeavyTwoPlayerFightOverTheGameTuneNeverClips) {
    for (const Look &look : kLooks)
        for (const Heavy &h : kHeavy) {
            SCOPED_TRACE(std::string(look.name) + ", " + h.name);
            TestSilenceAllChannels();
            CreateChannelPool();
            UseLook(look);
            StartTune(sndMusicGame, sndMusicGameZX);
            long steps = TuneSteps(sndMusicGame, sndMusicGameZX);
            ASSERT_GT(steps, 4000);
            MixCount m;
            for (long s = 0; s < steps; s++) {
                for (int p = 0; p < 2; p++)
                    if (Fires(h.gun[p], p, s)) PlayGameSound(GunSound(h.gun[p]));
                PlayGameSound(s & 1 ? SndHitByBullet : SndHitBySaw);   // dropped while the hit slot sounds
                if (s % 80 == 5) PlayGameSound(SndPickup);
                if (s % 320 == 20) PlayGameSound(SndPower);         // a biker crashes
                if (s % 400 == 30) PlayGameSound(SndHeroSoundZX);   // a hero loses a life
                MixStep(m);
            }
            EXPECT_EQ(m.clipped, 0) << "peak " << Decibels(m.peak / 32768.0);
            if (std::getenv("CYBRANT_MIX_REPORT"))
                std::printf("heavy  %-22s %-34s clipped %6ld  peak %s\n", look.name, h.name, m.clipped,
                            Decibels(m.peak / 32768.0).c_str());
        }
}

// The closing of a life: the lost-life sound, the wipe's Power on the next
// slot in turn, while the game tune and the other hero's fire go on.
TEST_F(SoundMix, LostLifeAndWipeOverTheGameTuneNeverClip) {
    for (const Look &look : kLooks) {
        SCOPED_TRACE(look.name);
        UseLook(look);
        StartTune(sndMusicGame, sndMusicGameZX);
        long steps = TuneSteps(sndMusicGame, sndMusicGameZX);
        MixCount m;
        for (long s = 0; s < steps; s++) {
            if (Fires(1, 1, s)) PlayGameSound(SndShoot);
            if (s % 160 == 0) PlayGameSound(SndHeroSoundZX);
            if (s % 160 == 1) PlayUiSound(SndPower);
            MixStep(m);
        }
        EXPECT_EQ(m.clipped, 0) << "peak " << Decibels(m.peak / 32768.0);
        if (std::getenv("CYBRANT_MIX_REPORT"))
            std::printf("wipe   %-22s clipped %6ld  peak %s\n", look.name, m.clipped,
                        Decibels(m.peak / 32768.0).c_str());
        TestSilenceAllChannels();
        CreateChannelPool();
    }
}

// ---------------------------------------------------------------- voices

// Each story voice over the whole scene tune, spoken again as soon as it ends.
TEST_F(SoundMix, StoryVoicesOverTheSceneTuneNeverClip) {
    for (int music = 0; music < 2; music++)
        for (int voice : {SndVoicePrime, SndVoiceChairman, SndVoiceHeroName}) {
            SCOPED_TRACE(std::string(music ? "ZX" : "CPC") + " scene tune, voice " + kEffectFiles[voice]);
            TestSilenceAllChannels();
            CreateChannelPool();
            zxMusic = music;
            StartTune(sndMusicScene, sndMusicSceneZX);
            long steps = TuneSteps(sndMusicScene, sndMusicSceneZX);
            ASSERT_GT(steps, 1500);
            MixCount m;
            for (long s = 0; s < steps; s++) {
                if (!IsChannelBusy(voiceChannel)) StartStoryVoice(voice);
                MixStep(m);
            }
            EXPECT_EQ(m.clipped, 0) << "peak " << Decibels(m.peak / 32768.0);
            if (std::getenv("CYBRANT_MIX_REPORT"))
                std::printf("voice  %-3s scene %-34s clipped %6ld  peak %s\n", music ? "ZX" : "CPC",
                            kEffectFiles[voice], m.clipped, Decibels(m.peak / 32768.0).c_str());
        }
}

// The title menu: the hero's name called (a cheat toggle) and the menu's
// actions over the title tune.
TEST_F(SoundMix, HeroVoiceAndMenuActionsOverTheTitleTuneNeverClip) {
    for (const Look &look : kLooks) {
        SCOPED_TRACE(look.name);
        TestSilenceAllChannels();
        CreateChannelPool();
        UseLook(look);
        StartTune(sndMusicTitle, sndMusicTitleZX);
        long steps = TuneSteps(sndMusicTitle, sndMusicTitleZX);
        MixCount m;
        for (long s = 0; s < steps; s++) {
            if (s % 40 == 0) PlayUiSound(SndHeroVoice);
            if (s % 40 == 10) PlayUiSound(SndShoot);
            MixStep(m);
        }
        EXPECT_EQ(m.clipped, 0) << "peak " << Decibels(m.peak / 32768.0);
        if (std::getenv("CYBRANT_MIX_REPORT"))
            std::printf("title  %-22s clipped %6ld  peak %s\n", look.name, m.clipped,
                        Decibels(m.peak / 32768.0).c_str());
    }
}

// ---------------------------------------------------------------- stereo

TEST_F(SoundMix, EveryTuneIsAsLoudOnTheLeftAsOnTheRight) {
    for (int t = 0; t < TuneCount; t++) {
        SCOPED_TRACE(kTuneFiles[t]);
        TestSilenceAllChannels();
        TChannel c = AcquireChannel();
        PlayOnChannel(tunes[t], c);
        SetChannelGain(c, 1.0f);
        long steps = long(SoundLengthFrames(tunes[t])) * 40 / 44100;
        MixCount m;
        for (long s = 0; s < steps; s++) MixStep(m);
        double left = std::sqrt(m.power[0] / double(m.frames)) / 32768.0;
        double right = std::sqrt(m.power[1] / double(m.frames)) / 32768.0;
        ASSERT_GT(left * right, 0.0);
        double balance = 20 * std::log10(left / right);
        EXPECT_LE(std::fabs(balance), 1.5) << "left " << Decibels(left) << ", right " << Decibels(right);
        if (std::getenv("CYBRANT_MIX_REPORT"))
            std::printf("tune   %-32s peak %s  rms L %s  R %s  (L-R %.1f dB)\n", kTuneFiles[t],
                        Decibels(m.peak / 32768.0).c_str(), Decibels(left).c_str(), Decibels(right).c_str(), balance);
        StopChannelPlayback(c);
    }
}

}   // namespace
