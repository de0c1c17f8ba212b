/*
 * Turns the business's hours into schedule rows, one saved per day, with the hour and minute texts
 * read leniently.
 */
#include "app/employees/EmployeeWeek.h"

#include "foundation/qelDateTime.h"
#include "records/BusinessSettings.h"
#include "records/EmployeeService.h"

namespace {

// Trims, then accepts digits only: " 08 " gives 8, while "-1" and "9:30" give 0.
int wholeNumber(qelString text) {
    text.trim();
    for (int i = 0; i < text.length(); ++i)
        if (text.charAt(i) < u'0' || text.charAt(i) > u'9') return 0;
    return text.toInt();
}

}  // namespace

namespace EmployeeWeek {

qelString hhmm(const qelString& hour, const qelString& minute) {
    return makeTimeString(wholeNumber(hour), wholeNumber(minute));
}

bool writeDefaultWeek(const qelString& employeeId, qelString& message) {
    BusinessSettings settings;
    if (!settings.load()) return true;
    for (int day = 1; day <= 7; ++day) {
        const std::array<qelString, 4> hours = settings.hoursOfDay(day);
        EmployeeSchedule row;
        row.EmployeeID = employeeId;
        row.DayNumber = day;
        row.DayName = BusinessSettings::dayName(day);
        // The four texts are start hour, start minute, end hour and end minute.
        row.StartTime = hhmm(hours[0], hours[1]);
        row.EndTime = hhmm(hours[2], hours[3]);
        // The first failure ends the loop, with the earlier days already saved.
        if (!row.save(message)) return false;
    }
    return true;
}

}  // namespace EmployeeWeek
