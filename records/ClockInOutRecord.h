#pragma once
// One shift worked, from clock-in to clock-out; and an employee's leave.

#include "records/qelRecord.h"

class ClockInOutRecord : public qelRecord<ClockInOutRecord> {
public:
    ClockInOutRecord() { clear(); }
    static const qelRecordTable<ClockInOutRecord>& table();
    bool validate(qelString& message);
    static bool remove(const qelString& key) { return removeRow(key, false); }

    // The employee's entry for the time clock: the latest one still without
    // a clock-out, whatever its date (a shift over midnight); otherwise the
    // latest one clocked in today. False when there is neither.
    bool loadTodayClockIn(const qelString& employeeId);
    // As loadTodayClockIn with today given ("YYYYMMDD").
    bool loadClockInOn(const qelString& employeeId, const qelString& today);

    qelString ClockedInEmployeeID, ClockedOutEmployeeID, ClockInDate, ClockOutDate, ClockInTime, ClockOutTime;
};

class EmployeeTimeOff : public qelRecord<EmployeeTimeOff> {
public:
    EmployeeTimeOff() { clear(); }
    static const qelRecordTable<EmployeeTimeOff>& table();
    bool validate(qelString& message);
    static bool remove(const qelString& key) { return removeRow(key, false); }

    qelString EmployeeID, StartDate, ReturnDate;
    // Half days are kept.
    double VacationDays = 0;
    int IsTaken = 0;
    qelString Note;
};
