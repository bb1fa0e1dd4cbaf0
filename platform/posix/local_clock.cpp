#include "platform/posix/local_clock.h"

#include <time.h>

#include "app/local_time.h"

LocalTime ReadLocalClock() {
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    return LocalTimeFromTm(local);
}
