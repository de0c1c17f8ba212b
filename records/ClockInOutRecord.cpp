/*
 * Checks time-clock and leave entries and picks the entry the time clock goes on with. Both
 * validate methods pass their fields through trimmedAndValid, so the trimmed text is what stays in
 * the record. loadTodayClockIn supplies the date, and loadClockInOn reads the employee's entries,
 * chooses among them in memory and leaves the choice in the record itself.
 */
#include "records/ClockInOutRecord.h"

#include "foundation/qelDateTime.h"
#include "records/qelRecordValues.h"

const qelRecordTable<ClockInOutRecord>& ClockInOutRecord::table() {
    using R = ClockInOutRecord;
    static const qelRecordTable<R> t = qelRecordTable<R>(u"ClockInOutRecord")
                                           .text(u"ClockedInEmployeeID", &R::ClockedInEmployeeID, 40)
                                           .text(u"ClockedOutEmployeeID", &R::ClockedOutEmployeeID, 40)
                                           .text(u"ClockInDate", &R::ClockInDate, 10)
                                           .text(u"ClockOutDate", &R::ClockOutDate, 10)
                                           .text(u"ClockInTime", &R::ClockInTime, 10)
                                           .text(u"ClockOutTime", &R::ClockOutTime, 10)
                                           .index(u"ClockedInEmployeeID")
                                           .index(u"ClockedOutEmployeeID");
    return t;
}

namespace {

// Trims the text in place; false with the message when the check fails.
bool trimmedAndValid(qelString& text, bool (*valid)(const qelString&), const char16_t* refused,
                     qelString& message) {
    // The text is trimmed before the check, so a field of blanks fails notEmpty; it stays trimmed
    // even when it is refused.
    text.trim();
    if (valid(text)) return true;
    message = refused;
    return false;
}

bool notEmpty(const qelString& text) { return text.length() > 0; }

}  // namespace

bool ClockInOutRecord::validate(qelString& message) {
    // The chain stops at the first failure, so message names that field and the ones after it are
    // not yet trimmed. The clock-out fields are not looked at here, since an entry is stored
    // without them while the shift runs.
    return trimmedAndValid(ClockedInEmployeeID, notEmpty, u"Employee ID is not set", message) &&
           trimmedAndValid(ClockInDate, qelRecordValues::isValidDate, u"Invalid Clock-In date", message) &&
           trimmedAndValid(ClockInTime, qelRecordValues::isValidTime, u"Invalid Clock-In time", message);
}

bool ClockInOutRecord::loadTodayClockIn(const qelString& employeeId) {
    qelString today;
    getTodayDate(today);
    return loadClockInOn(employeeId, today);
}

bool ClockInOutRecord::loadClockInOn(const qelString& employeeId, const qelString& today) {
    clear();
    std::vector<ClockInOutRecord> entries;
    if (employeeId.length() == 0 || !loadList(entries, {{u"ClockedInEmployeeID", u"=", employeeId}})) return false;
    // Both point into entries, so that list must not change until the chosen entry has been copied
    // into this record.
    const ClockInOutRecord* open = nullptr;
    const ClockInOutRecord* ofToday = nullptr;
    // Newest update first; an open entry is chosen by its own clock-in.
    for (const ClockInOutRecord& e : entries) {
        qelString out = e.ClockOutTime;
        out.trim();
        qelString stamp = e.ClockInDate + e.ClockInTime;
        // The date stands in front of the time, so it decides first: an open entry of 20240106
        // beats one of 20240105, whichever was updated last. On equal stamps the one met first
        // stays.
        if (out.length() == 0 && (!open || stamp.compare(open->ClockInDate + open->ClockInTime) > 0)) open = &e;
        if (!ofToday && e.ClockInDate == today) ofToday = &e;
    }
    // An open entry wins even over a finished one of today. With neither, the record stays as
    // clear() left it.
    const ClockInOutRecord* found = open ? open : ofToday;
    if (found) *this = *found;
    return found != nullptr;
}

const qelRecordTable<EmployeeTimeOff>& EmployeeTimeOff::table() {
    using T = EmployeeTimeOff;
    static const qelRecordTable<T> t = qelRecordTable<T>(u"EmployeeTimeOff")
                                           .text(u"EmployeeID", &T::EmployeeID, 40)
                                           .text(u"StartDate", &T::StartDate, 10)
                                           .text(u"ReturnDate", &T::ReturnDate, 10)
                                           .amount(u"VacationDays", &T::VacationDays)
                                           .flag(u"IsTaken", &T::IsTaken)
                                           .text(u"Note", &T::Note, 256)
                                           .index(u"EmployeeID")
                                           .index(u"StartDate")
                                           .index(u"ReturnDate")
                                           .index(u"IsTaken");
    return t;
}

bool EmployeeTimeOff::validate(qelString& message) {
    if (!trimmedAndValid(EmployeeID, notEmpty, u"Employee ID is not set", message) ||
        !trimmedAndValid(StartDate, qelRecordValues::isValidDate, u"Start Date must be in the format YYYYMMDD",
                         message) ||
        !trimmedAndValid(ReturnDate, qelRecordValues::isValidDate, u"Return Date must be in the format YYYYMMDD",
                         message))
        return false;
    // As numbers, YYYYMMDD dates keep calendar order across months: 20240201 is above 20240131.
    // Equal dates are refused. The conversion relies on the date checks above having passed.
    if (ReturnDate.toLong() > StartDate.toLong()) return true;
    message = u"Start Date must be earlier than the Return Date";
    return false;
}
