#pragma once
// One database transaction around a save that writes several rows: begun
// on construction (nested as a savepoint inside an open one), rolled back
// on destruction unless it was committed.

#include <vector>

#include "foundation/qelString.h"

class IDatabase;

class SaveTransaction {
public:
    SaveTransaction();
    ~SaveTransaction();
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;

    // False when the transaction could not be begun (message gets why).
    bool begun(qelString& message) const;
    // Commits; false with the database's reason (the transaction is then
    // rolled back).
    bool commit(qelString& message);
    void rollback();

    // Reads columns of the row with the key and locks it until the
    // transaction ends (on SQLite the transaction holds the write lock
    // already). values gets one text per column; false when there is no
    // such row or the query failed (message then gets why).
    static bool readLocked(const qelString& table, const qelString& key, const std::vector<qelString>& columns,
                           std::vector<qelString>& values, qelString& message);

private:
    IDatabase* db = nullptr;
    bool open = false;
    qelString beginError;
};
