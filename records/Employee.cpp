/*
 * Stores employees and checks their logins. A save runs from the required fields through the
 * duplicate check, checkUserName and hashPassword to the write, with newHash carrying the hash
 * from hashPassword to extraValues. verifyPassword works from the stored row: findLogin fetches
 * one active employee of the current location, and the typed password is checked against the hash
 * or, when there is none, against the older form. A successful check may itself update the row
 * through storeHash.
 */
#include "records/Employee.h"

#include <algorithm>
#include <map>
#include <utility>

#include "db/IDatabase.h"
#include "records/qelPasswordHash.h"
#include "records/qelSecuritySettings.h"

const char16_t* const Employee::administratorName = u"ADMIN";

namespace {

// The user name in any letter case within the location, along the unique
// index so that a name that matches nobody costs no more than one that does.
qelString userNameCondition() {
    // The text holds two placeholders: callers bind the user name first and the location second.
    // SQLite gets an explicit case-insensitive collation; otherwise, also when there is no
    // database, the comparison is left plain.
    IDatabase* db = qelRecordStore::database();
    bool sqlite = db && db->GetDatabaseType() == IDatabase::KindSQLite;
    return qelRecordStore::quoted(u"UserName") + (sqlite ? u" = ? COLLATE NOCASE AND " : u" = ? AND ") +
           qelRecordStore::quoted(u"locationid") + u" = ?";
}

}  // namespace

const qelRecordTable<Employee>& Employee::table() {
    using C = qelColumnSpec;
    // PasswordHash is bound to no member, so findLogin and typicalHashCost select the column
    // themselves and extraValues supplies it for writing.
    static const qelRecordTable<Employee> t =
        qelRecordTable<Employee>(u"Employee")
            .text(u"FirstName", &Employee::FirstName, 40)
            .text(u"LastName", &Employee::LastName, 40)
            .text(u"MiddleName", &Employee::MiddleName, 30)
            .text(u"TitleID", &Employee::TitleID, 40)
            .text(u"DateOfBirth", &Employee::DateOfBirth, 10)
            .text(u"AddressLine1", &Employee::AddressLine1, 70)
            .text(u"AddressLine2", &Employee::AddressLine2, 70)
            .text(u"Telephone", &Employee::Telephone, 20)
            .text(u"MobilePhone", &Employee::MobilePhone, 20)
            .text(u"Email", &Employee::Email, 60)
            .text(u"Website", &Employee::Website, 100)
            .text(u"HireDate", &Employee::HireDate, 10)
            .text(u"TerminationDate", &Employee::TerminationDate, 10)
            .unbound(u"MarketingMethod", 20)
            .text(u"AnniversaryDate", &Employee::AnniversaryDate, 10)
            .text(u"Gender", &Employee::Gender, 1)
            .text(u"ManagerID", &Employee::ManagerID, 40)
            .text(u"DepartmentID", &Employee::DepartmentID, 40)
            .text(u"LocationNumber", &Employee::LocationNumber, 20)
            .text(u"UserName", &Employee::UserName, 40)
            // The old reversible form; emptied once the hash replaces it.
            .text(u"Password", &Employee::Password, 40, u"", C::Detached)
            .flag(u"IsAdministrator", &Employee::IsAdministrator, false, 0, 2)
            .text(u"TaxID", &Employee::TaxID, 30)
            .amount(u"CommissionRate", &Employee::CommissionRate)
            .amount(u"Salary", &Employee::Salary)
            .text(u"SalaryBasis", &Employee::SalaryBasis, 20)
            .text(u"Picture", &Employee::Picture, 40)
            .flag(u"IsServiceStaff", &Employee::IsServiceStaff)
            .colour(u"BackgroundColor", &Employee::BackgroundColor, qelColor(255, 255, 255))
            .colour(u"ForegroundColor", &Employee::ForegroundColor, qelColor(0, 0, 0))
            .text(u"Active", &Employee::Active, 1, u"", C::ReadOnly)
            .unbound(u"PasswordHash", qelPasswordHash::columnWidth)
            .index(u"FirstName")
            .index(u"LastName")
            .index(u"DateOfBirth")
            .index(u"Telephone")
            .index(u"Email")
            .index(u"locationid,UserName", 1);
    return t;
}

