// The pixel-exact overlap test of two image frames, in plain memory.
#include "platform/image_masks.h"

#include <algorithm>

// 64 mask bits of a row starting at column `bit`; the spare word at the end
// of every row keeps the read inside it.
static inline uint64_t MaskBits(const uint64_t *row, int bit) {
    int word = bit >> 6, shift = bit & 63;
    if (shift == 0) return row[word];
    return (row[word] >> shift) | (row[word + 1] << (64 - shift));
}

int FramesOverlap(TImage image1, int x1, int y1, int frame1, TImage image2, int x2, int y2, int frame2) {
    FrameMask a, b;
    if (!ImageFrameMask(image1, frame1, &a) || !ImageFrameMask(image2, frame2, &b)) return 0;
    if (a.x1 <= a.x0 || b.x1 <= b.x0) return 0;
    // The boxes of the opaque pixels, placed, must meet first.
    int left = std::max(x1 + a.x0, x2 + b.x0), right = std::min(x1 + a.x1, x2 + b.x1);
    int top = std::max(y1 + a.y0, y2 + b.y0), bottom = std::min(y1 + a.y1, y2 + b.y1);
    if (left >= right || top >= bottom) return 0;
    for (int y = top; y < bottom; y++) {
        const uint64_t *rowA = a.rows + size_t(y - y1) * size_t(a.stride);
        const uint64_t *rowB = b.rows + size_t(y - y2) * size_t(b.stride);
        for (int x = left; x < right; x += 64) {
            uint64_t hit = MaskBits(rowA, x - x1) & MaskBits(rowB, x - x2);
            int span = right - x;
            if (span < 64) hit &= (uint64_t(1) << span) - 1;
            if (hit) return 1;
        }
    }
    return 0;
}
