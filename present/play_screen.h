// The play screen: scenery, sprites and status bars, drawn zoomed and centred.
#pragma once

// Draws one frame of the play screen from the game tables; frozen 1 while a
// wipe runs over a still screen. Leaves the clip on the whole display and the
// scale at 1 by 1; the caller presents the frame.
void DrawPlayScreen(int frozen);
// The play view's top-left corner on the display at the zoom: centred, and cut
// equally at both sides when it is larger than the display.
int PlayViewLeft();
int PlayViewTop();
// Back to the drawing state of start-up (mask blend, white, alpha 1, scale 1);
// the clip is left as it is.
void ResetRenderState();
