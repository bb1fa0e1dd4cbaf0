#include "platform/posix/quit_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr int QuitSignals[] = {SIGTERM, SIGINT, SIGHUP};
int writeEnd = -1;

void OnQuitSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] ssize_t written = write(writeEnd, &byte, 1);  // a full pipe already holds the news
    errno = saved;
}

}  // namespace

int InstallQuitSignals() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
    writeEnd = ends[1];
    for (int signal : QuitSignals) {
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = OnQuitSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(signal, &action, nullptr);
    }
    return ends[0];
}

void ResetQuitSignals() {
    for (int signal : QuitSignals) {
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == OnQuitSignal) {
            ::signal(signal, SIG_DFL);
        }
    }
}

bool TakeQuitSignal(int fd) {
    char bytes[16];
    bool taken = false;
    while (read(fd, bytes, sizeof bytes) > 0) taken = true;
    return taken;
}
