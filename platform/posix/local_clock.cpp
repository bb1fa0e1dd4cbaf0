#include "platform/posix/local_clock.h"

#include <time.h>

#include "widget/local_time.h"

LocalTime ReadLocalClock() {
    // localtime_r, unlike localtime, need not look at the zone again once it has read it.
    // tzset does, at the cost of a stat: it reads the zone anew when TZ or the zone file
    // (/etc/localtime without TZ) has changed, so that a new system zone is followed
    // while the widget runs.
    tzset();
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    return LocalTimeFromTm(local);
}
