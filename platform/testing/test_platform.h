// The test platform: the machine simulated for the tests, in a library that
// only the test programs link (cybrant_test_platform). A virtual millisecond
// clock that sleeps and vertical-blank waits advance, injected input and
// window events, a software renderer on an off-screen surface, a simulated
// sound device and a mixer advanced by the virtual clock instead of it; and
// what the tests read back of the platform.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

// The simulated machine in place of the real one; before StartPlatformServices.
void UseTestPlatform();
void TestAdvanceClock(int ms);   // also mixes the sound for that time
void TestSetDisplayModes(const std::vector<TGraphicsMode> &modes);
void TestSetDialogAnswer(int answer);
void TestSetDesktopSize(int width, int height);   // 0 0: not known (the default)
// The size the full screen really comes out at, whatever is asked; 0 0: as asked.
void TestSetFullScreenSize(int width, int height);
const std::string &TestLastDialogText();
void TestPressKey(int code);   // press and hold
void TestReleaseKey(int code);
void TestTypeText(const std::string &text);
void TestWindowClose();
void TestFocusLost();
void TestAddJoystick();       // a joystick on the next port, counted at once
void TestRemoveJoysticks();   // back to none
// The stick in that port pulled out, as the system reports it: the port is
// released and stays empty until a stick is added again.
void TestUnplugJoystick(int port);
// Where the stick in that port points, as SDL reports an axis: -32768 to 32767.
void TestSetJoyAxes(int port, int x, int y);
void TestSetJoyButton(int port, int button, int held);
// Pixels of the back buffer as 0xAARRGGBB, row by row.
std::vector<uint32_t> TestReadBackBuffer(int *width, int *height);
// Pixels of the last presented frame (the window's contents).
std::vector<uint32_t> TestReadPresentedFrame(int *width, int *height);
int TestPresentCount();
// Called after every presented frame that waited for the vertical blank (the
// 320 by 200 screens' and the wipes'); tests script their input with it. Null: none.
void TestSetBlankHook(void (*hook)());
// 1: the wait for the blank is the real machine's 60 Hz hold, on the virtual
// clock; 0: the simulated blank again.
void TestUseMachineFrameHold(int on);
// How often the window's messages have been fetched from the system.
int TestEventPumpCount();
// What EndProgram does on the test platform: it closes the display, stops the
// sound, counts the call and calls the hook set here, which must not return
// (a test longjmps out of it); with no hook, or when it returns, exit(0).
void TestSetEndProgramHook(void (*hook)());
int TestEndProgramCalls();
// The mixer's output for a channel, for tests: the frame position reached.
int TestChannelPosition(TChannel channel);
// Stops every channel (tests that read the mixed output start from silence).
void TestSilenceAllChannels();
// Channel slots the mixer holds (live and given up), for tests of recycling.
int TestChannelSlotCount();
// The test platform's sound device pulled out (reported as the system would,
// at the next fetch of the window's messages) and put back; whether the game
// has it open, and how often it has tried to open it.
void TestUnplugSoundDevice();
void TestPlugSoundDevice();
int TestSoundDeviceOpen();
int TestSoundDeviceTries();
// The real sound device's code on the real machine over a stand-in for the
// audio library (called before StartPlatformServices): devices that answer
// or not, opens and closes held until let go, and what was asked of it, in
// order: "start" (the driver), "open 1" (device 1 opened), "open 0" (none),
// "close 1", "stop" (the driver shut).
void TestUseStandInSoundLibrary();
void TestSoundLibraryAnswers(bool answers);
void TestHoldSoundLibrary(bool opens, bool closes);
std::string TestSoundLibraryLog();
// The device the mixer plays into, 0 none; reported gone as SDL reports it.
int TestSoundDeviceInUse();
void TestSoundDeviceGoesAway();
// An image from pixels in memory (0xAARRGGBB, row by row), cut into `count`
// cells like LoadImageStrip; with MaskedImageFlag the transparent colour gets
// alpha 0 and every other pixel 255, without it the given alpha stays.
TImage TestImageFromPixels(const std::vector<uint32_t> &pixels, int width, int height, int cellWidth, int cellHeight,
                           int count, int flags);
// Pretends the renderer's textures are at most this wide and high (0: the real limit).
void TestSetMaxTextureSize(int size);
// Mixes the next `frames` stereo frames into `out` (2 * frames samples; may be
// null) and moves the channels on, as the sound device would.
void MixSoundFrames(int16_t *out, int frames);
// The length of a sound in sample frames at the mixer's rate; 0 for no sound.
int SoundLengthFrames(TSound sound);
// The size of an image's frames; 0 for no image.
int ImageFrameWidth(TImage image);
int ImageFrameHeight(TImage image);
// Opacity (alpha at least 128) of one pixel of a frame; 0 outside or for no image.
int ImagePixelOpaque(TImage image, int frame, int x, int y);
