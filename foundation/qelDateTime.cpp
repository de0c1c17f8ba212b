/*
 * Reads the local clock and turns dates and times between numbers, stored digit texts and display
 * texts. Every clock value comes from readClock, which keeps its last conversion per thread. The
 * text functions split a date into numbers with splitDate, calculate, and join the numbers again
 * with zeros in front; digits that are missing count as 0 and raise no error. Moves by days go
 * through shiftDays. Display dates follow the part order asked from the application at the time of
 * the call. A null int pointer for a result is skipped.
 */
#include "foundation/qelDateTime.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/qelGlobals.h"

namespace {

// Year is the full year and month counts from 1, unlike the fields of tm.
struct LocalNow {
    int year, month, day, hour, minute, second, millis;
};

// The rules of local time the C library holds, as far as it shows them:
// they change only when it reads the time zone again (tzset, which a change
// of TZ needs before local times follow it).
struct ZoneShown {
    // Compared as pointers, so the zone also counts as changed when the library points to another
    // place holding the same name.
    const char* names[2] = {nullptr, nullptr};
    long offset = 0;
    int summer = -1;
    static ZoneShown now() { return {{tzname[0], tzname[1]}, timezone, daylight}; }
    bool operator==(const ZoneShown&) const = default;
};

// Converts with localtime_r only when the second or the zone has changed; the milliseconds come
// fresh from each read. The kept values belong to one thread, so no lock is needed.
LocalNow readClock() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // The local time of the second last read is kept, for as long as the
    // time zone stays: a save stamps many rows within one second.
    static thread_local time_t keptSecond = -1;
    static thread_local ZoneShown keptZone;
    static thread_local tm local{};
    if (now.tv_sec != keptSecond || !(ZoneShown::now() == keptZone)) {
        localtime_r(&now.tv_sec, &local);
        keptSecond = now.tv_sec;
        // Taken after localtime_r, which may itself load the zone; values from before the call
        // could differ and force another conversion next time.
        keptZone = ZoneShown::now();
    }
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
            static_cast<int>(now.tv_nsec / 1000000)};
}

// value (0 to 10^width - 1) as width digits from at, zeros in front.
void putDigits(char16_t* at, int value, int width) {
    // Fills from the right: 305 at width 4 writes 5, 0, 3 and then 0.
    for (int i = width - 1; i >= 0; --i, value /= 10) at[i] = static_cast<char16_t>(u'0' + value % 10);
}

qelString padded(int value, int width) {
    qelString text;
    text.assignInt(value, width, u'0');
    return text;
}

void setIf(int* out, int value) {
    if (out) *out = value;
}

// The number at [start, start + count) when the text holds it, otherwise 0.
int partAt(const qelString& text, int start, int count) {
    // The end is checked first, so a part cut short counts as 0 as a whole: in "2024031" the day
    // at 6 is 0, not 1.
    return text.length() >= start + count ? text.mid(start, count).toInt() : 0;
}

void readOrder(qelString order[3]) { getApplication().getDateOrder(order[0], order[1], order[2]); }

// A rebuilt date: the year with as many digits as it has, month and day with two.
qelString joinDate(int year, int month, int day) { return qelString::fromInt(year) + padded(month, 2) + padded(day, 2); }

// The >= also takes in a day beyond its month: 45 January becomes 1 February. The month must be 1
// to 12, because getDaysInMonth gives 0 for others.
void nextDay(int& year, int& month, int& day) {
    if (day >= getDaysInMonth(year, month)) {
        day = 1;
        if (++month > 12) {
            month = 1;
            ++year;
        }
    } else {
        ++day;
    }
}

// A day of 0 or 1 goes to the end of the month before: 1 March 2024 becomes 29 February.
void previousDay(int& year, int& month, int& day) {
    if (day >= 2) {
        --day;
    } else if (month == 1) {
        --year;
        month = 12;
        day = 31;
    } else {
        --month;
        day = getDaysInMonth(year, month);
    }
}

