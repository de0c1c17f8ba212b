/*
 * Declares the table of karat grades and keeps their names unique: validate() looks the name up
 * through loadByName() and refuses it when another row holds it.
 */
#include "records/Karat.h"

#include "records/RecordChecks.h"

const qelRecordTable<Karat>& Karat::table() {
    static const qelRecordTable<Karat> t = qelRecordTable<Karat>(u"Karat")
        .text(u"KaratType", &Karat::KaratType, 30)
        .text(u"Name", &Karat::Name, 80)
        .whole(u"SortOrder", &Karat::SortOrder)
        .index(u"Name")
        .index(u"SortOrder");
    return t;
}

bool Karat::loadByName(const qelString& name) { return loadWhere({{u"Name", u"=", name}}); }

bool Karat::validate(qelString& message) {
    if (Name.length() == 0) return refuse(message, u"Karat name is not set");
    Karat other;
    // The row found may be this record's own, as when it is saved again under an unchanged name;
    // the same qeluid tells that case apart.
    if (other.loadByName(Name) && !other.qeluid.equalsNoCase(qeluid))
        return refuse(message, u"Another Karat with the same name already exists");
    return true;
}
