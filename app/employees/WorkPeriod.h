#pragma once
// The length of a work period from its clock-in and clock-out as stored
// (local "YYYYMMDD" dates and "HHMM" times), measured between the two
// instants they name in the local time zone, so that a period across a
// change to or from summer time is exact. And the clock the time clock
// reads, which tests may replace.

#include <cstdint>

#include "foundation/qelString.h"

namespace WorkPeriod {

// The instant (seconds since the epoch) of a local date and "HHMM" or
// "HHMMSS" time; false when either is malformed.
bool localInstant(const qelString& date, const qelString& time, int64_t& instant);

// Seconds from clock-in to clock-out; false when a part is malformed or
// missing (an open period).
bool secondsWorked(const qelString& inDate, const qelString& inTime, const qelString& outDate,
                   const qelString& outTime, int64_t& seconds);

// Hours and minutes as "8h-5m" (a negative span keeps its sign on both).
qelString formatHoursMinutes(int64_t seconds);

// The local date "YYYYMMDD" and time "HHMMSS" now.
using NowFunction = void (*)(qelString& date, qelString& time);
void now(qelString& date, qelString& time);
// Null restores the system clock.
void setNowFunction(NowFunction function);

}  // namespace WorkPeriod
