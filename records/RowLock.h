#pragma once
// Reads a row inside the caller's transaction and keeps others from changing
// it until that transaction ends: the first step of every save that takes
// back what a stored row moved.

#include <utility>
#include <vector>

#include "foundation/qelString.h"

class IDatabase;

class RowLock {
public:
    // Reads columns of the row with the key and locks it (on SQLite the
    // transaction holds the write lock already). values gets one text per
    // column; false when there is no such row or the query failed (message
    // then gets why).
    static bool read(const qelString& table, const qelString& key, const std::vector<qelString>& columns,
                     std::vector<qelString>& values, qelString& message);
    // Locks the rows with these keys in the order of their keys, so that two
    // savers that lock the same rows cannot each hold one the other waits
    // for. Keys without a row are passed over; nothing to do on SQLite.
    static bool lockAll(const qelString& table, std::vector<qelString> keys, qelString& message);
    // The same for one row's key, which is not copied where there is
    // nothing to do.
    static bool lockOne(const qelString& table, const qelString& key, qelString& message);

    // The order of the keys in which rows are locked.
    static bool keyBefore(const qelString& a, const qelString& b);
    // A row's key and how much a save moves it by.
    using KeyedMove = std::pair<qelString, double>;
    // Puts the moves of one table's rows in the order of their keys (moves
    // of one row keep their order): the order lockAll locks them in.
    static void sortByKey(std::vector<KeyedMove>& moves);

private:
    // Whether the database's write lock held by the save locks every row
    // already; false, with message, without a database.
    static bool lockedWhole(IDatabase* db, bool& locked, qelString& message);
    // The locking read of columns of the row with the key.
    static qelString lockingSelect(IDatabase& db, const qelString& table, const qelString& list);
};
