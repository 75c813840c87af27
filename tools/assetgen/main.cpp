// assetgen --tables DIR --out DIR [--preview DIR] [--strict]
//
// Runs the generator modules (in parallel, one thread each), checks every file
// against its table row and writes it under the output folder. A file no module
// made yet gets a plain stand-in, unless --strict is given.
#include "assetgen.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <thread>

// Modules not linked in yet make nothing.
__attribute__((weak)) void GenerateSprites() {}
__attribute__((weak)) void GenerateScenery() {}
__attribute__((weak)) void GenerateScreens() {}
__attribute__((weak)) void GenerateSounds() {}

// outDir and previewDir are set once in main before any worker thread starts, and are only read
// afterwards. emitLock guards emitted, previews and failures while the module threads are
// emitting.
static std::string outDir, previewDir;
static std::mutex emitLock;
static std::set<std::string> emitted;
static std::map<std::string, Picture> previews;
static int failures = 0;

// Prints the path and reason to stderr and counts one failure; main exits with 1 whenever the
// count is non-zero. Inside EmitPicture and EmitSound it runs with emitLock already held.
static void Fail(const std::string &path, const std::string &why) {
    std::fprintf(stderr, "assetgen: %s: %s\n", path.c_str(), why.c_str());
    failures++;
}

// Creates each parent folder of file, one prefix per slash: "out/a/b.png" makes "out" and then
// "out/a". Starting at index 1 avoids an empty name for a leading slash, and mkdir errors such as
// an existing folder are ignored.
static void MakeDirs(const std::string &file) {
    for (size_t i = 1; i < file.size(); i++)
        if (file[i] == '/') mkdir(file.substr(0, i).c_str(), 0755);
}

// Checks a picture against its table row and writes it as a PNG; any failed check records a
// failure and writes nothing. Only the table lookup runs outside emitLock; the checks and the
// write run under it, so concurrent emits from module threads are serialised.
void EmitPicture(const std::string &path, const Picture &pic) {
    const PictureRow *fileRow = FindPictureRow(path);
    std::lock_guard<std::mutex> hold(emitLock);
    if (!fileRow) return Fail(path, "not in the picture table");
    if (emitted.count(path)) return Fail(path, "made twice");
    if (pic.w != fileRow->w || pic.h != fileRow->h) return Fail(path, "wrong size");
    // The 16-colour limit matches the 4 bits per pixel that WritePng4 stores.
    if (pic.palette.empty() || pic.palette.size() > 16) return Fail(path, "palette must hold 1 to 16 colours");
    // Every pixel must be a valid palette index: with a 3-colour palette, a value of 3 fails.
    for (uint8_t v : pic.px)
        if (v >= pic.palette.size()) return Fail(path, "pixel outside the palette");
    std::string file = outDir + "/" + path;
    MakeDirs(file);
    if (!WritePng4(file, pic)) return Fail(path, "cannot write");
    // A path is marked only after a successful write, so after a failed write main still sees it
    // as not made.
    emitted.insert(path);
    // A copy is kept so previews can be drawn after all modules have finished.
    if (!previewDir.empty()) previews[path] = pic;
}

void EmitSound(const std::string &path, const std::vector<int16_t> &samples) {
    const SoundRow *fileRow = FindSoundRow(path);
    std::lock_guard<std::mutex> hold(emitLock);
    if (!fileRow) return Fail(path, "not in the sound table");
    if (emitted.count(path)) return Fail(path, "made twice");
    // Besides being non-empty, the count must be whole frames: with 2 channels, 1001 samples
    // fails.
    if (samples.empty() || samples.size() % fileRow->channels) return Fail(path, "sample count");
    std::string file = outDir + "/" + path;
    MakeDirs(file);
    // The row kind picks the format; the Ogg stream serial comes from HashName of the path.
    bool ok = fileRow->kind == "ogg"
                  ? WriteOggVorbis(file, samples, fileRow->channels, fileRow->rate, uint32_t(HashName(path)))
                  : WriteWav(file, samples, fileRow->channels, fileRow->bits, fileRow->rate);
    if (!ok) return Fail(path, "cannot write");
    emitted.insert(path);
}

// A stand-in: each cell a framed block in one colour on magenta.
static Picture StandInPicture(const PictureRow &s) {
    // Palette index 0 is magenta, 1 grey and 2 white. In each cellW by cellH cell, the border
    // pixels are white, the middle block is grey and the rest is magenta. For cellW 16, columns 0
    // and 15 are border, and columns 5 to 11 are middle (above 4, below 12).
    Picture p(s.w, s.h, {kMagenta, {128, 128, 128}, {255, 255, 255}}, 0);
    for (int y = 0; y < s.h; y++)
        for (int x = 0; x < s.w; x++) {
            int cx = x % s.cellW, cy = y % s.cellH;
            bool edge = cx == 0 || cy == 0 || cx == s.cellW - 1 || cy == s.cellH - 1;
            bool inner = cx > s.cellW / 4 && cx < s.cellW * 3 / 4 && cy > s.cellH / 4 && cy < s.cellH * 3 / 4;
            p.at(x, y) = edge ? 2 : inner ? 1 : 0;
        }
    return p;
}

static std::vector<int16_t> StandInSound(const SoundRow &s) {
    // Frames are seconds times rate, truncated. The square wave of plus or minus 2000 flips every
    // 50 frames on all channels alike, so at 22050 Hz it repeats every 100 frames, about 220 Hz.
    size_t frames = size_t(s.seconds * s.rate);
    std::vector<int16_t> v(frames * s.channels, 0);
    for (size_t i = 0; i < frames; i++)
        for (int c = 0; c < s.channels; c++) v[i * s.channels + c] = ((i / 50) & 1) ? 2000 : -2000;
    return v;
}

