// Sounds: WAV and Ogg Vorbis decoded once, at load, to the mixer's format
// (44100 Hz stereo, signed 16-bit), or, for a streamed sound, its Ogg data
// kept to be decoded while it plays. Safe to call from several threads.
#include "platform/files.h"
#include "platform/memory_source.h"
#include "platform/platform.h"
#include "platform/sound.h"

#include <cstring>
#include <mutex>
#include <vorbis/vorbisfile.h>

// Slots run 1 to 1024 and index 0 is never filled, so 0 can mean "no sound"; once soundCount
// reaches MaxSounds every further load returns 0.
enum { MaxSounds = 1024 };

// Sound slots, 1 upward; a slot's samples never change once it is filled.
static std::vector<int16_t> soundData[MaxSounds + 1];
// Frames per slot: samples.size() / MixChannels for a decoded sound, or the Ogg length that
// CanStreamOgg found for a streamed one.
static int soundFrames[MaxSounds + 1];
static int soundFlags[MaxSounds + 1];
// Points into soundOggOwned[s] when the bytes came back in LoadSoundClip's own vector, otherwise
// at the bytes ReadResourceBytes handed out.
static const unsigned char *soundOgg[MaxSounds + 1];   // a streamed sound's Ogg data
static size_t soundOggSize[MaxSounds + 1];
static std::vector<unsigned char> soundOggOwned[MaxSounds + 1];   // ... when it came from a file
// Highest slot filled. Slots are filled in order and never emptied, so a handle is live exactly
// when it lies in 1..soundCount.
static int soundCount = 0;
static std::mutex soundLock;
// Separate from soundLock, so an SDL conversion in one load does not block lookups of sounds
// already loaded.
static std::mutex convertLock;

// ---------------------------------------------------------------- Ogg Vorbis from memory

static size_t OggRead(void *out, size_t size, size_t count, void *source) {
    MemorySource *s = static_cast<MemorySource *>(source);
    // A zero item size would divide by zero below; no bytes are read.
    if (size == 0) return 0;
    size_t want = size * count, left = s->size - s->pos;
    // Only whole items are copied. For example size 2, count 10 and 7 bytes left gives want 20,
    // cut to 6, and 3 items are returned.
    if (want > left) want = left - left % size;
    std::memcpy(out, s->data + s->pos, want);
    s->pos += want;
    return want / size;
}

static int OggSeek(void *source, ogg_int64_t offset, int whence) {
    MemorySource *s = static_cast<MemorySource *>(source);
    ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(s->pos) : ogg_int64_t(s->size);
    ogg_int64_t at = base + offset;
    // A position equal to size (end of data) is allowed; anything before 0 or beyond the end fails
    // and pos is left unchanged.
    if (at < 0 || at > ogg_int64_t(s->size)) return -1;
    s->pos = size_t(at);
    return 0;
}

static long OggTell(void *source) { return long(static_cast<MemorySource *>(source)->pos); }

int OpenOggFromMemory(OggVorbis_File *file, MemorySource *source) {
    // No close callback: the bytes belong to the caller, so ov_clear releases only the decoder.
    ov_callbacks cb = {OggRead, OggSeek, nullptr, OggTell};
    // Rewound so one MemorySource can be opened again from its start.
    source->pos = 0;
    return ov_open_callbacks(source, file, nullptr, 0, cb);
}

bool CanStreamOgg(const unsigned char *data, size_t size, int *frames) {
    MemorySource src = {data, size, 0};
    OggVorbis_File vf;
    if (OpenOggFromMemory(&vf, &src) != 0) return false;
    vorbis_info *vi = ov_info(&vf, -1);
    ogg_int64_t total = ov_pcm_total(&vf, -1);
    bool ok = vi && (vi->channels == 1 || vi->channels == 2) && vi->rate == MixRate && ov_streams(&vf) == 1 &&
              total > 0 && total < 0x7FFFFFFF;
    if (ok) *frames = int(total);
    ov_clear(&vf);
    return ok;
}

// 16-bit samples of the whole stream, with its channels and rate.
static bool DecodeOgg(const unsigned char *data, size_t size, std::vector<int16_t> &pcm, int *channels, int *rate) {
    MemorySource src = {data, size, 0};
    OggVorbis_File vf;
    if (OpenOggFromMemory(&vf, &src) != 0) return false;
    vorbis_info *vi = ov_info(&vf, -1);
    if (!vi || vi->channels < 1) {
        ov_clear(&vf);
        return false;
    }
    *channels = vi->channels;
    *rate = int(vi->rate);
    ogg_int64_t total = ov_pcm_total(&vf, -1);
    if (total > 0) pcm.reserve(size_t(total) * size_t(vi->channels));
    char buf[16384];
    int section = 0;
    for (;;) {
        // Asks for 16-bit signed samples in the host's byte order, so the bytes copy straight into
        // int16_t. The return value is a byte count.
        long got = ov_read(&vf, buf, sizeof buf, SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0, 2, 1, &section);
        // A hole in the data is skipped. An error or the end stops the loop, and what was decoded
        // so far is kept.
        if (got == OV_HOLE) continue;
        if (got <= 0) break;
        size_t at = pcm.size();
        pcm.resize(at + size_t(got) / 2);
        // An odd trailing byte is dropped, matching the resize to got / 2 samples.
        std::memcpy(pcm.data() + at, buf, size_t(got) & ~size_t(1));
    }
    ov_clear(&vf);
    return true;
}

// ---------------------------------------------------------------- conversion

