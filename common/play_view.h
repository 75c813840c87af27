// The two pictures the game shows, each centred on the display at the zoom:
// the play view, 256 by 160 logical pixels, and the 320 by 200 screens (the
// menus, the captions and the still-picture scenes).
#pragma once

inline constexpr int kPlayViewWidth = 256;
inline constexpr int kPlayViewHeight = 160;
// Only the play view's top rows are ever drawn; the rows below them stay black.
inline constexpr int kPlayViewDrawnRows = 153;

inline constexpr int kScreen320Width = 320;
inline constexpr int kScreen320Height = 200;
