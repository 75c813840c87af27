// Small synthetic pictures and a small display for drawing tests.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/testing/test_platform.h"

// Opens a display of the given size on the test platform, drawing state reset.
inline void OpenTestDisplay(int width, int height) {
    CloseDisplay();
    OpenDisplay(width, height, 0, 60);
    SetBlendMode(MaskBlend);
    SetDrawColour(255, 255, 255);
    SetDrawAlpha(1.0f);
    SetDrawScale(1, 1);
    SetClearColour(0, 0, 0);
}

// A strip of frames, each filled with one colour (opaque), made on the GPU side
// by filling the back buffer and copying it into the frames.
inline TImage SolidStrip(int width, int height, const std::vector<uint32_t> &colours) {
    TImage image = CreateBlankImage(width, height, int(colours.size()), DynamicImageFlag);
    SetClipRect(0, 0, DisplayWidth(), DisplayHeight());
    SetDrawScale(1, 1);
    for (size_t f = 0; f < colours.size(); f++) {
        ClearFrame();
        SetDrawColour((colours[f] >> 16) & 255, (colours[f] >> 8) & 255, colours[f] & 255);
        FillRectangle(0, 0, width, height);
        CopyBackBufferToImage(image, 0, 0, int(f));
    }
    SetDrawColour(255, 255, 255);
    ClearFrame();
    return image;
}

struct Frame {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    uint32_t at(int x, int y) const { return px[size_t(y) * w + x] & 0xffffff; }
};

inline Frame ReadBack() {
    Frame f;
    f.px = TestReadBackBuffer(&f.w, &f.h);
    return f;
}

// Writes a frame as a PPM picture.
inline void WritePpm(const std::string &file, const Frame &f) {
    FILE *fp = std::fopen(file.c_str(), "wb");
    if (!fp) return;
    std::fprintf(fp, "P6\n%d %d\n255\n", f.w, f.h);
    for (uint32_t p : f.px) {
        unsigned char rgb[3] = {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)};
        std::fwrite(rgb, 1, 3, fp);
    }
    std::fclose(fp);
}

// A colour per frame number, easy to tell apart.
inline uint32_t FrameColour(int f) { return (uint32_t(0x80 + f) << 16) | 0x4020u; }
