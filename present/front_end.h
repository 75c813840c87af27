// The front end: the title menu with its pages and the attract cycle, the
// still-picture scenes, the story captions and the scanline wipes. Every menu
// and story screen is composed at 320 by 200 and shown zoomed and centred.
#pragma once

// The title screen: the menu, the high-score, credits and controls pages and
// the start of the attract demo. Returns at the end of the frame in which a
// game or the demo starts: lastPlayer 0 or 1, and controlScheme[0] is
// DemoPlayback when the demo is to run (savedControlScheme then keeps player
// 1's own scheme for the next entry). Escape on the menu and a window close quit.
void TitleMenu();
// A still-picture scene: -1 the title picture at start-up, 0 game over, 1 to 6
// before levels 1 to 6, 7 the ending. Blocks until the scene is over (Escape
// ends it early); afterwards the input is cleared. Scenes 1 to 7 are skipped
// in ARCADE mode, and every scene during the attract demo.
void ShowStills(int scene);
// A typed story caption on black, 1 to 12; lasts its duration plus a black
// second, no key ends it. Skipped during the attract demo. Sets storyDone
// after caption 6 or 7; afterwards the input is cleared.
void ShowCaption(int caption);
// The kinds of scanline wipe: the opening (uncovered from black lines), the
// closing with black lines, and the closing with red lines and a second of
// black after a death.
enum WipeKind { WipeOpen = 0, WipeClose = 1, WipeDeath = 2 };
// A scanline wipe of a WipeKind over the play screen. Leaves the scale at 1
// by 1 and the clip on the display.
void ScanlineWipe(int kind);
// Ends a frame of a 320 by 200 screen: the composition drawn at scale 1 at
// the top-left of the back buffer is shown zoomed and centred, waiting for the
// vertical blank.
void PresentScreen320();
// The zoom keys, read once a frame on the title, in the scenes and in play:
// F5 one step smaller, F6 one step larger while 256 times the zoom fits the
// display's width; the zoom is then held to 1..10.
void ApplyZoomKeys();
// Takes the width by height pixels at the top-left of the back buffer into
// `image` (a blank image of that size), clears the frame and draws the image
// at the zoom with its top-left corner at x0, y0, clipped to itself. Leaves
// the scale at 1 by 1 and the clip on the whole display.
void ShowZoomedComposition(int image, int width, int height, int x0, int y0);
// The same without the copy, for an image drawn into (DrawIntoImage).
void ShowZoomedImage(int image, int width, int height, int x0, int y0);
