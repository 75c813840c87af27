// The sound device: opened on a thread of its own, given up on when it does
// not answer, and sought again when it goes away while the game plays.
//
// A sound server that takes the connection and never answers holds the
// library that talks to it for half a minute and more. That wait happens on
// the opener's thread, never on the game's: the game waits for it a few
// seconds at the start (a SIGTERM or SIGINT then ends the game at once) and
// goes on silent without it. The opener owns SDL's audio (driver and devices
// are opened, closed and shut only there, or on the game's thread while the
// opener is idle), so the game's thread never races it; SDL's own shutdown
// leaves audio alone, which may still be held in the server's library when
// the game ends. A device opened late is taken up at the next fetch of the
// window's messages.
//
// A device gone (the server killed or restarted, a device switched) is said
// once; the channels play on against the clock, unheard, as they do without
// a device, and the opener tries again every few seconds. The tune therefore
// comes back where the game's time has brought it, not where it was when the
// device went; effects come back as they are played.
#include "platform/platform_internal.h"

#include <condition_variable>
#include <csignal>
#include <dlfcn.h>
#include <mutex>

// ALSA reports every failure of its own on standard error, a dozen lines
// when a machine has no sound card. Its handler is set through the library
// SDL loads (the same one, by its name), for as long as the device is being
// opened; the game says in one line of its own what came of it.
typedef void (*AlsaErrorHandler)(const char *file, int line, const char *function, int err, const char *fmt, ...);
static void QuietAlsaHandler(const char *, int, const char *, int, const char *, ...) {}

static void SetAlsaErrorHandler(AlsaErrorHandler handler) {
    static void *alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;   // no ALSA here: nothing of it to quieten
    auto set = reinterpret_cast<int (*)(AlsaErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set) set(handler);
}

// What the game's thread and the opener share. Never destroyed: an opener
// held in the server's library may outlive the game's exit handlers.
struct Opener {
    std::mutex lock;
    std::condition_variable finished;
    bool busy = false;                 // a thread is opening
    bool answered = false;             // its answer is waiting to be taken
    SDL_AudioDeviceID device = 0;      // the answer: the device opened, paused, or 0
    std::string why;                   // why none was
    SDL_AudioDeviceID deadDevice = 0;  // a device gone, closed by the next opener
    bool driverUp = false;             // SDL's audio driver is initialised
};
static Opener &opener = *new Opener;
static SDL_AudioCallback openerCallback = nullptr;

static int OpenOnThread(void *) {
    SDL_AudioDeviceID dead;
    bool driverUp;
    {
        std::lock_guard<std::mutex> hold(opener.lock);
        dead = opener.deadDevice;
        driverUp = opener.driverUp;
        opener.deadDevice = 0;
    }
    SetAlsaErrorHandler(QuietAlsaHandler);
    if (dead) SDL_CloseAudioDevice(dead);
    // A server that went away took the driver's connection with it: the
    // driver is started again, and finds the server anew.
    if (driverUp) SDL_AudioQuit();
    SDL_AudioDeviceID device = 0;
    std::string why;
    driverUp = SDL_AudioInit(nullptr) == 0;
    if (driverUp) {
        SDL_AudioSpec want, have;
        SDL_zero(want);
        want.freq = MixRate;
        want.format = AUDIO_S16SYS;
        want.channels = MixChannels;
        want.samples = 1024;
        want.callback = openerCallback;
        device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);   // opened paused
    }
    if (!device) why = SDL_GetError();
    SetAlsaErrorHandler(nullptr);
    {
        std::lock_guard<std::mutex> hold(opener.lock);
        opener.device = device;
        opener.why = why;
        opener.driverUp = driverUp;
        opener.answered = true;
        opener.busy = false;
    }
    opener.finished.notify_all();
    return 0;
}

// Under the lock: a thread set opening, unless one already is.
static void StartOpener(std::unique_lock<std::mutex> &) {
    if (opener.busy) return;
    opener.busy = true;
    opener.answered = false;
    // An SDL thread: SDL's own data for the thread (its error text) goes with it.
    SDL_Thread *thread = SDL_CreateThread(OpenOnThread, "SoundOpener", nullptr);
    if (!thread) {
        opener.busy = false;
        opener.answered = true;
        opener.device = 0;
        opener.why = SDL_GetError();
        return;
    }
    SDL_DetachThread(thread);
}

