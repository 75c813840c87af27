// The front end: title menu, still-picture scenes, story captions and wipes.
#pragma once

// Returns when a game or the attract demo starts (lastPlayer 0 or 1).
void TitleMenu();
// A story scene of still pictures with its tune and voices; -1 the title picture.
void ShowStills(int scene);
// A typed story caption on black.
void ShowCaption(int caption);
// A scanline wipe: 0 opening, 1 closing, 2 the red one after a death.
void ScanlineWipe(int kind);
// Copies the 320 by 200 composition surface to the display, zoomed and centred.
void PresentScreen320();
