#include "platform/posix/open_link.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "calendar/utf8.h"
#include "platform/posix/quit_signals.h"

void OpenLink(std::u16string_view address) {
    const std::string text = ToUtf8(address);
    // Two forks: the first child starts xdg-open and ends at once, so it is reaped here
    // at once; xdg-open, orphaned, is reaped by init. Nothing of this process's signal
    // handling changes.
    const pid_t child = fork();
    if (child < 0) return;
    if (child == 0) {
        ResetQuitSignals();  // a signal to the child must not end the widget
        if (fork() == 0) {
            // Its own session: the browser outlives the widget and a terminal's interrupt.
            setsid();
            execlp("xdg-open", "xdg-open", text.c_str(), static_cast<char*>(nullptr));
        }
        _exit(127);
    }
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}
