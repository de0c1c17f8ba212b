/*
 * Builds and runs the select that locks rows by key, and supplies the key order that lockers
 * share. Reading one row and locking many use the same statement, whose locking words depend on
 * the kind of database. Locks on several rows are taken in keyBefore order, and sortByKey puts a
 * save's moves in that same order. The locks last only as long as the caller's transaction, so one
 * has to be open.
 */
#include "records/RowLock.h"

#include "db/IDatabase.h"
#include "db/ReadOnlyCursor.h"
#include "records/qelRecordStore.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

bool RowLock::read(const qelString& table, const qelString& key,
                                 const std::vector<qelString>& columns, std::vector<qelString>& values,
                                 qelString& message) {
    // Emptied before anything can fail, so a false return never leaves values of an earlier row.
    values.clear();
    IDatabase* db = qelRecordStore::database();
    if (!db) {
        message = qelRecordStore::noDatabase;
        return false;
    }
    qelString list;
    for (const qelString& c : columns) {
        if (!list.isEmpty()) list += u", ";
        list += qelRecordStore::quoted(c);
    }
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor, lockingSelect(*db, table, list), {qelSqlValue(key)})) {
        db->GetLastError(message);
        return false;
    }
    // No row and a failed fetch both end here; only HasError tells them apart, and the message
    // follows it.
    if (!cursor.FetchNext()) {
        if (cursor.HasError()) message = cursor.GetLastError();
        else message = qelRecordStore::vanished;
        return false;
    }
    for (size_t i = 0; i < columns.size(); ++i) values.push_back(cursor.GetFieldValueAt(static_cast<int>(i)));
    return true;
}

// SQL Server takes its lock hint right after the table name, MariaDB its clause at the very end,
// so the text is built in this order. Other kinds get a plain select. The key is the one bound
// value.
qelString RowLock::lockingSelect(IDatabase& db, const qelString& table, const qelString& list) {
    qelString sql = qelString(u"SELECT ") + list + u" FROM " + qelRecordStore::quoted(table);
    if (db.getKind() == IDatabase::KindSqlServer) sql += u" WITH (UPDLOCK, ROWLOCK)";
    sql += qelString(u" WHERE ") + qelRecordStore::quoted(qelString(u"qeluid")) + u" = ?";
    if (db.getKind() == IDatabase::KindMariaDB) sql += u" FOR UPDATE";
    return sql;
}

bool RowLock::keyBefore(const qelString& a, const qelString& b) {
    // By code units, as the views compare; keys made by one program share
    // long beginnings, which are passed over four units at a step.
    const std::u16string_view x = a.view(), y = b.view();
    const size_t common = std::min(x.size(), y.size());
    size_t i = 0;
    for (; i + 4 <= common; i += 4) {
        uint64_t p = 0, q = 0;
        std::memcpy(&p, x.data() + i, sizeof p);
        std::memcpy(&q, y.data() + i, sizeof q);
        // Four unequal units only show that a difference is near: comparing p and q as numbers
        // would depend on the machine's byte order. With the first difference at unit 6, the step
        // at 4 stops and the loop below goes over 4 and 5 to decide at 6.
        if (p != q) break;
    }
    for (; i < common; ++i)
        if (x[i] != y[i]) return x[i] < y[i];
    // When one key begins the other, the shorter comes first; equal keys give false, as the sorts
    // require.
    return x.size() < y.size();
}

void RowLock::sortByKey(std::vector<KeyedMove>& moves) {
    auto before = [](const KeyedMove& a, const KeyedMove& b) { return keyBefore(a.first, b.first); };
    // A sale moves a few rows: each goes after those with its key, in place,
    // without the room a merge sort takes.
    if (moves.size() > 16) {
        std::stable_sort(moves.begin(), moves.end(), before);
        return;
    }
    // Keys C, A, B: A goes before C, giving A, C, B; then B passes C and stops at A, giving A, B,
    // C. Only a strictly smaller key passes another, so moves of one row stay in their order.
    for (size_t next = 1; next < moves.size(); ++next) {
        if (!before(moves[next], moves[next - 1])) continue;
        KeyedMove moving = std::move(moves[next]);
        size_t at = next;
        do {
            moves[at] = std::move(moves[at - 1]);
            --at;
        } while (at > 0 && before(moving, moves[at - 1]));
        moves[at] = std::move(moving);
    }
}

bool RowLock::lockedWhole(IDatabase* db, bool& locked, qelString& message) {
    locked = false;
    if (!db) {
        message = qelRecordStore::noDatabase;
        return false;
    }
    // The save holds the file's write lock already.
    locked = db->getKind() == IDatabase::KindSQLite;
    return true;
}

bool RowLock::lockOne(const qelString& table, const qelString& key, qelString& message) {
    bool locked = false;
    if (!lockedWhole(qelRecordStore::database(), locked, message)) return false;
    return locked || lockAll(table, {key}, message);
}

bool RowLock::lockAll(const qelString& table, std::vector<qelString> keys, qelString& message) {
    IDatabase* db = qelRecordStore::database();
    bool locked = false;
    if (!lockedWhole(db, locked, message)) return false;
    if (locked) return true;
    std::sort(keys.begin(), keys.end(), keyBefore);
    // unique drops only neighbours that are equal, so it relies on the sort before it.
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    const qelString sql = lockingSelect(*db, table, qelRecordStore::quoted(qelString(u"qeluid")));
    for (const qelString& key : keys) {
        if (key.isEmpty()) continue;
        ReadOnlyCursor cursor;
        if (!qelRecordStore::query(cursor, sql, {qelSqlValue(key)})) {
            db->GetLastError(message);
            return false;
        }
        // The result is not looked at, because a key without a row is no failure; an error is
        // asked for separately.
        cursor.FetchNext();
        if (cursor.HasError()) {
            message = cursor.GetLastError();
            return false;
        }
    }
    return true;
}