// Contact sheet: the picture enlarged, with the cell grid drawn over it.
static void WritePreview(const std::string &path, const Picture &pic, const PictureRow &s) {
    // The enlargement depends on pixel area: above 400000 pixels it is 1, above 60000 it is 2,
    // otherwise 4. For example, 320 by 200 gives 64000 pixels and a scale of 2.
    int scale = pic.w * pic.h > 400000 ? 1 : pic.w * pic.h > 60000 ? 2 : 4;
    // Pictures under /graphics/ whose row role lacks "CPC" and whose path names no font, titlelogo
    // or titlescreen are drawn twice as wide across.
    bool wide = path.find("/graphics/") != std::string::npos && s.role.find("CPC") == std::string::npos &&
                path.find("font") == std::string::npos && path.find("titlelogo") == std::string::npos &&
                path.find("titlescreen") == std::string::npos;
    int sx = scale * (wide ? 2 : 1), sy = scale;
    // One extra row and column leave room for a closing grid line on the right and bottom edges.
    Picture big(pic.w * sx + 1, pic.h * sy + 1, pic.palette, 0);
    std::vector<Rgb> pal = pic.palette;
    int grid = -1, key = -1;
    // A grid colour is added only when a palette slot is free; with 16 colours, grid stays -1 and
    // no lines are drawn.
    if (pal.size() < 16) {
        grid = int(pal.size());
        pal.push_back({0, 128, 128});
    }
    // Only the preview palette copy is changed: the last entry equal to kMagenta shows dark grey,
    // and pic keeps its colours.
    for (size_t i = 0; i < pic.palette.size(); i++)
        if (pic.palette[i] == kMagenta) key = int(i);
    if (key >= 0) pal[key] = {40, 40, 48};
    big.palette = pal;
    for (int y = 0; y < big.h; y++)
        for (int x = 0; x < big.w; x++) {
            int px = x / sx, py = y / sy;
            // Lines fall on every multiple of the scaled cell size, starting at x 0 and y 0.
            bool onGrid = grid >= 0 && (x % (s.cellW * sx) == 0 || y % (s.cellH * sy) == 0);
            if (onGrid)
                big.at(x, y) = uint8_t(grid);
            else if (px < pic.w && py < pic.h)
                big.at(x, y) = pic.at(px, py);
        }
    // The preview name drops the path's first five characters and turns slashes into underscores,
    // so every preview lands directly in previewDir. Write errors here are not counted as
    // failures.
    std::string name = path.substr(5);
    for (char &c : name)
        if (c == '/') c = '_';
    WritePng4(previewDir + "/" + name, big);
}

int main(int argc, char **argv) {
    std::string tables = ".";
    bool strict = false;
    // An option with no value following it, or any unknown argument, prints the usage line and
    // exits with 2.
    for (int i = 1; i < argc; i++) {
        if (!std::strcmp(argv[i], "--tables") && i + 1 < argc)
            tables = argv[++i];
        else if (!std::strcmp(argv[i], "--out") && i + 1 < argc)
            outDir = argv[++i];
        else if (!std::strcmp(argv[i], "--preview") && i + 1 < argc)
            previewDir = argv[++i];
        else if (!std::strcmp(argv[i], "--strict"))
            strict = true;
        else {
            std::fprintf(stderr, "usage: assetgen --tables DIR --out DIR [--preview DIR] [--strict]\n");
            return 2;
        }
    }
    if (outDir.empty() && previewDir.empty()) {
        std::fprintf(stderr, "assetgen: say --out DIR or --preview DIR\n");
        return 2;
    }
    // With only --preview given, the files go under previewDir/files.
    if (outDir.empty()) outDir = previewDir + "/files";
    if (!previewDir.empty()) mkdir(previewDir.c_str(), 0755);
    if (!LoadTables(tables)) {
        std::fprintf(stderr, "assetgen: cannot read the file tables in %s\n", tables.c_str());
        return 2;
    }
    // Each module runs on its own thread and may emit at the same time as the others. After the
    // joins, main reads emitted without the lock because no worker remains.
    std::vector<std::thread> workers;
    for (void (*module)() : {GenerateSounds, GenerateScenery, GenerateScreens, GenerateSprites})
        workers.emplace_back(module);
    for (std::thread &t : workers) t.join();

    // Each table row never emitted either fails under --strict or gets a generated file passed
    // through the same emit checks; it is counted in standIns even if those checks then fail.
    int standIns = 0;
    for (const PictureRow &s : PictureTable())
        if (!emitted.count(s.path)) {
            if (strict)
                Fail(s.path, "not made");
            else {
                EmitPicture(s.path, StandInPicture(s));
                standIns++;
            }
        }
    for (const SoundRow &s : SoundTable())
        if (!emitted.count(s.path)) {
            if (strict)
                Fail(s.path, "not made");
            else {
                EmitSound(s.path, StandInSound(s));
                standIns++;
            }
        }
    if (standIns) std::fprintf(stderr, "assetgen: %d files are plain stand-ins\n", standIns);
    // This runs after every emit, including generated pictures. Each key in previews was found by
    // FindPictureRow when it was emitted.
    if (!previewDir.empty())
        for (auto &it : previews) WritePreview(it.first, it.second, *FindPictureRow(it.first));
    return failures ? 1 : 0;
}
