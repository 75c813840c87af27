// A picture cut by the clip or by the edge of the back buffer: every pixel
// that shows must be the picture's own pixel under it, worked out from the
// picture's pattern and the scale, whether the picture is one texture or
// tiles of a small texture size, and whether it is drawn in one copy or, a
// large one, piece by piece.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/testing/test_platform.h"
#include "platform_test_helpers.h"

namespace {

const uint32_t kBackground = 0x203040;   // the clear colour, compared without alpha

// Copied: a frame grabbed from the back buffer, as the zoomed screens are.
// Wide: masked, its textures holding each pixel twice across, as the CPC
// look's pictures are. Large, LargeWide: as Masked and Wide, a picture large
// enough to be drawn in pieces, with a wholly opaque part, a wholly clear
// part and a mixed one, in bands that end inside the picture and at its foot.
enum Kind { Masked, Copied, Wide, Large, LargeWide };

bool IsLarge(int kind) { return kind == Large || kind == LargeWide; }
int PictureWidth(int kind) { return IsLarge(kind) ? 60 : 7; }
int PictureHeight(int kind) { return IsLarge(kind) ? 37 : 5; }

// Every pixel a colour of its own, so that a shift by one shows; with the
// mask, the transparent colour in a few places (in a large picture, none in
// its top-left block, all of its top-right block, and a few in the rest).
std::vector<uint32_t> Pattern(int kind, bool masked) {
    std::vector<uint32_t> px;
    int w = PictureWidth(kind), h = PictureHeight(kind);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            bool clear = (x + 2 * y) % 5 == 0;
            if (IsLarge(kind) && y < 17) clear = x >= 40 || (x >= 20 && clear);
            px.push_back(masked && clear ? Rgb(255, 0, 255) : Rgb(4 * x + 10, 6 * y + 20, 200));
        }
    return px;
}

struct Case {
    const char *name;
    int kind, sx, sy;
    int x, y;
    int clipX, clipY, clipW, clipH;   // clipW 0: the whole back buffer
    int maxTexture;                   // 0: one texture; else the picture is cut into tiles this size
};

// clang-format off
const Case kCases[] = {
    {"1x1 cut at the left by the buffer", Masked, 1, 1, -3, 10, 0, 0, 0, 0, 0},
    {"1x1 cut at the right and bottom by the clip", Masked, 1, 1, 20, 30, 0, 0, 24, 33, 0},
    {"2x1 cut mid-pixel at the left by the buffer", Masked, 2, 1, -5, 40, 0, 0, 0, 0, 0},
    {"2x1 cut mid-pixel at the right by the buffer", Masked, 2, 1, 311, 40, 0, 0, 0, 0, 0},
    {"2x1 cut at the top by the buffer", Masked, 2, 1, 50, -2, 0, 0, 0, 0, 0},
    {"2x1 cut at the bottom by the buffer", Masked, 2, 1, 50, 197, 0, 0, 0, 0, 0},
    {"2x1 cut mid-pixel at both sides by the clip", Masked, 2, 1, 100, 60, 103, 0, 8, 200, 0},
    {"2x1 in tiles, cut at both sides", Copied, 2, 1, -3, 20, 0, 0, 9, 200, 3},
    {"zoom 5 cut at the left and top by the buffer", Copied, 5, 5, -12, -7, 0, 0, 0, 0, 0},
    {"zoom 5 masked, cut mid-pixel at the left and top by the buffer", Masked, 5, 5, -13, -8, 0, 0, 0, 0, 0},
    {"zoom 5 cut at the right and bottom by the buffer", Copied, 5, 5, 297, 183, 0, 0, 0, 0, 0},
    {"zoom 5 cut mid-pixel on all sides by the clip", Copied, 5, 5, 40, 40, 47, 43, 21, 14, 0},
    {"zoom 5 within one pixel of the picture", Copied, 5, 5, 40, 40, 51, 41, 3, 2, 0},
    {"zoom 5 clip past the buffer", Copied, 5, 5, -20, -20, -30, -30, 40, 40, 0},
    {"zoom 5 in tiles, cut at the top by the clip", Copied, 5, 5, 60, 60, 0, 68, 320, 200, 4},
    {"3x2 cut mid-pixel at the right by the clip", Copied, 3, 2, 10, 10, 0, 0, 23, 200, 0},
    {"wholly outside the clip", Masked, 2, 1, 10, 10, 40, 0, 10, 200, 0},
    {"wholly outside the buffer", Copied, 5, 5, -40, 50, 0, 0, 0, 0, 0},
    {"wide 2x1 whole", Wide, 2, 1, 30, 20, 0, 0, 0, 0, 0},
    {"wide 2x1 cut mid-pixel at the left by the buffer", Wide, 2, 1, -5, 40, 0, 0, 0, 0, 0},
    {"wide 2x1 cut mid-pixel at both sides by the clip", Wide, 2, 1, 100, 60, 103, 0, 8, 200, 0},
    {"wide 4x2 cut mid-pixel at the right by the buffer", Wide, 4, 2, 297, 30, 0, 0, 0, 0, 0},
    {"wide 6x3 cut at the top and left by the clip", Wide, 6, 3, 40, 40, 45, 44, 100, 100, 0},
    {"wide 2x1 in tiles narrower than two pixels", Wide, 2, 1, 10, 10, 0, 0, 0, 0, 3},
    {"wide 2x1 in tiles, cut at both sides by the clip", Wide, 2, 1, 10, 10, 13, 0, 9, 200, 5},
    {"wide 1x1, an odd scale across", Wide, 1, 1, 30, 20, 0, 0, 0, 0, 0},
    {"wide 3x1, an odd scale across", Wide, 3, 1, 30, 20, 0, 0, 0, 0, 0},
    {"wide 5x5, an odd scale across", Wide, 5, 5, 30, 20, 0, 0, 0, 0, 0},
    {"large 1x1 whole", Large, 1, 1, 30, 20, 0, 0, 0, 0, 0},
    {"large 2x1 cut mid-pixel at both sides and the top by the clip", Large, 2, 1, 11, 10, 14, 13, 97, 200, 0},
    {"large 3x3 cut at the left and bottom by the buffer", Large, 3, 3, -7, 95, 0, 0, 0, 0, 0},
    {"large 1x1 in tiles", Large, 1, 1, 30, 20, 0, 0, 0, 0, 40},
    {"large wide 2x1 whole", LargeWide, 2, 1, 30, 20, 0, 0, 0, 0, 0},
    {"large wide 4x2 cut mid-pixel by the clip", LargeWide, 4, 2, 10, 10, 23, 27, 150, 45, 0},
    {"large wide 3x1, an odd scale across", LargeWide, 3, 1, 30, 20, 0, 0, 0, 0, 0},
    // Tiles 32 pixels across, each large enough for pieces of its own.
    {"large wide 2x1 in tiles", LargeWide, 2, 1, 30, 20, 0, 0, 0, 0, 64},
    {"large wide 2x1 in tiles, cut mid-pixel by the clip", LargeWide, 2, 1, 10, 10, 23, 0, 97, 200, 64},
};
// clang-format on

