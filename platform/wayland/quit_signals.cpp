#include "platform/wayland/quit_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

namespace {

int writeEnd = -1;

void OnQuitSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] ssize_t written = write(writeEnd, &byte, 1);  // a full pipe already wakes the loop
    errno = saved;
}

}  // namespace

int InstallQuitSignals() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
    writeEnd = ends[1];
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
    return ends[0];
}

bool TakeQuitSignal(int fd) {
    char bytes[16];
    bool taken = false;
    while (read(fd, bytes, sizeof bytes) > 0) taken = true;
    return taken;
}
