/*
 * Brings rows that are already stored into the form the records now use: shortened card and
 * certificate numbers, hashed passwords, texts without ending NULs, and protected columns under a
 * new key. Most conversions go through rewriteRows, which reads a table whole, hands each row to a
 * callback and writes back the rows it changed. The NUL mending and the order columns are recorded
 * as done through UpgradeStep; convertOldRows instead relies on its callbacks to pass over
 * converted rows. Failures are gathered in report, one line each.
 */
#include "records/StoredDataUpgrade.h"

#include <functional>
#include <map>

#include "db/qelDatabase.h"
#include "foundation/qelCipher.h"
#include "records/Customer.h"
#include "records/KeyedLookupHash.h"
#include "records/OrderHeader.h"
#include "records/OrderPayment.h"
#include "records/ProductServiceSchema.h"
#include "records/SalesSchema.h"
#include "records/UpgradeStep.h"
#include "records/qelPasswordHash.h"
#include "records/qelRecordStore.h"
#include "records/qelSettingsAndPeopleTables.h"
#include "records/qelTableSchema.h"

namespace {

void addLine(qelString& report, const qelString& line) {
    // The newline goes in front, and only when there is text already, so the report has no empty
    // line at either end.
    if (report.length() > 0) report.appendChar(u'\n');
    report.append(line);
}

// Changes the values of one row; true when they changed.
using RowChange = std::function<bool(std::vector<qelString>& values)>;

// One row held in memory. The values stand in the order of the columns asked for, and the
// callbacks pick them by that position.
struct Row {
    qelString key;
    std::vector<qelString> values;
};

// The key comes first, so column i of the caller's list is field i + 1 of the cursor.
qelString columnList(const std::vector<qelString>& columns) {
    qelString list = qelRecordStore::quoted(u"qeluid");
    for (const qelString& c : columns) list += u", " + qelRecordStore::quoted(c);
    return list;
}

// Every row of the table, of every location, active or not; read whole
// before any is written.
bool readRows(const qelString& table, const std::vector<qelString>& columns, std::vector<Row>& rows,
              qelString& message) {
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor,
                               u"SELECT " + columnList(columns) + u" FROM " + qelRecordStore::quoted(table), {})) {
        message = cursor.GetLastError();
        return false;
    }
    while (cursor.FetchNext()) {
        Row row{cursor.GetFieldValueAt(0), {}};
        for (size_t i = 0; i < columns.size(); ++i) row.values.push_back(cursor.GetFieldValueAt(static_cast<int>(i + 1)));
        rows.push_back(std::move(row));
    }
    // The loop also ends when a fetch fails, so the error state decides whether the rows are
    // complete; rewriteRows writes nothing after an incomplete read.
    if (cursor.HasError()) message = cursor.GetLastError();
    return !cursor.HasError();
}

// Opens no transaction itself: rows written before a failure stay written unless the caller has
// one open. The first failed write ends the table.
bool rewriteRows(const qelString& table, const std::vector<qelString>& columns, const RowChange& change,
                 qelString& report) {
    std::vector<Row> rows;
    qelString message;
    if (!readRows(table, columns, rows, message)) {
        addLine(report, table + u": " + message);
        return false;
    }
    qelString update = u"UPDATE " + qelRecordStore::quoted(table) + u" SET ";
    // For columns A and B this gives SET A = ?, B = ? WHERE qeluid = ?, which is why the key must
    // be the last parameter.
    for (size_t i = 0; i < columns.size(); ++i) update += (i ? u", " : u"") + qelRecordStore::quoted(columns[i]) + u" = ?";
    update += u" WHERE " + qelRecordStore::quoted(u"qeluid") + u" = ?";
    for (Row& row : rows) {
        // A false from the callback means that the row stays as stored; it is not a failure.
        if (!change(row.values)) continue;
        qelSqlParams params(row.values.begin(), row.values.end());
        params.emplace_back(row.key);
        if (!qelRecordStore::execute(update, params, message)) {
            addLine(report, table + u": " + message);
            return false;
        }
    }
    return true;
}