// Draws the case's picture into a 320 by 200 back buffer and returns it.
std::vector<uint32_t> DrawCase(const Case &c, int *w) {
    OpenDisplay(320, 200, 0, 60);
    TestSetMaxTextureSize(c.maxTexture);
    SetClearColour(0x20, 0x30, 0x40);
    ClearFrame();
    TImage img = 0;
    int kW = PictureWidth(c.kind), kH = PictureHeight(c.kind);
    if (c.kind != Copied) {
        bool wide = c.kind == Wide || c.kind == LargeWide;
        img = TestImageFromPixels(Pattern(c.kind, true), kW, kH, kW, kH, 1,
                                  wide ? MaskedImageFlag | WideImageFlag : MaskedImageFlag);
    } else {
        TImage source = TestImageFromPixels(Pattern(c.kind, false), kW, kH, kW, kH, 1, 0);
        DrawStripFrame(source, 0, 0, 0);
        img = CreateBlankImage(kW, kH, 1, DynamicImageFlag);
        CopyBackBufferToImage(img, 0, 0, 0);
        ClearFrame();
    }
    if (c.clipW > 0) SetClipRect(c.clipX, c.clipY, c.clipW, c.clipH);
    SetDrawScale(float(c.sx), float(c.sy));
    DrawStripFrame(img, c.x, c.y, 0);
    int h = 0;
    std::vector<uint32_t> px = TestReadBackBuffer(w, &h);
    TestSetMaxTextureSize(0);
    CloseDisplay();
    return px;
}

// The pixel the case puts at (x, y) of the back buffer: the picture's pixel
// under it (each covering sx by sy from the drawing place) where the clip
// lets it show and it is not the transparent colour, else the background.
uint32_t ExpectedPixel(const Case &c, int x, int y) {
    int cx0 = 0, cy0 = 0, cx1 = 320, cy1 = 200;
    if (c.clipW > 0) {
        cx0 = std::max(c.clipX, 0), cy0 = std::max(c.clipY, 0);
        cx1 = std::min(c.clipX + c.clipW, 320), cy1 = std::min(c.clipY + c.clipH, 200);
    }
    if (x < cx0 || x >= cx1 || y < cy0 || y >= cy1 || x < c.x || y < c.y) return kBackground;
    int px = (x - c.x) / c.sx, py = (y - c.y) / c.sy;
    int kW = PictureWidth(c.kind), kH = PictureHeight(c.kind);
    if (px >= kW || py >= kH) return kBackground;
    static std::vector<uint32_t> pattern[2][5];   // by copied and kind: worked out once
    std::vector<uint32_t> &p = pattern[c.kind == Copied][c.kind];
    if (p.empty()) p = Pattern(c.kind, c.kind != Copied);
    uint32_t colour = p[size_t(py * kW + px)] & 0xFFFFFF;
    return colour == 0xFF00FF ? kBackground : colour;
}

