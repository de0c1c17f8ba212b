/*
 * Maps an employee's services and weekly hours to their tables and turns a day name into its
 * number.
 */
#include "records/EmployeeService.h"

const qelRecordTable<EmployeeService>& EmployeeService::table() {
    using S = EmployeeService;
    static const qelRecordTable<S> t = qelRecordTable<S>(u"EmployeeService")
                                           .text(u"EmployeeID", &S::EmployeeID, 40)
                                           .text(u"ProductID", &S::ProductID, 40)
                                           .amount(u"Price", &S::Price)
                                           .amount(u"Cost", &S::Cost)
                                           .whole(u"Duration", &S::Duration)
                                           .index(u"EmployeeID");
    return t;
}

const qelRecordTable<EmployeeSchedule>& EmployeeSchedule::table() {
    using S = EmployeeSchedule;
    // loadByEmployeeAndDay filters on EmployeeID and DayName; the index covers the first, which
    // leaves the rows of one employee to look through.
    static const qelRecordTable<S> t = qelRecordTable<S>(u"EmployeeSchedule")
                                           .text(u"EmployeeID", &S::EmployeeID, 40)
                                           .whole(u"DayNumber", &S::DayNumber)
                                           .text(u"DayName", &S::DayName, 10)
                                           .text(u"StartTime", &S::StartTime, 5)
                                           .text(u"EndTime", &S::EndTime, 5)
                                           .index(u"EmployeeID");
    return t;
}

int EmployeeSchedule::dayNumberOf(const qelString& dayName) {
    static const char16_t* const days[] = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                           u"Thursday", u"Friday", u"Saturday"};
    // The name must match in full apart from letter case: "monday" is found at i = 1 and gives 2,
    // while "Mon" matches nothing and gives 0. Adding 1 keeps 0 free for that answer.
    for (int i = 0; i < 7; ++i)
        if (dayName.equalsNoCaseCStr(days[i])) return i + 1;
    return 0;
}
