// The machine's seams and the services' start, as the platform's files share them.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

// ---- the machine's seams
// Where the platform's code meets the machine, one constant table for each
// service, each reached through one pointer: gMachineServices,
// gMachineClock, gMachineDisplay, gMachineInput, gMachineDialog,
// gMachineSound, and gSoundLibrary under the sound device. Each points at the
// real machine's table, in the file named beside its kind; the test platform
// (platform/testing/, linked into the test programs only) points them at its
// simulated ones with ChooseMachine in UseTestPlatform, before the services
// start.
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
// What the sound thread asks of the audio library: SDL's audio, or the test
// platform's stand-in for it. The driver is started once and kept to the end.
struct SoundLibrary {   // sound_device.cpp
    bool (*startDriver)(std::string *why);
    SDL_AudioDeviceID (*openDevice)(SDL_AudioCallback callback, std::string *why);   // opened paused; 0 and *why
    void (*closeDevice)(SDL_AudioDeviceID device);
    void (*stopDriver)();
};
// The tables in use; only ChooseMachine points them elsewhere.
extern const MachineServices *gMachineServices;
extern const MachineClock *gMachineClock;
extern const MachineDisplay *gMachineDisplay;
extern const MachineInput *gMachineInput;
extern const MachineDialog *gMachineDialog;
extern const MachineSound *gMachineSound;
extern const SoundLibrary *gSoundLibrary;

// Tables to use in place of the ones in use; a null one leaves its seam as it is.
struct MachineChoice {
    const MachineServices *services = nullptr;
    const MachineClock *clock = nullptr;
    const MachineDisplay *display = nullptr;
    const MachineInput *input = nullptr;
    const MachineDialog *dialog = nullptr;
    const MachineSound *sound = nullptr;
    const SoundLibrary *soundLibrary = nullptr;
};
// Points the seams at the tables chosen, before the services start
// (services.cpp). Once they have started, the services run on the tables
// they started with: the choice is refused with a line on standard error,
// no seam changes, and the answer is false.
bool ChooseMachine(const MachineChoice &choice);

// ---- services (services.cpp)
extern bool gServicesStarted;
