#pragma once
// One transaction on the records' database, rolled back unless committed.
// Inside a transaction of the caller it is a nested one. A whole one is for
// a save whose every failing step fails the save: the transactions of its
// steps need no savepoints, and a step rolled back keeps it from committing.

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

private:
    IDatabase* db = nullptr;
    bool open = false;
};
