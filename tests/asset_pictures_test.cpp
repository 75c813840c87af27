// The 186 generated pictures against the generator's table of files: name,
// size, 4-bit palette without a transparency chunk, exact cell grid, the ZX
// frame sets in their inks, and the colours the game's code relies on.
#include <gtest/gtest.h>

#include "asset_table.h"
#include "tests/real_content.h"
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct TableRow {
    std::string path;
    int w = 0, h = 0, cellW = 0, cellH = 0, frames = 0, cols = 0, rows = 0, sets = 0, framesPerSet = 0;
    std::vector<std::string> inks;
};

// Each row of pictures.tsv must have 11 fields. Field 1 is not read here. A non-numeric size or
// count field makes std::stoi throw, which fails the whole suite setup.
std::vector<TableRow> ReadTable() {
    std::vector<TableRow> rows;
    for (const std::vector<std::string> &f : ReadAssetTable("pictures.tsv", 11)) {
        TableRow r;
        r.path = f[0];
        r.w = std::stoi(f[2]);
        r.h = std::stoi(f[3]);
        r.cellW = std::stoi(f[4]);
        r.cellH = std::stoi(f[5]);
        r.frames = std::stoi(f[6]);
        // The grid field is read as "<cols>x<rows>", so "4x2" gives 4 columns and 2 rows. If the
        // text does not match, cols and rows stay 0 and the grid checks fail.
        std::sscanf(f[7].c_str(), "%dx%d", &r.cols, &r.rows);
        r.sets = std::stoi(f[8]);
        r.framesPerSet = std::stoi(f[10]);
        std::string ink;
        // The added trailing comma flushes the last name. Commas and semicolons both separate, so
        // "red;cyan" gives {"red", "cyan"}. An empty field still yields one empty name.
        for (char c : f[9] + ",") {
            if (c == ',' || c == ';') {
                r.inks.push_back(ink);
                ink.clear();
            } else {
                ink += c;
            }
        }
        rows.push_back(r);
    }
    return rows;
}

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb &o) const { return r == o.r && g == o.g && b == o.b; }
};

// A palette PNG read chunk by chunk, with its pixels unpacked to indices.
struct PngFile {
    // The flags record how far ReadPng got: file opened, signature matched, and pixels unpacked
    // with every index inside the palette. hasTrns is set by any tRNS chunk, whatever its size.
    bool found = false, signature = false, hasTrns = false, decoded = false;
    int w = 0, h = 0, depth = 0, colourType = 0, interlace = 0;
    std::vector<Rgb> palette;
    // The raw PLTE length is kept apart from the palette because the palette holds only whole
    // triples. The test needs to see whether bytes were left over.
    size_t plteBytes = 0;
    std::vector<uint8_t> px;   // w*h palette indices (4-bit pictures only)
    // There is no bounds check. Call this only when decoded is true and x and y lie inside the
    // picture.
    Rgb at(int x, int y) const { return palette[px[size_t(y) * w + x]]; }
};

// PNG stores chunk lengths and IHDR fields most significant byte first.
uint32_t Be32(const unsigned char *p) { return uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }

