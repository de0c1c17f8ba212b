/*
 * Checks the date and time helpers, which work on plain digit texts: YYYYMMDD for dates, HHMM or
 * HHMMSS for times, and both joined for stamps. The tests go from building and splitting such
 * texts through calendar arithmetic to display forms and typed input. Bad input is mostly answered
 * with a fixed result or the unchanged text, so many cases pin down exactly which one. The last
 * two tests read the real clock and allow for the date changing between two readings.
 */
#include "foundation/qelDateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

std::string utf8(const qelString& s) { return s.toUtf8(); }

qelString text(const char16_t* s) { return qelString(s); }

TEST(qelDateTimeTest, MakeDateClampsTheDay) {
    // A day outside the month moves to the nearest valid one, so 31 February 2024 becomes the 29th
    // and day 0 becomes the 1st. A bad month cannot be mended this way and gives 19700101.
    EXPECT_EQ(utf8(makeDate(2024, 2, 31)), "20240229");
    EXPECT_EQ(utf8(makeDate(2023, 2, 0)), "20230201");
    EXPECT_EQ(utf8(makeDate(2024, 13, 1)), "19700101");
    EXPECT_EQ(utf8(makeDate(2024, 0, 1)), "19700101");
    EXPECT_EQ(utf8(makeDate(999, 4, 9)), "09990409");
}

TEST(qelDateTimeTest, Validity) {
    EXPECT_FALSE(isValidDate(2023, 2, 29));
    EXPECT_TRUE(isValidDate(2024, 2, 29));
    // A real calendar day, but years before 1900 are outside the accepted range.
    EXPECT_FALSE(isValidDate(1899, 1, 1));
    EXPECT_FALSE(isValidDate(2024, 4, 0));
    EXPECT_FALSE(isValidDate(2024, 4, 31));
    EXPECT_TRUE(isLeapYear(2000));
    // Century years are leap years only when divisible by 400, so 2000 is one and 1900 is not.
    EXPECT_FALSE(isLeapYear(1900));
    EXPECT_EQ(getDaysInMonth(2023, 2), 28);
    EXPECT_EQ(getDaysInMonth(2024, 13), 0);
}

TEST(qelDateTimeTest, SplitReadsOnlyWhatTheTextHolds) {
    // Starting at -1 shows that a part missing from the text is set to 0 and not left untouched.
    int y = -1, m = -1, d = -1, h = -1, mi = -1, s = -1, ms = -1;
    splitDate(text(u"202403"), &y, &m, &d);
    EXPECT_EQ(y, 2024);
    EXPECT_EQ(m, 3);
    EXPECT_EQ(d, 0);
    splitStamp(text(u"20240315123456789"), &y, &m, &d, &h, &mi, &s, &ms);
    EXPECT_EQ(d, 15);
    EXPECT_EQ(h, 12);
    EXPECT_EQ(mi, 34);
    EXPECT_EQ(s, 56);
    EXPECT_EQ(ms, 789);
    // The variables still hold 56 seconds and 789 milliseconds from the call before, so the zeros
    // below must come from this one.
    splitStamp(text(u"202403151234"), &y, &m, &d, &h, &mi, &s, &ms);
    EXPECT_EQ(mi, 34);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(ms, 0);

    // Three digits are not read as 9:30 here: both parts become 0. formatDisplayTime, tested
    // further down, does accept "930".
    splitTime(text(u"930"), &h, &mi);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(mi, 0);
    splitTime(text(u"0905"), &h, &mi);
    EXPECT_EQ(h, 9);
    EXPECT_EQ(mi, 5);
    parseClockTime(text(u"07:08"), &h, &mi);
    EXPECT_EQ(h, 7);
    EXPECT_EQ(mi, 8);
    parseClockTime(text(u"11"), &h, &mi);
    EXPECT_EQ(h, 11);
    EXPECT_EQ(mi, 0);
}

TEST(qelDateTimeTest, TimeArithmetic) {
    EXPECT_EQ(utf8(makeTimeString(9, 5)), "0905");
    int seconds = 0;
    EXPECT_EQ(timeToSeconds(text(u"0130"), &seconds), 5400);
    EXPECT_EQ(seconds, 5400);
    int h = 0, m = 0;
    // 23:50 plus 20 minutes gives 24:10. The hour is not wrapped to 0, so a caller can see that
    // midnight was passed.
    EXPECT_EQ(addMinutesToTime(23, 50, 20, &h, &m), 1);
    EXPECT_EQ(h, 24);
    EXPECT_EQ(m, 10);
    addMinutesToTime(1, 10, -20, &h, &m);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(m, 50);
    int minutes = 0;
    getMinutesBetween(9, 45, 11, 15, &minutes);
    EXPECT_EQ(minutes, 90);
}

