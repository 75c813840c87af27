/* Finds the X window with the given title; "close" asks it to close, as a
 * window manager's close button does (WM_DELETE_WINDOW), "destroy" destroys
 * it as another program may (XDestroyWindow), "size" prints its size and
 * place on the screen as WIDTHxHEIGHT+X+Y, "key" presses and releases the key
 * named by its third argument (an X key name such as Return or Escape) in it,
 * as a keyboard does for the window that has the focus. Exit code 0 when it
 * was found.
 * "hang N" stands for an X server on display :N that takes connections and
 * never answers: it listens where the X library looks for that display,
 * prints "listening" and waits to be killed (exit code 1 when the place is
 * taken). */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

/* The title as bytes, whatever its encoding: SDL's question box names its
 * window in the locale's (UTF-8), which XFetchName does not return. */
static Window Find(Display *d, Window w, const char *title) {
    XTextProperty name;
    if (XGetWMName(d, w, &name) && name.value) {
        int same = name.format == 8 && name.nitems == strlen(title) && !memcmp(name.value, title, name.nitems);
        XFree(name.value);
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

/* A window may go away while it is looked at (SDL makes its window again
 * when the renderer wants another kind): such errors mean "not found". */
static int windowGone = 0;
static int IgnoreError(Display *d, XErrorEvent *e) {
    (void)d;
    (void)e;
    windowGone = 1;
    return 0;
}

/* The socket in the abstract namespace that the X library tries first for a
 * local display: it leaves no file behind and goes with the process. The
 * connections wait in its backlog, never accepted, never answered. */
static int Hang(const char *number) {
    struct sockaddr_un a;
    memset(&a, 0, sizeof a);
    a.sun_family = AF_UNIX;
    int n = snprintf(a.sun_path + 1, sizeof a.sun_path - 1, "/tmp/.X11-unix/X%d", atoi(number));
    int s = socket(AF_UNIX, SOCK_STREAM, 0);
    if (s < 0 || bind(s, (struct sockaddr *)&a, (socklen_t)(offsetof(struct sockaddr_un, sun_path) + 1 + n)) != 0 ||
        listen(s, 16) != 0)
        return 1;
    printf("listening\n");
    fflush(stdout);
    for (;;) pause();
}

int main(int argc, char **argv) {
    if (argc == 3 && !strcmp(argv[1], "hang")) return Hang(argv[2]);
    int key = argc == 4 && !strcmp(argv[1], "key");
    if (!key && (argc != 3 || (strcmp(argv[1], "find") && strcmp(argv[1], "close") && strcmp(argv[1], "size") &&
                               strcmp(argv[1], "destroy")))) {
        fprintf(stderr,
                "usage: close_window find|close|destroy|size TITLE, close_window key TITLE KEYNAME, or close_window "
                "hang NUMBER\n");
        return 2;
    }
    Display *d = XOpenDisplay(NULL);
    if (!d) return 3;
    XSetErrorHandler(IgnoreError);
    Window w = Find(d, DefaultRootWindow(d), argv[2]);
    if (!w) return 1;
    if (!strcmp(argv[1], "size")) {
        XWindowAttributes a;
        Window child;
        int x = 0, y = 0;
        if (!XGetWindowAttributes(d, w, &a)) return 1;
        XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &child);
        XSync(d, False);
        if (windowGone) return 1;
        printf("%dx%d+%d+%d\n", a.width, a.height, x, y);
    }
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
    if (key) {
        KeySym sym = XStringToKeysym(argv[3]);
        KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(d, sym);
        if (!code) {
            fprintf(stderr, "close_window: no key named %s\n", argv[3]);
            return 2;
        }
        XEvent ev;
        memset(&ev, 0, sizeof ev);
        ev.xkey.window = w;
        ev.xkey.root = DefaultRootWindow(d);
        ev.xkey.subwindow = None;
        ev.xkey.time = CurrentTime;
        ev.xkey.x = ev.xkey.y = 1;
        ev.xkey.same_screen = True;
        ev.xkey.keycode = code;
        ev.xkey.type = KeyPress;
        XSendEvent(d, w, False, KeyPressMask, &ev);
        ev.xkey.type = KeyRelease;
        XSendEvent(d, w, False, KeyReleaseMask, &ev);
        XSync(d, False);
        if (windowGone) return 1;
    }
    if (!strcmp(argv[1], "destroy")) {
        XDestroyWindow(d, w);
        XSync(d, False);
        if (windowGone) return 1;
    }
    XCloseDisplay(d);
    return 0;
}
