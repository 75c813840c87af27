/* Finds the X window with the given title; "close" asks it to close, as a
 * window manager's close button does (WM_DELETE_WINDOW), "destroy" destroys
 * it as another program may (XDestroyWindow), "size" prints its size and
 * place on the screen as WIDTHxHEIGHT+X+Y, "key" presses and releases the key
 * named by its third argument (an X key name such as Return or Escape) in it,
 * as a keyboard does for the window that has the focus (keys joined by "+",
 * such as Control_L+y, are pressed in turn and released the other way round), "click X Y" moves
 * the pointer to X,Y in it and clicks the left button there, "kill" ends the
 * connection of the program that made it (XKillClient), "drag" starts a drag
 * over it from a window that no longer exists (the X library's request for
 * that window's list of types then fails: an error about a window that is
 * not the game's; "drag-none" names no window, None, as the source), "shot FILE" writes what it shows as a PPM picture and
 * prints how many of its pixels differ from its top left one, "shown" only
 * says whether it is on the screen (mapped), "cover" maps a black window over
 * the whole screen for a moment and takes it away again (what it covered is
 * then to be drawn again). Exit code 0 when it was found (and for "shown",
 * shown).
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

/* The window's pixels as a binary PPM. */
static int Shot(Display *d, Window w, const char *path) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a)) return 1;
    XImage *image = XGetImage(d, w, 0, 0, (unsigned)a.width, (unsigned)a.height, AllPlanes, ZPixmap);
    XSync(d, False);
    if (!image || windowGone) return 1;
    FILE *f = fopen(path, "wb");
    if (!f) return 2;
    fprintf(f, "P6\n%d %d\n255\n", a.width, a.height);
    unsigned long background = XGetPixel(image, 0, 0);
    long ink = 0;
    for (int y = 0; y < a.height; y++)
        for (int x = 0; x < a.width; x++) {
            unsigned long p = XGetPixel(image, x, y);
            unsigned char rgb[3] = {(unsigned char)(p >> 16), (unsigned char)(p >> 8), (unsigned char)p};
            fwrite(rgb, 1, 3, f);
            ink += p != background;
        }
    XDestroyImage(image);
    printf("%ld\n", ink); /* pixels unlike the top left corner's */
    return fclose(f) == 0 ? 0 : 2;
}

/* Motion to X,Y, then the left button pressed and released there, as sent
 * events (the program takes the pointer's place from the motion). */
static void Click(Display *d, Window w, int x, int y) {
    XEvent ev;
    memset(&ev, 0, sizeof ev);
    ev.xmotion.type = MotionNotify;
    ev.xmotion.window = w;
    ev.xmotion.root = DefaultRootWindow(d);
    ev.xmotion.time = CurrentTime;
    ev.xmotion.x = x;
    ev.xmotion.y = y;
    ev.xmotion.same_screen = True;
    XSendEvent(d, w, False, PointerMotionMask, &ev);
    memset(&ev, 0, sizeof ev);
    ev.xbutton.window = w;
    ev.xbutton.root = DefaultRootWindow(d);
    ev.xbutton.time = CurrentTime;
    ev.xbutton.x = x;
    ev.xbutton.y = y;
    ev.xbutton.same_screen = True;
    ev.xbutton.button = Button1;
    ev.xbutton.type = ButtonPress;
    XSendEvent(d, w, False, ButtonPressMask, &ev);
    ev.xbutton.type = ButtonRelease;
    ev.xbutton.state = Button1Mask;
    XSendEvent(d, w, False, ButtonReleaseMask, &ev);
}

/* The first message of a drag (XdndEnter) naming as its source a window
 * made and destroyed here, and saying that the source lists its types in a
 * property: the receiver asks for that property of a window that is gone. */