bool customerCards(qelString& report) {
    return rewriteRows(u"Customer", {u"CreditCardNumber", u"CreditCardExpiration", u"CreditCardOwnerName"},
                       [](std::vector<qelString>& v) {
                           const qelString lastFour = Customer::lastFourDigits(v[0]);
                           // A row that holds just the last digits, with no expiration and no
                           // owner, is already converted and is not written again.
                           if (v[0] == lastFour && v[1].isEmpty() && v[2].isEmpty()) return false;
                           v = {lastFour, qelString(), qelString()};
                           return true;
                       },
                       report);
}

// The payment's reference is protected: deciphered for the change, then
// enciphered again.
bool paymentReferences(qelString& report) {
    return rewriteRows(u"OrderPayment", {u"PaymentType", u"PaymentReferenceNo", u"CardBrand", u"ReferenceHash"},
                       [](std::vector<qelString>& v) {
                           qelString reference = v[1];
                           decryptText(reference);
                           // With no change reported the row is left before it is enciphered
                           // again, so its stored reference stays untouched.
                           if (!OrderPayment::storedForm(v[0], reference, v[2], v[3])) return false;
                           v[1] = encryptText(reference);
                           return true;
                       },
                       report);
}

bool certificateNumbers(qelString& report) {
    return rewriteRows(u"GiftCertificate", {u"CertificateNumber", u"CertificateNumberHash"},
                       [](std::vector<qelString>& v) {
                           // A row with a hash is already converted and its number shortened;
                           // hashing that again would lose the hash of the full number.
                           if (!v[1].isEmpty() || v[0].isEmpty()) return false;
                           // The hash must be taken first, since the next line overwrites the full
                           // number.
                           v[1] = KeyedLookupHash::of(v[0]);
                           v[0] = KeyedLookupHash::lastFour(v[0]);
                           return true;
                       },
                       report);
}

// A password kept in the old reversible form becomes its hash.
bool passwords(const char16_t* table, qelString& report) {
    return rewriteRows(table, {u"Password", u"PasswordHash"},
                       [](std::vector<qelString>& v) {
                           if (v[0].isEmpty()) return false;
                           qelString plain = v[0];
                           decryptText(plain);
                           qelString hash;
                           // A hash that is already there is kept, and the old password is just
                           // emptied; the same happens when the old text deciphers to nothing.
                           if (v[1].isEmpty() && !plain.isEmpty()) {
                               // Leaves the old password in place when no hash could be made, so
                               // that the login is not lost and a later run can convert it.
                               if (!qelPasswordHash::make(plain, hash)) return false;
                               v[1] = hash;
                           }
                           v[0] = qelString();
                           return true;
                       },
                       report);
}

// The protected columns of one table from the old key to the new one.
bool reencipher(const qelString& table, const std::vector<qelString>& columns, const StringCipher& from,
                const StringCipher& to, qelString& report) {
    // Without protected columns the table is not even read.
    if (columns.empty()) return true;
    // Each row counts as changed and nothing marks it as done, so this may run once per change of
    // key: a second run would decipher with the old key what is already under the new one.
    return rewriteRows(table, columns,
                       [&](std::vector<qelString>& v) {
                           for (qelString& value : v)
                               if (!value.isEmpty()) value = to.encrypted(from.decrypted(value));
                           return true;
                       },
                       report);
}

bool layerHashes(const qelString& table, const qelString& column, const qelCipherKey& key, qelString& report) {
    return rewriteRows(table, {column},
                       [&](std::vector<qelString>& v) {
                           if (v[0].isEmpty()) return false;
                           // The new value comes from the stored hash and the key, not from the
                           // number, of which a converted certificate keeps only a shortened form.
                           // Running it again would change the value again.
                           v[0] = KeyedLookupHash::layered(v[0], key);
                           return true;
                       },
                       report);
}

// The text columns of the database's tables, by table, as one condition
// that a row has a NUL at the end of one and one assignment that takes it off.
struct NulEndedTerms {
    qelString where, assignments;
};

