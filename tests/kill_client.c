// Ends the X connection of the client that made a window, as `xkill` does: the
// server closes that client's connection, and the client meets a lost display.
//   kill_client WINDOW_ID (decimal or 0x... hex, as xdotool prints it)
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char **argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: kill_client WINDOW_ID\n");
        return 2;
    }
    char *end = NULL;
    unsigned long window = strtoul(argv[1], &end, 0);
    if (!end || *end || window == 0) {
        fprintf(stderr, "kill_client: not a window id: %s\n", argv[1]);
        return 2;
    }
    Display *d = XOpenDisplay(NULL);
    if (!d) return 3;
    XKillClient(d, (XID)window);
    XSync(d, False);
    XCloseDisplay(d);
    return 0;
}