static void DragFromNowhere(Display *d, Window w, int none) {
    Window gone = None;
    if (!none) {
        gone = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
        XDestroyWindow(d, gone);
        XSync(d, False);
    }
    XEvent ev;
    memset(&ev, 0, sizeof ev);
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(d, "XdndEnter", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = (long)gone;
    ev.xclient.data.l[1] = (5L << 24) | 1; /* version 5, more than three types */
    XSendEvent(d, w, False, NoEventMask, &ev);
}

int main(int argc, char **argv) {
    if (argc == 3 && !strcmp(argv[1], "hang")) return Hang(argv[2]);
    int key = argc == 4 && !strcmp(argv[1], "key");
    int shot = argc == 4 && !strcmp(argv[1], "shot");
    int click = argc == 5 && !strcmp(argv[1], "click");
    if (!key && !shot && !click &&
        (argc != 3 || (strcmp(argv[1], "find") && strcmp(argv[1], "close") && strcmp(argv[1], "size") &&
                       strcmp(argv[1], "destroy") && strcmp(argv[1], "kill") && strcmp(argv[1], "drag") && strcmp(argv[1], "drag-none") &&
                       strcmp(argv[1], "shown") && strcmp(argv[1], "cover")))) {
        fprintf(stderr,
                "usage: close_window find|shown|close|destroy|kill|drag|drag-none|size|cover TITLE, close_window key TITLE KEYNAME, "
                "close_window click TITLE X Y, close_window shot TITLE FILE, or close_window hang NUMBER\n");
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
        KeyCode codes[4];
        unsigned int states[4];
        int count = 0;
        unsigned int state = 0;
        for (char *name = strtok(argv[3], "+"); name && count < 4; name = strtok(NULL, "+")) {
            KeySym sym = XStringToKeysym(name);
            KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(d, sym);
            if (!code) {
                fprintf(stderr, "close_window: no key named %s\n", name);
                return 2;
            }
            codes[count] = code;
            states[count++] = state;   /* the modifiers held when it goes down */
            if (sym == XK_Control_L || sym == XK_Control_R) state |= ControlMask;
            if (sym == XK_Shift_L || sym == XK_Shift_R) state |= ShiftMask;
            if (sym == XK_Alt_L || sym == XK_Alt_R) state |= Mod1Mask;
        }
        XEvent ev;
        memset(&ev, 0, sizeof ev);
        ev.xkey.window = w;
        ev.xkey.root = DefaultRootWindow(d);
        ev.xkey.subwindow = None;
        ev.xkey.time = CurrentTime;
        ev.xkey.x = ev.xkey.y = 1;
        ev.xkey.same_screen = True;
        for (int i = 0; i < count; i++) {
            ev.xkey.keycode = codes[i];
            ev.xkey.state = states[i];
            ev.xkey.type = KeyPress;
            XSendEvent(d, w, False, KeyPressMask, &ev);
        }
        for (int i = count - 1; i >= 0; i--) {
            ev.xkey.keycode = codes[i];
            ev.xkey.state = states[i];
            ev.xkey.type = KeyRelease;
            XSendEvent(d, w, False, KeyReleaseMask, &ev);
        }
        XSync(d, False);
        if (windowGone) return 1;
    }
    if (shot) return Shot(d, w, argv[3]);
    if (!strcmp(argv[1], "shown")) {
        XWindowAttributes a;
        int viewable = XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
        XSync(d, False);
        return viewable && !windowGone ? 0 : 1;
    }
    if (click) {
        Click(d, w, atoi(argv[3]), atoi(argv[4]));
        XSync(d, False);
        if (windowGone) return 1;
    }
    if (!strcmp(argv[1], "kill")) {
        XKillClient(d, w);
        XSync(d, False);
    }
    if (!strcmp(argv[1], "drag") || !strcmp(argv[1], "drag-none")) {
        DragFromNowhere(d, w, !strcmp(argv[1], "drag-none"));
        XSync(d, False);
    }
    if (!strcmp(argv[1], "cover")) {
        XWindowAttributes root;
        XGetWindowAttributes(d, DefaultRootWindow(d), &root);
        XSetWindowAttributes a;
        a.override_redirect = True;
        a.background_pixel = BlackPixel(d, DefaultScreen(d));
        Window cover = XCreateWindow(d, DefaultRootWindow(d), 0, 0, (unsigned)root.width, (unsigned)root.height, 0,
                                     CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &a);
        XMapRaised(d, cover);
        XSync(d, False);
        usleep(300000);
        XDestroyWindow(d, cover);
        XSync(d, False);
    }
    if (!strcmp(argv[1], "destroy")) {
        XDestroyWindow(d, w);
        XSync(d, False);
        if (windowGone) return 1;
    }
    XCloseDisplay(d);
    return 0;
}
