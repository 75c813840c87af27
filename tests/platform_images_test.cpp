// Images without a display: PNG decoding, cutting into frames, the opacity
// masks and the pixel-exact overlap test.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <png.h>

#include "platform/platform.h"
#include "platform/testing/test_platform.h"
#include "tools/assetgen/assetgen.h"
#include "platform_test_helpers.h"

static const uint32_t M = 0xFFFF00FFu;   // the transparent colour
static const uint32_t W = 0xFFFFFFFFu;

// A picture from rows of characters: '#' opaque white, '.' magenta.
static std::vector<uint32_t> Art(const std::vector<std::string> &rows) {
    std::vector<uint32_t> px;
    for (const std::string &r : rows)
        for (char c : r) px.push_back(c == '#' ? W : M);
    return px;
}

class PlatformOverlap : public ::testing::Test {
protected:
    TImage solid = 0, cells = 0, wide = 0;
    void SetUp() override {
        SetTransparentColour(255, 0, 255);
        solid = TestImageFromPixels(Art({"####", "####", "####", "####"}), 4, 4, 4, 4, 1, MaskedImageFlag);
        // Four 4x4 cells: solid, empty, only (3,3), only (0,0); cells 2 and 3 on the second row.
        cells = TestImageFromPixels(
            Art({"####....", "####....", "####....", "####....", "....#...", "........", "........", "...#...."}), 8, 8,
            4, 4, 4, MaskedImageFlag);
        // 200 wide, one opaque pixel at column 130 of row 1.
        std::vector<uint32_t> px(200 * 3, M);
        px[200 + 130] = W;
        wide = TestImageFromPixels(px, 200, 3, 200, 3, 1, MaskedImageFlag);
    }
};

TEST_F(PlatformOverlap, CasesOfTheOverlapTest) {
    ASSERT_EQ(ImagePixelOpaque(cells, 2, 3, 3), 1);
    ASSERT_EQ(ImagePixelOpaque(cells, 3, 0, 0), 1);
    struct Case {
        const char *what;
        TImage a;
        int ax, ay, af;
        TImage b;
        int bx, by, bf;
        int hit;
        // clang-format off
    } cases[] = {
        {"edges touching across", solid, 0, 0, 0, solid, 4, 0, 0, 0},
        {"edges touching down", solid, 0, 0, 0, solid, 0, 4, 0, 0},
        {"one column shared", solid, 0, 0, 0, solid, 3, 0, 0, 1},
        {"corner pixel shared", solid, 0, 0, 0, solid, 3, 3, 0, 1},
        {"over transparent only", solid, 0, 0, 0, cells, 0, 0, 1, 0},
        {"one opaque pixel of a second-row frame", solid, 0, 0, 0, cells, 0, 0, 2, 1},
        {"the same pixel from two frames", cells, 0, 0, 2, cells, 3, 3, 3, 1},
        {"one pixel apart", cells, 0, 0, 2, cells, 4, 3, 3, 0},
        {"negative positions meeting", solid, -10, -10, 0, cells, -7, -7, 3, 1},
        {"negative positions missing", solid, -10, -10, 0, cells, -6, -7, 3, 0},
        {"a wide frame's far pixel", wide, -100, 5, 0, solid, 27, 3, 0, 1},
        {"a wide frame's far pixel missed", wide, -100, 5, 0, solid, 31, 3, 0, 0},
        {"no image", 0, 0, 0, 0, solid, 0, 0, 0, 0},
        {"unknown image", 99999, 0, 0, 0, solid, 0, 0, 0, 0},
        {"frame out of range", cells, 0, 0, 4, solid, 0, 0, 0, 0},
        {"negative frame", solid, 0, 0, -1, solid, 0, 0, 0, 0},
    };
    // clang-format on
    for (const Case &c : cases) {
        EXPECT_EQ(FramesOverlap(c.a, c.ax, c.ay, c.af, c.b, c.bx, c.by, c.bf), c.hit) << c.what;
        EXPECT_EQ(FramesOverlap(c.b, c.bx, c.by, c.bf, c.a, c.ax, c.ay, c.af), c.hit) << c.what << " (swapped)";
    }
}

