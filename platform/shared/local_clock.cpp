#include "platform/shared/local_clock.h"

#include <ctime>

LocalTime LocalClockNow() {
    time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    return LocalTime{static_cast<uint16_t>(local.tm_year + 1900), static_cast<uint16_t>(local.tm_mon + 1),
                     static_cast<uint16_t>(local.tm_mday),         static_cast<uint16_t>(local.tm_hour),
                     static_cast<uint16_t>(local.tm_min),          static_cast<uint16_t>(local.tm_sec)};
}
