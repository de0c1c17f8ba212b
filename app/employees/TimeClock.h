#pragma once
// Clocking an employee in and out. Each runs in one transaction that locks
// the employee's row, so two terminals cannot open two periods of one
// employee. A period is open until it is clocked out, whatever its date, so
// a shift over midnight is closed by the next day's clock-out.

#include "foundation/qelString.h"

struct ClockResult {
    enum Kind { Information, Warning, Error };
    // A row was written.
    bool written = false;
    // The card closes after the message.
    bool closeCard = false;
    Kind kind = Error;
    qelString message, title;
};

class ClockInOutRecord;

class TimeClock {
public:
    // Whether the period may be stored as it stands: a clock-out not before
    // its clock-in, and no overlap with another period of the employee (an
    // open period lasts until it is clocked out); false with the reason.
    static bool checkPeriod(const ClockInOutRecord& period, qelString& message);

    // date "YYYYMMDD" and time "HHMMSS" (local); the stored time is "HHMM".
    static ClockResult clockIn(const qelString& employeeId, const qelString& date, const qelString& time);
    static ClockResult clockOut(const qelString& employeeId, const qelString& date, const qelString& time);
};
