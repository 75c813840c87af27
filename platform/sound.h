// Sound, as the platform's files share it: the mixer, the decoders and the sound device.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/memory_source.h"
#include "platform/platform.h"

// ---- sound (mixer.cpp, sound_decode.cpp, sound_stream.cpp)
enum { MixRate = 44100, MixChannels = 2 };
// Interleaved stereo S16 of a loaded sound; 0 frames for no sound. A streamed
// sound (StreamSoundFlag in *flags) gives its length and no samples.
const int16_t *SoundSamples(TSound sound, int *frames, int *flags);
// The Ogg data of a streamed sound; false for any other.
bool SoundStreamBytes(TSound sound, const unsigned char **data, size_t *size);
// Whether Ogg bytes can be streamed (44100 Hz, one or two channels, one
// stream of known length), and their length in frames.
bool CanStreamOgg(const unsigned char *data, size_t size, int *frames);
// A decoder of a streamed sound, taken by one channel at a time: at frame 0
// with its first block decoded; -1 when none can be had. Taking and giving
// back happen outside the mixer's lock; while a channel holds a decoder only
// the mixer reads from it.
int TakeSoundStream(TSound sound);
void GiveBackSoundStream(int stream);
// Up to `want` interleaved stereo frames of the stream from frame `at`;
// *got 0 (and null) past the end or when decoding fails. Reading on from
// where the last read ended decodes the next block; any other frame seeks.
const int16_t *StreamFramesAt(int stream, int at, int want, int *got);
// Ogg Vorbis from memory for libvorbisfile (sound_decode.cpp).
struct OggVorbis_File;
// ov_open_callbacks on the bytes of `source`, which must outlast the decoder; 0 when it opened.
int OpenOggFromMemory(OggVorbis_File *file, MemorySource *source);
void OpenSoundDevice();
void CloseSoundDevice();
// The device the mixer plays into, 0 none; taken up (unpaused, the channels
// pulled by it from where they are), and left for the clock.
SDL_AudioDeviceID MixerDevice();
void MixerFollowDevice(SDL_AudioDeviceID device);
void MixerFollowClock();
// The channels moved on by the machine's clock alone, from now.
void MixerStartClock();
// A channel's state (-1 for a stale handle) and, when asked, the frame it has
// reached (0 for a stale handle).
int ChannelStateOf(TChannel channel, int *position);
// The generation of every channel slot the mixer holds, live and given up;
// changed on the game's thread only.
extern const std::vector<int> &gChannelGenerations;

// ---- the sound device (sound_device.cpp)
enum { kSoundAnswerMs = 5000, kSoundRetryMs = 3000, kSoundCloseMs = 1000 };
// SDL's audio and the device opened on a thread of its own, waited for at
// most `milliseconds` (a SIGTERM or SIGINT meanwhile ends the game); 0 and
// *why when there is none. One that answers later is taken up by
// PollSoundDevice.
SDL_AudioDeviceID OpenSoundDeviceWithin(int milliseconds, SDL_AudioCallback callback, std::string *why);
// The line that says the device went away.
void SaySoundDeviceGone();
// SDL says a device went away: when it is the mixer's, said once, the
// mixer left for the clock and the device sought again every kSoundRetryMs.
void SoundDeviceRemoved(SDL_AudioDeviceID device);
// At every fetch of the window's messages: a device opened since is taken
// up, and a lost one tried again when its time has come. Never waits.
void PollSoundDevice();
// Closes the device and SDL's audio on the sound thread, waiting at most
// kSoundCloseMs; false when that was not done in time (a server that does
// not answer holds it, or an opener), and it is left to the end of the process.
bool CloseSoundDeviceNow(SDL_AudioDeviceID device);
// An opener is still at work (held, it may be, by a server that never answers).
bool SoundOpenerBusy();
void StopAllChannels();
// Mixes `frames` frames into `out` (interleaved stereo) and moves the channels on.
void MixFrames(int16_t *out, int frames);
// Lets the channels play out against a clock when no device pulls them.
void MixerCatchUp();