bool Employee::clear() {
    qelRecord::clear();
    // A hash still pending belongs to the employee held until now and must not reach the next
    // one's row.
    newHash = qelString();
    return true;
}

bool Employee::loadByUserName(const qelString& name) { return loadWhere({{u"UserName", u"=", name}}); }

void Employee::afterLoad() {
    // A rate outside 0 to 100 is taken as 0 in the loaded object: 100 stays 100, 120 becomes 0.
    if (CommissionRate < 0 || CommissionRate > 100) CommissionRate = 0;
}

bool Employee::save(qelString& message) {
    if (FirstName.length() == 0) {
        message = u"First name is not set";
        return false;
    }
    if (LastName.length() == 0) {
        message = u"Last name is not set";
        return false;
    }
    // Trimmed in the member itself, so a number made of blanks counts as not set.
    LocationNumber.trim();
    if (LocationNumber.length() == 0) {
        message = u"Location number is not set";
        return false;
    }
    // An empty key marks a new employee. The duplicate check applies to inserts alone, and
    // checkForDuplicates = 0 turns it off.
    bool inserting = qeluid.length() < 1;
    if (inserting && checkForDuplicates &&
        !refuseDuplicate({u"FirstName", u"LastName", u"AddressLine1"}, {FirstName, LastName, AddressLine1}, message))
        return false;
    if (!checkUserName(message) || !hashPassword(message)) return false;
    bool ok = write(message);
    // Once stored, the plain text is dropped. After a failed write it stays, so the same object
    // can be saved again; newHash is cleared either way because hashPassword builds it anew.
    if (ok) Password = qelString();
    newHash = qelString();
    return ok;
}

// Unique within the location, and never the administrator's.
bool Employee::checkUserName(qelString& message) {
    // Defaults to the first initial and the last name: "Ann" and "Lee" give "ALee". This comes
    // before the reserved-name test because a built name can hit it too: "Ann" and "Dmin" give
    // "ADmin".
    if (UserName.length() == 0) UserName = FirstName.left(1) + LastName;
    if (UserName.equalsNoCaseCStr(administratorName)) {
        message = u"The user name ADMIN is reserved";
        return false;
    }
    bool taken = false;
    if (!findUserName(UserName, qeluid, taken, message)) return false;
    if (taken) message = u"This user name is already taken by another employee";
    return !taken;
}

bool Employee::findUserName(const qelString& userName, const qelString& ownKey, bool& taken, qelString& message) {
    taken = false;
    ReadOnlyCursor cursor;
    qelString sql = qelString(u"SELECT ") + qelRecordStore::quoted(u"qeluid") + u" FROM " +
                    qelRecordStore::quoted(tableName()) + u" WHERE " + userNameCondition();
    IDatabase* db = qelRecordStore::database();
    if (!db || !qelRecordStore::query(cursor, sql, {qelSqlValue(userName), qelSqlValue(db->GetLocationId())})) {
        if (db) db->GetLastError(message);
        return false;
    }
    // The employee's own row is passed over, so saving under an unchanged user name works. A new
    // employee has an empty ownKey.
    while (cursor.FetchNext())
        if (!cursor.GetFieldValueAt(0).equalsNoCase(ownKey)) taken = true;
    return true;
}

// An empty password leaves newHash empty, and so the stored columns alone, for an existing
// employee or when withoutLogin is set. Any other new employee without a password gets the default
// one.
bool Employee::hashPassword(qelString& message) {
    newHash = qelString();
    qelString plain = Password;
    if (plain.length() == 0 && (qeluid.length() > 0 || withoutLogin)) return true;
    if (plain.length() == 0) plain = qelSecuritySettings::defaultEmployeePassword();
    if (qelPasswordHash::make(plain, newHash)) return true;
    message = u"The password could not be stored";
    return false;
}

void Employee::extraValues(std::vector<FieldValue>& values, bool) {
    // The hash and the emptied Password column go into the same write, so the older form does not
    // outlast the new hash.
    if (newHash.length() == 0) return;
    values.emplace_back(qelString(u"PasswordHash"), newHash);
    values.emplace_back(qelString(u"Password"), qelString());
}