// Any format SDL knows to the mixer's, resampled by SDL.
static bool ConvertToMixFormat(const void *in, size_t bytes, SDL_AudioFormat format, int channels, int rate,
                               std::vector<int16_t> &out) {
    if (format == AUDIO_S16SYS && channels == MixChannels && rate == MixRate) {
        out.resize(bytes / sizeof(int16_t));
        std::memcpy(out.data(), in, out.size() * sizeof(int16_t));
        return true;
    }
    // Mono input is duplicated into both channels instead of going through SDL's converter.
    if (format == AUDIO_S16SYS && channels == 1 && rate == MixRate) {
        // Mono at the mixer's rate: each sample to both sides, bit for bit.
        size_t n = bytes / sizeof(int16_t);
        const int16_t *src = static_cast<const int16_t *>(in);
        out.resize(n * MixChannels);
        for (size_t i = 0; i < n; i++) out[i * MixChannels] = out[i * MixChannels + 1] = src[i];
        return true;
    }
    // Caps the input at about 64 MiB, so int(bytes) fits cvt.len and the work buffer stays
    // bounded.
    if (channels < 1 || channels > 8 || rate <= 0 || bytes > 0x3FFFFFFF / 16) return false;
    // SDL's converter sets up shared tables on first use: one conversion at a time.
    std::lock_guard<std::mutex> hold(convertLock);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, Uint8(channels), rate, AUDIO_S16SYS, MixChannels, MixRate) < 0) return false;
    cvt.len = int(bytes);
    // SDL converts in place and needs len * len_mult bytes; the 64 extra bytes are slack.
    std::vector<Uint8> work(bytes * size_t(cvt.len_mult) + 64);
    std::memcpy(work.data(), in, bytes);
    cvt.buf = work.data();
    bool ok = SDL_ConvertAudio(&cvt) == 0;
    if (ok) {
        out.resize(size_t(cvt.len_cvt) / sizeof(int16_t));
        std::memcpy(out.data(), work.data(), out.size() * sizeof(int16_t));
    }
    out.resize(out.size() - out.size() % MixChannels);
    return ok;
}

static bool DecodeSound(const unsigned char *data, size_t size, std::vector<int16_t> &out) {
    if (size >= 12 && std::memcmp(data, "RIFF", 4) == 0) {
        SDL_AudioSpec spec;
        Uint8 *buf = nullptr;
        Uint32 len = 0;
        SDL_RWops *rw = SDL_RWFromConstMem(data, int(size));
        // freesrc 1 makes SDL close rw whether or not the load succeeds.
        if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buf, &len)) return false;
        bool ok = ConvertToMixFormat(buf, len, spec.format, spec.channels, spec.freq, out);
        SDL_FreeWAV(buf);
        return ok;
    }
    if (size >= 4 && std::memcmp(data, "OggS", 4) == 0) {
        std::vector<int16_t> pcm;
        int channels = 0, rate = 0;
        if (!DecodeOgg(data, size, pcm, &channels, &rate)) return false;
        // The Ogg stream is decoded at its own rate and channel count, then converted like a WAV.
        return ConvertToMixFormat(pcm.data(), pcm.size() * sizeof(int16_t), AUDIO_S16SYS, channels, rate, out);
    }
    return false;
}

TSound LoadSoundClip(const std::string &name, int flags) {
    std::vector<unsigned char> owned;
    const unsigned char *data = nullptr;
    size_t size = 0;
    if (!ReadResourceBytes(name, owned, &data, &size)) return 0;
    int streamFrames = 0;
    // A sound flagged for streaming that is not Ogg, or that CanStreamOgg rejects, falls through
    // and is decoded whole, with the flag cleared.
    if ((flags & StreamSoundFlag) && size >= 4 && std::memcmp(data, "OggS", 4) == 0 &&
        CanStreamOgg(data, size, &streamFrames)) {
        std::lock_guard<std::mutex> hold(soundLock);
        if (soundCount == MaxSounds) return 0;
        int s = ++soundCount;
        soundFrames[s] = streamFrames;
        soundFlags[s] = flags;
        if (!owned.empty()) {
            // Re-pointing data after the move keeps soundOgg valid for as long as the slot holds
            // the vector.
            soundOggOwned[s] = std::move(owned);   // the buffer moves with it
            data = soundOggOwned[s].data();
        }
        soundOgg[s] = data;
        soundOggSize[s] = size;
        return s;
    }
    std::vector<int16_t> samples;
    // Decoding runs outside soundLock, so loads on several threads decode side by side; a slot is
    // claimed only once the samples exist.
    if (!DecodeSound(data, size, samples) || samples.empty()) return 0;
    std::lock_guard<std::mutex> hold(soundLock);
    if (soundCount == MaxSounds) return 0;
    int s = ++soundCount;
    soundFrames[s] = int(samples.size() / MixChannels);
    soundFlags[s] = flags & ~StreamSoundFlag;
    soundData[s] = std::move(samples);
    return s;
}

const int16_t *SoundSamples(TSound sound, int *frames, int *flags) {
    std::lock_guard<std::mutex> hold(soundLock);
    if (sound < 1 || sound > soundCount) {
        *frames = 0;
        *flags = 0;
        return nullptr;
    }
    *frames = soundFrames[sound];
    *flags = soundFlags[sound];
    // For a streamed sound soundData is empty, so this gives the length in *frames and no samples.
    return soundData[sound].data();
}

bool SoundStreamBytes(TSound sound, const unsigned char **data, size_t *size) {
    std::lock_guard<std::mutex> hold(soundLock);
    // Refuses stale handles and decoded sounds, which had StreamSoundFlag cleared at load.
    if (sound < 1 || sound > soundCount || !(soundFlags[sound] & StreamSoundFlag)) return false;
    *data = soundOgg[sound];
    *size = soundOggSize[sound];
    return true;
}
