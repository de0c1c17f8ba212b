/*
 * Gives the present UTC time as a 14-digit stamp. A query text from serverQuery is run on the
 * database server, and an empty one leads to this machine's clock. A failed server query does not
 * fall back to the local clock, which could differ from the one other tills compare with.
 */
#include "records/SharedClock.h"

#include <ctime>

#include "db/IDatabase.h"
#include "db/ReadOnlyCursor.h"
#include "records/qelRecordStore.h"

namespace {

// The server's own query of its UTC time as a stamp; empty where the
// database is a file of this machine.
qelString serverQuery(int kind) {
    if (kind == IDatabase::KindMariaDB) return u"SELECT DATE_FORMAT(UTC_TIMESTAMP(), '%Y%m%d%H%i%s')";
    // Style 112 gives YYYYMMDD and 108 gives HH:MM:SS; without the colons they join to 14 digits.
    if (kind == IDatabase::KindSqlServer)
        return u"SELECT CONVERT(VARCHAR(8), GETUTCDATE(), 112) + REPLACE(CONVERT(VARCHAR(8), GETUTCDATE(), 108), ':', "
               u"'')";
    return qelString();
}

}  // namespace

bool SharedClock::utcStamp(qelString& stamp, qelString& message) {
    IDatabase* db = qelRecordStore::database();
    const qelString sql = db ? serverQuery(db->getKind()) : qelString();
    if (!sql.isEmpty()) {
        ReadOnlyCursor cursor;
        if (!qelRecordStore::query(cursor, sql, {}) || !cursor.FetchNext()) {
            message = u"the database server's clock could not be read";
            return false;
        }
        stamp = cursor.GetFieldValueAt(0);
        cursor.Close();
        // A result of another length is refused, but stamp has already been overwritten with it.
        if (stamp.length() == 14) return true;
        message = u"the database server's clock could not be read";
        return false;
    }
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &utc);
    stamp.assignUtf8(text);
    return true;
}
