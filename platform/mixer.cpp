// The mixer: any number of channels summed into the sound device's stream.
//
// Channels are slots handed out by AcquireChannel; a handle carries the slot
// and its generation. A slot given up by StopChannelPlayback goes to the back
// of a queue and is handed out again only when AcquireChannel reaches it; from
// then on the old handle no longer matches and does nothing.
//
// A streamed sound plays from a decoder that its channel holds (see
// sound_stream.cpp); the channel takes it when the sound starts and gives it
// back when the sound is stopped or replaced, always outside the lock, so
// the sound device's thread never waits for a decoder to open or close.
#include "platform/machine.h"
#include "platform/platform.h"
#include "platform/sound.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>

enum { ChanIdle, ChanCued, ChanPlaying, ChanPaused, ChanStopped, ChanFinished };
enum { MaxChannelSlots = 65535, MaxGeneration = 32767, UnityGain = 65536 };
enum { MixUnclocked, MixDevice, MixClock };

static std::vector<int> chanGen;
const std::vector<int> &gChannelGenerations = chanGen;
static std::vector<int> chanState, chanSound, chanFrames, chanPos, chanGain;
static std::vector<int> chanStream;   // the decoder of a streamed sound, -1 none
static std::vector<const int16_t *> chanData;
static std::vector<bool> chanLoop, chanListed, chanReleased, chanQueued;
static std::vector<int> playingList;   // slots that may be playing, checked by the mixer
static std::deque<int> releasedSlots;
// Never destroyed: a device left behind at the end (its server holding it)
// may still call the mixer while the exit handlers run.
static std::recursive_mutex &mixLock = *new std::recursive_mutex;

static int mixMode = MixUnclocked;   // before the services start only MixFrames moves channels
static SDL_AudioDeviceID mixDevice = 0;
static bool mixDeviceLeft = false;   // the device was not closed at the end: it gets silence
static uint64_t clockFramesMixed = 0;   // frames mixed against the clock
static uint64_t clockStartUs = 0;       // the clock when the mixer began to follow it
static std::vector<int32_t> mixSum;

// ---------------------------------------------------------------- mixing

// Moves a channel on by `frames` and, when `sum` is given, adds its sound in.
static void MixChannel(int s, int32_t *sum, int frames) {
    const int16_t *data = chanData[size_t(s)];
    int stream = chanStream[size_t(s)];
    int length = chanFrames[size_t(s)], gain = chanGain[size_t(s)];
    int done = 0;
    while (done < frames) {
        int pos = chanPos[size_t(s)];
        int n = length - pos;
        if (n > frames - done) n = frames - done;
        const int16_t *src = nullptr;
        if (sum && gain > 0) {
            if (stream < 0) {
                src = data + size_t(pos) * MixChannels;
            } else {
                int got = 0;
                src = StreamFramesAt(stream, pos, n, &got);
                if (src) n = got;   // a stream that cannot be read plays on in silence
            }
        }
        if (src) {
            int32_t *dst = sum + size_t(done) * MixChannels;
            if (gain == UnityGain) {
                for (int i = 0; i < n * MixChannels; i++) dst[i] += src[i];
            } else {
                for (int i = 0; i < n * MixChannels; i++) dst[i] += int32_t((int64_t(src[i]) * gain) >> 16);
            }
        }
        done += n;
        pos += n;
        if (pos >= length) {
            if (chanLoop[size_t(s)]) {
                pos = 0;   // the loop joins sample to sample
            } else {
                chanPos[size_t(s)] = length;
                chanState[size_t(s)] = ChanFinished;
                return;
            }
        }
        chanPos[size_t(s)] = pos;
    }
}