TEST_F(PlatformOverlap, AgreesWithAPixelByPixelTestAtRandomPlaces) {
    // Two irregular frames wider than one mask word.
    std::vector<uint32_t> pa(90 * 7), pb(70 * 5);
    uint32_t seed = 12345;
    auto next = [&]() {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    for (uint32_t &p : pa) p = next() % 9 == 0 ? W : M;
    for (uint32_t &p : pb) p = next() % 7 == 0 ? W : M;
    TImage a = TestImageFromPixels(pa, 90, 7, 90, 7, 1, MaskedImageFlag);
    TImage b = TestImageFromPixels(pb, 70, 5, 70, 5, 1, MaskedImageFlag);
    for (int k = 0; k < 400; k++) {
        int bx = int(next() % 180) - 90, by = int(next() % 14) - 7;
        int brute = 0;
        for (int y = 0; y < 7 && !brute; y++)
            for (int x = 0; x < 90 && !brute; x++)
                if (ImagePixelOpaque(a, 0, x, y) && ImagePixelOpaque(b, 0, x - bx, y - by)) brute = 1;
        ASSERT_EQ(FramesOverlap(a, 0, 0, 0, b, bx, by, 0), brute) << "at " << bx << "," << by;
    }
}

// ---------------------------------------------------------------- PNG files

struct PngSpec {
    int width, height, colorType, bitDepth;
    std::vector<png_color> palette;
    std::vector<png_byte> trnsAlpha;
    bool interlaced = false;
};

// Writes a PNG; `value(x, y, channel)` gives each sample.
template <typename F>
static bool WritePng(const std::string &path, const PngSpec &s, F value) {
    FILE *fp = std::fopen(path.c_str(), "wb");
    if (!fp) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(fp);
        return false;
    }
    png_init_io(png, fp);
    png_set_IHDR(png, info, png_uint_32(s.width), png_uint_32(s.height), s.bitDepth, s.colorType,
                 s.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!s.palette.empty()) png_set_PLTE(png, info, s.palette.data(), int(s.palette.size()));
    if (!s.trnsAlpha.empty()) png_set_tRNS(png, info, s.trnsAlpha.data(), int(s.trnsAlpha.size()), nullptr);
    png_write_info(png, info);
    int passes = s.interlaced ? png_set_interlace_handling(png) : 1;
    int channels = s.colorType == PNG_COLOR_TYPE_RGB          ? 3
                   : s.colorType == PNG_COLOR_TYPE_RGB_ALPHA  ? 4
                   : s.colorType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                                                              : 1;
    std::vector<png_byte> row(size_t(s.width) * size_t(channels) * 2 + 8);
    for (int pass = 0; pass < passes; pass++)
        for (int y = 0; y < s.height; y++) {
            std::fill(row.begin(), row.end(), 0);
            for (int x = 0; x < s.width; x++)
                for (int c = 0; c < channels; c++) {
                    int v = value(x, y, c);
                    size_t i = size_t(x) * size_t(channels) + size_t(c);
                    if (s.bitDepth == 16) {
                        row[i * 2] = png_byte(v >> 8);
                        row[i * 2 + 1] = png_byte(v);
                    } else if (s.bitDepth == 8) {
                        row[i] = png_byte(v);
                    } else {   // packed, one channel
                        int perByte = 8 / s.bitDepth;
                        row[size_t(x / perByte)] |= png_byte(v << (8 - s.bitDepth * (x % perByte + 1)));
                    }
                }
            png_write_row(png, row.data());
        }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(fp);
    return true;
}

// The generator paints the clear parts of its pictures in the colour the game
// loads them with as transparent.
static_assert(kMagenta.r == kPictureKeyColour[0] && kMagenta.g == kPictureKeyColour[1] &&
              kMagenta.b == kPictureKeyColour[2]);

