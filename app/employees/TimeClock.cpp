/*
 * Records clock-ins and clock-outs as work periods, where a period with a blank clock-out time is
 * open. Both operations run through locked, which starts a transaction, locks the employee's row,
 * finds the open period and only then runs the operation's own step. The step reports through a
 * ClockResult, and its written flag decides whether the transaction is committed. checkPeriod,
 * which clockIn also uses, compares a period with the employee's other stored periods.
 */
#include "app/employees/TimeClock.h"

#include <functional>
#include <vector>

#include "app/employees/WorkPeriod.h"
#include "records/ClockInOutRecord.h"
#include "records/RecordTransaction.h"
#include "records/RowLock.h"

namespace {

bool isOpen(const ClockInOutRecord& period) {
    qelString out = period.ClockOutTime;
    out.trim();
    return out.isEmpty();
}

// The employee's open period with the latest clock-in.
struct Periods {
    bool hasOpen = false;
    ClockInOutRecord open;
    int64_t openStart = 0;
};

// Expects a fresh Periods and returns false only when the rows cannot be loaded.
bool readPeriods(const qelString& employeeId, Periods& periods) {
    std::vector<ClockInOutRecord> rows;
    if (!ClockInOutRecord::loadList(rows, {{u"ClockedInEmployeeID", u"=", employeeId}})) return false;
    for (const ClockInOutRecord& row : rows) {
        int64_t start = 0;
        const bool started = WorkPeriod::localInstant(row.ClockInDate, row.ClockInTime, start);
        // The first open row is taken even if its clock-in is unreadable, so the employee still
        // counts as clocked in. Another open row replaces it only with a readable, later start.
        if (isOpen(row) && (!periods.hasOpen || (started && start > periods.openStart))) {
            periods.hasOpen = true;
            periods.open = row;
            periods.openStart = start;
        }
    }
    return true;
}

// The span of a period; an open one has no end.
struct Span {
    int64_t start = 0, end = 0;
    bool open = false;
};

// False when a needed date or time is unreadable. For an open period the end is not read, so use
// it only when open is false.
bool spanOf(const ClockInOutRecord& period, Span& span) {
    span.open = isOpen(period);
    if (!WorkPeriod::localInstant(period.ClockInDate, period.ClockInTime, span.start)) return false;
    return span.open || WorkPeriod::localInstant(period.ClockOutDate, period.ClockOutTime, span.end);
}

// Touching periods do not overlap: 09:00 to 12:00 and 12:00 to 17:00 pass, as 12:00 is not before
// 12:00. An open period reaches on without limit, so two open ones always overlap.
bool overlap(const Span& a, const Span& b) {
    return (a.open || b.start < a.end) && (b.open || a.start < b.end);
}

ClockResult failure(const qelString& message, const qelString& title, bool closeCard) {
    ClockResult r;
    r.message = message;
    r.title = title;
    r.closeCard = closeCard;
    return r;
}

// Runs step inside a transaction holding the employee's row; commits when
// step wrote a row.
ClockResult locked(const qelString& employeeId, const char16_t* errorTitle,
                   const std::function<ClockResult(const Periods&, qelString&)>& step) {
    RecordTransaction transaction;
    qelString message;
    std::vector<qelString> values;
    // The lock must come before the periods are read. Otherwise two clock-ins at once could both
    // find no open period and each add one.
    if (!transaction.begun(message) || !RowLock::read(u"Employee", employeeId, {u"qeluid"}, values, message))
        return failure(message, errorTitle, false);
    Periods periods;
    if (!readPeriods(employeeId, periods)) return failure(u"The work periods could not be read", errorTitle, false);
    ClockResult result = step(periods, message);
    // Only success sets written, after the save, so a refusal returns without a commit. A failed
    // commit replaces the success message with the error.
    if (result.written && !transaction.commit(message)) return failure(message, errorTitle, false);
    return result;
}

ClockResult success(const char16_t* text) {
    ClockResult r;
    r.written = true;
    r.closeCard = true;
    r.kind = ClockResult::Information;
    r.message = text;
    r.title = u"Successful";
    return r;
}

}  // namespace

// Also works for a period not yet stored. A period that ends the moment it starts is accepted.
bool TimeClock::checkPeriod(const ClockInOutRecord& period, qelString& message) {
    Span span;
    if (!spanOf(period, span)) {
        message = u"The clock-in or clock-out is not a valid date and time";
        return false;
    }
    if (!span.open && span.end < span.start) {
        message = u"The clock-out time is earlier than the clock-in time";
        return false;
    }
    std::vector<ClockInOutRecord> rows;
    if (!ClockInOutRecord::loadList(rows, {{u"ClockedInEmployeeID", u"=", period.ClockedInEmployeeID}})) {
        message = u"The work periods could not be read";
        return false;
    }
    for (const ClockInOutRecord& other : rows) {
        Span otherSpan;
        // The stored copy of the period itself must not count as an overlap. Rows with unreadable
        // times cannot be compared and are passed over.
        if (other.getUid().equalsNoCase(period.getUid()) || !spanOf(other, otherSpan)) continue;
        if (overlap(span, otherSpan)) {
            message = u"The period overlaps another work period of the employee";
            return false;
        }
    }
    return true;
}

ClockResult TimeClock::clockIn(const qelString& employeeId, const qelString& date, const qelString& time) {
    const char16_t* title = u"Error clocking in the user";
    return locked(employeeId, title, [&](const Periods& periods, qelString& message) {
        if (periods.hasOpen) return failure(u"This user has already clocked in", qelString(), true);
        ClockInOutRecord period;
        period.ClockedInEmployeeID = employeeId;
        period.ClockInDate = date;
        // Only the first four characters are kept, so "081530" is stored as "0815".
        period.ClockInTime = time.left(4);
        // The new period is open, so it overlaps any stored one that ends after it starts: with a
        // period until 17:00, clocking in at 16:30 that day is refused.
        if (!checkPeriod(period, message) || !period.save(message)) return failure(message, title, false);
        return success(u"You are now clocked-in");
    });
}

ClockResult TimeClock::clockOut(const qelString& employeeId, const qelString& date, const qelString& time) {
    const char16_t* title = u"Error clocking out the user";
    return locked(employeeId, title, [&](const Periods& periods, qelString& message) {
        if (!periods.hasOpen) return failure(u"This user is not clocked in.", u"Cannot clock out user", false);
        int64_t end = 0;
        // Whole instants are compared, dates included, so a shift from 22:00 to 06:00 the next day
        // is accepted.
        if (!WorkPeriod::localInstant(date, time, end) || end < periods.openStart)
            return failure(u"The clock-out time is earlier than the clock-in time", title, false);
        // The periods passed in are read-only, so the clock-out goes into a copy, which keeps the
        // clock-in and the row's key.
        ClockInOutRecord period = periods.open;
        period.ClockOutDate = date;
        period.ClockOutTime = time.left(4);
        if (!period.save(message)) return failure(message, title, false);
        return success(u"You are now clocked-out");
    });
}
