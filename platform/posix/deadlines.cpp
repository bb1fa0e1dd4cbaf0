#include "platform/posix/deadlines.h"

namespace {
constexpr long NsPerSecond = 1'000'000'000;
}

timespec NextClockDeadline(timespec wallNow) {
    return timespec{wallNow.tv_sec + 1, ClockTickLateNs};
}

timespec AddMilliseconds(timespec t, long ms) {
    t.tv_sec += ms / 1000;
    t.tv_nsec += ms % 1000 * 1'000'000;
    if (t.tv_nsec >= NsPerSecond) {
        t.tv_nsec -= NsPerSecond;
        ++t.tv_sec;
    }
    return t;
}

bool NotBefore(timespec a, timespec b) {
    return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec >= b.tv_nsec);
}

int PollTimeoutMs(timespec now, timespec deadline) {
    if (NotBefore(now, deadline)) return 0;
    long long ns = (static_cast<long long>(deadline.tv_sec) - now.tv_sec) * NsPerSecond + (deadline.tv_nsec - now.tv_nsec);
    return static_cast<int>((ns + 999'999) / 1'000'000);
}

timespec ClockNow(clockid_t clock) {
    timespec t;
    clock_gettime(clock, &t);
    return t;
}
