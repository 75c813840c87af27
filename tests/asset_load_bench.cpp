// The cost of a level's first frame against a steady one, of loading the
// pictures against decoding their files alone, and the memory held once every
// picture has been drawn. BM_LevelStart loads in its own process the way the
// game does (display open first), so run each of its cases alone:
//   cybrant_bench --benchmark_filter='BM_LevelStart/0'   (CPC; /1 for ZX)
#include <benchmark/benchmark.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "common/catalogue.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "platform/platform.h"
#include "play/play.h"
#include "play/play_tables.h"
#include "present/front_end.h"
#include "present/play_screen.h"
#include "shell/asset_loading.h"
#include "shell/display_setup.h"

struct EmbeddedEntry {
    const char *name;
    const unsigned char *begin, *end;
};
extern const EmbeddedEntry kEmbeddedFiles[];
extern const int kEmbeddedFileCount;

// The main thread's own processor time: the machine is shared, so wall time
// would mostly measure the neighbours.
static double ThreadMs() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

static double ResidentMegabytes() {
    FILE *f = std::fopen("/proc/self/status", "r");
    if (!f) return 0.0;
    char line[256];
    double kb = 0.0;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmRSS:", 6) == 0) kb = std::atof(line + 6);
    std::fclose(f);
    return kb / 1024.0;
}

// Every PNG of the game decoded by libpng into one reused buffer: the floor
// that loading the pictures is measured against.
static void BM_DecodePictureFiles(benchmark::State &state) {
    std::vector<unsigned char> out;
    for (auto _ : state) {
        for (int i = 0; i < kEmbeddedFileCount; i++) {
            const EmbeddedEntry &e = kEmbeddedFiles[i];
            size_t n = std::strlen(e.name);
            if (n < 4 || std::strcmp(e.name + n - 4, ".png") != 0) continue;
            png_image image;
            std::memset(&image, 0, sizeof image);
            image.version = PNG_IMAGE_VERSION;
            if (!png_image_begin_read_from_memory(&image, e.begin, size_t(e.end - e.begin))) continue;
            image.format = PNG_FORMAT_BGRA;
            if (out.size() < PNG_IMAGE_SIZE(image)) out.resize(PNG_IMAGE_SIZE(image));
            png_image_finish_read(&image, nullptr, out.data(), 0, nullptr);
            benchmark::DoNotOptimize(out.data());
        }
    }
}
BENCHMARK(BM_DecodePictureFiles)->Unit(benchmark::kMillisecond)->Iterations(5);

static double TimeOneFrame() {
    double t0 = ThreadMs();
    DrawPlayScreen(0);
    PresentFrame(0);
    return ThreadMs() - t0;
}

// Start-up as the game does it; then for every level in one look its opening
// wipe (whose frames draw the level first) and its first play frame against
// the level's steady frames; then every picture drawn once.
static void BM_LevelStart(benchmark::State &state) {
    int look = int(state.range(0));
    for (auto _ : state) {
        OpenDisplay(640, 480, 0, 60);
        zoom = ZoomForDisplay(640, 480);
        RegisterEmbeddedFiles();
        SetTransparentColour(255, 0, 255);
        double t0 = ThreadMs();
        LoadFirstAssets();
        LoadAllAssets();
        state.counters["load_ms"] = ThreadMs() - t0;
        CreateGameTables();
        double r0 = ThreadMs();
        PrepareImageTextures();   // as on the black screen between the title and a game
        state.counters["ready_ms"] = ThreadMs() - r0;
        zxBackdrop = zxSprites = zxHud = look;
        zxVariant = 0;
        double worstFirst = 0.0, worstRatio = 0.0, steadyOfWorst = 0.0, worstWipe = 0.0;
        for (int level = 0; level < 6; level++) {
            levelIndex = level;
            lastPlayer = 0;
            heroLives[0] = 3;
            heroLives[1] = 0;
            controlScheme[0] = KeysQaop;
            SetUpLevel();
            PlaceLevelEnemies();
            double w0 = ThreadMs();
            ScanlineWipe(0);   // the opening wipe, over the frozen play screen: the level's first drawing
            worstWipe = std::max(worstWipe, ThreadMs() - w0);
            double first = TimeOneFrame();
            std::vector<double> steady;
            for (int k = 0; k < 15; k++) steady.push_back(TimeOneFrame());
            std::sort(steady.begin(), steady.end());
            double median = steady[steady.size() / 2];
            if (std::getenv("LEVEL_START_DETAIL"))
                std::fprintf(stderr, "level %d: first %.3f ms, steady %.3f ms\n", level + 1, first, median);
            if (first / median > worstRatio) {
                worstRatio = first / median;
                worstFirst = first;
                steadyOfWorst = median;
            }
        }
        state.counters["wipe_ms"] = worstWipe;
        state.counters["first_ms"] = worstFirst;
        state.counters["steady_ms"] = steadyOfWorst;
        state.counters["first_over_steady"] = worstRatio;
        // Every frame of every picture once, then what the process holds.
        SetDrawScale(1.0f, 1.0f);
        for (TImage image = 1; ImageFrameCount(image) > 0; image++)
            for (int f = 0; f < ImageFrameCount(image); f++) DrawStripFrame(image, 0, 0, f);
        PresentFrame(0);
        state.counters["rss_mb_all_drawn"] = ResidentMegabytes();
        CloseDisplay();
    }
    state.SetLabel(look ? "ZX" : "CPC");
}
BENCHMARK(BM_LevelStart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