TEST(PlatformDrawClip, ACutPictureShowsExactlyThePixelsOfThePattern) {
    SetTransparentColour(255, 0, 255);
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        int cutW = 0;
        std::vector<uint32_t> cut = DrawCase(c, &cutW);
        ASSERT_EQ(cutW, 320);
        ASSERT_EQ(cut.size(), size_t(320 * 200));
        int wrong = 0, drawn = 0;
        std::string first;
        for (int y = 0; y < 200; y++)
            for (int x = 0; x < 320; x++) {
                uint32_t want = ExpectedPixel(c, x, y);
                uint32_t got = cut[size_t(y) * 320 + size_t(x)];
                if ((got & 0xFFFFFF) != kBackground) drawn++;
                if ((got & 0xFFFFFF) != (want & 0xFFFFFF)) {
                    if (!wrong++) first = std::to_string(x) + "," + std::to_string(y);
                }
            }
        EXPECT_EQ(wrong, 0) << "first at " << first;
        // The picture reaches into the window in every case but the two "wholly" ones.
        bool outside = std::string(c.name).rfind("wholly", 0) == 0;
        EXPECT_EQ(drawn == 0, outside) << drawn << " pixels drawn";
    }
}

// A wide picture puts on the screen the pixels of a plain one, at the
// scales across that halve (its fast way) and at those that do not.
TEST(PlatformDrawClip, AWidePictureShowsThePixelsOfAPlainOne) {
    SetTransparentColour(255, 0, 255);
    for (const Case &c : kCases) {
        if (c.kind != Wide && c.kind != LargeWide) continue;
        SCOPED_TRACE(c.name);
        Case plainCase = c;
        plainCase.kind = c.kind == Wide ? Masked : Large;
        int w = 0;
        std::vector<uint32_t> wide = DrawCase(c, &w);
        std::vector<uint32_t> plain = DrawCase(plainCase, &w);
        ASSERT_EQ(wide.size(), plain.size());
        int wrong = 0, drawn = 0;
        size_t first = 0;
        for (size_t k = 0; k < plain.size(); k++) {
            if ((plain[k] & 0xFFFFFF) != kBackground) drawn++;
            if ((wide[k] & 0xFFFFFF) != (plain[k] & 0xFFFFFF) && !wrong++) first = k;
        }
        EXPECT_EQ(wrong, 0) << "first at " << first % 320 << "," << first / 320;
        EXPECT_GT(drawn, 0);
    }
}

// Under the shade blend every pixel of a large picture multiplies what is
// below it, its opaque parts too: the pieces (whose opaque ones are plain
// copies) serve the mask blend only.
TEST(PlatformDrawClip, ALargePictureUnderTheShadeMultipliesWhatIsBelow) {
    SetTransparentColour(255, 0, 255);
    for (int wide = 0; wide < 2; wide++) {
        SCOPED_TRACE(wide ? "wide" : "plain");
        OpenDisplay(320, 200, 0, 60);
        SetClearColour(200, 100, 250);
        ClearFrame();
        int kW = PictureWidth(Large), kH = PictureHeight(Large);
        std::vector<uint32_t> pattern = Pattern(Large, true);
        TImage img = TestImageFromPixels(pattern, kW, kH, kW, kH, 1, MaskedImageFlag | (wide ? WideImageFlag : 0));
        SetBlendMode(ShadeBlend);
        SetDrawScale(wide ? 2.0f : 1.0f, 1.0f);
        DrawStripFrame(img, 10, 10, 0);
        SetBlendMode(MaskBlend);
        SetDrawScale(1.0f, 1.0f);
        int w = 0, h = 0;
        std::vector<uint32_t> px = TestReadBackBuffer(&w, &h);
        ASSERT_EQ(w, 320);
        int wrong = 0, checked = 0;
        for (int y = 0; y < kH; y++)
            for (int x = 0; x < kW; x++) {
                uint32_t c = pattern[size_t(y * kW + x)] & 0xFFFFFF;
                if (c == 0xFF00FF) continue;   // the clear pixels: whatever the blend makes of them
                checked++;
                int bx = 10 + x * (wide ? 2 : 1);
                uint32_t got = px[size_t(10 + y) * 320 + size_t(bx)];
                const int below[3] = {200, 100, 250};
                for (int ch = 0; ch < 3; ch++) {
                    int want = int((c >> (16 - 8 * ch)) & 255) * below[ch] / 255;
                    int have = int((got >> (16 - 8 * ch)) & 255);
                    if (std::abs(have - want) > 1 && !wrong++)
                        ADD_FAILURE() << "at " << x << "," << y << ": " << have << " for " << want;
                }
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(checked, 1000);
        CloseDisplay();
    }
}

}   // namespace
