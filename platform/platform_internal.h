// What the platform files share among themselves. Never included outside platform/.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "platform/platform.h"

// ---- bytes in memory
// A file's bytes read from the front by a decoder's callbacks (libpng's in
// png_decode.cpp, libvorbisfile's in sound_decode.cpp); pos is the next byte.
struct MemorySource {
    const unsigned char *data;
    size_t size, pos;
};

// ---- the machine's seams
// Where the platform's code meets the machine, one table for each service:
// gMachineServices, gMachineClock, gMachineDisplay, gMachineInput,
// gMachineDialog and gMachineSound. Each holds the real machine's functions;
// the test platform (platform/testing/, linked into the test programs only)
// puts its simulated ones in their place in UseTestPlatform, before the
// services start.
struct MachineServices {   // services.cpp
    void (*start)();       // SDL brought up with what the machine offers
    void (*end)();         // on the way out, after the channels and the display
};
struct MachineClock {             // timing.cpp
    uint32_t (*now)();            // milliseconds
    void (*sleep)(uint32_t ms);   // a sleep, or a tick timer's wait
    // The monotonic clock in nanoseconds, and one sleep until it reads `due`
    // (the 60 Hz hold's).
    uint64_t (*nowNanoseconds)();
    void (*sleepUntilNanoseconds)(uint64_t due);
};
struct MachineDisplay {   // display.cpp
    // The window or screen and its renderer (gRenderer); false when none.
    bool (*makeRenderer)(int width, int height, int depth, int hertz);
    // No display could be opened: the real machine says why and ends.
    void (*notOpened)(int width, int height, int depth, const std::string &why);
    void (*setVsync)(int on);
    // After a present that should have waited for the vertical blank.
    void (*waitVerticalBlank)();
    std::vector<TGraphicsMode> (*modes)();   // smallest first
    int (*desktopWidth)();
    int (*desktopHeight)();
    // Textures are taken to be at most this wide and high; 0 the renderer's own limit.
    int textureLimit;
};
struct MachineInput {          // events.cpp
    void (*fetchMessages)();   // the system's messages turned into input and events
    void (*openJoysticks)();   // the sticks attached at the start, each given a port
};
struct MachineDialog {   // dialog.cpp
    int (*askYesNoCancel)(const std::string &text);
};
struct MachineSound {       // mixer.cpp
    void (*openDevice)();   // the device at the start, or the mixer left on a clock
    // At every fetch of the window's messages (PollSoundDevice).
    void (*pollDevice)();
    // At the device's close (CloseSoundDeviceNow).
    bool (*closeDevice)(SDL_AudioDeviceID device);
    uint64_t (*clockMicroseconds)();   // the clock the channels follow without a device
};
extern MachineServices gMachineServices;
extern MachineClock gMachineClock;
extern MachineDisplay gMachineDisplay;
extern MachineInput gMachineInput;
extern MachineDialog gMachineDialog;
extern MachineSound gMachineSound;

// ---- services (services.cpp)
extern bool gServicesStarted;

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

// ---- clock (timing.cpp)
// Counts the ticks of every running timer against the clock.
void CountTimerTicks();

// ---- events (events.cpp)
// Handles pending window messages: input, focus, window close; counts timer
// ticks. PresentFrame calls it once a frame, and the clearing of input.
void PumpPlatformEvents();
// Every input query, event poll and timer wait calls this first: it counts
// the timer ticks, and handles the messages only when they were last handled
// kPumpIntervalMs or more ago.
void RefreshPlatformEvents();
enum { kPumpIntervalMs = 10 };
void QueueEvent(int code);
extern int gEventPumpCount;   // fetches of the window's messages so far

// ---- input (input.cpp)
void KeyWentDown(int vk);
void KeyWentUp(int vk);
void ForgetKeyStates();   // held keys and press counts: the window lost the focus
void AddTypedChar(int c);
void HandleJoystickEvent(const SDL_Event &ev);
void OpenJoysticks();
void CloseJoysticks();
int VirtualKeyForSdl(const SDL_Keysym &sym);
enum { MaxJoyPorts = 8 };
// The sticks that SDL finds at the start, each given a port.
void OpenMachineJoysticks();
// Every port let go of and emptied.
void ForgetAllPorts();
void JoyButtonChanged(int port, int button, bool down);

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

