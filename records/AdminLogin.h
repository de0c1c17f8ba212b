#pragma once
// The password of the built-in administrator "ADMIN", who is no employee.
// The credential belongs to the whole database, not to one location. The
// password is kept as a hash; Password is the new password a save sets.
// While there is no active row the default administrator password (a
// setting) is in force.

#include "records/qelRecord.h"

class AdminLogin : public qelRecord<AdminLogin> {
public:
    AdminLogin() { clear(); }
    static const qelRecordTable<AdminLogin>& table();

    bool clear();
    bool save(qelString& message);
    // The active row of the database, whatever the current location; false
    // (the defaults kept) when there is none.
    bool load();
    void extraValues(std::vector<FieldValue>& values, bool inserting);

    // Whether typed is the administrator's password; usingDefault tells
    // that it matched the built-in default because no password was set.
    static bool verifyPassword(const qelString& typed, bool& usingDefault);

    qelString UserName, Password;

private:
    qelString newHash;
};

// The version of the program that last built the schema; the shell reads
// and writes its one row itself.
class DatabaseVersion : public qelRecord<DatabaseVersion> {
public:
    DatabaseVersion() { clear(); }
    static const qelRecordTable<DatabaseVersion>& table();
    qelString VersionNo;
};
