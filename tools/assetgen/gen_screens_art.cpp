// Helpers of the screen pictures (see screens_art.h): palette compaction,
// wide pixels, ZX attribute clash and bitmap text.
#include "screens_art.h"

#include <cstdio>
#include <cstdlib>

// Copies the 27 entries of kCpc27 into a new vector.
std::vector<Rgb> Cpc27Palette() { return std::vector<Rgb>(kCpc27, kCpc27 + 27); }

// Squared RGB distance. It is only ever compared, never used as a length, so the square root is
// not needed.
static int Dist2(Rgb a, Rgb b) {
    int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return dr * dr + dg * dg + db * db;
}

// Counts how often each palette entry is used. While more than 16 are in use, it merges the least
// used colour into the nearest used one by Dist2. Then it renumbers the survivors in their
// original order. kMagenta is never merged away and never absorbs another colour. With 18 used
// colours, for example, two merges run.
Picture CompactPalette(const Picture &p) {
    std::vector<int> count(p.palette.size(), 0);
    for (uint8_t v : p.px) count[v]++;
    // Merge the rarest colour into its nearest neighbour until 16 are left.
    std::vector<int> target(p.palette.size());
    for (size_t i = 0; i < target.size(); i++) target[i] = int(i);
    for (;;) {
        int used = 0;
        for (size_t i = 0; i < count.size(); i++)
            if (count[i]) used++;
        if (used <= 16) break;
        int rare = -1;
        for (size_t i = 0; i < count.size(); i++)
            if (count[i] && !(p.palette[i] == kMagenta) && (rare < 0 || count[i] < count[rare])) rare = int(i);
        int best = -1;
        for (size_t i = 0; i < count.size(); i++)
            if (count[i] && int(i) != rare && !(p.palette[i] == kMagenta) &&
                (best < 0 || Dist2(p.palette[i], p.palette[rare]) < Dist2(p.palette[best], p.palette[rare])))
                best = int(i);
        // The merged pixels count towards best from now on, which changes which colour is rarest
        // in the next round.
        count[best] += count[rare];
        count[rare] = 0;
        // Earlier merges that pointed at rare are redirected too, so every target always names a
        // surviving colour after one lookup.
        for (int &t : target)
            if (t == rare) t = best;
    }
    // Starts with an empty palette; entries are added below only for colours still in use.
    Picture out(p.w, p.h, {}, 0);
    std::vector<int> newIndex(p.palette.size(), -1);
    for (size_t i = 0; i < count.size(); i++)
        if (count[i]) {
            newIndex[i] = int(out.palette.size());
            out.palette.push_back(p.palette[i]);
        }
    // Each pixel goes original index to surviving index (target), then to its compact index
    // (newIndex).
    for (size_t k = 0; k < p.px.size(); k++) out.px[k] = uint8_t(newIndex[target[p.px[k]]]);
    // A picture with no pixels counts no colours and would end with no palette, so black is added
    // to keep at least one entry.
    if (out.palette.empty()) out.palette.push_back({0, 0, 0});
    return out;
}

// Each source column is repeated twice across outW columns. Columns past twice the source width
// repeat the last column; with p.w 30 and outW 64, columns 60 to 63 all read column 29. The
// palette is kept unchanged.
Picture DoubleWide(const Picture &p, int outW) {
    Picture out(outW, p.h, p.palette, 0);
    for (int y = 0; y < p.h; y++)
        for (int x = 0; x < outW; x++) out.at(x, y) = p.at(x / 2 < p.w ? x / 2 : p.w - 1, y);
    return out;
}

