/* Looks at the whole screen of the X server on $DISPLAY (what its windows
 * show, a nested compositor's output included):
 *   screen_spot R G B   prints "X Y W H N" for the pixels of that colour: the
 *                       place and size of the rectangle around them all and
 *                       how many there are; exit code 1 when there is none
 *   screen_spot at X Y  prints the colour of one pixel as "R G B"
 * Exit code 3 when no server answers. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char **argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: screen_spot R G B, or screen_spot at X Y\n");
        return 2;
    }
    int at = !strcmp(argv[1], "at");
    unsigned long want = ((unsigned long)atoi(argv[1]) << 16) | ((unsigned long)atoi(argv[2]) << 8) |
                         (unsigned long)atoi(argv[3]);
    Display *d = XOpenDisplay(NULL);
    if (!d) return 3;
    Window root = DefaultRootWindow(d);
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, root, &a)) return 3;
    XImage *image = XGetImage(d, root, 0, 0, (unsigned)a.width, (unsigned)a.height, AllPlanes, ZPixmap);
    if (!image) return 3;
    if (at) {
        int x = atoi(argv[2]), y = atoi(argv[3]);
        int inside = x >= 0 && y >= 0 && x < a.width && y < a.height;
        unsigned long p = inside ? XGetPixel(image, x, y) : 0;
        XDestroyImage(image);
        XCloseDisplay(d);
        if (!inside) return 1;
        printf("%lu %lu %lu\n", (p >> 16) & 255, (p >> 8) & 255, p & 255);
        return 0;
    }
    long count = 0;
    int left = a.width, top = a.height, right = -1, bottom = -1;
    for (int y = 0; y < a.height; y++)
        for (int x = 0; x < a.width; x++)
            if ((XGetPixel(image, x, y) & 0xFFFFFF) == want) {
                count++;
                if (x < left) left = x;
                if (x > right) right = x;
                if (y < top) top = y;
                if (y > bottom) bottom = y;
            }
    XDestroyImage(image);
    XCloseDisplay(d);
    if (!count) return 1;
    printf("%d %d %d %d %ld\n", left, top, right - left + 1, bottom - top + 1, count);
    return 0;
}
