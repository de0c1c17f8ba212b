#pragma once
// Builds the statements of the database layer in one dialect: filter
// conditions, count and page statements, inserts, updates, deletes, DDL,
// the SQL Server set-up script and ODBC connection strings. Every value goes
// into the parameter list; names are quoted for the dialect.

#include <cstdint>
#include <string_view>
#include <vector>

#include "db/ColumnInfo.h"
#include "db/FieldValue.h"
#include "db/RecordsetFilter.h"
#include "db/qelSqlDialect.h"
#include "db/qelSqlStatement.h"
#include "foundation/qelString.h"

// The conditions that read a page by keyset: the rows after (or before) an
// edge row named by its key, in the sort order with its tie-breaker.
struct qelKeysetTerms {
    qelString after;
    qelString before;
    // True for a row with a NULL sort value (empty: the tie-breaker alone),
    // which a row comparison cannot place.
    qelString nullTest;
    // The tie-breaker, whose value names the edge row, and how many times
    // the conditions bind that value.
    qelString tieColumn;
    int edgeParams = 1;
};

class qelSqlBuilder {
public:
    explicit qelSqlBuilder(qelSqlDialect sqlDialect) : dialect(sqlDialect) {}
    const qelSqlDialect& getDialect() const { return dialect; }

    // The condition of the terms joined by " and " (no WHERE); values are
    // appended to params. columns tells the key and indexed columns. False
    // with an error text for an operator that is not a comparison.
    // The values filtersToSql binds for the filters, in its order, without
    // the condition's text.
    void filterValues(const std::vector<RecordsetFilter>& filters, qelSqlParams& params) const;
    bool filtersToSql(const std::vector<RecordsetFilter>& filters, const std::vector<ColumnInfo>& columns,
                      qelString& condition, qelSqlParams& params, qelString& error) const;

    // "col1,col2,..." quoted, or "DISTINCT " + the quoted distinct list.
    qelString selectList(const std::vector<ColumnInfo>& columns, const qelString& distinctClause) const;
    // " FROM t" + (" WHERE " + condition when there is one).
    qelString fromPart(const qelString& table, const qelString& condition) const;
    qelString countStatement(const qelString& selectList, const qelString& fromPart,
                             const qelString& distinctClause) const;
    // The ORDER BY text (and the same order reversed) for a sort column or
    // comma list, with a unique tie-breaker so that pages never overlap.
    // Texts sort ignoring letter case, as the other databases' collation
    // sorts them, unless asStored. False when a sort name is not a column
    // of the result.
    bool orderBy(const qelString& sortColumn, int ascending, const qelString& distinctClause,
                 const std::vector<ColumnInfo>& columns, qelString& order, qelString& reverse, qelString& error,
                 bool asStored = false) const;
    // The keyset conditions of a table's sort column or comma list; false
    // where pages must be read by offset (SQL Server, no tie-breaker).
    bool keysetTerms(const qelString& table, const qelString& sortColumn, const std::vector<ColumnInfo>& columns,
                     qelKeysetTerms& out) const;
    // The condition and the order of a raw clause that carries its own ORDER BY.
    static void splitOrderBy(const qelString& clause, qelString& condition, qelString& order);
    qelString pageStatement(const qelString& selectStatement, const qelString& order, int64_t start,
                            int64_t count) const;

    // The insert of a new row with its key and bookkeeping values; false for
    // a numeric value that is not a finite number.
    bool insertStatement(const qelString& table, const qelString& key, const qelString& date, const qelString& time,
                         const qelString& locationId, const std::vector<FieldValue>& fields,
                         const std::vector<ColumnInfo>& columns, qelSqlStatement& out, qelString& error) const;
    // The text of insertStatement (the same for the same table and field names).
    qelString insertText(const qelString& table, const std::vector<FieldValue>& fields) const;
    // The values insertStatement binds, without its text (the same for the
    // same table and field names).
    bool insertValues(const qelString& key, const qelString& date, const qelString& time, const qelString& locationId,
                      const std::vector<FieldValue>& fields, const std::vector<ColumnInfo>& columns,
                      qelSqlParams& params, qelString& error) const;
    bool updateStatement(const qelString& table, const qelString& key, const qelString& date, const qelString& time,
                         const std::vector<FieldValue>& fields, const std::vector<ColumnInfo>& columns,
                         qelSqlStatement& out, qelString& error) const;
    // The text of updateStatement; a condition (bound after the key) narrows
    // the row further.
    qelString updateText(const qelString& table, const std::vector<FieldValue>& fields,
                         const qelString& condition) const;
    // The values updateStatement binds, without its text.
    bool updateValues(const qelString& key, const qelString& date, const qelString& time,
                      const std::vector<FieldValue>& fields, const std::vector<ColumnInfo>& columns,
                      qelSqlParams& params, qelString& error) const;
    qelSqlStatement deleteByKey(const qelString& table, const qelString& key) const;
    qelSqlStatement selectNativeIdByKey(const qelString& table, const qelString& key) const;
    qelSqlStatement selectRowByKey(const qelString& table, const qelString& key) const;
    // Rows first .. first + count - 1 of a recordset's ordered result.
    qelSqlStatement rangeDelete(const qelString& table, const qelString& selectStatement,
                                const qelSqlParams& selectParams, const qelString& order, int64_t first,
                                int64_t count) const;
    qelSqlStatement findActive(const qelString& table, const std::vector<qelString>& columnNames,
                               const std::vector<qelString>& values, const qelString& locationId) const;