// Days since 1970-01-01 of a valid Gregorian date, and back.
int64_t daysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March here, so the leap day is the last day of a year and January and
    // February belong to the year before.
    y -= m <= 2;
    // Division cuts towards zero, so negative years are moved down first to land in the right
    // block of 400.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // From March on, five months take 153 days. 1 January gives (153 * 10 + 2) / 5 + 1 - 1 = 306
    // days since 1 March.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days. 1970-01-01 has era 4 and doe 135080, together 719468 days, so
    // the result is 0.
    return era * 146097 + doe - 719468;
}

void civilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last term keeps day 146096, the final
    // one of the block, in year 399.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // mp runs from 0 for March to 11 for February, hence the shift back to 1 to 12 and the year
    // added for January and February.
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// Sets no lower limit for the year, unlike isValidDate.
bool isCalendarDate(int year, int month, int day) {
    return month >= 1 && month <= 12 && day >= 1 && day <= getDaysInMonth(year, month);
}

// Moves a date text n days on (forward) or back, one calendar step at a time while the day
// does not fit its month, then in whole days. A text without a month stays unchanged.
void shiftDays(qelString& date, int n, bool forward) {
    // A negative n does not turn the direction round; it changes nothing, like 0.
    if (n < 1) return;
    int year = 0, month = 0, day = 0;
    splitDate(date, &year, &month, &day);
    if (month < 1 || month > 12) return;
    // The day formulas need a date that exists, so single steps go on until there is one or n is
    // used up. For 20240131 plus 30, one step gives 20240201 with 29 left, and the formulas then
    // give 20240301.
    do {
        forward ? nextDay(year, month, day) : previousDay(year, month, day);
        --n;
    } while (n > 0 && !isCalendarDate(year, month, day));
    if (n > 0) civilFromDays(daysFromCivil(year, month, day) + (forward ? n : -static_cast<int64_t>(n)), year, month, day);
    date = joinDate(year, month, day);
}

// 1 March 2024 gives 1 + 31 + 29 = 61.
int dayOfYear(int year, int month, int day) {
    int days = day;
    for (int m = 1; m < month && m <= 12; ++m) days += getDaysInMonth(year, m);
    return days;
}

// Seconds count only in a text of exactly six characters. "0930" gives 34200.
int secondsOfTime(const qelString& time) {
    const int hour = partAt(time, 0, 2);
    const int minute = partAt(time, 2, 2);
    const int second = time.length() == 6 ? partAt(time, 4, 2) : 0;
    return hour * 3600 + minute * 60 + second;
}

// A longer part keeps its last two characters: "009" gives "09".
qelString twoDigits(const qelString& part) {
    if (part.length() == 0) return qelString(u"00");
    if (part.length() == 1) return u'0' + part;
    return part.right(2);
}

// The runs of ASCII digits of a typed text, each ended by a non-digit or by the end.
struct DigitRuns {
    std::vector<qelString> runs;  // the runs ended by a non-digit
    qelString last;               // the run at the very end
};

// A non-digit ends a run even when the run is empty: "5//7" gives the runs "5" and "", and "7" as
// the last. Callers pass over empty runs by their length.
DigitRuns collectRuns(const qelString& text) {
    DigitRuns found;
    qelString run;
    for (int i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        if (c >= u'0' && c <= u'9') {
            run.appendChar(c);
            continue;
        }
        found.runs.push_back(run);
        run = qelString();
    }
    found.last = run;
    return found;
}

// A text already in the stored shape: nothing but digits.
bool isAllDigits(const qelString& text) {
    // An empty text passes as well, so callers check the length first.
    for (int i = 0; i < text.length(); ++i)
        if (text.charAt(i) < u'0' || text.charAt(i) > u'9') return false;
    return true;
}

bool isShortRun(const qelString& run) { return run.length() == 1 || run.length() == 2; }

qelString padRun(const qelString& run, int width) {
    // padLeft changes the text it is called on, so the run is copied.
    qelString text(run);
    return text.padLeft(width, u'0');
}

}  // namespace

void getCurrentDate(int* year, int* month, int* day) {
    const LocalNow now = readClock();
    setIf(year, now.year);
    setIf(month, now.month);
    setIf(day, now.day);
}

void getCurrentTime(int* hour, int* minute, int* second) {
    const LocalNow now = readClock();
    setIf(hour, now.hour);
    setIf(minute, now.minute);
    setIf(second, now.second);
}