// The Paeth predictor returns whichever of left (a), up (b) or upper-left (c) is closest to a+b-c,
// preferring a, then b, on ties. For a=10, b=20, c=15: p=15, pa=5, pb=5, pc=0, so the result is c.
int Paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Reads the whole file under CYBRANT_DATA_DIR and walks its chunks, joining every IDAT body. It
// unpacks pixels only for non-interlaced 4-bit palette pictures. Any failure returns early with
// the flags reached so far, so callers test the flag they need.
PngFile ReadPng(const std::string &path) {
    PngFile png;
    std::ifstream in(std::string(CYBRANT_DATA_DIR) + "/" + path, std::ios::binary);
    if (!in) return png;
    png.found = true;
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    static const unsigned char sig[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    if (d.size() < 8 || !std::equal(sig, sig + 8, d.begin())) return png;
    png.signature = true;
    std::vector<unsigned char> idat;
    // Each chunk is 4 length bytes, 4 type bytes, the body and 4 CRC bytes, hence 12 + len. The
    // CRC is never checked. The walk ends when fewer than 12 bytes remain.
    for (size_t at = 8; at + 12 <= d.size();) {
        uint32_t len = Be32(&d[at]);
        std::string type(reinterpret_cast<char *>(&d[at + 4]), 4);
        // A chunk whose body runs past the end of the file stops the walk. Chunks after it are
        // ignored.
        if (at + 12 + len > d.size()) break;
        const unsigned char *body = &d[at + 8];
        // The IHDR body holds width at offset 0, height at 4, bit depth at 8, colour type at 9 and
        // interlace at 12. The len >= 13 check keeps those reads inside the body.
        if (type == "IHDR" && len >= 13) {
            png.w = int(Be32(body));
            png.h = int(Be32(body + 4));
            png.depth = body[8];
            png.colourType = body[9];
            png.interlace = body[12];
        } else if (type == "PLTE") {
            png.plteBytes = len;
            // The condition i + 2 < len drops a trailing one or two bytes that do not form a full
            // colour.
            for (uint32_t i = 0; i + 2 < len; i += 3) png.palette.push_back({body[i], body[i + 1], body[i + 2]});
        } else if (type == "tRNS") {
            png.hasTrns = true;
        } else if (type == "IDAT") {
            idat.insert(idat.end(), body, body + len);
        }
        at += 12 + len;
    }
    // Only bit depth 4, colour type 3 and no interlace are unpacked. Any other format returns with
    // decoded false.
    if (png.depth != 4 || png.colourType != 3 || png.interlace != 0 || png.w <= 0 || png.h <= 0) return png;
    // Two pixels share a byte, rounded up: width 5 needs 3 bytes. Each row in the inflated data
    // also starts with one filter-type byte.
    size_t stride = (size_t(png.w) + 1) / 2;
    std::vector<unsigned char> raw((stride + 1) * png.h);
    uLongf rawLen = raw.size();
    // The inflated data must be exactly one filter byte plus stride bytes per row. Any shortfall
    // or excess leaves decoded false.
    if (uncompress(raw.data(), &rawLen, idat.data(), idat.size()) != Z_OK || rawLen != raw.size()) return png;
    // prev starts as zeros so that the first row's Up, Average and Paeth filters see an all-zero
    // row above.
    std::vector<unsigned char> prev(stride, 0), cur(stride);
    png.px.resize(size_t(png.w) * png.h);
    for (int y = 0; y < png.h; y++) {
        const unsigned char *row = &raw[y * (stride + 1)];
        int filter = row[0];
        for (size_t i = 0; i < stride; i++) {
            // At 4 bits per pixel the filters work on whole bytes, with the left neighbour one
            // byte back. a is the already-unfiltered left byte, b the byte above, c the upper-left
            // byte; a and c are zero at the left edge.
            int a = i ? cur[i - 1] : 0, b = prev[i], c = i ? prev[i - 1] : 0, v = row[1 + i];
            // Filter 0 and any unknown type leave the byte as stored.
            if (filter == 1)
                v += a;
            else if (filter == 2)
                v += b;
            else if (filter == 3)
                v += (a + b) / 2;
            else if (filter == 4)
                v += Paeth(a, b, c);
            // Truncating to 8 bits gives the modulo-256 sum the PNG filters define.
            cur[i] = uint8_t(v);
        }
        // The high nibble is the left pixel. For byte 0x3A, the even x gets index 3 and the odd x
        // gets index 10.
        for (int x = 0; x < png.w; x++) png.px[size_t(y) * png.w + x] = (x & 1) ? cur[x / 2] & 15 : cur[x / 2] >> 4;
        prev = cur;
    }
    // An index past the end of the palette returns with decoded false, so at() never reads outside
    // the palette.
    for (uint8_t v : png.px)
        if (v >= png.palette.size()) return png;
    png.decoded = true;
    return png;
}

// Magenta is the colour key that stands for a transparent pixel, so pictures use it instead of a
// tRNS chunk.
const Rgb kMagenta = {255, 0, 255}, kBlack = {0, 0, 0};

// A ZX ink by its name at intensity 205 or 255; false for names that are no single ink.
bool ZxInk(const std::string &name, int level, Rgb &out) {
    static const char *names[8] = {"black", "blue", "red", "magenta", "green", "cyan", "yellow", "white"};
    for (int i = 0; i < 8; i++)
        if (name == names[i]) {
            // The ink index is read as bits: 1 is blue, 2 is red, 4 is green. "yellow" is index 6,
            // which gives {level, level, 0}, so {205, 205, 0} at level 205.
            out = {i & 2 ? level : 0, i & 4 ? level : 0, i & 1 ? level : 0};
            return true;
        }
    return false;
}

// The fixture loads the table once for the whole suite. Row returns nullptr for an absent path.
// Its pointers stay valid until TearDownTestSuite deletes the table.
class AssetPictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() { table = new std::vector<TableRow>(ReadTable()); }
    static void TearDownTestSuite() {
        delete table;
        table = nullptr;
    }
    static const TableRow *Row(const std::string &path) {
        for (const TableRow &r : *table)
            if (r.path == path) return &r;
        return nullptr;
    }
    static std::vector<TableRow> *table;
};
std::vector<TableRow> *AssetPictures::table = nullptr;

