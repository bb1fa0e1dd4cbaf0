#include "platform/wayland/open_link.h"

#include <glib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/posix/quit_signals.h"

void OpenLink(std::u16string_view address) {
    // Unpaired surrogates cannot be said in UTF-8: such an address is not opened.
    gchar* utf8 = g_utf16_to_utf8(reinterpret_cast<const gunichar2*>(address.data()),
                                  static_cast<glong>(address.size()), nullptr, nullptr, nullptr);
    if (!utf8) return;
    const std::string text(utf8);
    g_free(utf8);
    pid_t child = fork();
    if (child < 0) return;
    if (child == 0) {
        ResetQuitSignals();  // a signal to the child must not end the widget
        // In its own session, so that it outlives the widget and a terminal's interrupt.
        setsid();
        if (fork() == 0) {
            execlp("xdg-open", "xdg-open", text.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        _exit(0);
    }
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}
