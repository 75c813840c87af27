// Makes every sound of the table: the six tunes, the effects and the voices,
// one thread a file (each file's samples depend on nothing but its own code).
#include "gen_sound.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

struct TuneFile {
    const char *path;
    int tune;
};

// clang-format off
const TuneFile kTunes[] = {
    {"data/audio/music_title.ogg", TuneTitle},      {"data/audio/music_game.ogg", TuneGame},
    {"data/audio/music_scene.ogg", TuneScene},      {"data/audiozx/music_titlezx.ogg", TuneTitleZX},
    {"data/audiozx/music_gamezx.ogg", TuneGameZX},  {"data/audiozx/music_scenezx.ogg", TuneSceneZX},
};
// clang-format on

bool IsVoice(const std::string &path) { return path.find("/voc_") != std::string::npos; }

void MakeOne(const std::string &path) {
    for (const TuneFile &t : kTunes)
        if (path == t.path) {
            int seam = 0;
            std::vector<int16_t> s = RenderTune(t.tune, &seam);
            if (std::getenv("ASSETGEN_SOUND_REPORT"))
                std::fprintf(stderr, "assetgen: %s: %.3f s, loop seam %d\n", path.c_str(),
                             double(s.size() / 2) / 44100.0, seam);
            if (!s.empty()) EmitSound(path, s);
            return;
        }
    std::vector<int16_t> s = IsVoice(path) ? RenderVoice(path) : RenderEffect(path);
    if (!s.empty()) EmitSound(path, s);
}

}   // namespace

void GenerateSounds() {
    std::vector<std::thread> workers;
    for (const SoundRow &s : SoundTable()) workers.emplace_back(MakeOne, s.path);
    for (std::thread &t : workers) t.join();
}
