#pragma once
// The table of one record class: its name, its columns in their fixed order
// and its indexes. The one declaration builds and upgrades the table and
// checks the texts a save writes against the column widths.

#include <cstdint>
#include <string_view>
#include <vector>

#include "db/FieldValue.h"
#include "records/qelColumnSpec.h"

class IDatabase;

class qelTableSchema {
public:
    explicit qelTableSchema(const char16_t* tableName) : table(tableName) {}

    const qelString& name() const { return table; }
    const std::vector<qelColumnSpec>& columns() const { return columnList; }
    const std::vector<qelIndexSpec>& indexes() const { return indexList; }
    const qelColumnSpec* find(const qelString& column) const;

    void addColumn(const qelColumnSpec& column) { columnList.push_back(column); }
    void addIndex(const qelIndexSpec& index) { indexList.push_back(index); }

    // Creates the table when it is missing, adds the missing columns (a
    // column with a default gets it, and the rows already there take it),
    // creates the missing indexes, then checks every column against the
    // catalogue. True when all of it holds; otherwise report gets one line
    // per failed step, with the database's reason.
    bool build(IDatabase* db, qelString& report) const;

    // Each table in turn; the reports of all of them are gathered.
    static bool buildAll(IDatabase* db, const std::vector<const qelTableSchema*>& tables, qelString& report);

    // False with a message naming the column when a value is longer than its
    // column holds.
    bool checkWidths(const std::vector<FieldValue>& values, qelString& message) const;
    // The same for one text of column.
    static bool fitsWidth(const qelColumnSpec& column, std::u16string_view text, qelString& message) {
        // A text no longer than the width in units is no longer in characters.
        return column.isDecimal() || static_cast<int64_t>(text.size()) <= column.width ||
               fitsInCharacters(column, text, message);
    }

private:
    static bool fitsInCharacters(const qelColumnSpec& column, std::u16string_view text, qelString& message);
    bool addMissingColumns(IDatabase* db, bool fresh, const std::vector<const qelColumnSpec*>& missing,
                           qelString& report) const;
    bool createWithColumns(IDatabase* db) const;
    bool addTogether(IDatabase* db, const std::vector<const qelColumnSpec*>& missing) const;
    bool addMissingIndexes(IDatabase* db, bool fresh, qelString& report) const;
    bool checkCatalogue(IDatabase* db, qelString& report) const;
    bool fillDefault(IDatabase* db, const qelColumnSpec& column) const;

    qelString table;
    std::vector<qelColumnSpec> columnList;
    std::vector<qelIndexSpec> indexList;
};