TEST(qelDateTimeTest, WeekdaysAndJulianDays) {
    EXPECT_EQ(utf8(getDayOfWeekName(2024, 1, 1)), "Monday");
    // Weekdays count from Sunday as 0, so Thursday is 4. 1900 and 2100 have no 29 February, and a
    // rule that only divides by four would be a day off from March on.
    EXPECT_EQ(getWeekday(1900, 3, 1), 4);
    EXPECT_EQ(getWeekday(2100, 3, 1), 1);
    // The arguments here are month, day, year, unlike the year-first order of the other functions.
    EXPECT_EQ(getJulianDay(1, 1, 2000), 2451545);
    EXPECT_EQ(getJulianDay(10, 15, 1582), 2299161);  // first Gregorian day
    // The calendar skips from 4 to 15 October 1582, yet the day numbers must stay consecutive.
    EXPECT_EQ(getJulianDay(10, 4, 1582), 2299160);   // last Julian day
    // 1 September 2024 was a Sunday, hence 0. The third argument must be a day that exists in the
    // month: 30 fails for February and gives -1, as does month 0.
    EXPECT_EQ(getFirstWeekdayOfMonth(2024, 9, 30), 0);
    EXPECT_EQ(getFirstWeekdayOfMonth(2024, 2, 30), -1);
    EXPECT_EQ(getFirstWeekdayOfMonth(2024, 0, 1), -1);
}

TEST(qelDateTimeTest, StepsRollOverMonthsAndYears) {
    qelString d(u"20231231");
    incrementDate(d);
    EXPECT_EQ(utf8(d), "20240101");
    EXPECT_EQ(utf8(getPreviousDate(text(u"20240301"))), "20240229");
    EXPECT_EQ(utf8(getPreviousDate(text(u"20240101"))), "20231231");
    qelString e(u"20240125");
    // From 25 January, 6 days reach the end of the month and 29 more the end of February 2024; the
    // remaining 5 lead to 5 March.
    addDaysToDate(e, 40);
    EXPECT_EQ(utf8(e), "20240305");
    subtractDaysFromDate(e, 40);
    EXPECT_EQ(utf8(e), "20240125");
    // A count of zero or less changes nothing, so subtracting -3 days does not add three.
    addDaysToDate(e, 0);
    subtractDaysFromDate(e, -3);
    EXPECT_EQ(utf8(e), "20240125");
    // 146400 days is a little over 400 years, so the way there and back crosses several century
    // years with and without a leap day.
    addDaysToDate(e, 366 * 400);
    subtractDaysFromDate(e, 366 * 400);
    EXPECT_EQ(utf8(e), "20240125");
    qelString bad(u"nonsense");
    incrementDate(bad);
    EXPECT_EQ(utf8(bad), "nonsense");
    qelString longDay(u"20240231");  // a day past the month's end rolls over first
    incrementDate(longDay);
    EXPECT_EQ(utf8(longDay), "20240301");
}

TEST(qelDateTimeTest, AddMonths) {
    // The day is cut to the length of the target month: 31 January plus one month is 29 February
    // 2024. Years below 100 are moved into a century even when no months are added, so 0030
    // becomes 2030 and 0075 becomes 1975.
    struct Case {
        const char16_t* date;
        int months;
        const char* expected;
    } cases[] = {
        {u"20240229", 12, "20250228"}, {u"20240131", 1, "20240229"}, {u"20241115", 3, "20250215"},
        {u"00300105", 0, "20300105"},  {u"00750105", 0, "19750105"}, {u"01600105", 0, "11600105"},
        {u"01200105", 0, "21200105"},
    };
    for (const Case& c : cases) {
        qelString d(c.date);
        addMonthsToDate(d, c.months);
        EXPECT_EQ(utf8(d), c.expected) << c.expected;
    }
}

TEST(qelDateTimeTest, DaysBetween) {
    EXPECT_EQ(getDaysBetween(text(u"20201231"), text(u"20210101")), 1);
    EXPECT_EQ(getDaysBetween(text(u"20240101"), text(u"20250101")), 366);
    // 100 years of 365 days plus 24 leap days, as 1900 has none.
    EXPECT_EQ(getDaysBetween(text(u"19000101"), text(u"20000101")), 36524);
    EXPECT_EQ(getDaysBetween(text(u"20240101"), text(u"20240101")), 0);
    // A reversed pair gives 0, as does an invalid date below, so a caller cannot tell these from
    // two equal dates.
    EXPECT_EQ(getDaysBetween(text(u"20240102"), text(u"20240101")), 0);
    EXPECT_EQ(getDaysBetween(text(u"18990101"), text(u"20240101")), 0);
    EXPECT_EQ(getDaysBetween(text(u"2024011"), text(u"20240201")), 0);
}

