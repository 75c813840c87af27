// The display modes the screen offers and the desktop's size.
#include "platform/platform_internal.h"

static std::vector<TGraphicsMode> lastListed;   // the real display's modes when last asked

std::vector<TGraphicsMode> ListDisplayModes() { return gMachineDisplay.modes(); }

std::vector<TGraphicsMode> MachineDisplayModes() {
    // A display lost is not asked again: the modes it offered when it answered.
    if (gDisplayLost) return lastListed;
    std::vector<TGraphicsMode> modes;
    if (!gVideoReady) return modes;
    int n = SDL_GetNumDisplayModes(0);
    // SDL lists the largest first; the game wants the smallest first.
    for (int i = n - 1; i >= 0; i--) {
        SDL_DisplayMode dm;
        if (SDL_GetDisplayMode(0, i, &dm) != 0) continue;
        int bits = int(SDL_BITSPERPIXEL(dm.format));
        TGraphicsMode m = {dm.w, dm.h, bits >= 24 ? 32 : bits, dm.refresh_rate};
        bool seen = false;
        for (const TGraphicsMode &o : modes)
            if (o.width == m.width && o.height == m.height && o.depth == m.depth && o.hertz == m.hertz) seen = true;
        if (!seen) modes.push_back(m);
    }
    lastListed = modes;
    return modes;
}

int DisplayModeAvailable(int width, int height, int depth, int hertz) {
    for (const TGraphicsMode &m : ListDisplayModes()) {
        if (width && m.width != width) continue;
        if (height && m.height != height) continue;
        if (depth && m.depth != depth) continue;
        if (hertz && m.hertz != hertz) continue;
        return 1;
    }
    return 0;
}

int DesktopWidth() { return gMachineDisplay.desktopWidth(); }

int DesktopHeight() { return gMachineDisplay.desktopHeight(); }

int MachineDesktopWidth() {
    SDL_DisplayMode dm;
    if (!gVideoReady || SDL_GetDesktopDisplayMode(0, &dm) != 0) return 0;
    return dm.w;
}

int MachineDesktopHeight() {
    SDL_DisplayMode dm;
    if (!gVideoReady || SDL_GetDesktopDisplayMode(0, &dm) != 0) return 0;
    return dm.h;
}
