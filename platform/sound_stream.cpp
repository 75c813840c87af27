// Streamed sounds: Ogg Vorbis decoders that the mixer reads a block at a time.
//
// A decoder belongs to one sound and is held by one channel at a time. The
// game's side takes one (opening it, or finding a free one of that sound,
// winding it back and decoding its first block) and gives it back, both
// outside the mixer's lock; while a channel holds it, only the mixer touches
// it. So the mixing side never opens, closes or waits for a decoder: it
// decodes into the decoder's own block, whose size is fixed, and after the
// first blocks libvorbis reuses its buffers.
#include "platform/memory_source.h"
#include "platform/platform.h"
#include "platform/sound.h"

#include <cstring>
#include <mutex>
#include <vorbis/vorbisfile.h>

enum { MaxStreams = 32, StreamBlockFrames = 2048 };
// A decoded sample, and a frame of the mixer's: one sample for each of its channels.
constexpr int SampleBytes = int(sizeof(int16_t)), FrameBytes = SampleBytes * MixChannels;

// Decoder slots; a slot with sound 0 has no decoder open.
static TSound streamSound[MaxStreams];
static bool streamTaken[MaxStreams];
static OggVorbis_File streamFile[MaxStreams];
static MemorySource streamSource[MaxStreams];
static int streamChannels[MaxStreams];
static int16_t streamBlock[MaxStreams][int(StreamBlockFrames) * MixChannels];
static int streamBlockAt[MaxStreams];       // frame of the block's first frame
static int streamBlockFrames[MaxStreams];   // frames in the block
static int streamNext[MaxStreams];          // the decoder's frame: the one after the block
static std::mutex streamLock;               // guards the sound and taken markers

// Decodes the next block from the decoder's frame; 0 frames at the end.
static void DecodeBlock(int st) {
    OggVorbis_File *vf = &streamFile[st];
    int16_t *block = streamBlock[st];
    int frames = 0, section = 0;
    const int bigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
    while (frames < StreamBlockFrames) {
        long got;
        if (streamChannels[st] == MixChannels) {
            got = ov_read(vf, reinterpret_cast<char *>(block + frames * MixChannels),
                          (StreamBlockFrames - frames) * FrameBytes, bigEndian, SampleBytes, 1, &section);
            if (got == OV_HOLE) continue;
            if (got <= 0) break;
            frames += int(got / FrameBytes);
        } else {
            int16_t mono[1024];
            int room = StreamBlockFrames - frames;
            if (room > 1024) room = 1024;
            got = ov_read(vf, reinterpret_cast<char *>(mono), room * SampleBytes, bigEndian, SampleBytes, 1, &section);
            if (got == OV_HOLE) continue;
            if (got <= 0) break;
            for (int i = 0; i < int(got / SampleBytes); i++)
                block[(frames + i) * MixChannels] = block[(frames + i) * MixChannels + 1] = mono[i];
            frames += int(got / SampleBytes);
        }
    }
    streamBlockAt[st] = streamNext[st];
    streamBlockFrames[st] = frames;
    streamNext[st] += frames;
}

const int16_t *StreamFramesAt(int st, int at, int want, int *got) {
    *got = 0;
    if (st < 0 || st >= MaxStreams || want <= 0 || at < 0) return nullptr;
    if (at < streamBlockAt[st] || at >= streamBlockAt[st] + streamBlockFrames[st]) {
        if (at != streamNext[st]) {
            if (ov_pcm_seek(&streamFile[st], at) != 0) {
                streamBlockFrames[st] = 0;
                return nullptr;
            }
            streamNext[st] = at;
        }
        DecodeBlock(st);
        if (streamBlockFrames[st] == 0) return nullptr;
    }
    int offset = at - streamBlockAt[st];
    int n = streamBlockFrames[st] - offset;
    *got = n < want ? n : want;
    return streamBlock[st] + size_t(offset) * MixChannels;
}

int TakeSoundStream(TSound sound) {
    const unsigned char *data = nullptr;
    size_t size = 0;
    if (!SoundStreamBytes(sound, &data, &size)) return -1;
    int st = -1;
    bool open = false, close = false;
    {
        std::lock_guard<std::mutex> hold(streamLock);
        for (int i = 0; i < MaxStreams && st < 0; i++)
            if (streamSound[i] == sound && !streamTaken[i]) st = i;
        if (st < 0) {
            for (int i = 0; i < MaxStreams && st < 0; i++)
                if (streamSound[i] == 0) st = i;
            if (st < 0)   // every slot has a decoder: close a free one of another sound
                for (int i = 0; i < MaxStreams && st < 0; i++)
                    if (!streamTaken[i]) st = i, close = true;
            if (st < 0) return -1;
            open = true;
        }
        streamTaken[st] = true;
        streamSound[st] = sound;
    }
    if (close) ov_clear(&streamFile[st]);
    if (open) {
        streamSource[st] = {data, size, 0};
        vorbis_info *vi = nullptr;
        bool ok = OpenOggFromMemory(&streamFile[st], &streamSource[st]) == 0;
        if (ok) {
            vi = ov_info(&streamFile[st], -1);
            if (!vi || (vi->channels != 1 && vi->channels != 2)) {
                ov_clear(&streamFile[st]);
                ok = false;
            }
        }
        if (!ok) {
            std::lock_guard<std::mutex> hold(streamLock);
            streamSound[st] = 0;
            streamTaken[st] = false;
            return -1;
        }
        streamChannels[st] = vi->channels;
        streamNext[st] = 0;
        streamBlockAt[st] = 0;
        streamBlockFrames[st] = 0;
    }
    if (streamBlockAt[st] != 0 || streamBlockFrames[st] == 0) {
        // Wound back and its first block ready, so that the mixer starts
        // without seeking.
        if (streamNext[st] != 0 && ov_pcm_seek(&streamFile[st], 0) != 0) {
            GiveBackSoundStream(st);
            return -1;
        }
        streamNext[st] = 0;
        DecodeBlock(st);
    }
    return st;
}

void GiveBackSoundStream(int st) {
    if (st < 0 || st >= MaxStreams) return;
    std::lock_guard<std::mutex> hold(streamLock);
    streamTaken[st] = false;
}