bool readNulEndedTerms(std::map<qelString, NulEndedTerms>& terms, qelString& report) {
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor,
                               u"SELECT TABLE_NAME, COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = "
                               u"DATABASE() AND DATA_TYPE IN ('char', 'varchar', 'tinytext', 'text', 'mediumtext', "
                               u"'longtext') ORDER BY TABLE_NAME, ORDINAL_POSITION",
                               {})) {
        addLine(report, cursor.GetLastError());
        return false;
    }
    while (cursor.FetchNext()) {
        qelString table = cursor.GetFieldValueAt(0);
        // Keyed by the lower-case name, because the server can report a table name in another case
        // than the schema spells it; the search in mendEveryTextEndedByNuls lowers its name too.
        NulEndedTerms& t = terms[table.makeLower()];
        const qelString name = qelRecordStore::quoted(cursor.GetFieldValueAt(1));
        // For columns A and B the condition becomes "A LIKE ... OR B LIKE ..." and the assignments
        // trim both. Trimming leaves a text without an ending NUL as it is, so one UPDATE can set
        // all text columns of a matching row.
        t.where += (t.where.isEmpty() ? u"" : u" OR ") + name + u" LIKE CONCAT('%', CHAR(0 USING utf8mb4))";
        t.assignments += (t.assignments.isEmpty() ? u"" : u", ") + name +
                         u" = TRIM(TRAILING CHAR(0 USING utf8mb4) FROM " + name + u")";
    }
    if (cursor.HasError()) addLine(report, cursor.GetLastError());
    return !cursor.HasError();
}

bool mendNulEnded(const qelString& table, const NulEndedTerms& terms, qelString& mended, qelString& report) {
    const qelString& where = terms.where;
    qelString message;
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor, u"SELECT COUNT(*) FROM " + qelRecordStore::quoted(table) + u" WHERE " + where,
                               {}) ||
        !cursor.FetchNext()) {
        addLine(report, table + u": " + cursor.GetLastError());
        return false;
    }
    // Counts rows, not texts: a row with two texts to mend counts once. The count is taken before
    // the update, as the condition matches none of the mended rows afterwards.
    const qelString rows = cursor.GetFieldValueAt(0);
    cursor.Close();
    if (rows.toInt() == 0) return true;
    if (!qelRecordStore::execute(u"UPDATE " + qelRecordStore::quoted(table) + u" SET " + terms.assignments + u" WHERE " +
                                     where,
                                 {}, message)) {
        addLine(report, table + u": " + message);
        return false;
    }
    mended += (mended.isEmpty() ? u"" : u"; ") + table + u": " + rows;
    return true;
}

}  // namespace

// The name the step is recorded under; with another text here, databases that have done the step
// would do it again.
const char16_t* const StoredDataUpgrade::nulsMendedStep = u"TextsEndedByNulsMended";

bool StoredDataUpgrade::mendTextsEndedByNuls(qelString& mended, qelString& report) {
    IDatabase* db = qelRecordStore::database();
    // Other databases have nothing to do here: the column query and the trimming are written in
    // MariaDB's SQL.
    if (!db || db->getKind() != IDatabase::KindMariaDB || UpgradeStep::ran(nulsMendedStep)) return true;
    if (!mendEveryTextEndedByNuls(mended, report)) return false;
    qelString message;
    // Recorded only after all tables succeeded. After a failure the next call goes through them
    // again, and the tables already mended are then counted but not written.
    if (UpgradeStep::record(nulsMendedStep, message)) return true;
    addLine(report, message);
    return false;
}

const char16_t* const StoredDataUpgrade::orderTablesStep = u"OrderHeaderTableColumns";

bool StoredDataUpgrade::addOrderTableColumns(qelString& report) {
    IDatabase* db = qelRecordStore::database();
    if (!db || UpgradeStep::ran(orderTablesStep)) return true;
    // A database without orders yet (a new one) gets them whole from the
    // schema build.
    if (db->ListColumns(OrderHeader::tableName()).empty()) return true;
    // A database that had no orders returned above without a record, so a later call, once the
    // table exists, comes here, builds the schema and records the step.
    if (!OrderHeader::schema().build(db, report)) return false;
    qelString message;
    if (UpgradeStep::record(orderTablesStep, message)) return true;
    addLine(report, message);
    return false;
}

