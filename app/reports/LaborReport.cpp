/*
 * Adds up the time each employee was clocked in over a range of days and prints it. Clock records
 * are read in query order, turned into seconds, cut to the range and summed into one LaborLine per
 * employee; records that cannot be measured are tallied beside the minutes. The lines are computed
 * in full before the report is laid out, so a failed read leaves the report untouched.
 */
#include "app/reports/LaborReport.h"

#include <ctime>

#include "app/reports/ReportFrame.h"
#include "app/reports/ReportQueries.h"
#include "db/ReadOnlyCursor.h"
#include "foundation/qelDateTime.h"
#include "print/qelReportViewer.h"
#include "records/qelRecordStore.h"

namespace {

// Seconds since the epoch of a local "YYYYMMDD" day at "HHMM" or
// "HHMMSS"; false for a text that is not one.
bool localSeconds(const qelString& day, const qelString& time, int64_t& seconds) {
    if (day.length() != 8 || (time.length() != 4 && time.length() != 6)) return false;
    for (int i = 0; i < day.length(); ++i)
        if (!day.isDigitAt(i)) return false;
    for (int i = 0; i < time.length(); ++i)
        if (!time.isDigitAt(i)) return false;
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so "20240315" becomes year 124, month 2,
    // day 15.
    t.tm_year = day.left(4).toInt() - 1900;
    t.tm_mon = day.mid(4, 2).toInt() - 1;
    t.tm_mday = day.mid(6, 2).toInt();
    t.tm_hour = time.left(2).toInt();
    t.tm_min = time.mid(2, 2).toInt();
    t.tm_sec = time.length() == 6 ? time.mid(4, 2).toInt() : 0;
    // A negative flag lets mktime() decide whether daylight saving applies on that day, so a shift
    // across a clock change counts the hours that really passed.
    t.tm_isdst = -1;
    const std::time_t at = std::mktime(&t);
    if (at == static_cast<std::time_t>(-1)) return false;
    seconds = static_cast<int64_t>(at);
    return true;
}

// The start of the day after a "YYYYMMDD" day.
bool startOfNextDay(const qelString& day, int64_t& seconds) {
    // The next day is found by the calendar and not by adding 86400 seconds, because a day with a
    // clock change is 23 or 25 hours long.
    qelString next = day;
    incrementDate(next);
    return localSeconds(next, u"0000", seconds);
}

// The range runs from the start of the first day up to, but not including, the start of the day
// after the last, so the last day counts in full. A bound whose flag is false does not cut
// anything.
struct Bounds {
    bool hasFrom = false, hasTo = false;
    int64_t from = 0, to = 0;
};

// Adds one clock record to the employee's line.
void count(LaborLine& line, const Bounds& bounds, const qelString& inDay, const qelString& inTime,
           const qelString& outDay, const qelString& outTime) {
    int64_t in = 0, out = 0;
    if (!localSeconds(inDay, inTime, in)) return;
    // A missing or unreadable clock-out counts as an open period and adds no minutes.
    if (outDay.isEmpty() || !localSeconds(outDay, outTime, out)) {
        ++line.openPeriods;
        return;
    }
    // This test must come before the cutting below. A record wholly outside the range also ends up
    // with out before in once it is cut, and would wrongly be tallied as reversed.
    if (out < in) {
        ++line.reversedPeriods;
        return;
    }
    if (bounds.hasFrom && in < bounds.from) in = bounds.from;
    if (bounds.hasTo && out > bounds.to) out = bounds.to;
    // Whole minutes are taken per record, so two records of 90 seconds add 2 minutes, not 3. A
    // shift from 2200 to 0600 whose range ends at midnight adds 120.
    if (out > in) line.minutes += static_cast<int>((out - in) / 60);
}

qelString trimmed(qelString text) {
    text.trim();
    return text;
}

}  // namespace

bool computeLaborLines(const qelString& from, const qelString& to, std::vector<LaborLine>& lines,
                       qelString& message) {
    lines.clear();
    Bounds bounds;
    bounds.hasFrom = localSeconds(from.left(8), u"0000", bounds.from);
    bounds.hasTo = to.length() >= 8 && startOfNextDay(to.left(8), bounds.to);
    const qelSqlStatement s = buildLaborRecordsQuery(from, to);
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor, s.text, s.params)) {
        message = qelString(u"The clock records could not be read: ") + cursor.GetLastError();
        return false;
    }
    while (cursor.FetchNext()) {
        const qelString id = cursor.GetFieldValue(u"ClockedInEmployeeID");
        // Only the last line is compared, so the query must return an employee's records together;
        // otherwise the employee would get several lines. The line is added before its record is
        // counted, so someone with nothing but open periods still appears, with 0 minutes.
        if (lines.empty() || !lines.back().employeeId.equalsNoCase(id)) {
            LaborLine line;
            line.employeeId = id;
            line.name = trimmed(cursor.GetFieldValue(u"FirstName") + u" " + cursor.GetFieldValue(u"LastName"));
            lines.push_back(line);
        }
        count(lines.back(), bounds, trimmed(cursor.GetFieldValue(u"ClockInDate")),
              trimmed(cursor.GetFieldValue(u"ClockInTime")), trimmed(cursor.GetFieldValue(u"ClockOutDate")),
              trimmed(cursor.GetFieldValue(u"ClockOutTime")));
    }
    // The loop ends on an error as it does on the last row, so the cursor is asked which it was,
    // before it is closed. After a failure, lines may hold a partial result.
    const bool failed = cursor.HasError();
    if (failed) message = qelString(u"The clock records could not be read: ") + cursor.GetLastError();
    cursor.Close();
    return !failed;
}

// 135 minutes read "2 Hours and 15 Minutes".
qelString laborTimeText(const LaborLine& line) {
    return qelString::fromInt(line.minutes / 60) + u" Hours and " + qelString::fromInt(line.minutes % 60) +
           u" Minutes";
}

// Empty when nothing was left out; with two open and one reversed period it reads "2 still clocked
// in, 1 clocked out before clocked in".
qelString laborNotCountedText(const LaborLine& line) {
    qelString text;
    if (line.openPeriods > 0) text += qelString::fromInt(line.openPeriods) + u" still clocked in";
    if (line.reversedPeriods > 0) {
        if (!text.isEmpty()) text += u", ";
        text += qelString::fromInt(line.reversedPeriods) + u" clocked out before clocked in";
    }
    return text;
}

bool printLaborReport(qelReportViewer& report, const qelString& from, const qelString& to, qelString& message) {
    using namespace ReportFrame;
    std::vector<LaborLine> lines;
    if (!computeLaborLines(from, to, lines, message)) return false;
    layOut(report, {u"LABOR REPORT"}, true, from, to,
           {{u"Employee", 3, 0, u"Employee", text, Style::Plain},
            {u"Time Worked", 2, 2, u"TimeWorked", text, Style::Plain},
            {u"Not Counted", 3, 0, u"NotCounted", text, Style::Plain}},
           qelSqlStatement());
    for (const LaborLine& line : lines) {
        report.clearLineValues();
        report.setLineValue(u"Employee", line.name);
        report.setLineValue(u"TimeWorked", laborTimeText(line));
        report.setLineValue(u"NotCounted", laborNotCountedText(line));
        // A line that cannot be stored ends the report with false, though lines committed earlier
        // stay in it.
        if (!report.commitLine()) {
            message = u"The report could not store its lines.";
            return false;
        }
    }
    return true;
}