TEST(PlatformPng, PaletteMagentaIsTransparentAndTransparencyChunksAreIgnored) {
    std::string dir = MakeTempFolder();
    std::string path = dir + "/pal.png";
    PngSpec s = {6,
                 4,
                 PNG_COLOR_TYPE_PALETTE,
                 4,
                 {{0, 0, 0}, {255, 0, 255}, {254, 0, 255}, {200, 10, 30}},
                 {0, 255, 255, 0}};   // a tRNS chunk that would make colours 0 and 3 clear
    // Colour index by column: 0 1 2 3 1 0.
    ASSERT_TRUE(WritePng(path, s, [](int x, int, int) {
        static const int idx[] = {0, 1, 2, 3, 1, 0};
        return idx[x];
    }));
    SetTransparentColour(255, 0, 255);
    SetDefaultImageFlags(MaskedImageFlag);
    TImage img = LoadPicture(path);
    ASSERT_NE(img, 0);
    EXPECT_EQ(ImageFrameWidth(img), 6);
    EXPECT_EQ(ImageFrameHeight(img), 4);
    EXPECT_EQ(ImageFrameCount(img), 1);
    const int opaque[] = {1, 0, 1, 1, 0, 1};
    for (int x = 0; x < 6; x++) EXPECT_EQ(ImagePixelOpaque(img, 0, x, 2), opaque[x]) << "column " << x;

    // Without the mask flag every pixel is opaque.
    SetDefaultImageFlags(0);
    TImage plain = LoadPicture(path);
    for (int x = 0; x < 6; x++) EXPECT_EQ(ImagePixelOpaque(plain, 0, x, 0), 1);
    SetDefaultImageFlags(MaskedImageFlag);
    std::remove(path.c_str());
    std::remove(dir.c_str());
}

TEST(PlatformPng, GreyAndSixteenBitPicturesAreExpanded) {
    std::string dir = MakeTempFolder();
    std::string grey = dir + "/grey16.png", rgba = dir + "/rgba.png";
    // 16-bit grey; the second column is pure white, which is never the key.
    ASSERT_TRUE(
        WritePng(grey, {3, 2, PNG_COLOR_TYPE_GRAY, 16, {}, {}}, [](int x, int, int) { return x == 1 ? 65535 : 1000; }));
    // RGBA with a clear alpha channel and one magenta pixel: only the magenta one is transparent.
    ASSERT_TRUE(WritePng(rgba, {2, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8, {}, {}}, [](int x, int, int c) {
        if (c == 3) return 0;
        if (x == 0) return c == 1 ? 0 : 255;
        return 40;
    }));
    SetTransparentColour(255, 0, 255);
    SetDefaultImageFlags(MaskedImageFlag);
    TImage g = LoadPicture(grey);
    ASSERT_NE(g, 0);
    EXPECT_EQ(ImagePixelOpaque(g, 0, 0, 0), 1);
    EXPECT_EQ(ImagePixelOpaque(g, 0, 1, 1), 1);
    TImage a = LoadPicture(rgba);
    ASSERT_NE(a, 0);
    EXPECT_EQ(ImagePixelOpaque(a, 0, 0, 0), 0);
    EXPECT_EQ(ImagePixelOpaque(a, 0, 1, 0), 1);
    std::remove(grey.c_str());
    std::remove(rgba.c_str());
    std::remove(dir.c_str());
}