TEST_F(AssetPictures, EveryPictureHasItsSizeFormatAndGrid) {
    // The count must match exactly. ASSERT stops the test before any per-file check if it does
    // not.
    ASSERT_EQ(table->size(), 186u) << "the table of picture files";
    for (const TableRow &r : *table) {
        SCOPED_TRACE(r.path);
        // The table itself is an exact grid of whole frame sets.
        EXPECT_EQ(r.cols * r.cellW, r.w);
        EXPECT_EQ(r.rows * r.cellH, r.h);
        // Every cell of the grid is a frame, and all frame sets are the same length.
        EXPECT_EQ(r.cols * r.rows, r.frames);
        EXPECT_EQ(r.sets * r.framesPerSet, r.frames);
        // A frame set spanning at least a full row must end on a row boundary. A shorter set may
        // share a row. With 4 columns, 8 frames per set passes, 6 fails, and 2 is not checked.
        if (r.framesPerSet >= r.cols) {
            EXPECT_EQ(0, r.framesPerSet % r.cols) << "a frame set fills whole rows";
        }
        PngFile png = ReadPng(r.path);
        // An ASSERT inside the loop ends the whole test, so rows after a missing file go unchecked
        // in that run.
        ASSERT_TRUE(png.found) << "missing";
        ASSERT_TRUE(png.signature);
        EXPECT_EQ(r.w, png.w);
        EXPECT_EQ(r.h, png.h);
        EXPECT_EQ(4, png.depth);
        EXPECT_EQ(3, png.colourType) << "palette picture";
        EXPECT_GE(png.palette.size(), 1u);
        EXPECT_LE(png.palette.size(), 16u);
        EXPECT_EQ(0u, png.plteBytes % 3);
        EXPECT_FALSE(png.hasTrns) << "no transparency chunk: magenta is the key";
        EXPECT_TRUE(png.decoded) << "pixel data";
    }
}

TEST_F(AssetPictures, ZxFrameSetsHoldOnlyBlackAndTheirInk) {
    SKIP_WITHOUT_REAL_CONTENT();
    int checked = 0;
    for (const TableRow &r : *table) {
        // Only ZX pictures that name exactly one ink per frame set are checked.
        if (r.path.rfind("data/graphicszx/", 0) != 0 || r.sets < 1 || int(r.inks.size()) != r.sets) continue;
        PngFile png = ReadPng(r.path);
        if (!png.decoded || png.w != r.w || png.h != r.h) continue;   // reported by the test above
        for (int s = 0; s < r.sets; s++) {
            Rgb ink, bright;
            // Both intensities of the named ink are accepted. A name that is not one of the eight
            // inks skips that set without counting it.
            if (!ZxInk(r.inks[s], 205, ink) || !ZxInk(r.inks[s], 255, bright)) continue;   // mixed sets
            checked++;
            int bad = 0, badX = 0, badY = 0;
            // Frame sets are consecutive frame numbers, laid out row by row. With 4 columns and
            // 16-pixel cells, frame 6 starts at x0=32, y0=cellH.
            for (int f = s * r.framesPerSet; f < (s + 1) * r.framesPerSet; f++) {
                int x0 = f % r.cols * r.cellW, y0 = f / r.cols * r.cellH;
                for (int y = y0; y < y0 + r.cellH; y++)
                    for (int x = x0; x < x0 + r.cellW; x++) {
                        Rgb c = png.at(x, y);
                        // bad++ is zero only on the first stray pixel, so badX and badY keep the
                        // first one in scan order.
                        if (!(c == kMagenta || c == kBlack || c == ink || c == bright) && !bad++) {
                            badX = x;
                            badY = y;
                        }
                    }
            }
            EXPECT_EQ(0, bad) << r.path << ": set " << s << " (" << r.inks[s] << ") has other colours, first at "
                              << badX << "," << badY;
        }
    }
    // Requiring more than 100 checked sets keeps the filters above from silently skipping almost
    // everything.
    EXPECT_GT(checked, 100) << "ZX frame sets checked";
}

