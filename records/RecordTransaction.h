#pragma once
// One transaction on the records' database, rolled back unless committed.
// Inside a transaction of the caller it is a nested one. A whole one is for
// a save whose every failing step fails the save: the transactions of its
// steps need no savepoints, and a step rolled back keeps it from committing.

#include <functional>

#include "foundation/qelString.h"

class IDatabase;

class RecordTransaction {
public:
    enum Kind { Nested, Whole };
    explicit RecordTransaction(Kind kind = Nested);
    ~RecordTransaction();
    RecordTransaction(const RecordTransaction&) = delete;
    RecordTransaction& operator=(const RecordTransaction&) = delete;

    // False, with the database's reason, when the transaction did not begin.
    bool begun(qelString& message) const;
    bool commit(qelString& message);
    void rollback();

    // How often a save that meets other tills' locks is tried in all.
    static constexpr int saveAttempts = 5;
    // Runs work in a whole transaction of its own and commits it: a step of
    // work that fails and is rolled back fails all of it. When it fails on
    // other connections' locks (a deadlock, a lock wait, a busy file), all
    // of it is rolled back and tried again, up to attempts times in all;
    // then message says that the database stayed busy. work must start from
    // the same state at every try.
    //
    // When the connection to the database server is lost (a server
    // restarted, a network dropped), it is made again with the same
    // settings and work is run again whole on it, once. A loss that came
    // with the commit leaves open whether the commit reached the server:
    // stored then looks on the new connection (by the key of what work
    // wrote) and work runs again only when nothing was stored; without
    // stored such a save is not run again, and message says so. While the
    // server cannot be reached, message says that in plain words.
    using StoredLook = std::function<bool(bool& stored, qelString& message)>;
    static bool runRetrying(const std::function<bool(qelString&)>& work, qelString& message,
                            int attempts = saveAttempts, const StoredLook& stored = {});

private:
    IDatabase* db = nullptr;
    bool open = false;
};
