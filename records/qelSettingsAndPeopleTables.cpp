#include "records/qelSettingsAndPeopleTables.h"

#include "records/AdminLogin.h"
#include "records/Employee.h"
#include "records/EmployeePermissions.h"

std::vector<const qelTableSchema*> settingsAndPeopleTables() {
    return {
        &AdminLogin::schema(),
        &DatabaseVersion::schema(),
        &Employee::schema(),
        &EmployeePermissions::schema(),
    };
}

bool createSettingsAndPeopleSchema(IDatabase* db, qelString& report) {
    return qelTableSchema::buildAll(db, settingsAndPeopleTables(), report);
}
