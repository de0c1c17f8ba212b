/*
 * Reads, writes and compares the version kept in the database. Row access goes through a recordset
 * handle that openVersionRows opens on the active rows and that its callers close.
 * checkDatabaseVersion turns the comparison into a decision: a missing or lower version calls for
 * a rebuild, an equal one passes silently and a higher one passes after a warning.
 */
#include "app/shell/DatabaseVersion.h"

#include <vector>

#include "db/IDatabase.h"
#include "db/qelDatabase.h"
#include "app/shell/ShellMessages.h"
#include "foundation/App_Software.h"
#include "foundation/qelServices.h"

const char16_t* const kProgramVersion = u"2.68";

namespace {

// Table names are compared with their letter case on some servers.
const char16_t* const kTable = u"DatabaseVersion";
const char16_t* const kColumn = u"VersionNo";

std::vector<qelString> versionParts(const qelString& version) {
    qelString trimmed = version;
    trimmed.trim();
    std::vector<qelString> parts;
    // An empty version gives no parts at all, so it compares as equal to "0".
    if (!trimmed.isEmpty()) trimmed.split(parts, qelString(u"."));
    return parts;
}

int64_t partValue(const std::vector<qelString>& parts, size_t i) {
    // Lets versions of different length be compared: "2.68" and "2.68.0" are equal.
    if (i >= parts.size()) return 0;
    qelString part = parts[i];
    part.trim();
    // One character that is no digit voids the whole part: "2.68b" is read as 2 and 0, and so is
    // older than "2.68".
    for (int c = 0; c < part.length(); ++c)
        if (!part.isDigitAt(c)) return 0;
    return part.toInt64();
}

// Opens the version table's active rows; false when it cannot be opened.
bool openVersionRows(IDatabase& database, int& handle) {
    if (!database.RecordsetCreate(handle)) return false;
    database.RecordsetAddFilterColumn(handle, u"isActive", u"<>", u"N", 0, 0);
    if (database.RecordsetOpen(handle, kTable, qelString(), 1)) return true;
    // A failed open gives the handle back here, so callers close it only after a true result.
    database.RecordsetClose(handle);
    return false;
}

}  // namespace

int compareVersions(const qelString& a, const qelString& b) {
    const std::vector<qelString> left = versionParts(a);
    const std::vector<qelString> right = versionParts(b);
    const size_t n = left.size() > right.size() ? left.size() : right.size();
    // The first differing part decides. For "2.9" and "2.68" the 2s are equal, then 9 < 68 gives
    // -1, although a comparison as text would put "2.9" last.
    for (size_t i = 0; i < n; ++i) {
        const int64_t l = partValue(left, i);
        const int64_t r = partValue(right, i);
        if (l != r) return l < r ? -1 : 1;
    }
    return 0;
}

qelString readDatabaseVersion(IDatabase& database) {
    int handle = 0;
    qelString version;
    if (!openVersionRows(database, handle)) return version;
    if (database.RecordsetMoveFirst(handle)) database.RecordsetGetFieldValue(handle, kColumn, version);
    database.RecordsetClose(handle);
    return version;
}

bool writeDatabaseVersion(IDatabase& database, const qelString& version) {
    int handle = 0;
    if (!openVersionRows(database, handle)) return false;
    // A new row is added only when there is no active one, so repeated builds overwrite the same
    // row. Each later step is skipped once one has failed.
    bool ok = database.RecordsetMoveFirst(handle) || database.RecordsetAddNew(handle);
    ok = ok && database.RecordsetSetFieldValue(handle, kColumn, version);
    qelString key, nativeId;
    ok = ok && database.RecordsetUpdate(handle, key, nativeId);
    // The close stands before the && so that the handle is released after a failed step too.
    return database.RecordsetClose(handle) && ok;
}

bool isEmptyDatabase(IDatabase& database) {
    // SQLite's own tables and the ones every connect makes do not count.
    for (const qelString& table : database.ListTables())
        if (!table.startsWith(u"sqlite_", false) && !qelDatabase::IsCompanyTable(table)) return false;
    return true;
}

bool checkDatabaseVersion(IDatabase& database, const qelString& programVersion, qelComponent* owner) {
    const qelString stored = readDatabaseVersion(database);
    // The stored version is also empty when the table cannot be opened, so such a database counts
    // as older than any program version and is sent to the rebuild.
    const int order = stored.isEmpty() ? 1 : compareVersions(programVersion, stored);
    if (order > 0) {
        showShellMessage(owner, u"Your database is outdated. Click OK to rebuild the database.", u"Warning",
                            qelMessageWarning);
        return false;
    }
    // Only warns and then falls through to true, so the program goes on with the newer database.
    if (order < 0) {
        showShellMessage(owner,
                            qelString(u"You are using an older version of the software, please download the latest "
                                      u"update from\nour website at ") +
                                App_Software::getInstance().getWebAddress(),
                            u"You are running an older version of the software", qelMessageWarning);
    }
    return true;
}