TEST(PlatformPng, StripsTakeCellsRowByRowAndBadInputGivesNoImage) {
    std::string dir = MakeTempFolder();
    std::string path = dir + "/strip.png";
    // 3 by 2 cells of 2x2; cell c has its opaque pixel at column c % 2 of its top row,
    // and cell 4 (second row, middle) is all magenta.
    ASSERT_TRUE(WritePng(path, {6, 4, PNG_COLOR_TYPE_RGB, 8, {}, {}}, [](int x, int y, int c) {
        int cell = (y / 2) * 3 + x / 2;
        bool on = cell != 4 && y % 2 == 0 && x % 2 == cell % 2;
        if (on) return 255;
        return c == 1 ? 0 : 255;   // magenta
    }));
    SetTransparentColour(255, 0, 255);
    SetDefaultImageFlags(MaskedImageFlag);
    TImage strip = LoadImageStrip(path, 2, 2, 2, 3);   // cells 2, 3 and 4
    ASSERT_NE(strip, 0);
    EXPECT_EQ(ImageFrameCount(strip), 3);
    EXPECT_EQ(ImageFrameWidth(strip), 2);
    EXPECT_EQ(ImagePixelOpaque(strip, 0, 0, 0), 1);   // cell 2: column 0
    EXPECT_EQ(ImagePixelOpaque(strip, 0, 1, 0), 0);
    EXPECT_EQ(ImagePixelOpaque(strip, 1, 1, 0), 1);   // cell 3, first of the second row: column 1
    EXPECT_EQ(ImagePixelOpaque(strip, 1, 0, 0), 0);
    for (int y = 0; y < 2; y++)
        for (int x = 0; x < 2; x++) EXPECT_EQ(ImagePixelOpaque(strip, 2, x, y), 0);   // cell 4
    EXPECT_EQ(ImagePixelOpaque(strip, 3, 0, 0), 0);                                   // no such frame
    EXPECT_EQ(ImagePixelOpaque(strip, 0, 2, 0), 0);                                   // outside the frame

    EXPECT_EQ(LoadImageStrip(path, 0, 2, 0, 1), 0);
    EXPECT_EQ(LoadImageStrip(path, 2, 2, 0, 0), 0);
    // The picture holds only whole cells (a part of a column or row is none):
    // a strip that asks for more gives no image rather than blank frames.
    struct Cells {
        int w, h, first, count, frames;   // frames 0: no image
        // clang-format off
    } cells[] = {
        {2, 2, 0, 6, 6}, {2, 2, 5, 1, 1}, {2, 2, 0, 7, 0}, {2, 2, 4, 3, 0},
        {4, 2, 0, 2, 2}, {4, 2, 0, 3, 0},   // one whole column of two cells
        {2, 3, 0, 3, 3}, {2, 3, 0, 4, 0},   // one whole row of three
        {7, 2, 0, 1, 0}, {2, 5, 0, 1, 0},   // a cell larger than the picture
    };
    // clang-format on
    for (const Cells &c : cells) {
        TImage img = LoadImageStrip(path, c.w, c.h, c.first, c.count);
        EXPECT_EQ(ImageFrameCount(img), c.frames) << c.w << "x" << c.h << " " << c.first << "+" << c.count;
        EXPECT_EQ(img != 0, c.frames > 0) << c.w << "x" << c.h << " " << c.first << "+" << c.count;
    }
    EXPECT_EQ(LoadPicture(dir + "/absent.png"), 0);
    EXPECT_EQ(LoadPicture("incbin::data/graphics/absent.png"), 0);
    static const unsigned char notPng[] = "this is not a picture at all";
    RegisterEmbeddedFile("test/png/broken.png", notPng, sizeof notPng);
    EXPECT_EQ(LoadPicture("incbin::test/png/broken.png"), 0);
    EXPECT_EQ(ImageFrameCount(0), 0);
    std::remove(path.c_str());
    std::remove(dir.c_str());
}

// Registers the first `keep` parts in 3 of a file's bytes (all of them with
// 3) as an embedded file; the bytes stay for the run, as the store keeps
// pointers to them. Returns the store's answer, 0 when the file is unreadable.
static int RegisterFileAsEmbedded(const std::string &path, const std::string &name, int keep = 3) {
    static std::vector<std::vector<unsigned char>> kept;
    FILE *fp = std::fopen(path.c_str(), "rb");
    if (!fp) return 0;
    std::vector<unsigned char> bytes;
    unsigned char buf[4096];
    size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, fp)) > 0) bytes.insert(bytes.end(), buf, buf + got);
    std::fclose(fp);
    bytes.resize(bytes.size() * size_t(keep) / 3);
    kept.push_back(std::move(bytes));
    return RegisterEmbeddedFile(name.c_str(), kept.back().data(), uint32_t(kept.back().size()));
}

TEST(PlatformPng, EmbeddedPicturesLoadThroughIncbinNames) {
    std::string dir = MakeTempFolder();
    std::string path = dir + "/emb.png";
    ASSERT_TRUE(WritePng(path, {5, 3, PNG_COLOR_TYPE_RGB, 8, {}, {}}, [](int, int, int) { return 90; }));
    ASSERT_EQ(RegisterFileAsEmbedded(path, "test/png/emb.png"), 1);
    TImage img = LoadImageStrip("INCBIN::test/png/emb.png", 5, 3, 0, 1);
    ASSERT_NE(img, 0);
    EXPECT_EQ(ImageFrameWidth(img), 5);
    EXPECT_EQ(ImagePixelOpaque(img, 0, 4, 2), 1);
    std::remove(path.c_str());
    std::remove(dir.c_str());
}