TEST(qelDateTimeTest, SecondsBetween) {
    EXPECT_EQ(getSecondsBetween(text(u"20240101"), text(u"2330"), text(u"20240102"), text(u"0030")), 3600);
    EXPECT_EQ(getSecondsBetween(text(u"20240101"), text(u"083015"), text(u"20240101"), text(u"083045")), 30);
    // A time without seconds counts as the full minute: 08:31:00 less 08:30:15 is 45 seconds.
    EXPECT_EQ(getSecondsBetween(text(u"20240101"), text(u"083015"), text(u"20240101"), text(u"0831")), 45);
    EXPECT_EQ(getSecondsBetween(text(u"20240102"), text(u"0000"), text(u"20240101"), text(u"0000")), 0);
    // a time that is not HHMM or HHMMSS is not read as midnight
    EXPECT_EQ(getSecondsBetween(text(u"20240101"), text(u"0800"), text(u"20240101"), text(u"")), 0);
    int h = -1, m = -1, s = -1, fourth = -1;
    // Whole days are folded into the hours: one day plus 1:30:05 is 25 hours, 30 minutes and 5
    // seconds.
    getElapsedTime(text(u"20240101"), text(u"080000"), text(u"20240102"), text(u"093005"), &h, &m, &s, &fourth);
    EXPECT_EQ(h, 25);
    EXPECT_EQ(m, 30);
    EXPECT_EQ(s, 5);
    EXPECT_EQ(fourth, 0);
}

TEST(qelDateTimeTest, DisplayDatesFollowTheApplicationOrder) {
    EXPECT_EQ(utf8(formatDisplayDate(text(u"20240105"))), "01/05/2024");
    // Text already in display form passes through, so formatting twice does no harm.
    EXPECT_EQ(utf8(formatDisplayDate(text(u"01/05/2024"))), "01/05/2024");
    EXPECT_EQ(formatDisplayDate(qelString()).toUtf8(), getTodayDisplayDate().toUtf8());
    EXPECT_EQ(utf8(parseDisplayDate(text(u"12/31/2024"))), "20241231");
    // Parts without a leading zero are not recognised here and the text comes back as it was.
    // normalizeDate is the function that accepts them.
    EXPECT_EQ(utf8(parseDisplayDate(text(u"1/2/2024"))), "1/2/2024");
}

TEST(qelDateTimeTest, DisplayDatesInOtherOrders) {
    // The order is given as three words whose case does not matter. Parsing uses the same array as
    // joining, so each order must lead back to the same date.
    const qelString iso[3] = {text(u"YEAR"), text(u"MONTH"), text(u"DAY")};
    const qelString european[3] = {text(u"day"), text(u"month"), text(u"year")};
    const qelString odd[3] = {text(u"MONTH"), text(u"YEAR"), text(u"DAY")};
    EXPECT_EQ(utf8(joinDateInOrder(2024, 1, 5, iso)), "2024/01/05");
    EXPECT_EQ(utf8(joinDateInOrder(2024, 1, 5, european)), "05/01/2024");
    EXPECT_EQ(utf8(joinDateInOrder(2024, 1, 5, odd)), "01/2024/05");
    EXPECT_EQ(utf8(parseDisplayDateInOrder(text(u"2024/01/05"), iso)), "20240105");
    EXPECT_EQ(utf8(parseDisplayDateInOrder(text(u"05/01/2024"), european)), "20240105");
    EXPECT_EQ(utf8(parseDisplayDateInOrder(text(u"01/2024/05"), odd)), "20240105");
}

TEST(qelDateTimeTest, DisplayTimes) {
    EXPECT_EQ(utf8(formatDisplayTime(text(u"930"))), "09:30");
    EXPECT_EQ(utf8(formatDisplayTime(text(u"123456"))), "12:34");
    EXPECT_EQ(utf8(joinHourMinute(text(u"9"), text(u"5"))), "09:05");
    // Each part is brought to two digits: short ones get a leading zero and longer ones keep their
    // last two, so "123" becomes "23".
    EXPECT_EQ(utf8(joinHourMinute(text(u"10"), text(u"123"))), "10:23");
    EXPECT_EQ(utf8(joinHourMinute(qelString(), qelString())), "00:00");
    EXPECT_EQ(utf8(formatDisplayDateTime(text(u"20240315123456"))), "03/15/2024-12:34:56");
    // A stamp without a time is shown as midnight.
    EXPECT_EQ(utf8(formatDisplayDateTime(text(u"20240315"))), "03/15/2024-00:00:00");
    EXPECT_EQ(utf8(formatDisplayDateTime(text(u"03/15/2024"))), "03/15/2024");
}