namespace {

struct StoredLogin {
    qelString key, hash, legacy;
};

bool findLogin(const qelString& userName, StoredLogin& login) {
    IDatabase* db = qelRecordStore::database();
    if (!db || userName.length() == 0) return false;
    auto q = [](const char16_t* name) { return qelRecordStore::quoted(name); };
    // The IS NULL test is needed because in SQL NULL <> 'N' is not true, which would leave out a
    // row without an isactive value. If several rows match, the most recently updated one is used,
    // as only the first is fetched.
    qelString sql = qelString(u"SELECT ") + q(u"qeluid") + u", " + q(u"PasswordHash") + u", " + q(u"Password") +
                    u" FROM " + q(u"Employee") + u" WHERE " + userNameCondition() + u" AND (" + q(u"isactive") +
                    u" IS NULL OR " + q(u"isactive") +
                    u" <> 'N') ORDER BY " + q(u"updatedatetime") + u" DESC";
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor, sql, {qelSqlValue(userName), qelSqlValue(db->GetLocationId())}) ||
        !cursor.FetchNext())
        return false;
    login = {cursor.GetFieldValueAt(0), cursor.GetFieldValueAt(1), cursor.GetFieldValueAt(2)};
    return true;
}

// Stores the typed password's hash at the current cost in place of what the
// row held.
bool storeHash(const StoredLogin& login, const qelString& typed) {
    qelString hash, message;
    if (!qelPasswordHash::make(typed, hash)) return false;
    return qelRecordStore::execute(qelString(u"UPDATE ") + qelRecordStore::quoted(u"Employee") + u" SET " +
                                       qelRecordStore::quoted(u"PasswordHash") + u" = ?, " +
                                       qelRecordStore::quoted(u"Password") + u" = '' WHERE " +
                                       qelRecordStore::quoted(u"qeluid") + u" = ?",
                                   {qelSqlValue(hash), qelSqlValue(login.key)}, message);
}

// The old reversible password, checked once and replaced by its hash.
bool migrate(const StoredLogin& login, const qelString& typed) {
    // Both steps must succeed: a matching password whose new hash cannot be stored gives false.
    return qelPasswordHash::matchesOldForm(login.legacy, typed) && storeHash(login, typed);
}

}  // namespace

qelPasswordHash::Cost Employee::typicalHashCost() {
    ReadOnlyCursor cursor;
    const auto q = [](const char16_t* name) { return qelRecordStore::quoted(name); };
    std::map<std::pair<unsigned long long, std::size_t>, int> counts;
    if (qelRecordStore::query(cursor,
                              qelString(u"SELECT ") + q(u"PasswordHash") + u" FROM " + q(u"Employee") + u" WHERE " +
                                  q(u"PasswordHash") + u" <> ''",
                              {})) {
        qelPasswordHash::Cost cost;
        while (cursor.FetchNext())
            if (qelPasswordHash::costOf(cursor.GetFieldValueAt(0), cost)) ++counts[{cost.ops, cost.mem}];
    }
    if (counts.empty()) return qelPasswordHash::currentCost();
    // Picks the most frequent cost. The map is ordered by ops, then mem, and max_element keeps the
    // first of equals: with 5 hashes at (2, 64) and 5 at (3, 64) the result is (2, 64).
    auto most = std::max_element(counts.begin(), counts.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    return {most->first.first, most->first.second};
}

bool Employee::verifyPassword(const qelString& userName, const qelString& typed, Employee* employee) {
    StoredLogin login;
    bool ok = false;
    // The older form is consulted only when the row has no hash; a wrong password against an
    // existing hash does not fall back to it.
    if (!findLogin(userName, login)) qelPasswordHash::verifyNothing(typed, typicalHashCost());
    else if (login.hash.length() > 0) ok = qelPasswordHash::verify(login.hash, typed);
    else ok = migrate(login, typed);
    // A hash made at another cost is made again at the current one.
    if (ok && login.hash.length() > 0 && qelPasswordHash::needsRehash(login.hash)) storeHash(login, typed);
    // When the caller wants the record, failing to load it fails the login too.
    if (ok && employee) ok = employee->loadByUid(login.key);
    return ok;
}