// A loaded picture keeps only its masks besides its textures; a new renderer
// decodes it again, with the transparent colour it was loaded with.
TEST(PlatformPng, PicturesAreDecodedAgainForANewRenderer) {
    std::string dir = MakeTempFolder();
    std::string path = dir + "/two.png";
    // Two 2x2 cells: a red pixel at (0, 0) of cell 0, a green one at (1, 1) of cell 1, magenta elsewhere.
    ASSERT_TRUE(WritePng(path, {4, 2, PNG_COLOR_TYPE_RGB, 8, {}, {}}, [](int x, int y, int c) {
        if (x == 0 && y == 0) return c == 0 ? 255 : 0;
        if (x == 3 && y == 1) return c == 1 ? 255 : 0;
        return c == 1 ? 0 : 255;
    }));
    auto clear = [] {
        SetClearColour(0, 0, 0);
        ClearFrame();
        SetBlendMode(MaskBlend);
        SetDrawColour(255, 255, 255);
        SetDrawAlpha(1.0f);
        SetDrawScale(1, 1);
        SetClipRect(0, 0, DisplayWidth(), DisplayHeight());
    };
    auto read = [] {
        int w = 0, h = 0;
        std::vector<uint32_t> px = TestReadBackBuffer(&w, &h);
        std::vector<uint32_t> top;
        for (int y = 0; y < 2; y++)
            for (int x = 0; x < 4; x++) top.push_back(px[size_t(y) * size_t(w) + size_t(x)] & 0xFFFFFFu);
        return top;
    };
    const std::vector<uint32_t> want = {0xFF0000u, 0, 0, 0, 0, 0, 0, 0x00FF00u};
    SetTransparentColour(255, 0, 255);
    SetDefaultImageFlags(MaskedImageFlag);
    OpenDisplay(64, 64, 0, 60);
    TImage strip = LoadImageStrip(path, 2, 2, 0, 2);
    ASSERT_NE(strip, 0);
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE(round == 0 ? "the renderer it was loaded under" : "a new renderer");
        clear();
        DrawStripFrame(strip, 0, 0, 0);
        DrawStripFrame(strip, 2, 0, 1);
        EXPECT_EQ(read(), want);
        EXPECT_EQ(ImagePixelOpaque(strip, 0, 0, 0), 1);
        EXPECT_EQ(ImagePixelOpaque(strip, 0, 1, 0), 0);
        EXPECT_EQ(ImagePixelOpaque(strip, 1, 1, 1), 1);
        EXPECT_EQ(FramesOverlap(strip, 0, 0, 0, strip, -1, -1, 1), 1);
        EXPECT_EQ(FramesOverlap(strip, 0, 0, 0, strip, 0, 0, 1), 0);
        SetTransparentColour(0, 0, 0);   // a later setting does not reach a picture already loaded
        CloseDisplay();
        OpenDisplay(64, 64, 0, 60);
    }
    CloseDisplay();
    SetTransparentColour(255, 0, 255);
    std::remove(path.c_str());
    std::remove(dir.c_str());
}

