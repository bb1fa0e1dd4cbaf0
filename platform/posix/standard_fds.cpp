#include "platform/posix/standard_fds.h"

#include <fcntl.h>

#include <cerrno>

void OpenClosedStandardFds() {
    for (int fd = 0; fd <= 2; ++fd) {
        // open takes the lowest free number, which is this one: the lower ones are open.
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    }
}
