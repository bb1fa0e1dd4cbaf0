// Timer arithmetic of the loop: the clock ticks just after each whole second of the
// wall clock, the auto-repeat every 100 ms of the monotonic clock.
#pragma once
#include <ctime>

inline constexpr long ClockTickLateNs = 5'000'000;  // after the second boundary: never a second early

timespec NextClockDeadline(timespec wallNow);     // the next whole second plus ClockTickLateNs
timespec AddMilliseconds(timespec t, long ms);
bool NotBefore(timespec a, timespec b);           // a >= b
int PollTimeoutMs(timespec now, timespec deadline);  // rounded up, 0 when due
timespec ClockNow(clockid_t clock);
