// Drawing on the test platform's software renderer: small goldens of the back
// buffer for the mask, the tint, the scale per axis, the clip, the shade, the
// back-buffer copy, the drawing into a frame and big pictures cut into tiles.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/testing/test_platform.h"
#include "platform_test_helpers.h"

// One character a pixel: '.' black, 'W' white, 'R' red, 'G' green, 'B' blue,
// 'r' dark red (128, 0, 0), 'g' grey (128, 128, 128), 'M' magenta.
static uint32_t Colour(char c) {
    switch (c) {
        case 'W': return Rgb(255, 255, 255);
        case 'R': return Rgb(255, 0, 0);
        case 'G': return Rgb(0, 255, 0);
        case 'B': return Rgb(0, 0, 255);
        case 'r': return Rgb(128, 0, 0);
        case 'g': return Rgb(128, 128, 128);
        case 'M': return Rgb(255, 0, 255);
        default: return Rgb(0, 0, 0);
    }
}

static char Letter(uint32_t px) {
    const char letters[] = ".WRGBrgM";
    for (const char *l = letters; *l; l++)
        if ((px & 0xFFFFFF) == (Colour(*l) & 0xFFFFFF)) return *l;
    return '?';
}

static std::vector<uint32_t> Pixels(const std::vector<std::string> &rows) {
    std::vector<uint32_t> px;
    for (const std::string &r : rows)
        for (char c : r) px.push_back(Colour(c));
    return px;
}

class PlatformDraw : public ::testing::Test {
protected:
    void SetUp() override {
        SetTransparentColour(255, 0, 255);
        OpenDisplay(8, 6, 0, 60);
        ASSERT_EQ(DisplayWidth(), 8);
        ASSERT_EQ(DisplayHeight(), 6);
    }
    void TearDown() override {
        TestSetMaxTextureSize(0);
        CloseDisplay();
    }
    // The top-left 8 by 6 of the back buffer, as letters.
    std::vector<std::string> Screen() {
        int w = 0, h = 0;
        std::vector<uint32_t> px = TestReadBackBuffer(&w, &h);
        std::vector<std::string> rows;
        if (w < 8 || h < 6) return rows;
        for (int y = 0; y < 6; y++) {
            std::string r;
            for (int x = 0; x < 8; x++) r += Letter(px[size_t(y) * size_t(w) + size_t(x)]);
            rows.push_back(r);
        }
        return rows;
    }
    TImage Image(const std::vector<std::string> &rows, int flags = MaskedImageFlag) {
        return TestImageFromPixels(Pixels(rows), int(rows[0].size()), int(rows.size()), int(rows[0].size()),
                                   int(rows.size()), 1, flags);
    }
};

using Rows = std::vector<std::string>;

TEST_F(PlatformDraw, TheBackBufferIsAtLeastAMenuScreenAndOpensBlack) {
    int w = 0, h = 0;
    std::vector<uint32_t> px = TestReadBackBuffer(&w, &h);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 200);
    EXPECT_EQ(Screen(), Rows({"........", "........", "........", "........", "........", "........"}));
}

TEST_F(PlatformDraw, MaskSkipsTheTransparentColourAndTintColoursTheRest) {
    SetDrawColour(0, 0, 255);
    FillRectangle(0, 0, 8, 6);
    SetDrawColour(255, 255, 255);
    TImage img = Image({"WMW", "MgM"});
    DrawStripFrame(img, 1, 1, 0);
    SetDrawColour(255, 0, 0);
    DrawStripFrame(img, 4, 3, 0);
    EXPECT_EQ(Screen(), Rows({"BBBBBBBB", "BWBWBBBB", "BBgBBBBB", "BBBBRBRB", "BBBBBrBB", "BBBBBBBB"}));
}

TEST_F(PlatformDraw, ScaleStretchesEachAxisFromAnUnscaledPosition) {
    TImage img = Image({"RG", "BW"});
    SetDrawScale(2, 1);
    DrawStripFrame(img, 0, 0, 0);
    SetDrawScale(1, 2);
    DrawStripFrame(img, 5, 1, 0);
    SetDrawScale(2, 1);
    SetDrawColour(0, 255, 0);
    FillRectangle(0, 4, 2, 1);   // covers 4 by 1
    EXPECT_EQ(Screen(), Rows({"RRGG....", "BBWW.RG.", ".....RG.", ".....BW.", "GGGG.BW.", "........"}));
}

