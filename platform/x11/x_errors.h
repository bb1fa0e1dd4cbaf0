// X errors. Most are harmless here (a request on a window that went away only has no
// effect), so none ends the widget by itself; debug builds log each one. Where the
// widget cannot run without a request, the caller syncs and looks at the count.
#pragma once
#include <X11/Xlib.h>

void InstallXErrorHandler();
unsigned long XErrorCount();  // the errors received since the handler was installed