static void MixLocked(int16_t *out, int frames) {
    if (frames <= 0) return;
    int32_t *sum = nullptr;   // with nobody to hear them, channels only move on
    if (out) {
        if (mixSum.size() < size_t(frames) * MixChannels) mixSum.resize(size_t(frames) * MixChannels);
        sum = mixSum.data();
        for (int i = 0; i < frames * MixChannels; i++) sum[i] = 0;
    }
    size_t keep = 0;
    for (size_t k = 0; k < playingList.size(); k++) {
        int s = playingList[k];
        if (chanState[size_t(s)] != ChanPlaying) {
            chanListed[size_t(s)] = false;
            continue;
        }
        MixChannel(s, sum, frames);
        if (chanState[size_t(s)] == ChanPlaying)
            playingList[keep++] = s;
        else
            chanListed[size_t(s)] = false;
    }
    playingList.resize(keep);
    if (!out) return;
    for (int i = 0; i < frames * MixChannels; i++) {
        int32_t v = sum[i];
        out[i] = int16_t(v > 32767 ? 32767 : v < -32768 ? -32768 : v);   // saturate, never wrap
    }
}

void MixFrames(int16_t *out, int frames) {
    std::lock_guard<std::recursive_mutex> hold(mixLock);
    MixLocked(out, frames);
}

static void MixAgainstClock(uint64_t targetFrames) {
    std::lock_guard<std::recursive_mutex> hold(mixLock);
    while (clockFramesMixed < targetFrames) {
        uint64_t n = targetFrames - clockFramesMixed;
        if (n > 4096) n = 4096;
        if (playingList.empty()) {
            clockFramesMixed = targetFrames;   // nothing sounds: time just passes
            break;
        }
        MixLocked(nullptr, int(n));
        clockFramesMixed += n;
    }
}

static void DeviceCallback(void *, Uint8 *stream, int len) {
    std::lock_guard<std::recursive_mutex> hold(mixLock);
    if (mixDeviceLeft) {   // the game is ending without it: the tables may be gone
        SDL_memset(stream, 0, size_t(len));
        return;
    }
    MixFrames(reinterpret_cast<int16_t *>(stream), len / int(sizeof(int16_t) * MixChannels));
}

void MixerCatchUp() {
    if (mixMode != MixClock) return;
    uint64_t elapsed = gMachineSound->clockMicroseconds() - clockStartUs;
    MixAgainstClock(elapsed * MixRate / 1000000);
}

void MixerStartClock() {
    mixMode = MixClock;
    clockStartUs = gMachineSound->clockMicroseconds();
    clockFramesMixed = 0;
}

// The machine's clock for the mixer: the performance counter in microseconds.
static uint64_t MachineMicroseconds() {
    uint64_t count = SDL_GetPerformanceCounter(), rate = SDL_GetPerformanceFrequency();
    return count / rate * 1000000 + count % rate * 1000000 / rate;
}

// ---------------------------------------------------------------- the device

// Whatever ends the process (the game's own quit, a library calling exit),
// the device's thread must stop before the mixer's tables and the sounds it
// reads are destroyed: the exit handlers run before the destructors of
// everything made before the device opened, so this one closes it first.
static void CloseSoundDeviceAtExit() { CloseSoundDevice(); }

SDL_AudioDeviceID MixerDevice() { return mixDevice; }

void MixerFollowDevice(SDL_AudioDeviceID device) {
    mixDevice = device;
    mixMode = MixDevice;
    static bool closeAtExit = std::atexit(CloseSoundDeviceAtExit) == 0;
    (void)closeAtExit;
    SDL_PauseAudioDevice(mixDevice, 0);
}

void MixerFollowClock() {
    mixDevice = 0;
    if (mixMode == MixDevice) MixerStartClock();
}

void OpenSoundDevice() {
    clockFramesMixed = 0;
    gMachineSound->openDevice();
}

static void OpenMachineDevice() {
    std::string why;
    MixerStartClock();
    SDL_AudioDeviceID device = OpenSoundDeviceWithin(kSoundAnswerMs, DeviceCallback, &why);
    if (!device) {
        // Silent: the channels still play out in time, against the clock.
        std::fprintf(stderr, "%s: no sound device (%s), playing silent.\n", ApplicationTitle().c_str(), why.c_str());
        return;
    }
    MixerFollowDevice(device);
}

