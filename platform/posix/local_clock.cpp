#include "platform/posix/local_clock.h"

#include <stdlib.h>
#include <time.h>

#include <optional>
#include <string>

#include "widget/local_time.h"

namespace {

// The zone file is looked at again this often, not at every reading: tzset's stat of it
// costs an idle tick about as much as drawing the tick's second.
constexpr time_t ZoneFileSeconds = 5;

// Whether the zone must be read anew: at the first reading, when TZ has changed (a
// string compared, no system call), and every ZoneFileSeconds for the zone file.
bool ZoneMayHaveChanged(time_t now) {
    static std::optional<time_t> fileRead;
    static std::optional<std::string> tzRead;  // none: TZ unset
    const char* tz = getenv("TZ");
    const bool tzChanged = tz ? !tzRead || *tzRead != tz : tzRead.has_value();
    // A clock set back reads the file at once too.
    if (!tzChanged && fileRead && now >= *fileRead && now - *fileRead < ZoneFileSeconds) return false;
    fileRead = now;
    tzRead = tz ? std::optional<std::string>(tz) : std::nullopt;
    return true;
}

}  // namespace

LocalTime ReadLocalClock() {
    // localtime_r, unlike localtime, does not look at the zone again once it has read it.
    // tzset does: it reads the zone anew when TZ or the zone file (/etc/localtime without
    // TZ) has changed, so that a new system zone is followed while the widget runs.
    const time_t now = time(nullptr);
    if (ZoneMayHaveChanged(now)) tzset();
    tm local{};
    localtime_r(&now, &local);
    return LocalTimeFromTm(local);
}