// ---- renderer probe (renderer_probe.cpp)
enum { ProbeNone, ProbeAccelerated, ProbeEmulated, ProbeNoAnswer };
// Starts finding out, in a child process, whether the accelerated renderer
// is worth having; called before the video subsystem comes up. The child
// connects to the display first.
// Start-up order: the probe's fork comes before the game starts any thread
// (SDL's, the sound device's, the loading threads): the child starts SDL
// and loads libraries, which a lock held by a thread that the fork left
// behind would hang.
void StartRendererProbe();
// Whether the display answered the probe's connection (or refused it)
// within `milliseconds`; when it did not, the probe is ended and the game
// should not connect itself. True when there is no probe.
bool DisplayAnswersProbe(int milliseconds);
// The probe's answer (one of the Probe values), waited for at most a few
// seconds; the probe is ended once it has answered.
int RendererProbeAnswer();

// ---- the X connection watched (display_watch.cpp)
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

// ---- drawing state (draw.cpp)
extern int gDrawR, gDrawG, gDrawB;
extern float gDrawAlpha;
extern int gBlendMode;
extern float gScaleX, gScaleY;
extern int gClipX, gClipY, gClipW, gClipH;
extern int gClearR, gClearG, gClearB;
void ResetDrawState();
void ApplyClip();

// ---- images (images.cpp)
extern int gTransparentR, gTransparentG, gTransparentB;
extern int gDefaultImageFlags;
// One piece of a frame held in a texture.
struct ImageTile {
    SDL_Texture *texture;
    int frame;
    int fx, fy, w, h;   // the piece within the frame
    int tx, ty;         // its place in the texture
    int across;         // texture pixels to a picture pixel across: 1, or 2 for WideImageFlag
    // A large loaded picture's tile is also cut into pieces (ImagePieces),
    // these of them: an opaque piece is drawn as a plain copy, which puts the
    // same pixels as the mask blend many times faster; a piece wholly clear
    // is left out.
    int firstPiece = 0, pieceCount = 0;
};
// A rectangle of a tile, in picture pixels from the tile's top-left corner.
struct ImagePiece {
    int x, y, w, h;
    bool opaque;   // every pixel's alpha 255; otherwise some are clear, some not
};
const std::vector<ImagePiece> *ImagePieces(TImage image);
void EnsureImageTextures(TImage image);
const std::vector<ImageTile> *ImageTiles(TImage image);
void ForgetAllTextures();   // the renderer went away: its textures with it
// A frame filled by CopyBackBufferToImage is opaque all over: it may be drawn
// as a plain copy where the mask blend would give the same pixels.
void MarkFrameCopied(TImage image, int frame);
bool FrameIsCopied(TImage image, int frame);
// An image of `frames` frames of width by height, their pixels (0xAARRGGBB)
// one frame under the other; `target` when the game draws into it.
TImage ImageFromFramePixels(std::unique_ptr<uint32_t[]> pixels, int width, int height, int frames, int flags,
                            bool target);

// ---- PNG (png_decode.cpp)
// Takes a PNG's rows as they are decoded: Begin gets the picture's size first
// and may refuse it (the decoding then fails); then Row gets each row, top to
// bottom, as 0xFFRRGGBB pixels that last until the next row.
struct PngRowSink {
    virtual bool Begin(int width, int height) = 0;
    virtual void Row(int y, const uint32_t *pixels) = 0;

protected:
    ~PngRowSink() = default;
};
// False when the bytes are not a readable PNG or the sink refused it.
bool DecodePngRows(const unsigned char *data, size_t size, PngRowSink &sink);