static const MachineSound kRealSound = {OpenMachineDevice, PollSoundDevice, CloseSoundDeviceNow, MachineMicroseconds};
const MachineSound *gMachineSound = &kRealSound;

void CloseSoundDevice() {
    if (gMachineSound->closeDevice(mixDevice)) {
        mixDevice = 0;
    } else if (mixDevice) {
        std::lock_guard<std::recursive_mutex> hold(mixLock);
        mixDeviceLeft = true;
    }
    if (mixMode == MixDevice) MixerStartClock();
}

// ---------------------------------------------------------------- channels

static TChannel HandleOf(int slot) { return (chanGen[size_t(slot)] << 16) | (slot + 1); }

// The slot of a live handle, -1 for a stale or unknown one.
static int SlotOf(TChannel channel) {
    if (channel <= 0) return -1;
    int slot = (channel & 0xFFFF) - 1, gen = channel >> 16;
    if (slot < 0 || slot >= int(chanGen.size()) || chanGen[size_t(slot)] != gen) return -1;
    return slot;
}

TChannel AcquireChannel() {
    MixerCatchUp();
    std::lock_guard<std::recursive_mutex> hold(mixLock);
    int slot = -1;
    while (!releasedSlots.empty()) {
        int s = releasedSlots.front();
        releasedSlots.pop_front();
        chanQueued[size_t(s)] = false;
        if (chanReleased[size_t(s)] && chanState[size_t(s)] == ChanStopped) {
            slot = s;
            break;
        }
    }
    if (slot >= 0) {
        int gen = chanGen[size_t(slot)] + 1;
        chanGen[size_t(slot)] = gen > MaxGeneration ? 1 : gen;
    } else {
        if (int(chanGen.size()) >= MaxChannelSlots) return 0;
        slot = int(chanGen.size());
        chanGen.push_back(1);
        chanState.push_back(ChanIdle);
        chanSound.push_back(0);
        chanFrames.push_back(0);
        chanPos.push_back(0);
        chanGain.push_back(UnityGain);
        chanData.push_back(nullptr);
        chanStream.push_back(-1);
        chanLoop.push_back(false);
        chanListed.push_back(false);
        chanReleased.push_back(false);
        chanQueued.push_back(false);
    }
    size_t s = size_t(slot);
    chanState[s] = ChanIdle;
    chanSound[s] = 0;
    chanFrames[s] = 0;
    chanPos[s] = 0;
    chanGain[s] = UnityGain;
    chanData[s] = nullptr;
    chanLoop[s] = false;
    chanReleased[s] = false;
    return HandleOf(slot);
}

// Under the lock: the channel's sound from its beginning, playing or cued.
static void StartOnSlot(int slot, TSound sound, const int16_t *data, int frames, int flags, bool paused) {
    size_t s = size_t(slot);
    chanReleased[s] = false;
    chanSound[s] = sound;
    chanPos[s] = 0;
    chanData[s] = data;
    chanFrames[s] = frames;
    chanLoop[s] = (flags & LoopSoundFlag) != 0;
    bool playable = frames > 0 && ((flags & StreamSoundFlag) ? chanStream[s] >= 0 : data != nullptr);
    if (!playable) {
        chanState[s] = ChanFinished;   // a sound that failed to load plays nothing
        return;
    }
    chanState[s] = paused ? ChanCued : ChanPlaying;
    if (!paused && !chanListed[s]) {
        chanListed[s] = true;
        playingList.push_back(slot);
    }
}

// Takes the decoders off channels whose streamed sound has finished.
static void CollectFinishedStreams(std::vector<int> &streams) {
    std::lock_guard<std::recursive_mutex> hold(mixLock);
    for (size_t s = 0; s < chanStream.size(); s++)
        if (chanStream[s] >= 0 && chanState[s] == ChanFinished) {
            streams.push_back(chanStream[s]);
            chanStream[s] = -1;
        }
}