    // The table with the standard columns, then the given column
    // definitions (as columnDefinition makes them).
    qelString createTable(const qelString& table, const std::vector<qelString>& moreColumns = {}) const;
    // The columns of the table createTable makes, as its text declares them:
    // each name with its declared type, and whether it is the key. False
    // when a definition is not one columnDefinition made.
    struct DeclaredColumn {
        qelString name, type;
        bool key = false;
    };
    bool declaredColumns(const std::vector<qelString>& moreColumns, std::vector<DeclaredColumn>& out) const;
    // The same for the given definitions alone, without the key and the
    // standard columns before them.
    bool addedColumns(const std::vector<qelString>& moreColumns, std::vector<DeclaredColumn>& out) const;
    // A column's definition after ADD: its name, type, width (of a decimal:
    // its decimals, two unless more) and default; false as addColumn.
    bool columnDefinition(const qelString& column, const qelString& type, int width, const qelString& defaultValue,
                          qelString& out) const;
    // False for a type other than varchar (width >= 1) or decimal. A
    // non-empty default becomes the column's DEFAULT, which also fills the
    // rows the table holds already; a decimal's default must be a number.
    bool addColumn(const qelString& table, const qelString& column, const qelString& type, int width,
                   qelString& out, const qelString& defaultValue = qelString()) const;
    // Widens a text column to width characters; false on SQLite, whose
    // texts have no width.
    bool widenTextColumn(const qelString& table, const qelString& column, int width, qelString& out) const;
    qelString indexName(const qelString& table, const qelString& columns) const;
    // On SQLite the index of a text column other than the row's key and
    // stamps ignores letter case, as the filters compare such a column
    // (termSql) and the sort orders it (orderBy), so that it serves them;
    // tableColumns tells the text columns.
    qelString createIndex(const qelString& table, const qelString& columns, int unique,
                          const std::vector<ColumnInfo>& tableColumns = {}) const;
    // " COLLATE NOCASE" for such a column on SQLite, else nothing.
    qelString textCollation(const qelString& column, const std::vector<ColumnInfo>& tableColumns) const;
    // The next name of a comma-separated column list from at on, its blanks
    // cut, empty names skipped; at moves past it. False after the last.
    static bool nextListedColumn(std::u16string_view list, size_t& at, std::u16string_view& column);

    // The SQL Server set-up statements after connecting to master.
    std::vector<qelSqlStatement> sqlServerSetup(const qelString& database, const qelString& login,
                                                const qelString& password) const;

    // One connection-string value in braces, a closing brace doubled.
    static qelString braceValue(const qelString& value);
    // The connection string of an ODBC kind (MariaDB or SQL Server).
    qelString connectionString(const qelString& driver, const qelString& server, int port, const qelString& database,
                               const qelString& user, const qelString& password, int windowsAuthentication) const;

    static bool isStandardColumn(const qelString& name);
    // The columns an update sets itself or never changes (key, number, stamps).
    static bool isKeptOnUpdate(const qelString& name);
    // The number a numeric column stores from text; false, with the
    // reason, when the text is not a finite number whole (empty is 0).
    static bool numberOf(const qelString& name, const qelString& text, double& number, qelString& error);
    // Where an insert finds each field's value: the field's column, -1 when
    // the table lacks it, -2 for a standard column the insert leaves out.
    static void insertPositions(const std::vector<FieldValue>& fields, const std::vector<ColumnInfo>& columns,
                                std::vector<int>& positions);
    // Whether the whole text is a decimal integer, as a NativeID filter binds it.
    static bool isInteger(const qelString& text);
    static int findColumn(const std::vector<ColumnInfo>& columns, const qelString& name);

private:
    // The sort names with the unique tie-breaker appended.
    bool sortNames(const qelString& sortColumn, const qelString& distinctClause, const std::vector<ColumnInfo>& columns,
                   std::vector<qelString>& names, qelString& error) const;
    bool numericValue(const qelString& name, const qelString& text, const std::vector<ColumnInfo>& columns,
                      qelSqlValue& value, qelString& error) const;
    // As above with the column's position found already (-1: none).
    bool numericValue(const qelString& name, const qelString& text, const std::vector<ColumnInfo>& columns, int position,
                      qelSqlValue& value, qelString& error) const;
    // The value a field binds to the column at position (-1: none): a
    // number as it stands where the column keeps numbers.
    bool fieldValue(const FieldValue& field, const std::vector<ColumnInfo>& columns, int position, qelSqlValue& value,
                    qelString& error) const;
    bool isKeyColumn(const qelString& name, const std::vector<ColumnInfo>& columns) const;
    void termValue(const RecordsetFilter& filter, qelSqlParams& params) const;
    qelString termSql(const RecordsetFilter& filter, const std::vector<ColumnInfo>& columns, qelSqlParams& params,
                      qelString& error) const;

    qelSqlDialect dialect;
};
