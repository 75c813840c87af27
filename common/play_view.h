// The play view: 256 by 160 logical pixels, centred on the display at the
// zoom. Only its top rows are ever drawn; the rows below them stay black.
#pragma once

inline constexpr int kPlayViewDrawnRows = 153;