static void StartChannel(TSound sound, TChannel channel, bool paused) {
    MixerCatchUp();
    int frames = 0, flags = 0;
    const int16_t *data = SoundSamples(sound, &frames, &flags);
    int stream = -1, old = -1;
    if ((flags & StreamSoundFlag) && frames > 0) {
        {
            std::lock_guard<std::recursive_mutex> hold(mixLock);
            if (SlotOf(channel) < 0) return;
        }
        stream = TakeSoundStream(sound);
        if (stream < 0) {
            std::vector<int> finished;
            CollectFinishedStreams(finished);
            for (int st : finished) GiveBackSoundStream(st);
            if (!finished.empty()) stream = TakeSoundStream(sound);
        }
    }
    {
        std::lock_guard<std::recursive_mutex> hold(mixLock);
        int slot = SlotOf(channel);
        if (slot >= 0) {
            old = chanStream[size_t(slot)];
            chanStream[size_t(slot)] = stream;
            stream = -1;
            StartOnSlot(slot, sound, data, frames, flags, paused);
        }
    }
    GiveBackSoundStream(old);
    GiveBackSoundStream(stream);
}

void PlayOnChannel(TSound sound, TChannel channel) { StartChannel(sound, channel, false); }

void CueOnChannel(TSound sound, TChannel channel) { StartChannel(sound, channel, true); }

void ContinueChannel(TChannel channel) {
    MixerCatchUp();
    std::lock_guard<std::recursive_mutex> hold(mixLock);
    int slot = SlotOf(channel);
    if (slot < 0) return;
    size_t s = size_t(slot);
    if (chanState[s] != ChanCued && chanState[s] != ChanPaused) return;
    chanState[s] = ChanPlaying;
    if (!chanListed[s]) {
        chanListed[s] = true;
        playingList.push_back(slot);
    }
}

void SuspendChannel(TChannel channel) {
    MixerCatchUp();
    std::lock_guard<std::recursive_mutex> hold(mixLock);
    int slot = SlotOf(channel);
    if (slot >= 0 && chanState[size_t(slot)] == ChanPlaying) chanState[size_t(slot)] = ChanPaused;
}

void StopChannelPlayback(TChannel channel) {
    MixerCatchUp();
    int stream = -1;
    {
        std::lock_guard<std::recursive_mutex> hold(mixLock);
        int slot = SlotOf(channel);
        if (slot < 0) return;
        size_t s = size_t(slot);
        chanState[s] = ChanStopped;
        chanPos[s] = 0;
        chanReleased[s] = true;
        stream = chanStream[s];
        chanStream[s] = -1;
        if (!chanQueued[s]) {
            chanQueued[s] = true;
            releasedSlots.push_back(slot);
        }
    }
    GiveBackSoundStream(stream);
}

int IsChannelBusy(TChannel channel) {
    MixerCatchUp();
    return ChannelStateOf(channel, nullptr) == ChanPlaying ? 1 : 0;
}

int ChannelStateOf(TChannel channel, int *position) {
    std::lock_guard<std::recursive_mutex> hold(mixLock);
    int slot = SlotOf(channel);
    if (position) *position = slot >= 0 ? chanPos[size_t(slot)] : 0;
    return slot >= 0 ? chanState[size_t(slot)] : -1;
}

void SetChannelGain(TChannel channel, float volume) {
    std::lock_guard<std::recursive_mutex> hold(mixLock);
    int slot = SlotOf(channel);
    if (slot < 0) return;
    if (!(volume > 0.0f)) volume = 0.0f;
    if (volume > 1.0f) volume = 1.0f;
    chanGain[size_t(slot)] = int(volume * float(UnityGain) + 0.5f);
}

void StopAllChannels() {
    std::vector<int> streams;
    {
        std::lock_guard<std::recursive_mutex> hold(mixLock);
        for (size_t s = 0; s < chanState.size(); s++) {
            if (chanStream[s] >= 0) streams.push_back(chanStream[s]);
            chanStream[s] = -1;
            if (chanState[s] == ChanIdle) continue;
            chanState[s] = ChanStopped;
            chanPos[s] = 0;
        }
    }
    for (int st : streams) GiveBackSoundStream(st);
}
