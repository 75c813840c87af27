// The effect pool's routing: the sound option, the demo, the ZX forms, the
// hit-sound slot, the search for an idle slot and the round-robin slot, and
// the tunes and voices on fresh channels.
//
// Every effect id gets a little sound of its own length, (id + 1) * 10 ms, so
// that the id playing on a slot can be told by how long the slot stays busy.
// A long looping sound keeps the slots busy that a case wants busy.
#include <gtest/gtest.h>

#include "platform_test_helpers.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "common/catalogue.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "common/sound_pool.h"
#include "platform/platform.h"
#include "platform/testing/test_platform.h"
#include "tests/sound_pool_helpers.h"

namespace {

std::vector<unsigned char> ToneWav(int frames) {
    return ::MakeWav(1, 16, 44100, frames, [](int f, int) { return f % 64 < 32 ? 8000 : -8000; });
}

// The sounds live as long as the tests: the store keeps pointers to them.
std::vector<unsigned char> effectWavs[kSoundEffectCount];
std::vector<unsigned char> busyWav;
TSound testEffects[kSoundEffectCount];
TSound busySound;

void LoadTestSounds() {
    if (busySound) return;
    for (int id = 0; id < kSoundEffectCount; id++) {
        effectWavs[id] = ToneWav((id + 1) * 441);
        static char names[kSoundEffectCount][32];
        snprintf(names[id], sizeof names[id], "test/pool_effect_%d.wav", id);
        RegisterEmbeddedFile(names[id], effectWavs[id].data(), uint32_t(effectWavs[id].size()));
        testEffects[id] = LoadSoundClip(std::string("incbin::") + names[id], 0);
    }
    busyWav = ToneWav(4410);
    RegisterEmbeddedFile("test/pool_busy.wav", busyWav.data(), uint32_t(busyWav.size()));
    busySound = LoadSoundClip("incbin::test/pool_busy.wav", LoopSoundFlag);
}

class SoundPool : public ::testing::Test {
protected:
    TSound savedEffects[kSoundEffectCount];
    int savedOption, savedZxSfx, savedZxMusic, savedScheme;

    void SetUp() override {
        LoadTestSounds();
        for (int id = 0; id < kSoundEffectCount; id++) {
            savedEffects[id] = sndEffects[id];
            sndEffects[id] = testEffects[id];
        }
        savedOption = soundOption;
        savedZxSfx = zxSfx;
        savedZxMusic = zxMusic;
        savedScheme = controlScheme[0];
        soundOption = MusicAndFx;
        zxSfx = 0;
        zxMusic = 0;
        controlScheme[0] = KeysQaop;
        MakePool();
    }
    void TearDown() override {
        GiveBackPool();
        for (int id = 0; id < kSoundEffectCount; id++) sndEffects[id] = savedEffects[id];
        soundOption = savedOption;
        zxSfx = savedZxSfx;
        zxMusic = savedZxMusic;
        controlScheme[0] = savedScheme;
    }

