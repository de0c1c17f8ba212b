#pragma once
// A trigram index of some text columns of one table on SQLite (an FTS5
// table with the trigram tokenizer over the table's own rows, kept by
// triggers on every insert, update and delete), so that a search for rows
// containing a text reads the index instead of every row. Other databases
// have none: their searches keep LIKE.

#include <cstdint>
#include <vector>

#include "db/qelSqlValue.h"
#include "foundation/qelString.h"

class IDatabase;

class qelTrigramIndex {
public:
    // The fewest characters the index can find.
    static const int MinimumLength = 3;

    // The index table of a table.
    static qelString indexName(const qelString& table);
    // Makes the index of the columns with its triggers and fills it from the
    // rows, unless it stands with these columns; true without doing anything
    // on a database other than SQLite.
    static bool build(IDatabase& db, const qelString& table, const std::vector<qelString>& columns, qelString& error);
    // The columns the table's index holds; empty when there is none.
    static std::vector<qelString> indexedColumns(IDatabase& db, const qelString& table);
    // The condition of the rows in which one of the columns contains text,
    // answered by the index (it finds the rows whose texts contain it in any
    // letter case; the caller's exact comparison keeps its own meaning);
    // false when the index cannot answer: none, a column not in it, a text
    // shorter than MinimumLength, or more than mostRows rows found (0: no
    // limit), which a scan in the caller's order finds sooner.
    static bool containsCondition(IDatabase& db, const qelString& table, const std::vector<qelString>& columns,
                                  const qelString& text, qelString& condition, qelSqlParams& params,
                                  int64_t mostRows = 0);
};
