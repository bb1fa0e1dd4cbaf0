#include "platform/posix/local_clock.h"

#include <time.h>

LocalTime ReadLocalClock() {
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    return LocalTime{static_cast<uint16_t>(local.tm_year + 1900), static_cast<uint16_t>(local.tm_mon + 1),
                     static_cast<uint16_t>(local.tm_mday),         static_cast<uint16_t>(local.tm_hour),
                     static_cast<uint16_t>(local.tm_min),          static_cast<uint16_t>(local.tm_sec)};
}