TEST_F(AssetPictures, FontCellsAreOpaqueBlackAndWhite) {
    SKIP_WITHOUT_REAL_CONTENT();
    const TableRow *row = Row("data/graphics/fontwhite.png");
    ASSERT_NE(row, nullptr);
    PngFile png = ReadPng(row->path);
    ASSERT_TRUE(png.decoded);
    ASSERT_EQ(8, png.w);
    // The font is one column of 44 glyphs, each 8 pixels wide and 7 rows tall.
    ASSERT_EQ(44 * 7, png.h);
    const Rgb white = {255, 255, 255};
    for (int g = 0; g < 44; g++) {
        SCOPED_TRACE("glyph " + std::to_string(g));
        int strokes = 0;
        for (int y = g * 7; y < g * 7 + 7; y++)
            for (int x = 0; x < 8; x++) {
                Rgb c = png.at(x, y);
                ASSERT_TRUE(c == kBlack || c == white) << "only exact black and white, at " << x << "," << y;
                if (c == white) strokes++;
                if (x == 7) {
                    EXPECT_TRUE(c == kBlack) << "column 7 is the spacing";
                }
                if (g == 42) {
                    // In glyph 42, a pixel is white exactly when it is in the glyph's bottom row
                    // and not in column 7.
                    EXPECT_EQ(y == g * 7 + 6 && x < 7, c == white) << "the cursor is the bottom row";
                }
            }
        // Glyph 43 must have no white at all. Every other glyph needs more than 3 white pixels.
        if (g == 43)
            EXPECT_EQ(0, strokes) << "the blank cell is all black";
        else
            EXPECT_GT(strokes, 3);
    }
}

TEST_F(AssetPictures, ScanlineIsBlackThenRed) {
    SKIP_WITHOUT_REAL_CONTENT();
    PngFile png = ReadPng("data/graphics/scanline.png");
    ASSERT_TRUE(png.decoded);
    // Row 0 must be black and row 1 red across the full width.
    for (int x = 0; x < png.w; x++) {
        EXPECT_TRUE(png.at(x, 0) == kBlack) << x;
        EXPECT_TRUE((png.at(x, 1) == Rgb{255, 0, 0})) << x;
    }
}