// ---- file paths (file_paths.cpp)
// A plain name (no folder) resolved in the program's folder or CYBRANT_HOME.
std::string ResolvePath(const std::string &path);
// Where a read or a write of a path goes, found one name at a time on open
// descriptors, through trusted links only (our own or root's): the folder
// (open for looking at only), the name in it, and the file there when there is
// one (its descriptor and what it was found to be).
struct FileTarget {
    int folder = -1;
    std::string name;
    std::string shown;   // the path followed to it, for the lines that say where
    bool exists = false;
    struct stat st = {};
    int file = -1;
    bool refused = false;   // a link of another user's was met, and not followed
};
// The target of `path`, resolved as a plain name is; false, with
// gFileProblem, when it cannot be reached or is refused. A target found is
// released after.
bool FindFileTarget(const std::string &path, FileTarget *target);
void ReleaseFileTarget(FileTarget *target);

// ---- resources (embedded_store.cpp)
// The bytes of "incbin::name" or a plain file; false when there is none.
bool ReadResourceBytes(const std::string &name, std::vector<unsigned char> &owned, const unsigned char **data,
                       size_t *size);

// ---- file streams (file_streams.cpp)
enum { MaxFileStreams = 64 };
// Stream slots; a slot is free when it has neither a file nor memory.
extern FILE *gStreamFile[MaxFileStreams + 1];
extern const unsigned char *gStreamData[MaxFileStreams + 1];
extern bool gStreamUsed[MaxFileStreams + 1];
// A stream being written goes to a file of its own beside the one named, which
// replaces that one only when all of it is written: a run killed half-way
// leaves the old file as it was. Both are names in the stream's folder
// (gStreamFolder).
extern std::string gStreamTemp[MaxFileStreams + 1];
extern std::string gStreamTarget[MaxFileStreams + 1];
// Where the folder may not be written but the file may (a game installed in a
// system folder with one writable settings file), there is no room for a file
// beside it: the stream gathers its bytes in memory and the close writes them
// over the file itself, all at once.
extern bool gStreamInPlace[MaxFileStreams + 1];
extern int gStreamInPlaceFd[MaxFileStreams + 1];
extern char *gStreamBuffer[MaxFileStreams + 1];
extern size_t gStreamBufferSize[MaxFileStreams + 1];
extern std::string gFileProblem;   // why the last open or close failed
// A free slot of the table, 0 when all are taken.
int FreeStreamSlot();
// Opens a plain file for reading; anything else is refused without blocking.
FILE *OpenPlainFileForReading(const std::string &path);

// ---- the safe save (file_save.cpp)
inline constexpr char kTempMark[] = ".new";   // target + ".new" + pid + "-" + serial
// The folder of a stream's new file, held open from the open to the close:
// the new file is made, and takes the old one's place, in that folder.
extern int gStreamFolder[MaxFileStreams + 1];
// The longest name the folder may hold, and the name of an unfinished write
// of `base` by process `pid`: base + ".new" + pid + "-" + serial, or as much of
// the start of base as fits in front of the rest.
long NameLimit(int folder);
std::string TempNameFor(const std::string &base, long pid, unsigned long serial, long limit);
// The gathered bytes of an in-place write over the old ones, then on the disk.
bool WriteInPlace(int fd, const char *data, size_t size);
// A stream's new file, `written` whole, put in the old one's place, or
// removed when it was not; the folder is let go. False when it did not take
// the old one's place.
bool FinishReplacement(int stream, bool written);

