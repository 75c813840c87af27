// The game's window on the machine: display, drawing, images, sound channels,
// input, time, events, files and the embedded file store.
//
// Only the files under platform/ talk to SDL, libpng, libvorbis and the OS.
// Everything here is plain ints, floats and strings: images, sounds, channels,
// timers and file streams are small integer handles, 0 meaning "none".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

typedef int TImage;     // 0 = no image
typedef int TSound;     // 0 = no sound
typedef int TChannel;   // 0 = no channel; stale handles are harmless
typedef int TTimer;     // 0 = no timer
typedef int TStream;    // 0 = no stream

struct TGraphicsMode {
    int width;
    int height;
    int depth;
    int hertz;
};

// ---------------------------------------------------------------- services

// Brings SDL and the decoders up (video, audio, joysticks, timers).
void StartPlatformServices();
void SetApplicationTitle(const std::string &title);
const std::string &ApplicationTitle();
// What the game does when the display is lost under it, before it ends with
// its line and code 1 (saving the settings). The display is gone by then:
// `lost` may use files and ListDisplayModes (the modes listed before), not
// the display, the sound or the input. nullptr: nothing.
void WhenDisplayLost(void (*lost)());

// ---------------------------------------------------------------- display

enum { MaskBlend = 0, ShadeBlend = 1 };

std::vector<TGraphicsMode> ListDisplayModes();                           // smallest first
int DisplayModeAvailable(int width, int height, int depth, int hertz);   // 0 matches anything
void OpenDisplay(int width, int height, int depth, int hertz);           // depth 0 window, 32 full screen
void CloseDisplay();
// The size of the display opened; in full screen the size the screen really
// took, which differs from the one asked when no mode of that size exists.
int DisplayWidth();
int DisplayHeight();
// What the game does when the display's size changes under it (a full
// screen whose monitor took another mode): DisplayWidth and DisplayHeight
// give the new size by then. nullptr: nothing.
void WhenDisplayResized(void (*resized)());
// The desktop's size, 0 when not known.
int DesktopWidth();
int DesktopHeight();
void HidePointer();
// sync 1 waits for the vertical blank, 0 does not, -1 paces a window to 60 Hz.
void PresentFrame(int sync);

void ClearFrame();
// Clears all of the frame but the rectangle given, which the caller covers
// with opaque pixels (the whole frame when the rectangle shows nothing of it).
void ClearFrameAround(int x, int y, int w, int h);
void SetClearColour(int r, int g, int b);
void SetDrawColour(int r, int g, int b);
void SetDrawAlpha(float a);
void SetBlendMode(int mode);
void SetDrawScale(float sx, float sy);
void SetClipRect(int x, int y, int w, int h);   // device pixels, unscaled
void SetTransparentColour(int r, int g, int b);
// The transparent colour of the game's pictures (magenta), red, green, blue.
inline constexpr int kPictureKeyColour[3] = {255, 0, 255};

// ---------------------------------------------------------------- images

// WideImageFlag: a picture drawn at twice the scale across as down (the CPC
// look's wide pixels). Its textures hold each pixel twice side by side, so
// that such a draw is a copy at the textures' own size across, which the
// software renderer does many times faster than a scaled one. It draws the
// same pixels at any scale; images of CreateBlankImage ignore it.
enum { MaskedImageFlag = 1, DynamicImageFlag = 2, WideImageFlag = 4 };

void SetDefaultImageFlags(int flags);
// Names are "incbin::name" (the embedded store) or plain file paths. Images
// load before any display opens too; the opacity masks stay in memory for the
// overlap test, which needs no display. A picture keeps only its masks: its
// textures are made from its file (which must still be there) at its first
// drawing or by PrepareImageTextures. Cells are numbered row by row; `first`
// is the first cell taken, `count` how many; a picture with fewer whole cells
// than first + count gives no image.
TImage LoadImageStrip(const std::string &name, int cellWidth, int cellHeight, int first, int count);
TImage LoadPicture(const std::string &name);
TImage CreateBlankImage(int width, int height, int frames, int flags);
// Makes the textures that the display's renderer lacks for any loaded picture
// (after a new renderer, say), so that the next frames draw without decoding.
void PrepareImageTextures();
// Into an image of CreateBlankImage, on the graphics side: what it copies is
// drawn from, but not seen by FramesOverlap.
void CopyBackBufferToImage(TImage image, int x, int y, int frame);
// Draws go into one frame of an image of CreateBlankImage, in place of the
// back buffer, with its top-left pixel at 0, 0, until DrawIntoBackBuffer: the
// same pixels as drawing them into the back buffer's corner and copying that
// in, without the copy. The frame starts black. False, with the draws still
// going to the back buffer, when the frame is not one texture to draw into;
// the clip and the scale carry on as they were set.
bool DrawIntoImage(TImage image, int frame);
void DrawIntoBackBuffer();
int ImageFrameCount(TImage image);

