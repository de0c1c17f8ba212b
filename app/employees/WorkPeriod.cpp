/*
 * Converts stored local dates and times to epoch seconds with mktime, subtracts two of them for
 * the length of a period, and formats that length for display. Malformed or missing parts end in a
 * false return with the output left as it was. The current time is read through one shared
 * function pointer, which setNowFunction swaps for all callers of now().
 */
#include "app/employees/WorkPeriod.h"

#include <ctime>

#include "foundation/qelDateTime.h"

namespace {

bool allDigits(const qelString& text) {
    for (int i = 0; i < text.length(); ++i)
        if (text.charAt(i) < u'0' || text.charAt(i) > u'9') return false;
    return true;
}

void systemNow(qelString& date, qelString& time) {
    getTodayDate(date);
    getNowTime(time);
}

WorkPeriod::NowFunction nowFunction = systemNow;

}  // namespace

namespace WorkPeriod {

bool localInstant(const qelString& date, const qelString& time, int64_t& instant) {
    // The lengths must be tested here because allDigits accepts an empty text; the empty clock-out
    // of an open period fails on this line.
    if (date.length() != 8 || (time.length() != 4 && time.length() != 6) || !allDigits(date) || !allDigits(time))
        return false;
    int year = 0, month = 0, day = 0;
    splitDate(date, &year, &month, &day);
    const int hour = time.mid(0, 2).toInt(), minute = time.mid(2, 2).toInt();
    const int second = time.length() == 6 ? time.mid(4, 2).toInt() : 0;
    if (!isValidDate(year, month, day) || hour > 23 || minute > 59 || second > 59) return false;
    tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // The zone decides whether summer time applies at that moment.
    local.tm_isdst = -1;
    const time_t t = mktime(&local);
    if (t == static_cast<time_t>(-1)) return false;
    instant = static_cast<int64_t>(t);
    return true;
}

bool secondsWorked(const qelString& inDate, const qelString& inTime, const qelString& outDate,
                   const qelString& outTime, int64_t& seconds) {
    int64_t start = 0, end = 0;
    if (!localInstant(inDate, inTime, start) || !localInstant(outDate, outTime, end)) return false;
    // Negative when the clock-out is the earlier of the two; that is not refused here.
    seconds = end - start;
    return true;
}

qelString formatHoursMinutes(int64_t seconds) {
    // Integer division drops spare seconds: 29159 gives 8 hours, then 359 / 60 = 5 minutes.
    const int64_t hours = seconds / 3600, minutes = (seconds % 3600) / 60;
    return qelString().format(u"%lldh-%lldm", static_cast<long long>(hours), static_cast<long long>(minutes));
}

void now(qelString& date, qelString& time) { nowFunction(date, time); }

void setNowFunction(NowFunction function) { nowFunction = function ? function : systemNow; }

}  // namespace WorkPeriod