namespace {

// One read of the clock as out: its date (YYYYMMDD) when withDate, then
// timeDigits of its time (none, HHMMSS, or HHMMSS and the milliseconds).
void putNow(qelString& out, bool withDate, size_t timeDigits) {
    // A single read serves date and time, so a stamp made at midnight cannot mix two days.
    const LocalNow now = readClock();
    // Room for 8 digits of date, 6 of time and 3 of milliseconds. The time starts behind the date
    // when there is one, so the used digits form one unbroken piece.
    char16_t digits[17];
    char16_t* time = withDate ? digits + 8 : digits;
    if (timeDigits >= 6) {
        putDigits(time, now.hour, 2);
        putDigits(time + 2, now.minute, 2);
        putDigits(time + 4, now.second, 2);
    }
    if (timeDigits >= 9) putDigits(time + 6, now.millis, 3);
    // The buffer has only four places for the year, so other years are joined as texts.
    if (withDate && (now.year < 0 || now.year > 9999)) {
        // A year of other than four digits takes as many as it has.
        out = padded(now.year, 4) + padded(now.month, 2) + padded(now.day, 2) +
              qelString(std::u16string_view(time, timeDigits));
        return;
    }
    if (withDate) {
        putDigits(digits, now.year, 4);
        putDigits(digits + 4, now.month, 2);
        putDigits(digits + 6, now.day, 2);
    }
    out.assignView(std::u16string_view(digits, (withDate ? 8 : 0) + timeDigits));
}

}  // namespace

void getTodayDate(qelString& out) { putNow(out, true, 0); }

void getNowTime(qelString& out) { putNow(out, false, 6); }

void getNowTimeMillis(qelString& out) { putNow(out, false, 9); }

void getNowStamp(qelString& out) { putNow(out, true, 6); }

void getNowStampMillis(qelString& out) { putNow(out, true, 9); }

// A name other than YEAR and MONTH stands for the day. In the order MONTH, DAY, YEAR the date
// 2024, 3, 5 gives "03/05/2024".
qelString joinDateInOrder(int year, int month, int day, const qelString order[3]) {
    qelString text;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) text.appendChar(u'/');
        if (order[i].equalsNoCaseCStr(u"YEAR"))
            text += padded(year, 4);
        else if (order[i].equalsNoCaseCStr(u"MONTH"))
            text += padded(month, 2);
        else
            text += padded(day, 2);
    }
    return text;
}

qelString getTodayDisplayDate() {
    qelString today;
    getTodayDate(today);
    return formatDisplayDate(today);
}

void getNowDisplayDateTime(qelString& out) {
    int hour = 0, minute = 0, second = 0;
    getCurrentTime(&hour, &minute, &second);
    out = getTodayDisplayDate() + u'-' + padded(hour, 2) + u':' + padded(minute, 2) + u':' + padded(second, 2);
}

// A month out of range gives a fixed date, while a day out of range moves to the nearest day of
// the month: 2023, 2, 31 gives "20230228".
qelString makeDate(int year, int month, int day) {
    if (month < 1 || month > 12) return qelString(u"19700101");
    const int last = getDaysInMonth(year, month);
    if (day < 1) day = 1;
    if (day > last) day = last;
    return qelString().format(u"%04d%02d%02d", year, month, day);
}

// Parts the text is too short for become 0: "202403" gives 2024, 3 and 0.
void splitDate(const qelString& date, int* year, int* month, int* day) {
    setIf(year, partAt(date, 0, 4));
    setIf(month, partAt(date, 4, 2));
    setIf(day, partAt(date, 6, 2));
}

// The milliseconds are read only when all three digits are there; a plain date gives 0 for every
// part of the time.
void splitStamp(const qelString& stamp, int* year, int* month, int* day, int* hour, int* minute, int* second,
                int* millis) {
    splitDate(stamp, year, month, day);
    setIf(hour, partAt(stamp, 8, 2));
    setIf(minute, partAt(stamp, 10, 2));
    setIf(second, partAt(stamp, 12, 2));
    setIf(millis, partAt(stamp, 14, 3));
}

