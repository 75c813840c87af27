// The test platform's display: a software renderer on an off-screen surface,
// the modes and the desktop the test sets, and vertical blanks on the virtual clock.
#include "platform/images.h"
#include "platform/video.h"
#include "platform/testing/test_machine.h"

static std::vector<TGraphicsMode> testModes = {
    {640, 480, 32, 60}, {800, 600, 32, 60}, {1024, 768, 32, 60}, {1280, 720, 32, 60}, {1920, 1080, 32, 60}};

SDL_Surface *gTestScreen = nullptr;

static int testDesktopW = 0, testDesktopH = 0;         // the desktop, 0 unknown
static int testFullScreenW = 0, testFullScreenH = 0;   // the size its full screen really takes, 0 as asked

static bool MakeOffscreenRenderer(int width, int height, int depth, int) {
    if (depth != 0 && testFullScreenW > 0 && testFullScreenH > 0) {
        width = testFullScreenW;
        height = testFullScreenH;
    }
    if (gTestScreen) SDL_FreeSurface(gTestScreen);   // its renderer went with the last display
    gTestScreen = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!gTestScreen) return false;
    gRenderer = SDL_CreateSoftwareRenderer(gTestScreen);
    gFullScreen = depth != 0;
    return gRenderer != nullptr;
}

// A display that cannot be opened leaves the test running without one.
static void RunOnUnseen(int, int, int, const std::string &) {}

static void NoVsync(int) {}

static void (*blankHook)() = nullptr;

// The next multiple of 1/60 s on the virtual clock; then the test's hook.
static void WaitVirtualBlank() {
    uint64_t now = gVirtualClock;
    uint64_t k = now * kFrameHertz / 1000 + 1;
    uint64_t at = (k * 1000 + kFrameHertz - 1) / kFrameHertz;
    AdvanceVirtualClock(uint32_t(at - now));
    if (blankHook) blankHook();
}

void TestSetBlankHook(void (*hook)()) { blankHook = hook; }

// The real machine's 60 Hz hold in place of the simulated blank.
static bool machineFrameHold = false;

static void WaitBlankAsSet() {
    if (machineFrameHold)
        HoldFrameToSixtyHertz();
    else
        WaitVirtualBlank();
}

void TestUseMachineFrameHold(int on) { machineFrameHold = on != 0; }

static std::vector<TGraphicsMode> ModesAsSet() { return testModes; }

static int DesktopWidthAsSet() { return testDesktopW; }

static int DesktopHeightAsSet() { return testDesktopH; }

const MachineDisplay kTestDisplay = {
    .makeRenderer = MakeOffscreenRenderer,
    .notOpened = RunOnUnseen,
    .setVsync = NoVsync,
    .waitVerticalBlank = WaitBlankAsSet,
    .modes = ModesAsSet,
    .desktopWidth = DesktopWidthAsSet,
    .desktopHeight = DesktopHeightAsSet,
};

void TestSetDisplayModes(const std::vector<TGraphicsMode> &modes) { testModes = modes; }

void TestSetDesktopSize(int width, int height) {
    testDesktopW = width;
    testDesktopH = height;
}

void TestSetFullScreenSize(int width, int height) {
    testFullScreenW = width;
    testFullScreenH = height;
}

void TestSetMaxTextureSize(int size) { gTextureLimit = size; }

int TestPresentCount() { return gPresentCount; }
