#include "platform/x11/x_errors.h"

#include <cstdio>

namespace {

unsigned long errors = 0;

int CountXError(Display* display, XErrorEvent* error) {
    ++errors;
#ifndef NDEBUG
    char text[256];
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "veshtar-widget: X error: %s (request %d.%d, resource 0x%lx)\n", text, error->request_code,
                 error->minor_code, error->resourceid);
#else
    (void)display;
    (void)error;
#endif
    return 0;
}

}  // namespace

void InstallXErrorHandler() { XSetErrorHandler(CountXError); }

unsigned long XErrorCount() { return errors; }
