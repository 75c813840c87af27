// The mixer's cost: one second of sound with all 17 effect channels, the
// music and a voice playing, reported as a fraction of real time; the music
// held decoded (argument 0) or streamed from the game's own tune (1).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "common/catalogue.h"
#include "platform/platform.h"
#include "platform/testing/test_platform.h"
#include "platform_test_helpers.h"
#include "shell/asset_loading.h"

static TSound BenchSound(const std::string &name, int channels, int rate, int frames) {
    static std::vector<std::vector<unsigned char>> kept;
    kept.push_back(
        MakeWav(channels, 16, rate, frames, [](int f, int c) { return int(9000.0 * std::sin(0.05 * f + c)); }));
    RegisterEmbeddedFile(name.c_str(), kept.back().data(), uint32_t(kept.back().size()));
    return LoadSoundClip("incbin::" + name, LoopSoundFlag);   // looping, so every channel sounds all second
}

static void BM_MixOneSecondOfNineteenChannels(benchmark::State &state) {
    std::vector<TChannel> channels;
    for (int i = 0; i < 17; i++) {
        // Effects of the game's shapes: stereo 44.1 kHz, mono, one at 32075 Hz.
        TSound s = BenchSound("bench/sfx" + std::to_string(i) + ".wav", i % 3 == 0 ? 1 : 2, i == 11 ? 32075 : 44100,
                              8000 + 997 * i);
        TChannel ch = AcquireChannel();
        PlayOnChannel(s, ch);
        channels.push_back(ch);
    }
    TChannel music = AcquireChannel();
    TSound tune = 0;
    if (state.range(0) == 1) {
        RegisterEmbeddedFiles();
        tune = LoadSoundClip("incbin::data/audio/music_game.ogg", LoopSoundFlag | StreamSoundFlag);
    } else {
        tune = BenchSound("bench/music.wav", 2, 44100, 44100 * 3);
    }
    CueOnChannel(tune, music);
    ContinueChannel(music);
    TChannel voice = AcquireChannel();
    PlayOnChannel(BenchSound("bench/voice.wav", 1, 16000, 16000), voice);
    SetChannelGain(voice, 0.8f);
    channels.push_back(music);
    channels.push_back(voice);

    std::vector<int16_t> out(1024 * 2);
    double seconds = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        for (int done = 0; done < 44100; done += 1024) {   // in device-sized buffers
            int n = 44100 - done < 1024 ? 44100 - done : 1024;
            MixSoundFrames(out.data(), n);
        }
        benchmark::DoNotOptimize(out.data());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["fraction_of_real_time"] = seconds / double(state.iterations());
    for (TChannel ch : channels) StopChannelPlayback(ch);
}
BENCHMARK(BM_MixOneSecondOfNineteenChannels)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