void DrawStripFrame(TImage image, int x, int y, int frame);
void FillRectangle(int x, int y, int w, int h);
int FramesOverlap(TImage image1, int x1, int y1, int frame1, TImage image2, int x2, int y2, int frame2);

// 1 Yes, 0 No, -1 Cancel or closed; No when no box can be shown (no video). The
// environment setting CYBRANT_FULLSCREEN_ANSWER (yes, no, cancel) answers
// without a box.
int AskYesNoCancel(const std::string &text);

// ---------------------------------------------------------------- sound

enum { LoopSoundFlag = 1, StreamSoundFlag = 2 };

// WAV (8-bit unsigned or 16-bit, mono or stereo, any rate) or Ogg Vorbis, by
// "incbin::" name or file path; converted at load to 44100 Hz stereo 16-bit.
// With StreamSoundFlag an Ogg Vorbis sound at 44100 Hz (mono or stereo) is
// kept as its Ogg data instead and decoded a small block at a time while it
// plays, each channel with a decoder of its own; it sounds the same, sample
// for sample. Other sounds ignore the flag. May be called from several
// threads at once.
TSound LoadSoundClip(const std::string &name, int flags);
TChannel AcquireChannel();
void PlayOnChannel(TSound sound, TChannel channel);
void CueOnChannel(TSound sound, TChannel channel);
void ContinueChannel(TChannel channel);
void SuspendChannel(TChannel channel);
// A stopped channel's slot may be handed out again by a later AcquireChannel;
// from then on the old handle does nothing (until then it still works).
void StopChannelPlayback(TChannel channel);
int IsChannelBusy(TChannel channel);
void SetChannelGain(TChannel channel, float volume);

// ---------------------------------------------------------------- input

// Windows virtual-key codes.
enum {
    VK_BACK = 8,
    VK_TAB = 9,
    VK_RETURN = 13,
    VK_SHIFT = 16,     // either Shift, held while one of the two is
    VK_CONTROL = 17,   // either Ctrl
    VK_MENU = 18,      // either Alt
    VK_PAUSE = 19,
    VK_CAPITAL = 20,   // Caps Lock
    VK_ESCAPE = 27,
    VK_SPACE = 32,
    VK_PRIOR = 33,   // Page Up
    VK_NEXT = 34,    // Page Down
    VK_END = 35,
    VK_HOME = 36,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
    VK_INSERT = 45,
    VK_DELETE = 46,
    VK_LWIN = 91,
    VK_RWIN = 92,
    VK_NUMPAD0 = 96,
    VK_NUMPAD1,
    VK_NUMPAD2,
    VK_NUMPAD3,
    VK_NUMPAD4,
    VK_NUMPAD5,
    VK_NUMPAD6,
    VK_NUMPAD7,
    VK_NUMPAD8,
    VK_NUMPAD9,
    VK_MULTIPLY = 106,   // the keypad's operators and point
    VK_ADD = 107,
    VK_SUBTRACT = 109,
    VK_DECIMAL = 110,
    VK_DIVIDE = 111,
    VK_F1 = 112,
    VK_F2,
    VK_F3,
    VK_F4,
    VK_F5,
    VK_F6,
    VK_F7,
    VK_F8,
    VK_F9,
    VK_F10,
    VK_F11,
    VK_F12,
    VK_LSHIFT = 160,
    VK_RSHIFT = 161,
    VK_LCONTROL = 162,
    VK_RCONTROL = 163,
    VK_LMENU = 164,
    VK_RMENU = 165,
    // The punctuation keys by their place on a US keyboard.
    VK_OEM_1 = 186,        // ; :
    VK_OEM_PLUS = 187,     // = +
    VK_OEM_COMMA = 188,    // , <
    VK_OEM_MINUS = 189,    // - _
    VK_OEM_PERIOD = 190,   // . >
    VK_OEM_2 = 191,        // / ?
    VK_OEM_3 = 192,        // ` ~
    VK_OEM_4 = 219,        // [ {
    VK_OEM_5 = 220,        // \ |
    VK_OEM_6 = 221,        // ] }
    VK_OEM_7 = 222         // ' "
};
// Letters and digits use their ASCII capital codes: 'A'..'Z', '0'..'9'.