// Takes exactly four characters; a text with seconds gives 0 and 0.
void splitTime(const qelString& hhmm, int* hour, int* minute) {
    const bool readable = hhmm.length() == 4;
    setIf(hour, readable ? hhmm.left(2).toInt() : 0);
    setIf(minute, readable ? hhmm.right(2).toInt() : 0);
}

// Needs no leading zeros, unlike splitTime: "9:5" gives 9 and 5.
void parseClockTime(const qelString& text, int* hour, int* minute) {
    std::vector<qelString> parts;
    text.tokenize(parts, qelString(u":"));
    setIf(hour, parts.size() > 0 ? parts[0].toInt() : 0);
    setIf(minute, parts.size() > 1 ? parts[1].toInt() : 0);
}

qelString makeTimeString(int hour, int minute) { return padded(hour, 2) + padded(minute, 2); }

// "0130" gives 5400, both as the result and through the pointer. A text splitTime does not accept
// gives 0.
int timeToSeconds(const qelString& hhmm, int* seconds) {
    int hour = 0, minute = 0;
    splitTime(hhmm, &hour, &minute);
    const int total = (hour * 60 + minute) * 60;
    setIf(seconds, total);
    return total;
}

// The hour does not start again at midnight: 23:50 plus 20 minutes gives 24:10, and the change of
// day is left to the caller.
int addMinutesToTime(int hour, int minute, int add, int* newHour, int* newMinute) {
    const int total = hour * 60 + minute + add;
    const int h = total / 60;
    setIf(newHour, h);
    setIf(newMinute, total - h * 60);
    return 1;
}

