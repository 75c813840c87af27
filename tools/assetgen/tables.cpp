// The tables of the 209 files, read from pictures.tsv and sounds.tsv.
#include "assetgen.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

// Both tables are filled only by LoadTables, so the accessors and the finders below see empty
// tables until it has read rows.
static std::vector<PictureRow> pictures;
static std::vector<SoundRow> sounds;

const std::vector<PictureRow> &PictureTable() { return pictures; }
const std::vector<SoundRow> &SoundTable() { return sounds; }

// Linear search by exact path: if a path repeats, the first matching row is returned, and nullptr
// means no row has that path.
const PictureRow *FindPictureRow(const std::string &path) {
    for (const PictureRow &p : pictures)
        if (p.path == path) return &p;
    return nullptr;
}

const SoundRow *FindSoundRow(const std::string &path) {
    for (const SoundRow &s : sounds)
        if (s.path == path) return &s;
    return nullptr;
}

// getline with a tab delimiter gives one cell per field, with consecutive tabs giving empty cells;
// a trailing tab adds no final empty cell.
static std::vector<std::string> SplitTabs(const std::string &line) {
    std::vector<std::string> out;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t')) out.push_back(cell);
    return out;
}

// Both ',' and ';' separate entries, and the last piece is always pushed, so empty text gives one
// empty entry and "a,,b" gives three.
static std::vector<std::string> SplitInks(const std::string &text) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        if (c == ',' || c == ';') {
            out.push_back(cur);
            cur.clear();
        } else
            cur += c;
    }
    out.push_back(cur);
    return out;
}

// Clears both tables first, and both files must open. Lines that are empty or start with '#' are
// skipped. A row with too few cells stops loading and returns false, keeping the rows read so far.
bool LoadTables(const std::string &folder) {
    pictures.clear();
    sounds.clear();
    std::ifstream pin(folder + "/pictures.tsv");
    std::ifstream sin(folder + "/sounds.tsv");
    if (!pin || !sin) return false;
    std::string line;
    while (std::getline(pin, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f = SplitTabs(line);
        if (f.size() < 17) return false;
        PictureRow p;
        // Only fields 0, 2 to 10 and 16 are kept; fields 1 and 11 to 15 are not read.
        p.path = f[0];
        p.w = std::atoi(f[2].c_str());
        p.h = std::atoi(f[3].c_str());
        p.cellW = std::atoi(f[4].c_str());
        p.cellH = std::atoi(f[5].c_str());
        p.frames = std::atoi(f[6].c_str());
        // Reads columns by rows, so "4x2" gives cols 4 and rows 2.
        std::sscanf(f[7].c_str(), "%dx%d", &p.cols, &p.rows);
        p.sets = std::atoi(f[8].c_str());
        p.inks = SplitInks(f[9]);
        p.framesPerSet = std::atoi(f[10].c_str());
        p.role = f[16];
        pictures.push_back(p);
    }
    while (std::getline(sin, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f = SplitTabs(line);
        if (f.size() < 8) return false;
        SoundRow s;
        s.path = f[0];
        s.kind = f[1];
        s.channels = std::atoi(f[2].c_str());
        s.bits = std::atoi(f[3].c_str());
        s.rate = std::atoi(f[4].c_str());
        s.seconds = std::atof(f[5].c_str());
        // Only the exact text "yes" marks a loop; field 6 is not read.
        s.loops = f[7] == "yes";
        sounds.push_back(s);
    }
    // Success also needs exactly 186 picture rows and 23 sound rows, so any missing or extra row
    // fails the load.
    return pictures.size() == 186 && sounds.size() == 23;
}

// Per byte, xors the byte into the state and then multiplies, so both the characters and their
// order change the result.
uint64_t HashName(const std::string &name) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : name) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// The seed mixes the name's hash with the salt times a fixed constant, so the same name and salt
// replay the same sequence.
Rng::Rng(const std::string &name, uint64_t salt) : s(HashName(name) ^ (salt * 0x9E3779B97F4A7C15ull)) {}

// The state only advances by a fixed step; the returned value is a copy scrambled by xor-shifts
// and multiplies.
uint64_t Rng::next() {
    uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Both ends are inclusive, so range(0, 99) has 100 values; when hi is not above lo, lo is
// returned.
int Rng::range(int lo, int hi) {
    if (hi <= lo) return lo;
    return lo + int(next() % uint64_t(hi - lo + 1));
}

// chance(30) is true when range(0, 99) gives 0 to 29, which is 30 of the 100 values.
bool Rng::chance(int percent) { return range(0, 99) < percent; }