// Splits the index into three levels from 0 to 2 (r * 9 + g * 3 + b). Each channel at the highest
// level sets its ink bit (blue 1, red 2, green 4), and bit 8 marks bright when that level is 2.
// For example, index 5 = (0, 1, 2) gives ink 1, bright, code 9; index 0 gives 0.
int ZxCodeOfCpc(int cpcIndex) {
    int r = cpcIndex / 9, g = cpcIndex / 3 % 3, b = cpcIndex % 3;
    int top = r > g ? r : g;
    if (b > top) top = b;
    if (top == 0) return 0;
    if (cpcIndex == K(2, 1, 1)) return 6 | 8;   // skin reads as bright yellow on the ZX
    int ink = (r == top ? 2 : 0) | (g == top ? 4 : 0) | (b == top ? 1 : 0);
    bool bright = top == 2;
    // Bright magenta is the transparent key: a pink tint turns white, pure
    // magenta the normal one.
    if (ink == 3 && bright) {
        // For example, (2, 1, 2) becomes bright white, code 15, while (2, 0, 2) stays magenta at
        // normal intensity, code 3.
        if (g > 0)
            ink = 7;
        else
            bright = false;
    }
    return ink | (bright ? 8 : 0);
}

static Rgb ZxCodeColour(int code) {
    // Bits 0 to 2 hold the ink and bit 3 the brightness.
    int ink = code & 7;
    bool bright = (code & 8) != 0;
    if (ink == 3) bright = false;   // never the transparent key
    return ZxColour(ink, bright);
}

// Reads pixel values as ZX codes (ink plus 8 for bright), not as palette indices. It limits every
// 8 x 8 cell to two inks and one brightness. The output palette is built in order of first use.
Picture ZxClash(const Picture &codes) {
    Picture out(codes.w, codes.h, {}, 0);
    int map[16];
    for (int i = 0; i < 16; i++) map[i] = -1;
    auto colourIndex = [&](int code) {
        // Black is always code 0 and magenta always normal code 3. The map therefore caches at
        // most 14 distinct colours.
        if ((code & 7) == 0) code = 0;
        if ((code & 7) == 3) code &= 7;
        if (map[code] < 0) {
            map[code] = int(out.palette.size());
            out.palette.push_back(ZxCodeColour(code));
        }
        return uint8_t(map[code]);
    };
    for (int cy = 0; cy < codes.h; cy += 8)
        for (int cx = 0; cx < codes.w; cx += 8) {
            int hist[16] = {0};
            // Cells on the right and bottom edges are clipped when the size is not a multiple of
            // 8.
            int x1 = cx + 8 < codes.w ? cx + 8 : codes.w, y1 = cy + 8 < codes.h ? cy + 8 : codes.h;
            for (int y = cy; y < y1; y++)
                for (int x = cx; x < x1; x++) hist[codes.at(x, y) & 15]++;
            int brightCount = 0, normalCount = 0;
            // Black (codes 0 and 8) takes no part in the brightness vote; a tie leaves the cell
            // normal.
            for (int i = 1; i < 8; i++) {
                normalCount += hist[i];
                brightCount += hist[i + 8];
            }
            bool bright = brightCount > normalCount;
            int ink[8] = {0};
            // Inks are counted over both intensities, so black competes for one of the two slots
            // like any other ink.
            for (int i = 0; i < 16; i++) ink[i & 7] += hist[i];
            // a is the most used ink, with ties going to the lower index. b is the next used ink
            // actually present; if the cell holds one ink only, b equals a.
            int a = 0, b = -1;
            for (int i = 0; i < 8; i++)
                if (ink[i] > ink[a]) a = i;
            for (int i = 0; i < 8; i++)
                if (i != a && ink[i] > 0 && (b < 0 || ink[i] > ink[b])) b = i;
            if (b < 0) b = a;
            // Brightness is dropped for the whole cell, including the other ink.
            if (a == 3 || b == 3) bright = false;   // magenta only at normal intensity
            // Compares in bright colours whatever the cell's brightness; ties go to a.
            Rgb ca = ZxColour(a, true), cb = ZxColour(b, true);
            for (int y = cy; y < y1; y++)
                for (int x = cx; x < x1; x++) {
                    int i = codes.at(x, y) & 7;
                    int pick = i;
                    if (i != a && i != b) {
                        Rgb ci = ZxColour(i, true);
                        pick = Dist2(ci, ca) <= Dist2(ci, cb) ? a : b;
                    }
                    // The cell's one brightness is applied to every pixel; colourIndex then drops
                    // it again for black and magenta.
                    out.at(x, y) = colourIndex(pick | (bright ? 8 : 0));
                }
        }
    return out;
}

