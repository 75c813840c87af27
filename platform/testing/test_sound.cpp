// The test platform's sound: a simulated device, the mixer on the virtual
// clock, and what the tests read of the channels and sounds.
#include "platform/sound.h"
#include "platform/testing/test_machine.h"

#include <condition_variable>
#include <cstdlib>
#include <mutex>

// The device is there unless a test pulls it out, and opened at once when it is.
static bool simulatedPresent = true, simulatedOpen = false, simulatedRemoved = false;
static bool simulatedLost = false;   // it went; tried again every kSoundRetryMs
static uint32_t nextTryAt = 0;
static int simulatedTries = 0;

static void OpenSimulatedDevice() {
    MixerStartClock();   // the virtual one
    simulatedTries++;
    simulatedOpen = simulatedPresent;
    simulatedLost = simulatedRemoved = false;
}

static void PollSimulatedDevice() {
    uint32_t now = MillisecondClock();
    if (simulatedRemoved) {
        simulatedRemoved = simulatedOpen = false;
        SaySoundDeviceGone();
        simulatedLost = true;
        nextTryAt = MillisecondClock();
    }
    if (simulatedLost && int32_t(now - nextTryAt) >= 0) {
        simulatedTries++;
        simulatedOpen = simulatedPresent;
        simulatedLost = !simulatedOpen;
        nextTryAt = now + kSoundRetryMs;
    }
}

static bool CloseSimulatedDevice(SDL_AudioDeviceID) {
    simulatedOpen = false;
    return true;
}

const MachineSound kTestSound = {OpenSimulatedDevice, PollSimulatedDevice, CloseSimulatedDevice, VirtualMicroseconds};

void TestUnplugSoundDevice() {
    simulatedPresent = false;
    if (simulatedOpen) simulatedRemoved = true;   // reported at the next fetch of messages
}

void TestPlugSoundDevice() { simulatedPresent = true; }

int TestSoundDeviceOpen() { return simulatedOpen ? 1 : 0; }

int TestSoundDeviceTries() { return simulatedTries; }

int TestChannelPosition(TChannel channel) {
    int position = 0;
    ChannelStateOf(channel, &position);
    return position;
}

int TestChannelSlotCount() { return int(gChannelGenerations.size()); }

void TestSilenceAllChannels() { StopAllChannels(); }

void MixSoundFrames(int16_t *out, int frames) { MixFrames(out, frames); }

int SoundLengthFrames(TSound sound) {
    int frames = 0, flags = 0;
    SoundSamples(sound, &frames, &flags);
    return frames;
}

// ---------------------------------------------------------------- a stand-in for the audio library
// Under the real sound device's code on the real machine: devices numbered
// from 1, opens and closes that may be held until let go, and a log of what
// was asked, in order. Never destroyed: a held open or close waits on them
// to the end of the process.
static std::mutex &standInLock = *new std::mutex;
static std::condition_variable &standInChanged = *new std::condition_variable;
static bool standInAnswers = true, standInHoldOpens = false, standInHoldCloses = false;
static SDL_AudioDeviceID standInNext = 1;
static std::string standInLog;

static void Note(const std::string &what) {
    if (!standInLog.empty()) standInLog += ' ';
    standInLog += what;
}

static bool StandInStartDriver(std::string *) {
    std::lock_guard<std::mutex> hold(standInLock);
    Note("start");
    return true;
}

static SDL_AudioDeviceID StandInOpenDevice(SDL_AudioCallback, std::string *why) {
    std::unique_lock<std::mutex> held(standInLock);
    standInChanged.wait(held, [] { return !standInHoldOpens; });
    SDL_AudioDeviceID device = standInAnswers ? standInNext++ : 0;
    if (!device) *why = "no server";
    Note("open " + std::to_string(device));
    return device;
}

static void StandInCloseDevice(SDL_AudioDeviceID device) {
    std::unique_lock<std::mutex> held(standInLock);
    standInChanged.wait(held, [] { return !standInHoldCloses; });
    Note("close " + std::to_string(device));
}

static void StandInStopDriver() {
    std::lock_guard<std::mutex> hold(standInLock);
    Note("stop");
}

static const SoundLibrary kStandInSoundLibrary = {StandInStartDriver, StandInOpenDevice, StandInCloseDevice,
                                                  StandInStopDriver};

// As UseTestPlatform, chosen too late it ends the test program at once.
void TestUseStandInSoundLibrary() {
    if (!ChooseMachine({.soundLibrary = &kStandInSoundLibrary})) std::abort();
}

void TestSoundLibraryAnswers(bool answers) {
    std::lock_guard<std::mutex> hold(standInLock);
    standInAnswers = answers;
}

void TestHoldSoundLibrary(bool opens, bool closes) {
    {
        std::lock_guard<std::mutex> hold(standInLock);
        standInHoldOpens = opens;
        standInHoldCloses = closes;
    }
    standInChanged.notify_all();
}

std::string TestSoundLibraryLog() {
    std::lock_guard<std::mutex> hold(standInLock);
    return standInLog;
}

int TestSoundDeviceInUse() { return int(MixerDevice()); }

void TestSoundDeviceGoesAway() {
    SDL_Event ev;
    SDL_zero(ev);
    ev.type = SDL_AUDIODEVICEREMOVED;
    ev.adevice.which = MixerDevice();
    SDL_PushEvent(&ev);
}
