// Preloaded into veshtar by its tests: time() gives the seconds since 1970 in
// FIXED_CLOCK instead of the system clock's, so that a test can put the clock where
// it cannot be set (outside 1901 to 2050).
#include <stdlib.h>
#include <time.h>

time_t time(time_t* out) {
    const char* fixed = getenv("FIXED_CLOCK");
    const time_t now = fixed != NULL ? (time_t)strtoll(fixed, NULL, 10) : 0;
    if (out != NULL) *out = now;
    return now;
}
