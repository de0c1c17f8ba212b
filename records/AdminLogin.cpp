/*
 * Stores and checks the password of the administrator login, which lives as a hash in one row for
 * the whole database. load() and verifyPassword() both find that row through findAdmin. A new
 * password is put in Password, save() turns it into newHash, and extraValues() adds that hash to
 * what is written. verifyPassword() itself calls save() when the stored password is still in the
 * old form or was hashed at another cost.
 */
#include "records/AdminLogin.h"

#include "records/qelPasswordHash.h"
#include "records/qelSecuritySettings.h"

const qelRecordTable<AdminLogin>& AdminLogin::table() {
    static const qelRecordTable<AdminLogin> t = qelRecordTable<AdminLogin>(u"AdminLogin")
                                                    .text(u"UserName", &AdminLogin::UserName, 100, u"ADMIN")
                                                    // The old reversible form; emptied by every save.
                                                    .text(u"Password", &AdminLogin::Password, 100, u"",
                                                          qelColumnSpec::Detached)
                                                    .unbound(u"PasswordHash", qelPasswordHash::columnWidth)
                                                    .index(u"UserName");
    return t;
}

const qelRecordTable<DatabaseVersion>& DatabaseVersion::table() {
    static const qelRecordTable<DatabaseVersion> t =
        qelRecordTable<DatabaseVersion>(u"DatabaseVersion").text(u"VersionNo", &DatabaseVersion::VersionNo, 20);
    return t;
}

bool AdminLogin::clear() {
    qelRecord::clear();
    Password = qelSecuritySettings::defaultAdministratorPassword();
    newHash = qelString();
    return true;
}

namespace {

struct StoredAdmin {
    qelString key, hash, legacy;
};

// The newest active row of any location.
bool findAdmin(ReadOnlyCursor& cursor) {
    auto q = [](const char16_t* name) { return qelRecordStore::quoted(name); };
    // A null isactive counts as active and needs its own test, because in SQL NULL <> 'N' is not
    // true and would drop the row. The newest row sorts first, so a single FetchNext is enough,
    // and the cursor stays on that row for the caller to read.
    qelString sql = qelString(u"SELECT * FROM ") + q(u"AdminLogin") + u" WHERE " + q(u"isactive") + u" IS NULL OR " +
                    q(u"isactive") + u" <> 'N' ORDER BY " + q(u"updatedatetime") + u" DESC";
    return qelRecordStore::query(cursor, sql, {}) && cursor.FetchNext();
}

}  // namespace

bool AdminLogin::load() {
    clear();
    ReadOnlyCursor cursor;
    if (!findAdmin(cursor)) return false;
    loadFromRow(cursor);
    // The password is not carried; a save without a new one keeps the hash.
    Password = qelString();
    return true;
}

bool AdminLogin::save(qelString& message) {
    if (UserName.length() == 0) {
        message = u"User name is not set";
        return false;
    }
    bool inserting = qeluid.length() < 1;
    // Only a new row must bring a password; for a stored one an empty Password means that its hash
    // stays.
    if (Password.length() == 0 && inserting) {
        message = u"Password is not set";
        return false;
    }
    // Emptied first, so that extraValues() does not write a hash left over from an earlier save of
    // this object.
    newHash = qelString();
    if (Password.length() > 0 && !qelPasswordHash::make(Password, newHash)) {
        message = u"The password could not be stored";
        return false;
    }
    bool ok = write(message, true);
    if (ok) Password = qelString();
    return ok;
}

// PasswordHash is bound to no member, so the new hash reaches the row from here, together with an
// empty Password that wipes the old form. Without a new hash nothing is added.
void AdminLogin::extraValues(std::vector<FieldValue>& values, bool) {
    if (newHash.length() == 0) return;
    values.emplace_back(qelString(u"PasswordHash"), newHash);
    values.emplace_back(qelString(u"Password"), qelString());
}

bool AdminLogin::verifyPassword(const qelString& typed, bool& usingDefault) {
    usingDefault = false;
    ReadOnlyCursor cursor;
    if (!findAdmin(cursor)) {
        qelPasswordHash::verifyNothing(typed);
        usingDefault = typed.length() > 0 &&
                       qelPasswordHash::sameFolded(typed, qelSecuritySettings::defaultAdministratorPassword());
        return usingDefault;
    }
    // Copied out before the cursor is closed, since the save further down writes to this same row.
    StoredAdmin admin{cursor.GetFieldValue(u"qeluid"), cursor.GetFieldValue(u"PasswordHash"),
                      cursor.GetFieldValue(u"Password")};
    qelString userName = cursor.GetFieldValue(u"UserName");
    cursor.Close();
    if (admin.hash.length() > 0) {
        if (!qelPasswordHash::verify(admin.hash, typed)) return false;
        // A hash made at another cost is made again at the current one.
        if (!qelPasswordHash::needsRehash(admin.hash)) return true;
    } else if (!qelPasswordHash::matchesOldForm(admin.legacy, typed)) {
        // The old reversible form is accepted once and replaced by its hash.
        return false;
    }
    // With qeluid set, save() takes this as the stored row and not as a new one. When only the
    // cost of the hash was out of date, the login holds even if this save fails.
    AdminLogin record;
    record.qeluid = admin.key;
    record.UserName = userName;
    record.Password = typed;
    qelString message;
    // A login by the old form stands only once its hash is stored.
    return record.save(message) || admin.hash.length() > 0;
}
