// The sound-effect channel pool, the effects look, and the tune and voice
// channels.
//
// Effects play on a fixed channel for each effect. The play simulation's
// effects take the first idle one (the hit sounds only the last slot); the menus' and wipes' effects
// take the next slot in turn and cut off whatever played there. A tune or a
// story voice always goes on a fresh channel; the old one is never used again.
#include "common/sound_pool.h"

#include "common/catalogue.h"
#include "common/game_state.h"
#include "common/settings.h"

TChannel sfxChannels[kEffectChannels];
int sfxNext;
TChannel musicChannel;
TChannel voiceChannel;

// The slot on which the hero's hit sounds play, and only they unless every
// other slot is busy.
static const int kHitSlot = kEffectChannels - 1;

// The ZX form of each effect; -1: the ZX look has none, nothing plays.
// clang-format off
static const int kZxForm[kSoundEffectCount] = {
    SndShootZX,  SndPunchZX,   SndHitByBulletZX, SndHitByBulletZX, -1,
    SndShootZX,  SndShootZX,   SndHeroVoiceZX,   SndVoicePrime,    SndVoiceChairman,
    SndVoiceHeroName, SndPunchZX, SndShootZX,    SndPunchZX,       SndHitByBulletZX,
    SndHeroSoundZX, SndHeroVoiceZX,
};
// clang-format on

void CreateChannelPool() {
    musicChannel = AcquireChannel();
    voiceChannel = AcquireChannel();
    for (int slot = 0; slot < kEffectChannels; slot++) sfxChannels[slot] = AcquireChannel();
}

// The id that really plays in the current effects look; -1 for none.
static int EffectInLook(int id) {
    if (id < 0 || id >= kSoundEffectCount) return -1;
    if (zxSfx == 1) return kZxForm[id];
    return id;
}

static void StartEffect(int id, int slot) {
    PlayOnChannel(sndEffects[id], sfxChannels[slot]);
    SetChannelGain(sfxChannels[slot], 1.0f);
}

void PlayGameSound(int id) {
    if (soundOption == MusicOnly || controlScheme[0] == DemoPlayback) return;
    id = EffectInLook(id);
    if (id < 0) return;

    if (id == SndHitByBullet || id == SndHitBySaw || id == SndHitByBulletZX) {
        if (IsChannelBusy(sfxChannels[kHitSlot])) return;
        StartEffect(id, kHitSlot);
        return;
    }

    for (sfxNext = 0; sfxNext < kEffectChannels; sfxNext++) {
        if (!IsChannelBusy(sfxChannels[sfxNext])) {
            StartEffect(id, sfxNext);
            return;
        }
    }
    sfxNext = 0;   // every slot busy: the effect is dropped
}

void PlayUiSound(int id) {
    id = EffectInLook(id);
    if (id < 0) return;
    StartEffect(id, sfxNext);
    sfxNext++;
    if (sfxNext >= kEffectChannels) sfxNext = 0;
}

// ---------------------------------------------------------------- tunes

static TSound TuneInLook(TSound cpcTrack, TSound zxTrack) { return zxMusic == 1 ? zxTrack : cpcTrack; }

void CueTune(TSound cpcTrack, TSound zxTrack) {
    musicChannel = AcquireChannel();
    CueOnChannel(TuneInLook(cpcTrack, zxTrack), musicChannel);
}

void StartTune(TSound cpcTrack, TSound zxTrack) {
    CueTune(cpcTrack, zxTrack);
    ContinueChannel(musicChannel);
}

void RestartTune(TSound cpcTrack, TSound zxTrack) {
    StopChannelPlayback(musicChannel);
    StartTune(cpcTrack, zxTrack);
}

void StopTune() { StopChannelPlayback(musicChannel); }
void PauseTune() { SuspendChannel(musicChannel); }
void ResumeTune() { ContinueChannel(musicChannel); }

// ---------------------------------------------------------------- story voices

void StartStoryVoice(int id) {
    if (id < SndVoicePrime || id > SndVoiceHeroName) return;
    voiceChannel = AcquireChannel();
    CueOnChannel(sndEffects[id], voiceChannel);
    ContinueChannel(voiceChannel);
}

void StopStoryVoice() { StopChannelPlayback(voiceChannel); }
