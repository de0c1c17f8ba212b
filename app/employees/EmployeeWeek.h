#pragma once
// The default week of a new employee: one schedule row per weekday with the
// business's opening hours.

#include "foundation/qelString.h"

namespace EmployeeWeek {

// Writes the seven rows, Sunday to Saturday; true without rows when the
// business settings cannot be read. False with the reason when a row
// cannot be stored.
bool writeDefaultWeek(const qelString& employeeId, qelString& message);

// "HHMM" of an hour and a minute as the settings hold them (blanks and
// leading zeros allowed; anything else counts as 0).
qelString hhmm(const qelString& hour, const qelString& minute);

}  // namespace EmployeeWeek
