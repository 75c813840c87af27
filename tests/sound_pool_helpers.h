// The game's channel pool made afresh for a test, and every channel of it
// given back afterwards.
#pragma once

#include "common/sound_pool.h"
#include "platform/platform.h"

// The pool's first tune and voice channels, replaced by the first tune or
// voice started.
inline TChannel poolMusic, poolVoice;

// Gives every channel of the pool back, so that a test leaves none held.
inline void GiveBackPool() {
    for (int slot = 0; slot < kEffectChannels; slot++) StopChannelPlayback(sfxChannels[slot]);
    StopChannelPlayback(musicChannel);
    StopChannelPlayback(voiceChannel);
    StopChannelPlayback(poolMusic);
    StopChannelPlayback(poolVoice);
}

inline void MakePool() {
    GiveBackPool();
    CreateChannelPool();
    poolMusic = musicChannel;
    poolVoice = voiceChannel;
    sfxNext = 0;
}
