// The display modes the screen offers and the desktop's size.
#include "platform/display_watch.h"
#include "platform/machine.h"
#include "platform/platform.h"
#include "platform/video.h"

static std::vector<TGraphicsMode> lastListed;   // the real display's modes when last asked

std::vector<TGraphicsMode> ListDisplayModes() { return gMachineDisplay->modes(); }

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

int DesktopWidth() { return gMachineDisplay->desktopWidth(); }

int DesktopHeight() { return gMachineDisplay->desktopHeight(); }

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

// ---- the desk as the X server has it now
// SDL reads the monitors once, at its start, and its own mode switch sets the
// whole X screen to the size of the one monitor it switches. The game asks
// the server itself (through the X libraries SDL has loaded) where the
// monitor it fills is and how many are lit, before it switches and whenever
// the desk changes.

#include <SDL_syswm.h>   // after the game's headers: the X library's macros
#include <X11/extensions/Xrandr.h>
#include <dlfcn.h>

namespace {
struct DeskCalls {
    bool loaded = false, usable = false;
    Status (*getGeometry)(Display *, Drawable, Window *, int *, int *, unsigned *, unsigned *, unsigned *, unsigned *);
    Bool (*queryExtension)(Display *, const char *, int *, int *, int *);
    int (*moveResize)(Display *, Window, int, int, unsigned, unsigned);
    int (*flush)(Display *);
    XRRScreenResources *(*resources)(Display *, Window);
    void (*freeResources)(XRRScreenResources *);
    XRROutputInfo *(*outputInfo)(Display *, XRRScreenResources *, RROutput);
    void (*freeOutputInfo)(XRROutputInfo *);
    XRRCrtcInfo *(*crtcInfo)(Display *, XRRScreenResources *, RRCrtc);
    RROutput (*primary)(Display *, Window);
    void (*freeCrtcInfo)(XRRCrtcInfo *);
};
DeskCalls desk;

template <typename F>
bool Take(void *lib, const char *name, F *to) {
    *to = reinterpret_cast<F>(dlsym(lib, name));
    return *to != nullptr;
}

bool LoadDeskCalls() {
    if (desk.loaded) return desk.usable;
    desk.loaded = true;
    void *x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    void *xrandr = dlopen("libXrandr.so.2", RTLD_LAZY | RTLD_NOLOAD);
    desk.usable =
        x11 && xrandr && Take(x11, "XGetGeometry", &desk.getGeometry) &&
        Take(x11, "XQueryExtension", &desk.queryExtension) && Take(x11, "XMoveResizeWindow", &desk.moveResize) &&
        Take(x11, "XFlush", &desk.flush) && Take(xrandr, "XRRGetScreenResourcesCurrent", &desk.resources) &&
        Take(xrandr, "XRRFreeScreenResources", &desk.freeResources) &&
        Take(xrandr, "XRRGetOutputInfo", &desk.outputInfo) && Take(xrandr, "XRRFreeOutputInfo", &desk.freeOutputInfo) &&
        Take(xrandr, "XRRGetCrtcInfo", &desk.crtcInfo) && Take(xrandr, "XRRFreeCrtcInfo", &desk.freeCrtcInfo) &&
        Take(xrandr, "XRRGetOutputPrimary", &desk.primary);
    // Both stay loaded as long as SDL's video does.
    if (x11) dlclose(x11);
    if (xrandr) dlclose(xrandr);
    return desk.usable;
}

bool WindowOnX(SDL_Window *window, Display **display, Window *xwindow) {
    if (!window || gDisplayLost) return false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    *display = info.info.x11.display;
    *xwindow = info.info.x11.window;
    return LoadDeskCalls();
}
}   // namespace

bool ReadDeskNow(SDL_Window *window, DeskNow *now) {
    Display *display;
    Window xwindow;
    if (!WindowOnX(window, &display, &xwindow)) return false;
    Window root = DefaultRootWindow(display);
    Window rootBack;
    int x, y;
    unsigned w, h, border, depth;
    if (!desk.getGeometry(display, root, &rootBack, &x, &y, &w, &h, &border, &depth)) return false;
    *now = DeskNow{};
    now->screenW = int(w);
    now->screenH = int(h);
    int opcode, event, error;
    now->xwayland = desk.queryExtension(display, "XWAYLAND", &opcode, &event, &error);
    XRRScreenResources *res = desk.resources(display, root);
    if (!res) return false;
    // The monitor filled is SDL's first display: the primary one, or where
    // there is none lit, the first lit.
    RROutput primary = desk.primary(display, root);
    bool found = false;
    for (int i = 0; i < res->noutput; i++) {
        XRROutputInfo *output = desk.outputInfo(display, res, res->outputs[i]);
        if (!output) continue;
        if (SDL_strncmp(output->name, "XWAYLAND", 8) == 0) now->xwayland = true;
        if (output->crtc) {
            XRRCrtcInfo *crtc = desk.crtcInfo(display, res, output->crtc);
            if (crtc && crtc->mode != None) {
                now->monitors++;
                if (!found || res->outputs[i] == primary) {
                    now->monitor = {crtc->x, crtc->y, int(crtc->width), int(crtc->height)};
                    found = true;
                }
            }
            if (crtc) desk.freeCrtcInfo(crtc);
        }
        desk.freeOutputInfo(output);
    }
    desk.freeResources(res);
    return found;
}

void PlaceWindowOnX(SDL_Window *window, const SDL_Rect &place) {
    Display *display;
    Window xwindow;
    if (!WindowOnX(window, &display, &xwindow)) return;
    desk.moveResize(display, xwindow, place.x, place.y, unsigned(place.w), unsigned(place.h));
    desk.flush(display);
}