int TakeKeyPresses(int code);
int IsKeyHeld(int code);
int NextTypedChar();
void ClearKeyboardInput();
void ClearMouseInput();

int CountJoysticks();
float ReadJoyAxisX(int port);
float ReadJoyAxisY(int port);
int IsJoyButtonHeld(int button, int port);
int TakeJoyButtonPresses(int button, int port);
void ClearJoystickInput(int port);   // -1: every port

// ---------------------------------------------------------------- events, time

enum { AppTerminate = 259 };

int TakeNextEvent();
int CurrentEventCode();

uint32_t MillisecondClock();
void SleepMilliseconds(int ms);
TTimer StartTickTimer(int hertz);
int WaitForTicks(TTimer timer);
void StopTickTimer(TTimer timer);

// ---------------------------------------------------------------- files, text
//
// Relative names resolve in the program's folder, or in the folder named by the
// environment setting CYBRANT_HOME when it is set. A folder that cannot be
// written makes OpenForWriting give 0; writing to stream 0 does nothing.
// Only plain files are opened: a FIFO, socket or device is refused at once,
// never waited on. A written file takes the place of the old one only when
// its stream is closed, whole; until then the old file stays as it was. Where
// the folder cannot be written but the file can, the close writes the whole
// file over the old one in place instead.

int PathKind(const std::string &path);   // 0 missing, 1 plain file, 2 folder, 3 anything else
TStream OpenForReading(const std::string &path);
TStream OpenForWriting(const std::string &path);
// 1 when the stream was open and, for a written one, all of it is in place.
int CloseFileStream(TStream stream);
// The bytes of a line up to LF, NUL or the end, CR dropped; empty at the end.
// A line of more than kLongestTextLine bytes (its CRs counted) reads as empty,
// its rest passed over; when that rest runs past kLongestSkippedLine bytes,
// the file is taken to end there and every later line reads as empty too.
inline constexpr int kLongestTextLine = 4096;
inline constexpr int kLongestSkippedLine = 1 << 20;
std::string ReadTextLine(TStream stream);
void WriteTextLine(TStream stream, const std::string &text);
std::string FullPathOf(const std::string &path);   // where a name resolves
const std::string &LastFileProblem();              // why the last failed open or close failed
// Removes what writes of `path` killed half-way left beside it (only files of
// the exact name pattern that OpenForWriting gives its unfinished files, and
// only those of runs that have ended); gives how many went.
int RemoveLeftoverWrites(const std::string &path);
void PrintErrorLine(const std::string &text);   // one line to standard error

std::string SubstringAt(const std::string &text, int position, int length);
std::string LeadingChars(const std::string &text, int count);
std::string TrailingChars(const std::string &text, int count);
int CompareText(const std::string &a, const std::string &b);
std::string IntToText(int value);
int TextToInt(const std::string &text);

[[noreturn]] void EndProgram();
// The same with an exit code other than 0, for a run that cannot go on.
[[noreturn]] void EndProgramWithCode(int code);

// ---------------------------------------------------------------- embedded store

// 1 when added, 0 when the name is already there (the first stays). The
// store copies the name; the bytes must last as long as the program.
int RegisterEmbeddedFile(const char *name, const unsigned char *data, uint32_t size);
// Looks up "incbin::name"; gives 0 and leaves data/size alone when there is none.
int FindEmbeddedFile(const std::string &resourceName, const unsigned char **data, uint32_t *size);