TEST_F(PlatformDraw, ClipCutsDrawingButNotClearing) {
    SetDrawColour(255, 255, 255);
    SetClipRect(2, 1, 3, 2);
    FillRectangle(0, 0, 8, 6);
    EXPECT_EQ(Screen(), Rows({"........", "..WWW...", "..WWW...", "........", "........", "........"}));
    SetClipRect(-2, -1, 4, 3);   // may start off the buffer
    SetDrawColour(255, 0, 0);
    FillRectangle(0, 0, 8, 6);
    EXPECT_EQ(Screen(), Rows({"RR......", "RRWWW...", "..WWW...", "........", "........", "........"}));
    SetClipRect(0, 0, 0, 0);   // empty: nothing at all
    FillRectangle(0, 0, 8, 6);
    EXPECT_EQ(Screen()[3], "........");
    SetClearColour(0, 255, 0);
    SetClipRect(1, 1, 1, 1);
    ClearFrame();
    EXPECT_EQ(Screen(), Rows({"GGGGGGGG", "GGGGGGGG", "GGGGGGGG", "GGGGGGGG", "GGGGGGGG", "GGGGGGGG"}));
}

TEST_F(PlatformDraw, ShadeMultipliesWhatIsBelow) {
    SetDrawColour(255, 255, 255);
    FillRectangle(0, 0, 4, 6);
    TImage grey = Image({"gggg", "gggg", "gggg", "gggg", "gggg", "gggg"});
    DrawStripFrame(grey, 4, 0, 0);
    SetBlendMode(ShadeBlend);
    SetDrawColour(255, 0, 0);
    FillRectangle(0, 2, 8, 2);
    SetBlendMode(MaskBlend);
    SetDrawColour(255, 255, 255);
    EXPECT_EQ(Screen(), Rows({"WWWWgggg", "WWWWgggg", "RRRRrrrr", "RRRRrrrr", "WWWWgggg", "WWWWgggg"}));
}

TEST_F(PlatformDraw, BackBufferCopiesAreOpaqueIgnoreScaleAndClipAndAreBlackOutside) {
    TImage pattern = Image({"RGB", "WMW"}, 0);   // not masked: the magenta is drawn
    DrawStripFrame(pattern, 0, 0, 0);
    TImage grab = CreateBlankImage(3, 2, 2, DynamicImageFlag);
    ASSERT_EQ(ImageFrameCount(grab), 2);
    SetDrawScale(3, 3);
    SetClipRect(0, 0, 1, 1);
    CopyBackBufferToImage(grab, -1, 0, 1);   // frame 1; the left column comes from outside
    CopyBackBufferToImage(grab, 0, 0, 0);
    SetDrawScale(1, 1);
    SetClipRect(0, 0, 8, 6);
    SetClearColour(0, 0, 255);
    ClearFrame();
    DrawStripFrame(grab, 0, 0, 0);
    DrawStripFrame(grab, 4, 3, 1);
    EXPECT_EQ(Screen(), Rows({"RGBBBBBB", "WMWBBBBB", "BBBBBBBB", "BBBB.RGB", "BBBB.WMB", "BBBBBBBB"}));
    // Drawing a frame that does not exist draws nothing.
    DrawStripFrame(grab, 0, 0, 2);
    DrawStripFrame(0, 0, 0, 0);
    EXPECT_EQ(Screen()[0], "RGBBBBBB");
}

