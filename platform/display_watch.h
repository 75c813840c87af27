// The X connection, the game's window and the question box watched (display_watch.cpp).
#pragma once

#include <SDL.h>

// Set once the connection to the X server is lost: nothing may ask SDL's
// video about the display from then on (the X library would meet the dead
// connection again, from inside its own handler).
extern bool gDisplayLost;
// Ends the game with one line when the connection to the X server is lost,
// and notes an error that the game's window no longer exists.
void WatchForLostDisplay();
// The lost display's line made again from ApplicationTitle().
void PrepareLostDisplayLine();
// Takes note of the game's window just made, as the one watched.
void WatchGameWindow();
// True once after the game's window was found destroyed by another program.
bool TakeWindowGone();
// Takes note of the question box's window: an error about it, or its
// destruction by another program, ends the question as a close does. The
// window is remembered for the rest of the run (late errors about it are
// no news). Null once the box is destroyed: its errors are waited for.
void WatchQuestionWindow(SDL_Window *box);
// True when the question box's window was destroyed by another program; an
// SDL_SYSWMEVENT given to it is looked at first.
bool QuestionWindowGone(const SDL_Event *ev);
// Sets the game's handler of the X server's errors before SDL's video comes
// up, so that it stays in place to the end of the run.
void TakeDisplayErrors();
// Waits for the server's errors about a window just destroyed (one that
// another program destroyed first gives one), so that they come to the
// game's handler rather than to the X library's at SDL's end of the run.
void SettleWindowErrors();