Picture ZxFromModel(const Picture &model, const std::vector<int> &map) {
    // The single black entry is only a placeholder. The pixels hold ZX codes, which ZxClash reads
    // directly.
    Picture codes(model.w, model.h, {{0, 0, 0}}, 0);
    for (size_t k = 0; k < model.px.size(); k++) {
        int v = model.px[k];
        // A model index that is past the map, or that the map sets to -1, falls back to
        // ZxCodeOfCpc, which reads it as a 27-level CPC index.
        int code = (v < int(map.size()) && map[v] >= 0) ? map[v] : ZxCodeOfCpc(v);
        codes.px[k] = uint8_t(code);
    }
    return ZxClash(codes);
}

// ---- Bitmap text ----------------------------------------------------------------

void DrawGlyph(Canvas &c, const Glyph &g, int h, double x, double y, double pw, double ph, uint8_t col) {
    // Draws h rows of the glyph. A row's width is its string length, and each character other than
    // '.' or space fills a pw by ph block.
    for (int r = 0; r < h; r++) {
        const char *row = g.rows[r];
        for (int k = 0; row[k]; k++)
            if (row[k] != '.' && row[k] != ' ')
                FillRect(c, x + k * pw, y + r * ph, x + (k + 1) * pw, y + (r + 1) * ph, col);
    }
}

struct GlyphEntry {
    char ch;
    Glyph g;
};

// clang-format off
static const GlyphEntry kMicro[] = {
    {'0', {{"XXX", "X.X", "X.X", "X.X", "XXX"}}}, {'1', {{".X.", "XX.", ".X.", ".X.", "XXX"}}},
    {'2', {{"XX.", "..X", ".X.", "X..", "XXX"}}}, {'A', {{"XXX", "X.X", "XXX", "X.X", "X.X"}}},
    {'B', {{"XX.", "X.X", "XX.", "X.X", "XX."}}}, {'C', {{"XXX", "X..", "X..", "X..", "XXX"}}},
    {'D', {{"XX.", "X.X", "X.X", "X.X", "XX."}}}, {'E', {{"XXX", "X..", "XX.", "X..", "XXX"}}},
    {'G', {{"XXX", "X..", "X.X", "X.X", "XXX"}}}, {'H', {{"X.X", "X.X", "XXX", "X.X", "X.X"}}},
    {'I', {{"XXX", ".X.", ".X.", ".X.", "XXX"}}}, {'M', {{"X.X", "XXX", "XXX", "X.X", "X.X"}}},
    {'N', {{"XX.", "X.X", "X.X", "X.X", "X.X"}}}, {'O', {{"XXX", "X.X", "X.X", "X.X", "XXX"}}},
    {'P', {{"XXX", "X.X", "XXX", "X..", "X.."}}}, {'R', {{"XX.", "X.X", "XX.", "X.X", "X.X"}}},
    {'S', {{"XXX", "X..", "XXX", "..X", "XXX"}}}, {'T', {{"XXX", ".X.", ".X.", ".X.", ".X."}}},
    {'U', {{"X.X", "X.X", "X.X", "X.X", "XXX"}}}, {'V', {{"X.X", "X.X", "X.X", "X.X", ".X."}}},
    {'Y', {{"X.X", "X.X", ".X.", ".X.", ".X."}}},
};
// clang-format on

// clang-format off
static const GlyphEntry kZx5[] = {
    {'1', {{"..X..", ".XX..", "..X..", "..X..", ".XXX."}}}, {'2', {{"XXXX.", "....X", ".XXX.", "X....", "XXXXX"}}},
    {'E', {{"XXXXX", "X....", "XXXX.", "X....", "XXXXX"}}}, {'H', {{"X...X", "X...X", "XXXXX", "X...X", "X...X"}}},
    {'I', {{".XXX.", "..X..", "..X..", "..X..", ".XXX."}}}, {'M', {{"X...X", "XX.XX", "X.X.X", "X...X", "X...X"}}},
    {'P', {{"XXXX.", "X...X", "XXXX.", "X....", "X...."}}}, {'T', {{"XXXXX", "..X..", "..X..", "..X..", "..X.."}}},
    {'U', {{"X...X", "X...X", "X...X", "X...X", ".XXX."}}},
};
// clang-format on

