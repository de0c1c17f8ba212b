#pragma once
// Runs one statement that returns rows and hands them out forward only,
// every value as text. Values are bound to '?' placeholders.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "db/ColumnInfo.h"
#include "db/ODBCConnection.h"
#include "db/qelSqlValue.h"
#include "db/qelSqliteStatement.h"
#include "db/qelStatementShelf.h"
#include "foundation/qelString.h"

class NativeConnection;
class qelSqliteStatement;
struct qelStatementSlot;

class ReadOnlyCursor {
public:
    ReadOnlyCursor();
    virtual ~ReadOnlyCursor();
    ReadOnlyCursor(const ReadOnlyCursor&) = delete;
    ReadOnlyCursor& operator=(const ReadOnlyCursor&) = delete;

    int Open(NativeConnection* connection, int kind, const qelString& sql, const qelSqlParams& params = {});
    // The same, on SQLite with the statement kept in slot (prepared from sql
    // when the slot holds none), given back to it on Close.
    int Open(NativeConnection* connection, int kind, const qelString& sql, const qelSqlParams& params,
             const std::shared_ptr<qelStatementSlot>& slot);
    // True on a row. False at the end of the rows or on an error; HasError
    // tells the two apart.
    int FetchNext();
    qelString GetFieldValue(const qelString& column);
    qelString GetFieldValueAt(int index);
    // The value at the position, as ReadRow gives it, without describing the
    // columns first.
    qelString ValueAt(int index);
    // The same, written into value's own room.
    void ReadValueAt(int index, qelString& value);
    // The same for a position the caller knows to be in the row (as a
    // record read's positions are), read straight from an SQLite row.
    void ReadValueInRow(int index, qelString& value) {
        if (onSqliteRow()) sqliteStatement->columnValue(index, value);
        else ReadValueAt(index, value);
    }
    // The UTF-8 bytes of the text ReadValueInRow gives, where an SQLite row
    // holds them as they stand (valid until the next fetch); false where
    // the caller reads the text with ReadValueInRow.
    bool Utf8InRow(int index, std::string_view& bytes) const {
        return onSqliteRow() && sqliteStatement->columnUtf8(index, bytes);
    }
    // The value at the position as a number, the one its text reads as
    // (ValueAt(index).toDouble()), read as a number where the database
    // hands one out.
    double NumberAt(int index);
    // The same for a position the caller knows to be in the row, read
    // straight from an SQLite row.
    double NumberInRow(int index) {
        double number = 0.0;
        if (onSqliteRow() && sqliteStatement->columnNumber(index, number))
            return number;
        return NumberAt(index);
    }
    // Sets values to every value of the current row, as GetFieldValueAt
    // gives it, each written into the room its text already has.
    void ReadRow(std::vector<qelString>& values);
    int GetColumnCount();
    // The rows the open statement gives, where the database tells before
    // they are fetched (a server's driver that holds the whole result); 0
    // where it does not.
    int64_t RowsAhead() const;
    int Close();
    qelString GetLastError() const { return lastError; }
    // Set when the last fetch failed (not merely reached the end).
    int HasError() const { return fetchFailed ? 1 : 0; }
    const std::vector<ColumnInfo>& GetColumns() const {
        describe();
        return columns;
    }

private:
    void readColumns();
    void describe() const;
    void loadValues();
    // The value at index of the current row, as the cursor hands it out.
    qelString rowValue(int index) const;
    // The same, written into value's own room.
    void readValue(int index, qelString& value) const;
    // How many values a row holds.
    int rowWidth() const;
    // Whether the value at index may be read by itself, as often as asked.
    bool readsStraight(int index) const;
    bool isOdbcKind() const { return kind == 1002 || kind == 1003; }
    // Whether the row stands in an SQLite statement, read from it as it is.
    bool onSqliteRow() const { return open && onRow && !valuesLoaded && !isOdbcKind(); }
    qelOdbcStatement odbcHandle() const { return odbcStatement ? odbcStatement->handle() : nullptr; }

    NativeConnection* connection = nullptr;
    int kind = 0;
    int open = 0;
    qelString lastError;
    std::unique_ptr<qelSqliteStatement> sqliteStatement;
    // The text the statement was prepared from (none for one found on the
    // shelf, whose place is kept) and the handle it belongs to, so that
    // Close can give it back to the connection's cache.
    std::u16string sqliteText;
    qelStatementShelf<qelSqliteStatement>::Place sqlitePlace;
    std::shared_ptr<qelStatementSlot> sqliteSlot;
    unsigned sqliteGeneration = 0;
    int64_t rowCounter = -1;
    // Lent by the ODBC connection while the cursor is open.
    std::unique_ptr<ODBCStatement> odbcStatement;
    int valuesLoaded = 0;
    bool fetchFailed = false;
    bool onRow = false;
    // Described on first use (see describe).
    mutable std::vector<ColumnInfo> columns;
    mutable bool described = false;
};