// Pictures that are fully opaque on screen: magenta would show as a hole.
TEST_F(AssetPictures, ScreensBarsAndTagsHaveNoTransparentPixel) {
    SKIP_WITHOUT_REAL_CONTENT();
    std::vector<std::string> opaque = {
        "data/graphics/titlescreencpc.png",
        "data/graphicszx/titlescreenzx.png",
        "data/graphics/titlelogored.png",
        "data/graphicszx/titlelogozx.png",
        "data/graphics/hudtop_1ply.png",
        "data/graphics/hudtop_2ply.png",
        "data/graphics/hudbot_1ply.png",
        "data/graphics/hudbot_2ply.png",
        "data/graphicszx/hudtop_1ply_zx.png",
        "data/graphicszx/hudtop_2ply_zx.png",
        "data/graphicszx/hudbot_1ply_zx.png",
        "data/graphicszx/hudbot_2ply_zx.png",
        "data/graphics/pause.png",
        "data/graphicszx/pausezx.png",
        "data/graphics/demo.png",
        "data/graphicszx/demozx.png",
        "data/graphics/gameover.png",
        "data/graphicszx/gameoverzx.png",
        "data/graphics/energybar.png",
        "data/graphicszx/energybarzx.png",
    };
    // Stills 0 to 35 of both looks are added, giving 20 named pictures plus 72 stills.
    for (int i = 0; i < 36; i++) {
        opaque.push_back("data/stills/" + std::to_string(i) + ".png");
        opaque.push_back("data/stillszx/" + std::to_string(i) + ".png");
    }
    for (const std::string &path : opaque) {
        SCOPED_TRACE(path);
        // Each listed picture must also appear in the table, so a renamed file fails here rather
        // than being skipped.
        ASSERT_NE(Row(path), nullptr);
        PngFile png = ReadPng(path);
        ASSERT_TRUE(png.decoded);
        int holes = 0;
        for (int y = 0; y < png.h; y++)
            for (int x = 0; x < png.w; x++)
                if (png.at(x, y) == kMagenta) holes++;
        EXPECT_EQ(0, holes);
    }
    // These are spot colours at fixed pixels of the bars. Each ReadPng call reads the file again.
    // The ZX bar's green may be at either ZX intensity.
    EXPECT_TRUE((ReadPng("data/graphics/energybar.png").at(0, 1) == Rgb{255, 255, 128}));
    Rgb zxEnergy = ReadPng("data/graphicszx/energybarzx.png").at(1, 1);
    EXPECT_TRUE((zxEnergy == Rgb{0, 255, 0} || zxEnergy == Rgb{0, 205, 0}));
}

// The CPC look has wide pixels and at most 16 colours; the ZX stills keep
// to one brightness and two inks in every 8 x 8 cell.
TEST_F(AssetPictures, StillsKeepTheirMachinesRules) {
    SKIP_WITHOUT_REAL_CONTENT();
    for (int i = 0; i < 36; i++) {
        std::string cpcPath = "data/stills/" + std::to_string(i) + ".png";
        std::string zxPath = "data/stillszx/" + std::to_string(i) + ".png";
        SCOPED_TRACE(std::to_string(i));
        PngFile cpc = ReadPng(cpcPath), zx = ReadPng(zxPath);
        ASSERT_TRUE(cpc.decoded && zx.decoded);
        for (int y = 0; y < cpc.h; y++)
            for (int x = 0; x + 1 < cpc.w; x += 2) ASSERT_TRUE(cpc.at(x, y) == cpc.at(x + 1, y)) << x << "," << y;
        for (const Rgb &c : cpc.palette) {
            // Every palette channel must be 0, 128 or 255, whether or not a pixel uses that entry.
            auto cpcLevel = [](int v) { return v == 0 || v == 128 || v == 255; };
            EXPECT_TRUE(cpcLevel(c.r) && cpcLevel(c.g) && cpcLevel(c.b));
        }
        // The ZX picture is walked in 8 x 8 cells from the top-left. Cells at the right and bottom
        // edges are clipped to the picture.
        for (int cy = 0; cy < zx.h; cy += 8)
            for (int cx = 0; cx < zx.w; cx += 8) {
                std::vector<Rgb> seen;
                for (int y = cy; y < cy + 8 && y < zx.h; y++)
                    for (int x = cx; x < cx + 8 && x < zx.w; x++) {
                        Rgb c = zx.at(x, y);
                        bool known = false;
                        for (const Rgb &s : seen) known |= s == c;
                        if (!known) seen.push_back(c);
                    }
                // Black counts as one of the two colours, so a cell may hold black plus one ink,
                // or two inks.
                ASSERT_LE(seen.size(), 2u) << "cell " << cx << "," << cy;
                bool bright = false, normal = false;
                for (const Rgb &c : seen) {
                    int top = std::max(c.r, std::max(c.g, c.b));
                    bright |= top == 255;
                    normal |= top == 205;
                    EXPECT_TRUE(top == 0 || top == 205 || top == 255);
                }
                // A colour's brightness is its largest channel. Black (0) fits either brightness,
                // but 205 and 255 may not meet in one cell.
                ASSERT_FALSE(bright && normal) << "cell " << cx << "," << cy;
            }
    }
}

}   // namespace
