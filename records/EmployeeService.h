#pragma once
// A service an employee performs, with this employee's price, cost and
// duration; and one day of an employee's weekly hours.

#include "records/qelRecord.h"

class EmployeeService : public qelRecord<EmployeeService> {
public:
    EmployeeService() { clear(); }
    static const qelRecordTable<EmployeeService>& table();
    bool validate(qelString& message) {
        return require(EmployeeID, u"Employee ID not set", message) &&
               require(ProductID, u"Product ID not set", message);
    }
    static bool remove(const qelString& key) { return removeRow(key, false); }

    qelString EmployeeID, ProductID;
    double Price = 0, Cost = 0;
    int Duration = 0;
};

class EmployeeSchedule : public qelRecord<EmployeeSchedule> {
public:
    EmployeeSchedule() { clear(); }
    static const qelRecordTable<EmployeeSchedule>& table();
    bool validate(qelString& message) {
        return require(DayName, u"Invalid Day Name", message) &&
               require(EmployeeID, u"Invalid Employee ID", message);
    }
    bool loadByEmployeeAndDay(const qelString& employeeId, const qelString& dayName) {
        return loadWhere({{u"EmployeeID", u"=", employeeId}, {u"DayName", u"=", dayName}});
    }
    // 1 for "Sunday" to 7 for "Saturday" in any letter case, else 0.
    static int dayNumberOf(const qelString& dayName);

    qelString EmployeeID;
    int DayNumber = 0;
    qelString DayName, StartTime, EndTime;
};
