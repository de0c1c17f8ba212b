/*
 * Maps department rows to columns, looks a department up by name, and refuses one whose name is
 * empty or held by another row.
 */
#include "records/Department.h"

#include "records/RecordChecks.h"

const qelRecordTable<Department>& Department::table() {
    static const qelRecordTable<Department> t = qelRecordTable<Department>(u"Department")
        .text(u"Location", &Department::Location, 80)
        .text(u"Name", &Department::Name, 80)
        .index(u"Name");
    return t;
}

bool Department::loadByName(const qelString& name) { return loadWhere({{u"Name", u"=", name}}); }

bool Department::validate(qelString& message) {
    if (Name.length() == 0) return refuse(message, u"Department name is not set");
    Department other;
    // The row found may be this record itself, so a match counts only under a different key.
    if (other.loadByName(Name) && !other.qeluid.equalsNoCase(qeluid))
        return refuse(message, u"Another department with the same name already exists");
    return true;
}