// A picture loads as its masks only; its textures are made from its file at
// its first draw, or ahead of it by PrepareImageTextures, after which the
// file is not read again. A file gone before then leaves the picture its
// masks and nothing to draw.
TEST(PlatformPng, PicturesDrawFromTheirFileOnceTheirTexturesAreMade) {
    struct Case {
        const char *what;
        bool displayAtLoad, newRenderer, prepared, fileGone, draws;
        // clang-format off
    } cases[] = {
        {"loaded with the display open", true, false, false, false, true},
        {"loaded before any display", false, false, false, false, true},
        {"made ready, then its file gone", true, false, true, true, true},
        {"made ready for a new renderer, then its file gone", true, true, true, true, true},
        {"loaded before any display, made ready, then its file gone", false, false, true, true, true},
        {"its file gone before its first draw", true, false, false, true, false},
    };
    // clang-format on
    SetTransparentColour(255, 0, 255);
    SetDefaultImageFlags(MaskedImageFlag);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string dir = MakeTempFolder();
        std::string path = dir + "/three.png";
        // Three 2x2 cells: red at (0, 0) of cell 0, green at (1, 0) of cell 1, blue at (0, 1) of cell 2.
        ASSERT_TRUE(WritePng(path, {6, 2, PNG_COLOR_TYPE_RGB, 8, {}, {}}, [](int x, int y, int ch) {
            if (x == 0 && y == 0) return ch == 0 ? 255 : 0;
            if (x == 3 && y == 0) return ch == 1 ? 255 : 0;
            if (x == 4 && y == 1) return ch == 2 ? 255 : 0;
            return ch == 1 ? 0 : 255;
        }));
        CloseDisplay();
        if (c.displayAtLoad) OpenDisplay(64, 64, 0, 60);
        TImage strip = LoadImageStrip(path, 2, 2, 1, 2);   // cells 1 and 2
        ASSERT_NE(strip, 0);
        if (!c.displayAtLoad) OpenDisplay(64, 64, 0, 60);
        if (c.newRenderer) {
            CloseDisplay();
            OpenDisplay(64, 64, 0, 60);
        }
        if (c.prepared) PrepareImageTextures();
        if (c.fileGone) {
            std::remove(path.c_str());
            std::remove(dir.c_str());
        }

        SetClearColour(0, 0, 0);
        ClearFrame();
        SetBlendMode(MaskBlend);
        SetDrawColour(255, 255, 255);
        SetDrawAlpha(1.0f);
        SetDrawScale(1, 1);
        SetClipRect(0, 0, DisplayWidth(), DisplayHeight());
        DrawStripFrame(strip, 0, 0, 0);
        DrawStripFrame(strip, 2, 0, 1);
        int w = 0, h = 0;
        std::vector<uint32_t> px = TestReadBackBuffer(&w, &h);
        std::vector<uint32_t> got;
        for (int y = 0; y < 2; y++)
            for (int x = 0; x < 4; x++) got.push_back(px[size_t(y) * size_t(w) + size_t(x)] & 0xFFFFFFu);
        std::vector<uint32_t> want = {0, 0x00FF00u, 0, 0, 0, 0, 0x0000FFu, 0};
        if (!c.draws) want.assign(8, 0);
        EXPECT_EQ(got, want);
        EXPECT_EQ(ImagePixelOpaque(strip, 0, 1, 0), 1);
        EXPECT_EQ(ImagePixelOpaque(strip, 1, 0, 1), 1);
        EXPECT_EQ(ImagePixelOpaque(strip, 1, 0, 0), 0);
        CloseDisplay();
        std::remove(path.c_str());
        std::remove(dir.c_str());
    }
}

// Rows come one at a time for a plain picture and all at once for an
// interlaced one; both give the same frames. A file cut short in its rows
// gives no image (and leaves nothing behind).
TEST(PlatformPng, InterlacedPicturesMatchPlainOnesAndCutFilesGiveNoImage) {
    std::string dir = MakeTempFolder();
    auto value = [](int x, int y, int c) {
        bool on = (x * 7 + y * 3) % 5 < 2;
        if (on) return 40 + 10 * c;
        return c == 1 ? 0 : 255;   // magenta
    };
    std::string plain = dir + "/plain.png", laced = dir + "/laced.png";
    PngSpec spec = {40, 24, PNG_COLOR_TYPE_RGB, 8, {}, {}};
    ASSERT_TRUE(WritePng(plain, spec, value));
    spec.interlaced = true;
    ASSERT_TRUE(WritePng(laced, spec, value));
    SetTransparentColour(255, 0, 255);
    SetDefaultImageFlags(MaskedImageFlag);
    TImage a = LoadImageStrip(plain, 10, 8, 1, 10), b = LoadImageStrip(laced, 10, 8, 1, 10);
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    int mismatches = 0, opaque = 0;
    for (int f = 0; f < 10; f++)
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 10; x++) {
                int cell = f + 1, px = (cell % 4) * 10 + x, py = (cell / 4) * 8 + y;
                int want = value(px, py, 1) != 0 ? 1 : 0;
                opaque += want;
                mismatches += ImagePixelOpaque(a, f, x, y) != want;
                mismatches += ImagePixelOpaque(b, f, x, y) != want;
            }
    EXPECT_GT(opaque, 100);
    EXPECT_EQ(mismatches, 0);

    for (const std::string &path : {plain, laced}) {
        std::string name = std::string("test/png/cut_") + (path == plain ? "p" : "i") + ".png";
        ASSERT_EQ(RegisterFileAsEmbedded(path, name, 2), 1);
        EXPECT_EQ(LoadImageStrip("incbin::" + name, 10, 8, 0, 12), 0) << path;
        std::remove(path.c_str());
    }
    std::remove(dir.c_str());
}

