/* How long the widget takes to answer a hover: moves the pointer onto a spot of the
 * screen and reads the screen back until the pixels around that spot change.
 *   hover_latency X Y REPEATS      X, Y: the spot in root coordinates
 * Between repeats the pointer rests 5 pixels left of the widget's top-left corner plus
 * (100, 60), a spot of glass with no button, whose pointer position is given by OFF_X, OFF_Y.
 * Prints one latency in milliseconds per line. Built natively by measure_widget.sh. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static double Now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* The 16 x 12 pixels around the spot, packed. */
static void Grab(Display* display, int x, int y, unsigned long* out) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), x - 8, y - 6, 16, 12, AllPlanes, ZPixmap);
    for (int j = 0; j < 12; ++j)
        for (int i = 0; i < 16; ++i) out[j * 16 + i] = XGetPixel(image, i, j);
    XDestroyImage(image);
}

static void Rest(double ms) {
    struct timespec t = {(time_t)(ms / 1e3), (long)((ms - (time_t)(ms / 1e3) * 1e3) * 1e6)};
    nanosleep(&t, NULL);
}

int main(int argc, char** argv) {
    if (argc < 6) {
        fprintf(stderr, "usage: hover_latency X Y OFF_X OFF_Y REPEATS\n");
        return 2;
    }
    int x = atoi(argv[1]), y = atoi(argv[2]), offX = atoi(argv[3]), offY = atoi(argv[4]);
    int repeats = atoi(argv[5]);
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "hover_latency: cannot open the display\n");
        return 1;
    }
    Window root = DefaultRootWindow(display);
    unsigned long before[192], now[192];
    for (int r = 0; r < repeats; ++r) {
        XWarpPointer(display, None, root, 0, 0, 0, 0, offX, offY);
        XSync(display, False);
        Rest(1300 + 97 * r % 700);  /* land anywhere within the clock's second */
        Grab(display, x, y, before);
        XWarpPointer(display, None, root, 0, 0, 0, 0, x, y);
        XSync(display, False);
        double start = Now(), latency = -1;
        while (Now() - start < 3000) {
            Grab(display, x, y, now);
            if (memcmp(before, now, sizeof now) != 0) {
                latency = Now() - start;
                break;
            }
            Rest(1);
        }
        printf("%.1f\n", latency);
        fflush(stdout);
    }
    XCloseDisplay(display);
    return 0;
}
