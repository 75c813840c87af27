// The sound device: opened on a thread of its own, given up on when it does
// not answer, and sought again when it goes away while the game plays.
//
// A sound server that takes the connection and never answers, or one that
// stops answering while the game plays, holds the library that talks to it
// for half a minute and more, or for good. Those waits happen on the sound
// thread, never on the game's: the game waits for it a few seconds at the
// start (a SIGTERM or SIGINT then ends the game at once) and goes on silent
// without it, and waits for the close at the end at most kSoundCloseMs, then
// ends without it. The sound thread owns SDL's audio (driver and devices are
// opened, closed and shut only there), so the game's thread never races it
// and never waits for the server; SDL's own shutdown leaves audio alone,
// which may still be held in the server's library when the game ends. A
// device opened late is taken up at the next fetch of the window's messages.
//
// A device gone (the server killed or restarted, a device switched) is said
// once; the channels play on against the clock, unheard, as they do without
// a device, and the sound thread tries again every few seconds. The tune therefore
// comes back where the game's time has brought it, not where it was when the
// device went; effects come back as they are played.
#include "platform/machine.h"
#include "platform/platform.h"
#include "platform/sound.h"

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

// What the game's thread and the sound thread share. Never destroyed: a
// sound thread held in the server's library may outlive the game's exit
// handlers.
struct Opener {
    std::mutex lock;
    std::condition_variable finished;
    bool busy = false;                 // the sound thread is at work
    bool openWanted = false;           // a device to be opened
    bool answered = false;             // its answer is waiting to be taken
    SDL_AudioDeviceID device = 0;      // the answer: the device opened, paused, or 0
    std::string why;                   // why none was
    SDL_AudioDeviceID deadDevice = 0;  // a device gone, closed before the next try
    bool driverUp = false;             // the audio driver is started
    bool closeWanted = false;          // the end: every device closed, the driver shut
    SDL_AudioDeviceID closing = 0;     // the device in use when the game ended
    bool closed = false;               // nothing of the audio library is left open
};
static Opener &opener = *new Opener;
static SDL_AudioCallback openerCallback = nullptr;

// SDL's audio, as the sound thread drives it. The driver is started once,
// at the first open, and kept to the end: every device opens a connection
// of its own to the sound server, so a server restarted is found by the
// next device opened, with no restart of the driver (which would leave some
// of the server's library behind each time, and might fall back to another
// driver while the server is away).
static bool StartSdlDriver(std::string *why) {
    if (SDL_AudioInit(nullptr) == 0) return true;
    *why = SDL_GetError();
    return false;
}

static SDL_AudioDeviceID OpenSdlDevice(SDL_AudioCallback callback, std::string *why) {
    SDL_AudioSpec want, have;
    SDL_zero(want);
    want.freq = MixRate;
    want.format = AUDIO_S16SYS;
    want.channels = MixChannels;
    want.samples = 1024;
    want.callback = callback;
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);   // opened paused
    if (!device) *why = SDL_GetError();
    return device;
}

static const SoundLibrary kSdlSoundLibrary = {StartSdlDriver, OpenSdlDevice, SDL_CloseAudioDevice, SDL_AudioQuit};
const SoundLibrary *gSoundLibrary = &kSdlSoundLibrary;

// Under the lock: the end's close, the devices it finds closed and the driver shut.
static void CloseEverything(std::unique_lock<std::mutex> &held) {
    SDL_AudioDeviceID devices[3] = {opener.closing, opener.answered ? opener.device : 0, opener.deadDevice};
    bool driverUp = opener.driverUp;
    opener.closing = opener.device = opener.deadDevice = 0;
    opener.answered = opener.openWanted = false;
    held.unlock();
    for (int i = 0; i < 3; i++)
        if (devices[i] && (i == 0 || devices[i] != devices[0])) gSoundLibrary->closeDevice(devices[i]);
    if (driverUp) gSoundLibrary->stopDriver();
    held.lock();
    opener.driverUp = opener.closeWanted = false;
    opener.closed = true;
}

// Under the lock: a device opened, after the one gone is closed.
static void OpenOne(std::unique_lock<std::mutex> &held) {
    opener.openWanted = false;
    SDL_AudioDeviceID dead = opener.deadDevice;
    bool driverUp = opener.driverUp;
    opener.deadDevice = 0;
    held.unlock();
    SetAlsaErrorHandler(QuietAlsaHandler);
    if (dead) gSoundLibrary->closeDevice(dead);
    std::string why;
    if (!driverUp) driverUp = gSoundLibrary->startDriver(&why);
    SDL_AudioDeviceID device = driverUp ? gSoundLibrary->openDevice(openerCallback, &why) : 0;
    SetAlsaErrorHandler(nullptr);
    held.lock();
    opener.device = device;
    opener.why = why;
    opener.driverUp = driverUp;
    opener.answered = true;
}

// The sound thread: the work asked of it, one piece after another, until
// there is none; the end's close comes before any open still wanted.
static int SoundThread(void *) {
    std::unique_lock<std::mutex> held(opener.lock);
    for (;;) {
        if (opener.closeWanted)
            CloseEverything(held);
        else if (opener.openWanted && !opener.closed)
            OpenOne(held);
        else
            break;
        opener.finished.notify_all();
    }
    opener.busy = false;
    opener.finished.notify_all();
    return 0;
}

// Under the lock: the sound thread set to work, unless it is at work (it
// takes what was asked before it stops). False when no thread could be had.
static bool StartSoundThread(std::unique_lock<std::mutex> &) {
    if (opener.busy) return true;
    opener.busy = true;
    // An SDL thread: SDL's own data for the thread (its error text) goes with it.
    SDL_Thread *thread = SDL_CreateThread(SoundThread, "SoundOpener", nullptr);
    if (!thread) {
        opener.busy = false;
        return false;
    }
    SDL_DetachThread(thread);
    return true;
}

// Under the lock: a device asked for; with no thread to open it, the answer is none.
static void StartOpener(std::unique_lock<std::mutex> &held) {
    opener.openWanted = true;
    opener.answered = false;
    if (StartSoundThread(held)) return;
    opener.openWanted = false;
    opener.answered = true;
    opener.device = 0;
    opener.why = SDL_GetError();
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
    if (deviceLost && !opener.busy && !opener.closed && int32_t(now - nextTryAt) >= 0) StartOpener(held);
}

bool CloseSoundDeviceNow(SDL_AudioDeviceID device) {
    std::unique_lock<std::mutex> held(opener.lock);
    deviceLost = lateWanted = false;
    if (opener.closed) return true;
    if (opener.closeWanted) return false;   // a close not done in time: not waited for again
    opener.closeWanted = true;
    opener.closing = device;
    if (!StartSoundThread(held)) return false;
    // A device held by a server that does not answer is left behind, and
    // SDL's audio with it, to the end of the process.
    return opener.finished.wait_for(held, std::chrono::milliseconds(kSoundCloseMs),
                                    [] { return opener.closed && !opener.busy; });
}

bool SoundOpenerBusy() {
    std::lock_guard<std::mutex> hold(opener.lock);
    return opener.busy;
}
