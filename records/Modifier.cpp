/*
 * Maps the record to the columns of its table and checks it: the name first, then the category,
 * the first one missing giving the message.
 */
#include "records/Modifier.h"

#include "records/RecordChecks.h"

const qelRecordTable<Modifier>& Modifier::table() {
    static const qelRecordTable<Modifier> t = qelRecordTable<Modifier>(u"Modifier")
        .text(u"CategoryID", &Modifier::CategoryID, 40)
        .text(u"Name", &Modifier::Name, 60)
        .amount(u"Price", &Modifier::Price);
    return t;
}

bool Modifier::validate(qelString& message) {
    if (Name.length() == 0) return refuse(message, u"Modifier Name is not set");
    if (CategoryID.length() == 0) return refuse(message, u"Category ID is not set");
    return true;
}