// clang-format off
static const GlyphEntry kZx7[] = {
    {'A', {{".XXX.", "XX.XX", "XX.XX", "XXXXX", "XX.XX", "XX.XX", "XX.XX"}}},
    {'D', {{"XXXX.", "XX.XX", "XX.XX", "XX.XX", "XX.XX", "XX.XX", "XXXX."}}},
    {'E', {{"XXXXX", "XX...", "XX...", "XXXX.", "XX...", "XX...", "XXXXX"}}},
    {'G', {{".XXXX", "XX...", "XX...", "XX.XX", "XX.XX", "XX.XX", ".XXXX"}}},
    {'M', {{"X...X", "XX.XX", "XXXXX", "XX.XX", "XX.XX", "XX.XX", "XX.XX"}}},
    {'O', {{".XXX.", "XX.XX", "XX.XX", "XX.XX", "XX.XX", "XX.XX", ".XXX."}}},
    {'P', {{"XXXX.", "XX.XX", "XX.XX", "XXXX.", "XX...", "XX...", "XX..."}}},
    {'R', {{"XXXX.", "XX.XX", "XX.XX", "XXXX.", "XX.X.", "XX.XX", "XX.XX"}}},
    {'S', {{".XXXX", "XX...", "XX...", ".XXX.", "...XX", "...XX", "XXXX."}}},
    {'U', {{"XX.XX", "XX.XX", "XX.XX", "XX.XX", "XX.XX", "XX.XX", ".XXX."}}},
    {'V', {{"XX.XX", "XX.XX", "XX.XX", "XX.XX", "XX.XX", ".XXX.", "..X.."}}},
};
// clang-format on

template <size_t N>
static const Glyph *Find(const GlyphEntry (&set)[N], char ch) {
    // Linear search. A character missing from the set gives nullptr, which DrawText treats as
    // fatal.
    for (const GlyphEntry &e : set)
        if (e.ch == ch) return &e.g;
    return nullptr;
}

const Glyph *Micro3x5(char ch) { return Find(kMicro, ch); }
const Glyph *Zx5x5(char ch) { return Find(kZx5, ch); }
const Glyph *Zx5x7(char ch) { return Find(kZx7, ch); }

// Adds one glyph width per character (spaceW for a space) and a gap between neighbours but not
// after the last. For example, "1UP" with 5, 1, 3 gives 5 + 1 + 5 + 1 + 5 = 17; an empty string
// gives 0.
int TextWidth(const std::string &text, int glyphW, int gap, int spaceW) {
    int w = 0;
    for (size_t i = 0; i < text.size(); i++) {
        w += text[i] == ' ' ? spaceW : glyphW;
        if (i + 1 < text.size()) w += gap;
    }
    return w;
}

// Advances x by (width + gap) * pw per character. It returns the x after the last character, which
// is TextWidth * pw plus one trailing gap for any non-empty text. A character with no glyph stops
// the program.
double DrawText(Canvas &c, const std::string &text, const Glyph *(*font)(char), int glyphW, int glyphH, int gap,
                int spaceW, double x, double y, double pw, uint8_t col) {
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] == ' ') {
            x += (spaceW + gap) * pw;
            continue;
        }
        const Glyph *g = font(text[i]);
        if (!g) {
            std::fprintf(stderr, "assetgen: no glyph for '%c'\n", text[i]);
            std::abort();
        }
        // Row height is fixed at 1, so only the width is scaled by pw.
        DrawGlyph(c, *g, glyphH, x, y, pw, 1, col);
        x += (glyphW + gap) * pw;
    }
    return x;
}
