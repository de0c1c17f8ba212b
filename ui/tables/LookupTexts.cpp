#include "ui/tables/LookupTexts.h"

#include "db/IDatabase.h"

qelString lookupRowText(IDatabase& db, int handle, const std::vector<qelString>& displayColumns) {
    qelString text;
    for (const qelString& column : displayColumns) {
        qelString value;
        if (!db.RecordsetGetFieldValue(handle, column, value)) continue;
        if (!text.isEmpty()) text += u' ';
        text += value;
    }
    return text;
}

bool readLookupText(IDatabase& db, const qelString& table, const qelString& keyColumn,
                    const std::vector<qelString>& displayColumns, const qelString& key, qelString& text) {
    if (key.isEmpty() || table.isEmpty() || keyColumn.isEmpty()) return false;
    int handle = 0;
    if (!db.RecordsetCreate(handle)) return false;
    bool found = db.RecordsetAddFilterColumn(handle, keyColumn, u"=", key, 0, 0) &&
                 db.RecordsetOpen(handle, table, qelString(), 1) && db.RecordsetMoveFirst(handle);
    if (found) text = lookupRowText(db, handle, displayColumns);
    db.RecordsetClose(handle);
    return found;
}
