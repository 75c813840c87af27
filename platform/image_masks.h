// The opacity mask of one image frame, as the overlap test reads it.
#pragma once

#include <cstdint>

#include "platform/platform.h"

struct FrameMask {
    const uint64_t *rows;   // height rows of `stride` words; bit x of a row is column x
    int stride;             // words a row, the last always 0
    int width, height;
    int x0, y0, x1, y1;   // box of the opaque pixels, empty when x1 <= x0
};

bool ImageFrameMask(TImage image, int frame, FrameMask *mask);
