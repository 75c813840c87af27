// Effects, voices and tunes on the pool of sound channels.
#pragma once

#include "platform/platform.h"

enum SoundId {
    SndShoot = 0,
    SndPunch = 1,
    SndHitByBullet = 2,
    SndHitBySaw = 3,
    SndPower = 4,
    SndRocket = 5,
    SndSingle = 6,
    SndHeroVoice = 7,
    SndVoicePrime = 8,
    SndVoiceChairman = 9,
    SndVoiceHeroName = 10,
    SndPickup = 11,
    SndShootZX = 12,
    SndPunchZX = 13,
    SndHitByBulletZX = 14,
    SndHeroSoundZX = 15,
    SndHeroVoiceZX = 16
};
// The effects and voices, each loaded once, in SoundId order.
inline constexpr int kSoundEffectCount = SndHeroVoiceZX + 1;

// SoundChannelPool: one effect channel for each effect.
inline constexpr int kEffectChannels = kSoundEffectCount;
extern TChannel sfxChannels[kEffectChannels];
extern int sfxNext;
extern TChannel musicChannel;
extern TChannel voiceChannel;

// Acquires the music and voice channels, then the effect channels. Start-up
// makes the pool with its first pictures, before any sound plays.
void CreateChannelPool();
// The play simulation's effects: obeys the sound option, silent in the demo,
// only on an idle channel (the hit sounds only on the last effect channel).
void PlayGameSound(int id);
// The menus' and transitions' effects: the next channel in turn, whatever it is doing.
void PlayUiSound(int id);

// Tunes on the music channel, each start on a fresh channel. The track is the
// CPC one while zxMusic is 0, the ZX one while it is 1.
// CueTune leaves the tune paused at its start (the title menu continues it later).
void CueTune(TSound cpcTrack, TSound zxTrack);
void StartTune(TSound cpcTrack, TSound zxTrack);
// Stops the tune playing now and starts the tune again, from its beginning,
// on a fresh channel (a change of tune or of the music look).
void RestartTune(TSound cpcTrack, TSound zxTrack);
void StopTune();
void PauseTune();
void ResumeTune();

// A story voice (VoicePrime, VoiceChairman, VoiceHeroName, never mapped) on a
// fresh voice channel.
void StartStoryVoice(int id);
void StopStoryVoice();