// Takes both times as of the same day, so an earlier second time gives a negative count: 22:30 to
// 01:15 is -1275.
int getMinutesBetween(int hour1, int minute1, int hour2, int minute2, int* minutes) {
    const int total = (hour2 - hour1) * 60 - minute1 + minute2;
    setIf(minutes, total);
    return total;
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int getDaysInMonth(int year, int month) {
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // With 0 days, a check such as day <= getDaysInMonth fails for a wrong month without a test of
    // its own.
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

bool isValidDate(int year, int month, int day) {
    if (year < 1900 || month < 1 || month > 12) return false;
    return day >= 1 && day <= getDaysInMonth(year, month);
}

int getJulianDay(int month, int day, int year) {
    // 588829 is (10 + 12 * 1582) * 31 + 15, which is 15 October 1582, the first Gregorian day.
    // Earlier dates count by the Julian calendar and get no century correction.
    const bool gregorian = (static_cast<int64_t>(month) + 12LL * year) * 31 + day >= 588829;
    // January and February count as months 13 and 14 of the year before, so the leap day comes
    // last.
    const int y = month > 2 ? year : year - 1;
    const int m = month > 2 ? month + 1 : month + 13;
    // For 1970-01-01, y is 1969 and m is 14: 719177 + 428 + 1 + 1720995 = 2440601. The correction
    // 2 - 19 + 4 makes it 2440588.
    int64_t jd = static_cast<int64_t>(std::floor(365.25 * y)) + static_cast<int64_t>(std::floor(30.6001 * m)) + day +
                 1720995;
    if (gregorian) {
        const int a = y / 100;
        jd += 2 - a + a / 4;
    }
    return static_cast<int>(jd);
}

int getWeekday(int year, int month, int day) {
    // 1970-01-01 gives 2440589 % 7 = 4, a Thursday. The % keeps the sign, so negative day numbers
    // need the 7 added.
    const int weekday = (getJulianDay(month, day, year) + 1) % 7;
    return weekday < 0 ? weekday + 7 : weekday;
}

qelString getDayOfWeekName(int year, int month, int day) {
    static const char16_t* const names[] = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                            u"Thursday", u"Friday", u"Saturday"};
    return qelString(names[getWeekday(year, month, day)]);
}

// The day is only checked, and -1 reports a date that does not exist; the weekday is that of day
// 1.
int getFirstWeekdayOfMonth(int year, int month, int day) {
    if (month < 1 || month > 12 || day < 1 || day > getDaysInMonth(year, month)) return -1;
    return getWeekday(year, month, 1);
}

void incrementDate(qelString& date) { shiftDays(date, 1, true); }

void addDaysToDate(qelString& date, int n) { shiftDays(date, n, true); }

qelString getPreviousDate(const qelString& date) {
    qelString previous(date);
    shiftDays(previous, 1, false);
    return previous;
}

void subtractDaysFromDate(qelString& date, int n) { shiftDays(date, n, false); }

// Whole years are split off first, then the remaining months are added. 20240131 plus 13 gives
// year 2025 and month 2, and the day drops from 31 to 28: "20250228".
void addMonthsToDate(qelString& date, int n) {
    int year = 0, month = 0, day = 0;
    splitDate(date, &year, &month, &day);
    const int years = n / 12;
    month += n - 12 * years;
    year += years;
    if (month > 12) {
        month -= 12;
        ++year;
    }
    // Years of one or two digits get a century, with the border after 50: 24 becomes 2024 and 75
    // becomes 1975.
    if (year >= 0 && year <= 50)
        year += 2000;
    else if (year >= 51 && year <= 99)
        year += 1900;
    else if (year >= 100 && year <= 999)
        year += year % 100 > 50 ? 1000 : 2000;
    // Needs the final year and month, since the length of February depends on both.
    const int last = getDaysInMonth(year, month);
    if (day > last) day = last;
    date = qelString::fromInt(year) + padded(month, 2) + padded(day, 2);
}

int getDaysBetween(const qelString& first, const qelString& second) {
    // Equal dates, a first date after the second and texts of another length give 0. Dates of
    // eight digits sort as text in calendar order, so no numbers are needed yet.
    if (first.compareNoCase(second) >= 0 || first.length() != 8 || second.length() != 8) return 0;
    int y1 = 0, m1 = 0, d1 = 0, y2 = 0, m2 = 0, d2 = 0;
    splitDate(first, &y1, &m1, &d1);
    splitDate(second, &y2, &m2, &d2);
    if (y1 < 1900 || y2 < 1900) return 0;
    // For 20231230 to 20240102 this is 2 - 364, and the 365 days of 2023 bring it to 3.
    int days = dayOfYear(y2, m2, d2) - dayOfYear(y1, m1, d1);
    for (int year = y1; year < y2; ++year) days += isLeapYear(year) ? 366 : 365;
    return days;
}

int64_t getSecondsBetween(const qelString& date1, const qelString& time1, const qelString& date2,
                          const qelString& time2) {
    // Only the dates are compared, so on the same day an earlier second time gives a negative
    // result.
    if (date1.compareNoCase(date2) > 0 || date1.length() != 8 || date2.length() != 8) return 0;
    const auto wellFormed = [](const qelString& t) { return t.length() == 4 || t.length() == 6; };
    if (!wellFormed(time1) || !wellFormed(time2)) return 0;
    const int64_t days = date1.compareNoCase(date2) == 0 ? 0 : getDaysBetween(date1, date2);
    // From 20240305 "2330" to 20240306 "0015": 86400 + 900 - 84600 = 2700.
    return days * 86400 + secondsOfTime(time2) - secondsOfTime(time1);
}

// Hours are not cut into days: 100000 seconds give 27, 46 and 40. The fourth value is set to 0 in
// every case.
void getElapsedTime(const qelString& date1, const qelString& time1, const qelString& date2, const qelString& time2,
                    int* hours, int* minutes, int* seconds, int* fourth) {
    const int64_t total = getSecondsBetween(date1, time1, date2, time2);
    setIf(hours, static_cast<int>(total / 3600));
    setIf(minutes, static_cast<int>((total % 3600) / 60));
    setIf(seconds, static_cast<int>(total % 60));
    setIf(fourth, 0);
}

qelString formatDisplayDate(const qelString& date) {
    // A slash marks a text that is in display form already, so formatting twice does no harm.
    if (date.contains(u"/")) return date;
    // Texts that sort before 19000101 show today's date instead.
    if (date.compareNoCaseCStr(u"19000101") < 0) return getTodayDisplayDate();
    int year = 0, month = 0, day = 0;
    splitDate(date, &year, &month, &day);
    qelString order[3];
    readOrder(order);
    return joinDateInOrder(year, month, day, order);
}

// Works by position and does not check the separators. A text not of ten characters comes back as
// it is. "03/05/2024" in the order MONTH, DAY, YEAR gives "20240305".
qelString parseDisplayDateInOrder(const qelString& text, const qelString order[3]) {
    if (text.length() != 10) return text;
    qelString year, month, day;
    const auto place = [&](const qelString& name, const qelString& part) {
        (name.equalsNoCaseCStr(u"MONTH") ? month : day) = part;
    };
    const bool firstIsYear = order[0].equalsNoCaseCStr(u"YEAR");
    if (firstIsYear)
        year = text.left(4);
    else
        place(order[0], text.left(2));
    // The middle part starts at 5 behind a year of four digits and at 3 behind a part of two.
    if (order[1].equalsNoCaseCStr(u"YEAR"))
        year = text.mid(3, 4);
    else
        place(order[1], text.mid(firstIsYear ? 5 : 3, 2));
    if (order[2].equalsNoCaseCStr(u"YEAR"))
        year = text.right(4);
    else
        place(order[2], text.right(2));
    return year + month + day;
}

qelString parseDisplayDate(const qelString& text) {
    qelString order[3];
    readOrder(order);
    return parseDisplayDateInOrder(text, order);
}

// Seconds are cut off and a short text is filled up in front: "093015" and "930" both give
// "09:30".
qelString formatDisplayTime(const qelString& hhmm) {
    qelString time = hhmm.length() > 4 ? hhmm.left(4) : hhmm;
    time.padLeft(4, u'0');
    return time.left(2) + u':' + time.right(2);
}

qelString joinHourMinute(const qelString& hour, const qelString& minute) {
    return twoDigits(hour) + u':' + twoDigits(minute);
}

// The order is fixed as month, day, year, whatever the application's date order is. Milliseconds
// are left out.
qelString formatDisplayDateTime(const qelString& stamp) {
    if (stamp.contains(u"/")) return stamp;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    splitStamp(stamp, &year, &month, &day, &hour, &minute, &second, nullptr);
    return qelString().format(u"%02d/%02d/%04d-%02d:%02d:%02d", month, day, year, hour, minute, second);
}

// The first short run is the month and the next the day, with the year before or after them:
// "2024-3-5" and "3/5/2024" both give "20240305". When a part is missing, the trimmed text comes
// back.
qelString normalizeDate(const qelString& typed) {
    qelString text(typed);
    text.trim();
    if (text.length() == 8 && isAllDigits(text)) return text;
    const DigitRuns found = collectRuns(text);
    qelString year, second, third;
    bool stopped = false;
    for (const qelString& run : found.runs) {
        if (run.length() == 4) {
            year = run;
        } else if (isShortRun(run)) {
            const qelString part = padRun(run, 2);
            if (second.isEmpty()) {
                second = part;
            } else {
                third = part;
                // With the year known the date is complete; stopping here keeps the digits of a
                // time typed behind it from replacing the day.
                if (!year.isEmpty()) {
                    stopped = true;
                    break;
                }
            }
        }
    }
    if (!stopped && !found.last.isEmpty()) {
        // The run at the end is the day when a year came before, otherwise the year itself.
        if (!year.isEmpty())
            third = padRun(found.last, 2);
        else
            year = padRun(found.last, 4);
    }
    if (year.length() == 4 && second.length() == 2 && third.length() == 2) return year + second + third;
    return text;
}

// Needs all three parts: "9:5:7" gives "090507", while "9:05" leaves the middle one empty and
// comes back as typed.
qelString normalizeTime(const qelString& typed) {
    qelString text(typed);
    text.trim();
    if (text.length() == 6 && isAllDigits(text)) return text;
    const DigitRuns found = collectRuns(text);
    qelString parts[3];
    int filled = 0;
    for (const qelString& run : found.runs) {
        // Keeps the index inside parts, and ignores further runs such as milliseconds.
        if (filled == 3) break;
        if (isShortRun(run)) parts[filled++] = padRun(run, 2);
    }
    if (filled < 3 && isShortRun(found.last) && parts[2].isEmpty()) parts[2] = padRun(found.last, 2);
    if (!parts[0].isEmpty() && !parts[1].isEmpty() && !parts[2].isEmpty()) return parts[0] + parts[1] + parts[2];
    return text;
}
