// The window's messages: turned into input, focus changes and game events.
#include "platform/display_watch.h"
#include "platform/input.h"
#include "platform/machine.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "platform/timing.h"
#include "platform/video.h"

enum { MaxQueuedEvents = 64 };

static int eventQueue[MaxQueuedEvents];
static int eventHead = 0, eventCount = 0;
static int currentEvent = 0;

void QueueEvent(int code) {
    if (eventCount == MaxQueuedEvents) return;   // a full queue drops the newest
    eventQueue[(eventHead + eventCount) % MaxQueuedEvents] = code;
    eventCount++;
}

static void HandleSdlEvent(const SDL_Event &ev) {
    switch (ev.type) {
        case SDL_QUIT: QueueEvent(AppTerminate); break;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_CLOSE)
                QueueEvent(AppTerminate);
            else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                ForgetKeyStates();
            else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                FullScreenRegained();
            else if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                FollowDisplaySize();
            break;
        case SDL_KEYDOWN:
            if (!ev.key.repeat) KeyWentDown(VirtualKeyForSdl(ev.key.keysym));
            break;
        case SDL_KEYUP: KeyWentUp(VirtualKeyForSdl(ev.key.keysym)); break;
        case SDL_TEXTINPUT: {
            // UTF-8 to one code per character; only the Latin-1 range is kept.
            const unsigned char *p = reinterpret_cast<const unsigned char *>(ev.text.text);
            while (*p) {
                int c = *p++;
                if (c >= 0xC0 && c < 0xE0 && (*p & 0xC0) == 0x80) {
                    c = ((c & 0x1F) << 6) | (*p++ & 0x3F);
                } else if (c >= 0x80) {
                    while ((*p & 0xC0) == 0x80) p++;
                    c = -1;
                }
                if (c > 0 && c < 256) AddTypedChar(c);
            }
            break;
        }
        case SDL_AUDIODEVICEREMOVED:
            if (!ev.adevice.iscapture) SoundDeviceRemoved(ev.adevice.which);
            break;
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED:
        case SDL_JOYAXISMOTION:
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP: HandleJoystickEvent(ev); break;
        default: break;
    }
}

int gEventPumpCount = 0;
static uint32_t pumpAtClock = 0;   // the clock at the last fetch

// One SDL pump, then the queue is drained without pumping again.
static void FetchMachineMessages() {
    SDL_PumpEvents();
    SDL_Event ev;
    while (SDL_PeepEvents(&ev, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) HandleSdlEvent(ev);
    // A window destroyed by another program ends the game as a close does.
    if (TakeWindowGone()) QueueEvent(AppTerminate);
    FitFullScreenToDesk();
    MixerCatchUp();
}

static const MachineInput kRealInput = {FetchMachineMessages, OpenMachineJoysticks};
const MachineInput *gMachineInput = &kRealInput;

// Fetches the system's messages.
void PumpPlatformEvents() {
    gEventPumpCount++;
    pumpAtClock = MillisecondClock();
    if (gServicesStarted) {
        gMachineInput->fetchMessages();
        gMachineSound->pollDevice();
    }
    CountTimerTicks();
}

// The queries of one pass read what the pass's fetch stored. Presenting a
// frame fetches; so does a query when none came for a while (a loop that
// neither draws nor waits).
void RefreshPlatformEvents() {
    if (uint32_t(MillisecondClock() - pumpAtClock) >= kPumpIntervalMs) {
        PumpPlatformEvents();
        return;
    }
    CountTimerTicks();
}

int TakeNextEvent() {
    RefreshPlatformEvents();
    if (eventCount == 0) {
        currentEvent = 0;
        return 0;
    }
    currentEvent = eventQueue[eventHead];
    eventHead = (eventHead + 1) % MaxQueuedEvents;
    eventCount--;
    return currentEvent;
}

int CurrentEventCode() { return currentEvent; }
