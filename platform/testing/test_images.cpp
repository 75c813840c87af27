// Images made from pixels in memory, and what the tests read of an image's frames.
#include "platform/image_masks.h"
#include "platform/testing/test_machine.h"

TImage TestImageFromPixels(const std::vector<uint32_t> &pixels, int width, int height, int cellWidth, int cellHeight,
                           int count, int flags) {
    if (pixels.size() < size_t(width) * size_t(height) || width <= 0 || height <= 0) return 0;
    return ImageFromPixels(pixels.data(), width, height, cellWidth, cellHeight, 0, count, flags);
}

int ImageFrameWidth(TImage image) {
    FrameMask m;
    return ImageFrameMask(image, 0, &m) ? m.width : 0;
}

int ImageFrameHeight(TImage image) {
    FrameMask m;
    return ImageFrameMask(image, 0, &m) ? m.height : 0;
}

int ImagePixelOpaque(TImage image, int frame, int x, int y) {
    FrameMask m;
    if (!ImageFrameMask(image, frame, &m) || x < 0 || y < 0 || x >= m.width || y >= m.height) return 0;
    uint64_t word = m.rows[size_t(y) * size_t(m.stride) + size_t(x >> 6)];
    return int((word >> (x & 63)) & 1);
}
