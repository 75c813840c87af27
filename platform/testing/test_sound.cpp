// The test platform's sound: a simulated device, the mixer on the virtual
// clock, and what the tests read of the channels and sounds.
#include "platform/testing/test_machine.h"

// The device is there unless a test pulls it out, and opened at once when it is.
static bool simulatedPresent = true, simulatedOpen = false, simulatedRemoved = false;
static bool simulatedLost = false;   // it went; tried again every kSoundRetryMs
static uint32_t nextTryAt = 0;
static int simulatedTries = 0;

static void OpenSimulatedDevice() {
    MixerFollowVirtualClock();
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

const MachineSound kTestSound = {OpenSimulatedDevice, PollSimulatedDevice, CloseSimulatedDevice};

void TestUnplugSoundDevice() {
    simulatedPresent = false;
    if (simulatedOpen) simulatedRemoved = true;   // reported at the next fetch of messages
}

void TestPlugSoundDevice() { simulatedPresent = true; }

int TestSoundDeviceOpen() { return simulatedOpen ? 1 : 0; }

int TestSoundDeviceTries() { return simulatedTries; }

int TestChannelPosition(TChannel channel) { return ChannelPosition(channel); }

int TestChannelSlotCount() { return ChannelSlotCount(); }

void TestSilenceAllChannels() { StopAllChannels(); }

void MixSoundFrames(int16_t *out, int frames) { MixFrames(out, frames); }

int SoundLengthFrames(TSound sound) {
    int frames = 0, flags = 0;
    SoundSamples(sound, &frames, &flags);
    return frames;
}
