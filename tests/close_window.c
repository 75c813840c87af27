/* Asks the X window with the given title to close, as a window manager's close
 * button does (WM_DELETE_WINDOW). Exit code 0 when it was found and asked. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <string.h>

static Window Find(Display *d, Window w, const char *title) {
    char *name = NULL;
    if (XFetchName(d, w, &name) && name) {
        int same = strcmp(name, title) == 0;
        XFree(name);
        if (same) return w;
    }
    Window root, parent, *kids = NULL;
    unsigned int n = 0;
    Window found = 0;
    if (XQueryTree(d, w, &root, &parent, &kids, &n)) {
        for (unsigned int i = 0; i < n && !found; i++) found = Find(d, kids[i], title);
        if (kids) XFree(kids);
    }
    return found;
}

int main(int argc, char **argv) {
    if (argc != 3 || (strcmp(argv[1], "find") && strcmp(argv[1], "close"))) {
        fprintf(stderr, "usage: close_window find|close TITLE\n");
        return 2;
    }
    Display *d = XOpenDisplay(NULL);
    if (!d) return 3;
    Window w = Find(d, DefaultRootWindow(d), argv[2]);
    if (!w) return 1;
    if (!strcmp(argv[1], "close")) {
        XEvent ev;
        memset(&ev, 0, sizeof ev);
        ev.xclient.type = ClientMessage;
        ev.xclient.window = w;
        ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
        ev.xclient.format = 32;
        ev.xclient.data.l[0] = (long)XInternAtom(d, "WM_DELETE_WINDOW", False);
        ev.xclient.data.l[1] = CurrentTime;
        XSendEvent(d, w, False, NoEventMask, &ev);
        XFlush(d);
    }
    XCloseDisplay(d);
    return 0;
}