// Checks neither the kind of database nor the recorded step, so a direct caller must be on
// MariaDB. It can be repeated, since mended rows no longer match.
bool StoredDataUpgrade::mendEveryTextEndedByNuls(qelString& mended, qelString& report) {
    std::map<qelString, NulEndedTerms> terms;
    if (!readNulEndedTerms(terms, report)) return false;
    std::vector<qelString> tables;
    for (const qelTableSchema* table : recordTables()) tables.push_back(table->name());
    // These two tables are not taken from the record schemas and are added by name, as in
    // rekeyFromBuiltIn.
    tables.insert(tables.end(), {u"BusinessProfile", u"BusinessLocation"});
    bool ok = true;
    for (const qelString& table : tables) {
        qelString lower = table;
        auto found = terms.find(lower.makeLower());
        // The call stands before ok, so a failed table does not keep the next from being mended. A
        // table without text columns, or not in the database, has no entry and is passed over.
        if (found != terms.end()) ok = mendNulEnded(table, found->second, mended, report) && ok;
    }
    return ok;
}

std::vector<const qelTableSchema*> StoredDataUpgrade::recordTables() {
    std::vector<const qelTableSchema*> all = settingsAndPeopleTables();
    const std::vector<const qelTableSchema*> products = productServiceTables(), sales = SalesSchema::tables();
    all.insert(all.end(), products.begin(), products.end());
    all.insert(all.end(), sales.begin(), sales.end());
    return all;
}

bool StoredDataUpgrade::convertOldRows(qelString& report) {
    // Every step runs, so that one failure does not hide the next.
    bool ok = customerCards(report);
    // With ok in front of the call, one failure would skip the remaining conversions.
    ok = paymentReferences(report) && ok;
    ok = certificateNumbers(report) && ok;
    ok = passwords(u"Employee", report) && ok;
    ok = passwords(u"AdminLogin", report) && ok;
    return ok;
}

bool StoredDataUpgrade::maskTenderJournal(qelString& report) {
    qelString message;
    // A negative start counts from the end, so 12345678 becomes 5678. The condition passes over
    // rows that are already short and without names, so a repeated run finds nothing to write.
    if (qelRecordStore::execute(u"UPDATE TenderInfo SET AccountNumber = SUBSTR(AccountNumber, -4), "
                                u"AccountFirstName = '', AccountLastName = '' WHERE LENGTH(AccountNumber) > 4 OR "
                                u"LENGTH(AccountFirstName) > 0 OR LENGTH(AccountLastName) > 0",
                                {}, message))
        return true;
    addLine(report, qelString(u"Stored card numbers could not be masked: ") + message);
    return false;
}

bool StoredDataUpgrade::rekeyFromBuiltIn(const qelCipherKey& newKey, qelString& report) {
    // Every protected value must still be under the built-in key, as from is used to decipher all
    // of them.
    const StringCipher from(qelCipherKey::builtIn()), to(newKey);
    bool ok = true;
    for (const qelTableSchema* table : recordTables()) {
        std::vector<qelString> columns;
        for (const qelColumnSpec& c : table->columns())
            if (c.has(qelColumnSpec::Protected)) columns.push_back(c.name);
        // Here ok stands in front, unlike in convertOldRows: after a failure no further table is
        // touched. Tables done before it are already under the new key, so the caller needs one
        // transaction around the whole run to take them back.
        ok = ok && reencipher(table->name(), columns, from, to, report);
    }
    for (const char16_t* table : {u"BusinessProfile", u"BusinessLocation"})
        ok = ok && reencipher(table, qelDatabase::CompanyCipherColumns(table), from, to, report);
    // A hash cannot be deciphered and enciphered again like the columns above, so the new key is
    // worked into the stored hash instead.
    ok = ok && layerHashes(u"GiftCertificate", u"CertificateNumberHash", newKey, report);
    ok = ok && layerHashes(u"OrderPayment", u"ReferenceHash", newKey, report);
    return ok;
}