// ---------------------------------------------------------------- the game's side

static bool deviceLost = false;        // the device went; the opener tries again
static bool lateWanted = false;        // the first opener's answer came too late: taken when it comes
static uint32_t nextTryAt = 0;         // the clock at the next try after a loss

// Waits for the opener's answer while SIGTERM and SIGINT end the game at once
// (SDL's handler would only queue a quit that nothing reads yet); a signal
// ignored stays ignored.
static bool WaitForOpener(std::unique_lock<std::mutex> &held, int milliseconds) {
    struct sigaction plain, was[2];
    sigemptyset(&plain.sa_mask);
    plain.sa_flags = 0;
    plain.sa_handler = SIG_DFL;
    const int signals[2] = {SIGTERM, SIGINT};
    bool taken[2] = {false, false};
    for (int i = 0; i < 2; i++)
        if (sigaction(signals[i], nullptr, &was[i]) == 0 && !(was[i].sa_flags & SA_SIGINFO) &&
            was[i].sa_handler != SIG_IGN)
            taken[i] = sigaction(signals[i], &plain, nullptr) == 0;
    bool answered = opener.finished.wait_for(held, std::chrono::milliseconds(milliseconds),
                                             [] { return opener.answered; });
    for (int i = 0; i < 2; i++)
        if (taken[i]) sigaction(signals[i], &was[i], nullptr);
    return answered;
}

SDL_AudioDeviceID OpenSoundDeviceWithin(int milliseconds, SDL_AudioCallback callback, std::string *why) {
    openerCallback = callback;
    deviceLost = lateWanted = false;
    std::unique_lock<std::mutex> held(opener.lock);
    StartOpener(held);
    if (!WaitForOpener(held, milliseconds)) {
        lateWanted = true;
        *why = "it did not answer within " + std::to_string(milliseconds / 1000) + " s";
        return 0;
    }
    opener.answered = false;
    *why = opener.why;
    return opener.device;
}

// The device just opened is taken up, the channels going on from where the
// clock has brought them.
static void TakeUpDevice(SDL_AudioDeviceID device) {
    MixerCatchUp();
    MixerFollowDevice(device);
}

void SaySoundDeviceGone() {
    std::fprintf(stderr, "%s: the sound device went away, playing silent until it is back.\n",
                 ApplicationTitle().c_str());
    std::fflush(stderr);
}

// Said once for each loss; the first try follows at once (a restarted
// server is soon back), then one every kSoundRetryMs.
static void NoteDeviceGone() {
    SaySoundDeviceGone();
    deviceLost = true;
    nextTryAt = MillisecondClock();
}

void SoundDeviceRemoved(SDL_AudioDeviceID device) {
    if (!device || device != MixerDevice()) return;
    MixerFollowClock();
    NoteDeviceGone();
    std::lock_guard<std::mutex> hold(opener.lock);
    opener.deadDevice = device;
}

void PollSoundDevice() {
    uint32_t now = MillisecondClock();
    if (!deviceLost && !lateWanted) return;
    std::unique_lock<std::mutex> held(opener.lock);
    if (opener.answered) {
        opener.answered = false;
        SDL_AudioDeviceID device = opener.device;
        lateWanted = false;
        if (device) {
            deviceLost = false;
            held.unlock();
            TakeUpDevice(device);
            return;
        }
        nextTryAt = now + kSoundRetryMs;
    }
    if (deviceLost && !opener.busy && int32_t(now - nextTryAt) >= 0) StartOpener(held);
}

bool CloseSoundDeviceNow(SDL_AudioDeviceID device) {
    std::lock_guard<std::mutex> hold(opener.lock);
    if (opener.busy) return false;   // held in the server's library: left to the end of the process
    if (device) SDL_CloseAudioDevice(device);
    if (opener.answered && opener.device) SDL_CloseAudioDevice(opener.device);
    if (opener.deadDevice) SDL_CloseAudioDevice(opener.deadDevice);
    opener.answered = false;
    opener.device = opener.deadDevice = 0;
    if (opener.driverUp) SDL_AudioQuit();
    opener.driverUp = false;
    deviceLost = lateWanted = false;
    return true;
}

bool SoundOpenerBusy() {
    std::lock_guard<std::mutex> hold(opener.lock);
    return opener.busy;
}
