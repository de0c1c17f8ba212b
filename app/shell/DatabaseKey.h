#pragma once
// The cipher key of the database. A database gets a random key of its own in
// the key file "qelCipher.key" of the application folder when it is first
// built, and keeps the key's check value, so that a terminal whose key file
// differs or is missing refuses to start. A database still under the
// built-in key is moved to a key of its own at its next schema build.

#include "foundation/qelCipher.h"
#include "foundation/qelString.h"

class IDatabase;

// At start, after connecting: false with the message to show when this
// terminal's key is not the database's. Puts in place a new key file that a
// build left before it could (or could not) commit, and sets the form of the
// lookup hashes.
bool checkDatabaseKey(IDatabase& database, qelString& problem);

// The part of the schema build inside its transaction, on the records'
// database: old rows into today's stored forms, then the key check (a new
// key for a database under the built-in one). A new key is written as a
// pending key file; finish puts it in place or removes it.
class DatabaseKeying {
public:
    bool run(qelString& error);
    // After the transaction: committed or rolled back.
    void finish(bool committed);

private:
    bool keyWithNewKey(qelString& error);
    qelCipherKey newKey;
    bool pending = false;
};
