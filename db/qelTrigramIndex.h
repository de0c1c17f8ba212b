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
    // How the caller's statement reads the rows the index finds.
    enum Reading {
        // By their keys, then in the caller's order: for a few rows.
        ByKey,
        // Along the caller's order, each row checked against those found:
        // for many rows, of which a first page turns up long before the last.
        InOrder,
    };
    // The index's question of a text in some columns of a table: it finds
    // the rows whose texts contain it in any letter case (the caller's exact
    // comparison keeps its own meaning). Empty when the index cannot answer:
    // none, a column not in it, a text shorter than MinimumLength.
    struct Match {
        qelString table;
        qelString query;
        bool answerable() const { return !query.isEmpty(); }
    };
    static Match match(IDatabase& db, const qelString& table, const std::vector<qelString>& columns,
                       const qelString& text);
    // The rows found, counted up to mostRows + 1 in the order of their keys,
    // the last one's key in lastKey; -1 when they cannot be read.
    static int64_t countFound(IDatabase& db, const Match& match, int64_t mostRows, int64_t& lastKey);
    // The condition of the rows found, read as reading says, its value
    // appended to params. With firstFound, only the rows of the first that
    // many keys found: a count that stops early needs no more.
    static void condition(const Match& match, Reading reading, int64_t firstFound, qelString& condition,
                          qelSqlParams& params);
    // The condition of the rows in which one of the columns contains text,
    // read by their keys; false when the index cannot answer.
    static bool containsCondition(IDatabase& db, const qelString& table, const std::vector<qelString>& columns,
                                  const qelString& text, qelString& condition, qelSqlParams& params);
};
