// Images made from pixels in memory, and what the tests read of an image's frames.
#include <algorithm>

#include "platform/image_masks.h"
#include "platform/images.h"
#include "platform/testing/test_machine.h"

// The picture cut into its first `count` cells, one under the other; with
// MaskedImageFlag the transparent colour clear and every other pixel opaque.
TImage TestImageFromPixels(const std::vector<uint32_t> &pixels, int width, int height, int cellWidth, int cellHeight,
                           int count, int flags) {
    if (pixels.size() < size_t(width) * size_t(height) || width <= 0 || height <= 0) return 0;
    if (cellWidth <= 0 || cellHeight <= 0 || count <= 0) return 0;
    uint32_t key = 0xFF000000u | uint32_t(gTransparentR) << 16 | uint32_t(gTransparentG) << 8 | uint32_t(gTransparentB);
    int cols = std::max(1, width / cellWidth);
    std::unique_ptr<uint32_t[]> cells(new uint32_t[size_t(cellWidth) * size_t(cellHeight) * size_t(count)]);
    bool masked = (flags & MaskedImageFlag) != 0;
    for (int f = 0; f < count; f++) {
        int cx = (f % cols) * cellWidth, cy = (f / cols) * cellHeight;
        for (int y = 0; y < cellHeight; y++) {
            for (int x = 0; x < cellWidth; x++) {
                int px = cx + x, py = cy + y;
                uint32_t c = 0;   // outside the picture: transparent
                if (px < width && py < height) {
                    c = pixels[size_t(py) * size_t(width) + size_t(px)];
                    if (masked) c = ((c | 0xFF000000u) == key) ? (c & 0x00FFFFFFu) : (c | 0xFF000000u);
                }
                cells[(size_t(f) * size_t(cellHeight) + size_t(y)) * size_t(cellWidth) + size_t(x)] = c;
            }
        }
    }
    return ImageFromFramePixels(std::move(cells), cellWidth, cellHeight, count, flags, false);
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