    void MakeBusy(int first, int last) {
        for (int slot = first; slot <= last; slot++) PlayOnChannel(busySound, sfxChannels[slot]);
    }
    int BusySlots() {
        int count = 0;
        for (int slot = 0; slot < kEffectChannels; slot++) count += IsChannelBusy(sfxChannels[slot]) ? 1 : 0;
        return count;
    }
    // The effect id sounding on a channel, told by when it ends; -1 when idle.
    // Runs the clock on until then (the busy loops keep playing).
    int SoundingId(TChannel channel) {
        if (!IsChannelBusy(channel)) return -1;
        int ms = 0;
        while (IsChannelBusy(channel) && ms < 400) {
            TestAdvanceClock(1);
            ms++;
        }
        if (ms >= 400) return -2;   // the long busy sound
        return (ms + 5) / 10 - 1;
    }
    int SoundingIdOnSlot(int slot) { return SoundingId(sfxChannels[slot]); }
};

TEST_F(SoundPool, ChannelPoolIsNineteenDistinctChannels) {
    std::vector<TChannel> all(sfxChannels, sfxChannels + 17);
    all.push_back(musicChannel);
    all.push_back(voiceChannel);
    for (size_t i = 0; i < all.size(); i++) {
        EXPECT_NE(all[i], 0);
        for (size_t j = i + 1; j < all.size(); j++) EXPECT_NE(all[i], all[j]);
    }
}

TEST_F(SoundPool, GameSoundTakesTheFirstIdleSlotAndTheUiSoundFollowsOnIt) {
    MakeBusy(0, 2);
    PlayGameSound(SndShoot);
    EXPECT_EQ(sfxNext, 3);
    EXPECT_EQ(BusySlots(), 4);
    PlayUiSound(SndPunch);   // cuts the game's effect off on the same slot
    EXPECT_EQ(sfxNext, 4);
    EXPECT_EQ(BusySlots(), 4);
    EXPECT_EQ(SoundingIdOnSlot(3), SndPunch);
}

TEST_F(SoundPool, SearchReachesTheHitSlotWhenAllOthersAreBusy) {
    MakeBusy(0, 15);
    PlayGameSound(SndPickup);
    EXPECT_EQ(sfxNext, 16);
    EXPECT_TRUE(IsChannelBusy(sfxChannels[16]));
    // The hit sound that comes now is dropped: its slot is taken.
    PlayGameSound(SndHitByBullet);
    EXPECT_EQ(SoundingIdOnSlot(16), SndPickup);
}

TEST_F(SoundPool, WithAllSlotsBusyTheEffectIsDroppedAndTheSearchEndsAtZero) {
    MakeBusy(0, 16);
    sfxNext = 9;
    PlayGameSound(SndPickup);
    EXPECT_EQ(sfxNext, 0);
    PlayUiSound(SndShoot);
    EXPECT_EQ(sfxNext, 1);
    EXPECT_EQ(SoundingIdOnSlot(0), SndShoot);
}

TEST_F(SoundPool, HitSoundsPlayOnlyOnSlotSixteenAndASecondHitIsDropped) {
    sfxNext = 5;
    PlayGameSound(SndHitByBullet);
    EXPECT_EQ(BusySlots(), 1);
    EXPECT_TRUE(IsChannelBusy(sfxChannels[16]));
    EXPECT_EQ(sfxNext, 5);
    PlayGameSound(SndHitBySaw);   // slots 0 to 15 idle, yet dropped
    EXPECT_EQ(BusySlots(), 1);
    EXPECT_EQ(sfxNext, 5);
    EXPECT_EQ(SoundingIdOnSlot(16), SndHitByBullet);
    // Once the first hit has sounded out, the next one plays.
    PlayGameSound(SndHitBySaw);
    EXPECT_EQ(SoundingIdOnSlot(16), SndHitBySaw);
}

TEST_F(SoundPool, MusicOnlySilencesGameSoundsButNotUiSounds) {
    soundOption = MusicOnly;
    sfxNext = 5;
    PlayGameSound(SndShoot);
    PlayGameSound(SndHitByBullet);
    EXPECT_EQ(BusySlots(), 0);
    EXPECT_EQ(sfxNext, 5);
    PlayUiSound(SndShoot);
    EXPECT_EQ(sfxNext, 6);
    EXPECT_EQ(SoundingIdOnSlot(5), SndShoot);
    StartTune(busySound, 0);
    EXPECT_TRUE(IsChannelBusy(musicChannel));
}

TEST_F(SoundPool, TheDemoSilencesGameSoundsButNotUiSounds) {
    controlScheme[0] = DemoPlayback;
    PlayGameSound(SndShoot);
    PlayGameSound(SndHitBySaw);
    EXPECT_EQ(BusySlots(), 0);
    EXPECT_EQ(sfxNext, 0);
    PlayUiSound(SndHeroVoice);
    EXPECT_EQ(SoundingIdOnSlot(0), SndHeroVoice);
}

TEST_F(SoundPool, SeventeenUiSoundsInARowUseEverySlotOnce) {
    for (int i = 0; i < 17; i++) PlayUiSound(SndShoot);
    EXPECT_EQ(BusySlots(), 17);
    EXPECT_EQ(sfxNext, 0);
}

TEST_F(SoundPool, UiSoundCutsOffABusySlot) {
    MakeBusy(0, 0);
    PlayUiSound(SndPunch);
    EXPECT_EQ(SoundingIdOnSlot(0), SndPunch);
}

// The id that sounds for each asked id, in either effects look; -1: nothing.
struct MapCase {
    int asked;
    int cpcPlays;
    int zxPlays;
};
// clang-format off
const MapCase kMapCases[] = {
    {SndShoot, SndShoot, SndShootZX},
    {SndPunch, SndPunch, SndPunchZX},
    {SndHitByBullet, SndHitByBullet, SndHitByBulletZX},
    {SndHitBySaw, SndHitBySaw, SndHitByBulletZX},
    {SndPower, SndPower, -1},
    {SndRocket, SndRocket, SndShootZX},
    {SndSingle, SndSingle, SndShootZX},
    {SndHeroVoice, SndHeroVoice, SndHeroVoiceZX},
    {SndVoicePrime, SndVoicePrime, SndVoicePrime},
    {SndVoiceChairman, SndVoiceChairman, SndVoiceChairman},
    {SndVoiceHeroName, SndVoiceHeroName, SndVoiceHeroName},
    {SndPickup, SndPickup, SndPunchZX},
    {SndShootZX, SndShootZX, SndShootZX},
    {SndHeroSoundZX, SndHeroSoundZX, SndHeroSoundZX},
    {SndHeroVoiceZX, SndHeroVoiceZX, SndHeroVoiceZX},
};
// clang-format on

TEST_F(SoundPool, UiSoundsPlayTheFormOfTheEffectsLook) {
    for (int look = 0; look < 2; look++) {
        for (const MapCase &c : kMapCases) {
            SCOPED_TRACE("look " + std::to_string(look) + " id " + std::to_string(c.asked));
            zxSfx = look;
            sfxNext = 2;
            PlayUiSound(c.asked);
            int expected = look ? c.zxPlays : c.cpcPlays;
            if (expected < 0) {
                EXPECT_EQ(sfxNext, 2);
                EXPECT_EQ(BusySlots(), 0);
            } else {
                EXPECT_EQ(sfxNext, 3);
                EXPECT_EQ(SoundingIdOnSlot(2), expected);
            }
        }
    }
}

TEST_F(SoundPool, GameSoundsPlayTheFormOfTheEffectsLook) {
    zxSfx = 1;
    PlayGameSound(SndRocket);
    EXPECT_EQ(sfxNext, 0);
    EXPECT_EQ(SoundingIdOnSlot(0), SndShootZX);

    sfxNext = 7;
    PlayGameSound(SndPower);   // no ZX form: nothing, and the slot stays
    EXPECT_EQ(BusySlots(), 0);
    EXPECT_EQ(sfxNext, 7);

    PlayGameSound(SndHitBySaw);   // the ZX hit, still on the hit slot
    EXPECT_EQ(BusySlots(), 1);
    EXPECT_EQ(SoundingIdOnSlot(16), SndHitByBulletZX);
    PlayGameSound(SndHitByBulletZX);
    EXPECT_EQ(SoundingIdOnSlot(16), SndHitByBulletZX);
}

TEST_F(SoundPool, EveryTuneStartsOnAFreshChannelInTheMusicLook) {
    TSound cpcTune = busySound, zxTune = testEffects[SndHeroSoundZX];
    TChannel first = musicChannel;
    StartTune(cpcTune, zxTune);
    TChannel cpcChannel = musicChannel;
    EXPECT_NE(cpcChannel, first);
    EXPECT_EQ(SoundingId(cpcChannel), -2);   // the CPC tune, the long one

    zxMusic = 1;
    RestartTune(cpcTune, zxTune);
    EXPECT_NE(musicChannel, cpcChannel);
    EXPECT_FALSE(IsChannelBusy(cpcChannel));
    EXPECT_EQ(SoundingId(musicChannel), SndHeroSoundZX);

    CueTune(cpcTune, zxTune);
    EXPECT_FALSE(IsChannelBusy(musicChannel));   // cued, waiting
    ResumeTune();
    EXPECT_TRUE(IsChannelBusy(musicChannel));
    PauseTune();
    EXPECT_FALSE(IsChannelBusy(musicChannel));
    ResumeTune();
    StopTune();
    EXPECT_FALSE(IsChannelBusy(musicChannel));
}

TEST_F(SoundPool, StoryVoicesTakeAFreshChannelAndAreNeverMapped) {
    zxSfx = 1;
    TChannel before = voiceChannel;
    StartStoryVoice(SndVoiceChairman);
    EXPECT_NE(voiceChannel, before);
    EXPECT_EQ(SoundingId(voiceChannel), SndVoiceChairman);

    before = voiceChannel;
    StartStoryVoice(SndShoot);   // not a story voice
    EXPECT_EQ(voiceChannel, before);
    EXPECT_EQ(BusySlots(), 0);
}

}   // namespace
