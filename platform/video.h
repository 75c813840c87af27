// The display, as the platform's files share it: the video brought up, the window, renderer and back buffer,
// the frames' pacing, the display modes and the desk.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/platform.h"

// ---- video start (video_start.cpp)
extern bool gVideoReady;          // the real video subsystem came up
extern std::string gVideoError;   // why it did not
// The renderer probe started, its first connection waited for, then the
// game's own video subsystem (asked again a few times); gVideoReady and
// gVideoError say how it went.
void BringUpVideo();
// A video driver that shows nothing (offscreen, dummy), which counts as a
// display only when asked for by name in `asked` (SDL_VIDEODRIVER).
bool DisplayIsStandIn(const char *driver, const char *asked);
// Whether the game's way to the display is the X library: DISPLAY names a
// server and no other video driver is asked for (SDL_VIDEODRIVER).
bool DisplayIsXServer();

// ---- window, renderer and back buffer (display.cpp)
extern SDL_Window *gWindow;
extern SDL_Renderer *gRenderer;
extern SDL_Texture *gBackBuffer;
extern int gBackWidth, gBackHeight;   // at least 320 by 200
extern int gDisplayW, gDisplayH;      // 0 when no display
extern bool gFullScreen;
extern int gRendererSerial;   // changes whenever a renderer is made
extern int gMaxTextureW, gMaxTextureH;

// The display's size followed: the window resized (by a window manager, or
// by the game to the monitor's new size) gives a back buffer of the new
// size, and the game is told (WhenDisplayResized).
void FollowDisplaySize();
// At every fetch of the window's messages: a full screen is made to cover
// its monitor again where the monitor took another mode (looked at every
// kDeskLookMs).
void FitFullScreenToDesk();
enum { kDeskLookMs = 500 };
// The game's window has the focus again: a full screen that a window
// manager made a window meanwhile is made full screen again.
void FullScreenRegained();

// ---- frame pacing (present_frame.cpp)
enum { kFrameHertz = 60 };   // frames never come faster than this many a second
// A new renderer: its vsync setting unknown, the 60 Hz hold and the pacing
// started again at the next frame.
void RestartFramePacing();
extern int gPresentCount;   // frames presented so far
// The real machine's wait after a present that should have waited for the
// vertical blank: frames held to 60 a second.
void HoldFrameToSixtyHertz();

// ---- display modes (display_modes.cpp)
std::vector<TGraphicsMode> MachineDisplayModes();
int MachineDesktopWidth();
int MachineDesktopHeight();

// ---- the desk as the X server has it now (display_modes.cpp)
struct DeskNow {
    SDL_Rect monitor;       // where the monitor that the game fills is, and its size
    int monitors;           // the monitors lit
    int screenW, screenH;   // the X screen that holds them all
    bool xwayland;          // the X server is a Wayland compositor's
};
// False where the window is not on an X server (or its monitor is dark).
bool ReadDeskNow(SDL_Window *window, DeskNow *now);
// Moves and resizes the window on the X server itself (SDL's own figures of
// the desk are those of its start).
void PlaceWindowOnX(SDL_Window *window, const SDL_Rect &place);