TEST(qelDateTimeTest, NormalizeTypedDates) {
    // Three parts are needed, with the year first or last; a fourth is ignored. Anything with
    // fewer parts is only trimmed. A two-digit year is padded and not moved into a century, so
    // 1/5/24 becomes 00240105.
    struct Case {
        const char16_t* typed;
        const char* expected;
    } cases[] = {
        {u"12/25/2024", "20241225"}, {u"2024-1-5", "20240105"}, {u"1/5/24", "00240105"},
        {u" 20240105 ", "20240105"}, {u"2024-1-5-9", "20240105"}, {u"hello", "hello"},
        {u" 12/25 ", "12/25"},       {u"2024-1", "2024-1"},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8(normalizeDate(text(c.typed))), c.expected) << c.expected;
}

TEST(qelDateTimeTest, NormalizeTypedTimes) {
    // Three parts of at most two digits are padded and joined, and a fourth is dropped. "9:30" has
    // no seconds and stays as typed, and so does "123:4:5" with its overlong hour.
    struct Case {
        const char16_t* typed;
        const char* expected;
    } cases[] = {
        {u"9:30:15", "093015"}, {u"093015", "093015"}, {u"9:30", "9:30"},
        {u"1:2:3:4", "010203"}, {u"7:5:10", "070510"}, {u" 7.5.1 ", "070501"}, {u"123:4:5", "123:4:5"},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8(normalizeTime(text(c.typed))), c.expected) << c.expected;
}

TEST(qelDateTimeTest, ClockTextsHaveTheirShape) {
    qelString date, time, millis, stamp, stampMillis, display;
    getTodayDate(date);
    getNowTime(time);
    getNowTimeMillis(millis);
    getNowStamp(stamp);
    getNowStampMillis(stampMillis);
    getNowDisplayDateTime(display);
    EXPECT_EQ(date.length(), 8);
    EXPECT_EQ(time.length(), 6);
    EXPECT_EQ(millis.length(), 9);
    EXPECT_EQ(stamp.length(), 14);
    EXPECT_EQ(stampMillis.length(), 17);
    EXPECT_EQ(display.length(), 19);
    // Digits only, and a stamp begins with the day's date (read again
    // after, in case midnight passed between).
    for (const qelString* text : {&date, &time, &millis, &stamp, &stampMillis})
        for (int i = 0; i < text->length(); ++i) EXPECT_TRUE(text->charAt(i) >= u'0' && text->charAt(i) <= u'9');
    qelString after;
    getTodayDate(after);
    // If the date changed while the clock was being read, the stamps may belong to either day, so
    // the comparison is left out.
    if (after == date) {
        EXPECT_EQ(utf8(stamp).substr(0, 8), utf8(date));
        EXPECT_EQ(utf8(stampMillis).substr(0, 8), utf8(date));
    }
    int y = 0, m = 0, d = 0;
    getCurrentDate(&y, &m, &d);
    EXPECT_TRUE(isValidDate(y, m, d));
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The two clock readings can fall on either side of New Year, hence the tolerance of one year.
    EXPECT_NEAR(y, local.tm_year + 1900, 1);
}

// Today's date follows a change of the time zone at once, even within the
// second the clock was last read in. The two zones are 26 hours apart, so
// their dates always differ.
TEST(qelDateTimeTest, TodayFollowsTheTimeZone) {
    const char* before = std::getenv("TZ");
    // Copied because the setenv calls below may invalidate the pointer. The pointer itself is
    // later used only to tell set from unset.
    const std::string kept = before ? before : "";
    // Works out the local date with the C library alone, as a reference independent of
    // getTodayDate.
    auto localDate = [] {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char text[16];
        std::strftime(text, sizeof text, "%Y%m%d", &local);
        return std::string(text);
    };
    std::string dates[2], expected[2];
    // The first zone is 14 hours ahead of UTC. The Etc names carry the sign reversed, so the
    // second is 12 hours behind.
    const char* zones[] = {"Pacific/Kiritimati", "Etc/GMT+12"};
    for (int i = 0; i < 2; ++i) {
        ::setenv("TZ", zones[i], 1);
        ::tzset();
        qelString date;
        getTodayDate(date);
        dates[i] = utf8(date);
        expected[i] = localDate();
    }
    // The old zone is restored before the results are compared, so the changed setting does not
    // reach other tests in the process.
    if (before) ::setenv("TZ", kept.c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
    EXPECT_EQ(dates[0], expected[0]);
    EXPECT_EQ(dates[1], expected[1]);
    EXPECT_NE(dates[0], dates[1]);
}

}  // namespace
