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

// The employee's open period with the latest clock-in, and the end of the
// latest closed one.
struct Periods {
    bool hasOpen = false;
    ClockInOutRecord open;
    int64_t openStart = 0;
    bool hasClosed = false;
    int64_t lastEnd = 0;
};

bool readPeriods(const qelString& employeeId, Periods& periods) {
    std::vector<ClockInOutRecord> rows;
    if (!ClockInOutRecord::loadList(rows, {{u"ClockedInEmployeeID", u"=", employeeId}})) return false;
    for (const ClockInOutRecord& row : rows) {
        int64_t start = 0, end = 0;
        const bool started = WorkPeriod::localInstant(row.ClockInDate, row.ClockInTime, start);
        if (isOpen(row)) {
            if (!periods.hasOpen || (started && start > periods.openStart)) {
                periods.hasOpen = true;
                periods.open = row;
                periods.openStart = start;
            }
        } else if (WorkPeriod::localInstant(row.ClockOutDate, row.ClockOutTime, end) &&
                   (!periods.hasClosed || end > periods.lastEnd)) {
            periods.hasClosed = true;
            periods.lastEnd = end;
        }
    }
    return true;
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
    if (!transaction.begun(message) || !RowLock::read(u"Employee", employeeId, {u"qeluid"}, values, message))
        return failure(message, errorTitle, false);
    Periods periods;
    if (!readPeriods(employeeId, periods)) return failure(u"The work periods could not be read", errorTitle, false);
    ClockResult result = step(periods, message);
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

ClockResult TimeClock::clockIn(const qelString& employeeId, const qelString& date, const qelString& time) {
    const char16_t* title = u"Error clocking in the user";
    return locked(employeeId, title, [&](const Periods& periods, qelString& message) {
        if (periods.hasOpen) return failure(u"This user has already clocked in", qelString(), true);
        int64_t start = 0;
        if (periods.hasClosed && WorkPeriod::localInstant(date, time, start) && start < periods.lastEnd)
            return failure(u"This clock-in lies within an earlier work period of this user", title, false);
        ClockInOutRecord period;
        period.ClockedInEmployeeID = employeeId;
        period.ClockInDate = date;
        period.ClockInTime = time.left(4);
        if (!period.save(message)) return failure(message, title, false);
        return success(u"You are now clocked-in");
    });
}

ClockResult TimeClock::clockOut(const qelString& employeeId, const qelString& date, const qelString& time) {
    const char16_t* title = u"Error clocking out the user";
    return locked(employeeId, title, [&](const Periods& periods, qelString& message) {
        if (!periods.hasOpen) return failure(u"This user is not clocked in.", u"Cannot clock out user", false);
        int64_t end = 0;
        if (!WorkPeriod::localInstant(date, time, end) || end < periods.openStart)
            return failure(u"The clock-out time is earlier than the clock-in time", title, false);
        ClockInOutRecord period = periods.open;
        period.ClockOutDate = date;
        period.ClockOutTime = time.left(4);
        if (!period.save(message)) return failure(message, title, false);
        return success(u"You are now clocked-out");
    });
}
