/*
 * Turns a std::tm into the widget's LocalTime, starting from the first covered day and replacing
 * that date when the year lies in or beyond the range.
 */
#include "widget/local_time.h"

#include "calendar/gregorian.h"

LocalTime LocalTimeFromTm(const std::tm& local) {
    // tm_year counts from 1900; widening it before the addition keeps a huge value from
    // overflowing int.
    const long long year = static_cast<long long>(local.tm_year) + 1900;
    LocalTime time{static_cast<uint16_t>(FirstYear), 1, 1, static_cast<uint16_t>(local.tm_hour),
                   static_cast<uint16_t>(local.tm_min), static_cast<uint16_t>(local.tm_sec)};
    if (year > LastYear) {
        time.year = LastYear;
        time.month = 12;
        time.day = 31;
    } else if (year >= FirstYear) {
        time.year = static_cast<uint16_t>(year);
        time.month = static_cast<uint16_t>(local.tm_mon + 1);
        time.day = static_cast<uint16_t>(local.tm_mday);
    }
    return time;
}
