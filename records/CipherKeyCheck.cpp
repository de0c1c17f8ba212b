/*
 * Reads the key-check row and defines the two texts for HashForm, one of which layeredHashes
 * compares with.
 */
#include "records/CipherKeyCheck.h"

const char16_t* const CipherKeyCheck::layeredForm = u"layered";
const char16_t* const CipherKeyCheck::directForm = u"direct";

const qelRecordTable<CipherKeyCheck>& CipherKeyCheck::table() {
    static const qelRecordTable<CipherKeyCheck> t = qelRecordTable<CipherKeyCheck>(u"CipherKeyCheck")
                                                        .text(u"KeyCheck", &CipherKeyCheck::KeyCheck, 100)
                                                        .text(u"HashForm", &CipherKeyCheck::HashForm, 10);
    return t;
}

bool CipherKeyCheck::load() {
    clear();
    ReadOnlyCursor cursor;
    // The query has no location condition, as the row serves the whole database. Ordering by
    // NativeID makes the pick definite should there be several rows: the lowest one is read.
    const qelString sql = qelString(u"SELECT * FROM ") + qelRecordStore::quoted(tableName()) + u" ORDER BY " +
                          qelRecordStore::quoted(u"NativeID");
    if (!qelRecordStore::query(cursor, sql, {}) || !cursor.FetchNext()) return false;
    return loadFromRow(cursor);
}