// Drawn into a frame, a picture lands there as it would in the back
// buffer's corner: black where nothing is drawn, cut at the frame's edge and
// by the clip, the other frames and the back buffer untouched; ClearFrame
// there clears the frame only. Then ClearFrameAround leaves a rectangle.
TEST_F(PlatformDraw, DrawingIntoAFrameAndClearingAroundARectangle) {
    TImage pattern = Image({"RGB", "WMW"});   // masked: the magenta is left out
    TImage into = CreateBlankImage(3, 2, 2, DynamicImageFlag);
    ASSERT_TRUE(DrawIntoImage(into, 1));
    EXPECT_FALSE(DrawIntoImage(into, 0)) << "one frame at a time";
    SetClipRect(0, 0, 3, 2);
    DrawStripFrame(pattern, 1, 0, 0);   // the right column falls outside the frame
    DrawIntoBackBuffer();
    ASSERT_TRUE(DrawIntoImage(into, 0));
    SetClearColour(0, 0, 255);
    ClearFrame();
    SetClipRect(0, 0, 2, 1);
    DrawStripFrame(pattern, 0, 0, 0);
    DrawIntoBackBuffer();
    EXPECT_EQ(Screen(), Rows({"........", "........", "........", "........", "........", "........"}));
    SetClipRect(0, 0, 8, 6);
    SetClearColour(0, 255, 0);
    ClearFrame();
    DrawStripFrame(into, 0, 0, 0);
    DrawStripFrame(into, 4, 3, 1);
    EXPECT_EQ(Screen(), Rows({"RGBGGGGG", "BBBGGGGG", "GGGGGGGG", "GGGG.RGG", "GGGG.W.G", "GGGGGGGG"}));
    SetClearColour(255, 0, 0);
    ClearFrameAround(2, 1, 3, 2);
    EXPECT_EQ(Screen(), Rows({"RRRRRRRR", "RRBGGRRR", "RRGGGRRR", "RRRRRRRR", "RRRRRRRR", "RRRRRRRR"}));
    ClearFrameAround(20, 1, 3, 2);   // nothing of it shows: all is cleared
    EXPECT_EQ(Screen()[1], "RRRRRRRR");
    // A loaded picture is no frame to draw into.
    EXPECT_FALSE(DrawIntoImage(pattern, 0));
}

TEST_F(PlatformDraw, PicturesLargerThanATextureAreCutIntoTiles) {
    Rows art = {"RGBWRGBWR", "GBWRGBWRG", "BWRGBWRGB"};
    TImage img = Image(art);
    DrawStripFrame(img, 0, 0, 0);
    Rows whole = Screen();
    ClearFrame();
    TImage tiled = Image(art);
    TestSetMaxTextureSize(4);   // the new image is built in 4 by 4 pieces
    DrawStripFrame(tiled, 0, 0, 0);
    EXPECT_EQ(Screen(), whole);
    ClearFrame();
    SetDrawScale(1, 2);
    DrawStripFrame(tiled, -1, 0, 0);
    EXPECT_EQ(Screen(), Rows({"GBWRGBWR", "GBWRGBWR", "BWRGBWRG", "BWRGBWRG", "WRGBWRGB", "WRGBWRGB"}));
}

TEST_F(PlatformDraw, ThePresentedFrameIsTheDisplaysPartOfTheBackBuffer) {
    SetDrawColour(255, 0, 0);
    FillRectangle(6, 4, 10, 10);
    PresentFrame(0);
    int w = 0, h = 0;
    std::vector<uint32_t> shown = TestReadPresentedFrame(&w, &h);
    ASSERT_EQ(w, 8);
    ASSERT_EQ(h, 6);
    EXPECT_EQ(Letter(shown[5 * 8 + 7]), 'R');
    EXPECT_EQ(Letter(shown[3 * 8 + 7]), '.');
    // The drawing state survives the present.
    FillRectangle(0, 0, 1, 1);
    EXPECT_EQ(Screen()[0][0], 'R');
}

TEST_F(PlatformDraw, ReopeningTheDisplayResetsTheDrawingStateAndKeepsImages) {
    TImage img = Image({"W"});
    SetDrawColour(255, 0, 0);
    SetDrawScale(4, 4);
    SetBlendMode(ShadeBlend);
    SetClipRect(0, 0, 1, 1);
    CloseDisplay();
    EXPECT_EQ(DisplayWidth(), 0);
    DrawStripFrame(img, 0, 0, 0);   // no display: nothing happens
    OpenDisplay(8, 6, 0, 60);
    DrawStripFrame(img, 2, 2, 0);
    EXPECT_EQ(Screen(), Rows({"........", "........", "..W.....", "........", "........", "........"}));
}