// ---- sound (mixer.cpp, sound_decode.cpp, sound_stream.cpp)
enum { MixRate = 44100, MixChannels = 2 };
// Interleaved stereo S16 of a loaded sound; 0 frames for no sound. A streamed
// sound (StreamSoundFlag in *flags) gives its length and no samples.
const int16_t *SoundSamples(TSound sound, int *frames, int *flags);
// The Ogg data of a streamed sound; false for any other.
bool SoundStreamBytes(TSound sound, const unsigned char **data, size_t *size);
// Whether Ogg bytes can be streamed (44100 Hz, one or two channels, one
// stream of known length), and their length in frames.
bool CanStreamOgg(const unsigned char *data, size_t size, int *frames);
// A decoder of a streamed sound, taken by one channel at a time: at frame 0
// with its first block decoded; -1 when none can be had. Taking and giving
// back happen outside the mixer's lock; while a channel holds a decoder only
// the mixer reads from it.
int TakeSoundStream(TSound sound);
void GiveBackSoundStream(int stream);
// Up to `want` interleaved stereo frames of the stream from frame `at`;
// *got 0 (and null) past the end or when decoding fails. Reading on from
// where the last read ended decodes the next block; any other frame seeks.
const int16_t *StreamFramesAt(int stream, int at, int want, int *got);
// Ogg Vorbis from memory for libvorbisfile (sound_decode.cpp).
struct OggVorbis_File;
// ov_open_callbacks on the bytes of `source`, which must outlast the decoder; 0 when it opened.
int OpenOggFromMemory(OggVorbis_File *file, MemorySource *source);
void OpenSoundDevice();
void CloseSoundDevice();
// The device the mixer plays into, 0 none; taken up (unpaused, the channels
// pulled by it from where they are), and left for the clock.
SDL_AudioDeviceID MixerDevice();
void MixerFollowDevice(SDL_AudioDeviceID device);
void MixerFollowClock();
// The channels moved on by the machine's clock alone, from now.
void MixerStartClock();
// A channel's state (-1 for a stale handle) and, when asked, the frame it has
// reached (0 for a stale handle).
int ChannelStateOf(TChannel channel, int *position);
// The generation of every channel slot the mixer holds, live and given up;
// changed on the game's thread only.
extern const std::vector<int> &gChannelGenerations;
// ---- the sound device (sound_device.cpp)
enum { kSoundAnswerMs = 5000, kSoundRetryMs = 3000, kSoundCloseMs = 1000 };
// What the sound thread asks of the audio library: SDL's audio, or the test
// platform's stand-in for it. The driver is started once and kept to the end.
struct SoundLibrary {
    bool (*startDriver)(std::string *why);
    SDL_AudioDeviceID (*openDevice)(SDL_AudioCallback callback, std::string *why);   // opened paused; 0 and *why
    void (*closeDevice)(SDL_AudioDeviceID device);
    void (*stopDriver)();
};
extern SoundLibrary gSoundLibrary;
// SDL's audio and the device opened on a thread of its own, waited for at
// most `milliseconds` (a SIGTERM or SIGINT meanwhile ends the game); 0 and
// *why when there is none. One that answers later is taken up by
// PollSoundDevice.
SDL_AudioDeviceID OpenSoundDeviceWithin(int milliseconds, SDL_AudioCallback callback, std::string *why);
// The line that says the device went away.
void SaySoundDeviceGone();
// SDL says a device went away: when it is the mixer's, said once, the
// mixer left for the clock and the device sought again every kSoundRetryMs.
void SoundDeviceRemoved(SDL_AudioDeviceID device);
// At every fetch of the window's messages: a device opened since is taken
// up, and a lost one tried again when its time has come. Never waits.
void PollSoundDevice();
// Closes the device and SDL's audio on the sound thread, waiting at most
// kSoundCloseMs; false when that was not done in time (a server that does
// not answer holds it, or an opener), and it is left to the end of the process.
bool CloseSoundDeviceNow(SDL_AudioDeviceID device);
// An opener is still at work (held, it may be, by a server that never answers).
bool SoundOpenerBusy();
void StopAllChannels();
// Mixes `frames` frames into `out` (interleaved stereo) and moves the channels on.
void MixFrames(int16_t *out, int frames);
// Lets the channels play out against a clock when no device pulls them.
void MixerCatchUp();

// ---- dialogs (dialog.cpp, question_box.cpp, question_font.cpp)
// The start-up question in a small window of the game's own, centred on the
// screen, captioned `title`, with `lines` above the Yes, No and Cancel
// buttons: 1 Yes, 0 No, -1 Cancel or the box closed however it was, 2 when
// no box could be shown. A SIGTERM or SIGINT meanwhile ends the program by
// that signal.
int RunQuestionBox(const std::string &title, const std::vector<std::string> &lines);
// The box's letters: printable ASCII in cells of kQuestionGlyphWidth by
// kQuestionGlyphHeight, the baseline under row 6; any other character shows
// as a question mark.
enum { kQuestionGlyphCount = 95, kQuestionGlyphWidth = 5, kQuestionGlyphHeight = 9 };
bool QuestionGlyphPixel(char c, int x, int y);