// A loaded picture is never held as pixels: its masks are cut from the
// opacity of its rows as they are read. They must be the opacity of its
// pixels, for cells at any offset of the 64-pixel mask words, masked or not,
// from the embedded store or a plain file; and a frame's opaque box must
// leave none of its pixels out of the overlap test.
TEST(PlatformPng, LoadedPicturesHaveTheMasksOfTheirPixels) {
    std::string dir = MakeTempFolder();
    std::string path = dir + "/spots.png";
    // 150 by 21: clear spots on a pseudo-random pattern, whole clear columns and rows at cell edges.
    auto clear = [](int x, int y) {
        return ((x * 7 + y * 13) % 5 == 0) || x == 63 || x == 64 || x == 127 || y == 6 || x >= 140;
    };
    ASSERT_TRUE(WritePng(path, {150, 21, PNG_COLOR_TYPE_RGB, 8, {}, {}}, [&](int x, int y, int ch) {
        if (clear(x, y)) return ch == 1 ? 0 : 255;
        return (x * 31 + y * 17 + ch * 5) % 200;
    }));
    ASSERT_EQ(RegisterFileAsEmbedded(path, "test/png/spots.png"), 1);
    SetTransparentColour(255, 0, 255);
    SetDefaultImageFlags(0);
    TImage dot = TestImageFromPixels({W}, 1, 1, 1, 1, 1, 0);
    struct Case {
        int cellW, cellH, first, count, flags;
    } cases[] = {
        {0, 0, 0, 1, MaskedImageFlag},     // the whole picture
        {13, 7, 3, 30, MaskedImageFlag},   // cells across the mask words' edges
        {70, 10, 1, 3, MaskedImageFlag},   // cells wider than a word
        {13, 7, 0, 11, 0},                 // not masked: every pixel counts
    };
    for (const Case &c : cases)
        for (const std::string &name : {path, std::string("incbin::test/png/spots.png")}) {
            SCOPED_TRACE(testing::Message() << name << " " << c.cellW << "x" << c.cellH << " from " << c.first);
            SetDefaultImageFlags(c.flags);
            TImage img = c.cellW ? LoadImageStrip(name, c.cellW, c.cellH, c.first, c.count) : LoadPicture(name);
            ASSERT_NE(img, 0);
            ASSERT_EQ(ImageFrameCount(img), c.count);
            int w = ImageFrameWidth(img), h = ImageFrameHeight(img), cols = 150 / w;
            int differ = 0, missed = 0, opaque = 0;
            for (int f = 0; f < c.count; f++)
                for (int y = 0; y < h; y++)
                    for (int x = 0; x < w; x++) {
                        int cell = c.first + f, px = (cell % cols) * w + x, py = (cell / cols) * h + y;
                        int want = (c.flags & MaskedImageFlag) && clear(px, py) ? 0 : 1;
                        opaque += want;
                        differ += ImagePixelOpaque(img, f, x, y) != want;
                        missed += FramesOverlap(img, 0, 0, f, dot, x, y, 0) != want;
                    }
            EXPECT_EQ(differ, 0);
            EXPECT_EQ(missed, 0);
            EXPECT_GT(opaque, 0);
        }
    SetDefaultImageFlags(MaskedImageFlag);
    std::remove(path.c_str());
    std::remove(dir.c_str());
}
