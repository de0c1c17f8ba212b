#include "db/ReadOnlyCursor.h"

#include <sqlite3.h>

#include <string_view>

#include "db/NativeConnection.h"
#include "db/qelSqliteStatement.h"

namespace {

qelString toText(const std::u16string& s) { return qelString(std::u16string_view(s)); }

// Values are handed out without the spaces at either end. A blank is one
// byte in UTF-8 and no part of another character's bytes: the bytes lose the
// same blanks as their text would.
template <typename Char>
std::basic_string_view<Char> withoutOuterSpaces(std::basic_string_view<Char> s) {
    const size_t first = s.find_first_not_of(Char(' '));
    if (first == std::basic_string_view<Char>::npos) return {};
    return s.substr(first, s.find_last_not_of(Char(' ')) - first + 1);
}

}  // namespace

ReadOnlyCursor::ReadOnlyCursor() = default;

ReadOnlyCursor::~ReadOnlyCursor() {
    if (open) Close();
}

int ReadOnlyCursor::Open(NativeConnection* nativeConnection, int databaseKind, const qelString& sql,
                         const qelSqlParams& params) {
    return Open(nativeConnection, databaseKind, sql, params, nullptr);
}

int ReadOnlyCursor::Open(NativeConnection* nativeConnection, int databaseKind, const qelString& sql,
                         const qelSqlParams& params, const std::shared_ptr<qelStatementSlot>& slot) {
    if (open) Close();
    connection = nativeConnection;
    kind = databaseKind;
    fetchFailed = false;
    onRow = false;
    valuesLoaded = 0;
    columns.clear();
    sqlitePlace = {};
    if (kind == 1001) {
        if (!connection || !connection->sqliteHandle) {
            lastError = qelString(u"No database is open");
            return 0;
        }
        // A slot finds its statement without the text, and a statement found
        // on the shelf goes back to its place: the text is then only needed
        // to prepare it.
        std::u16string text;
        std::unique_ptr<qelSqliteStatement> statement =
            slot ? connection->takeReadStatement(*slot) : connection->takeReadStatement(sql.view(), sqlitePlace);
        if (!statement || !statement->rebind(params)) {
            text.assign(sql.view());
            statement = std::make_unique<qelSqliteStatement>();
            if (!statement->prepare(connection->sqliteHandle, text, params)) {
                lastError = toText(statement->errorText());
                return 0;
            }
        }
        sqliteStatement = std::move(statement);
        sqliteText = std::move(text);
        sqliteSlot = slot;
        sqliteGeneration = connection->generation();
        open = 1;
        readColumns();
        return 1;
    }
    if (isOdbcKind()) {
        if (!connection || !connection->odbc || !connection->odbc->IsConnected()) {
            lastError = qelString(u"No database is open");
            return 0;
        }
        odbcStatement = connection->odbc->OpenQuery(sql, params);
        if (!odbcStatement) {
            lastError = connection->odbc->GetLastError();
            return 0;
        }
        rowCounter = -1;
        open = 1;
        readColumns();
        return 1;
    }
    lastError = qelString(u"Unknown database kind");
    return 0;
}

void ReadOnlyCursor::readColumns() {
    columns.clear();
    described = false;
    // The driver's columns are bound before the first fetch fills them; the
    // statement keeps their description from its first run.
    if (open && isOdbcKind()) connection->odbc->Columns(*odbcStatement);
}

// Columns are described when first asked for. SQLite's as they stand before
// the first row: names only, every one a text without a width; the driver's
// from the statement's own description.
void ReadOnlyCursor::describe() const {
    if (described) return;
    described = true;
    if (!open) return;
    if (isOdbcKind()) {
        const std::vector<ODBCColumn>& driverColumns = connection->odbc->Columns(*odbcStatement);
        columns.reserve(driverColumns.size());
        for (const ODBCColumn& c : driverColumns) columns.push_back(makeColumnInfo(c.name, c.typeName, c.size));
        return;
    }
    int count = sqliteStatement->columnCount();
    columns.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        columns.push_back(makeColumnInfo(toText(sqliteStatement->columnName(i)), qelString(u"varchar"), 0));
}

int ReadOnlyCursor::rowWidth() const {
    if (isOdbcKind()) return static_cast<int>(odbcStatement->bindings.size());
    return sqliteStatement->columnCount();
}

// A column the driver reads with SQLGetData gives its value only once: such
// values are read with the whole row and kept.
bool ReadOnlyCursor::readsStraight(int index) const {
    if (!isOdbcKind()) return true;
    return index >= 0 && static_cast<size_t>(index) < odbcStatement->bindings.size() &&
           odbcStatement->bindings[static_cast<size_t>(index)].bound;
}

int ReadOnlyCursor::FetchNext() {
    if (!open) return 0;
    onRow = false;
    if (isOdbcKind()) {
        int fetched = rowCounter < 0 ? connection->odbc->FetchFirst(odbcHandle())
                                     : connection->odbc->FetchNext(odbcHandle());
        if (!fetched) {
            lastError = connection->odbc->GetLastError();
            fetchFailed = connection->odbc->LastFetchFailed() != 0;
            return 0;
        }
        rowCounter = rowCounter < 0 ? 0 : rowCounter + 1;
        valuesLoaded = 0;
        onRow = true;
        return 1;
    }
    qelSqliteStatement::StepResult r = sqliteStatement->step();
    if (r == qelSqliteStatement::Row) {
        valuesLoaded = 0;
        onRow = true;
        return 1;
    }
    if (r == qelSqliteStatement::Error) {
        fetchFailed = true;
        lastError = toText(sqliteStatement->errorText());
    }
    return 0;
}

void ReadOnlyCursor::loadValues() {
    describe();
    for (size_t i = 0; i < columns.size(); ++i) columns[i].value = rowValue(static_cast<int>(i));
    valuesLoaded = 1;
}

qelString ReadOnlyCursor::rowValue(int index) const {
    qelString value;
    readValue(index, value);
    return value;
}

void ReadOnlyCursor::readValue(int index, qelString& value) const {
    if (!isOdbcKind()) {
        sqliteStatement->columnValue(index, value);
        return;
    }
    bool isNull = false;
    // Bytes the driver wrote as UTF-8 are made the value's text in its own room.
    std::string_view bytes;
    if (connection->odbc->ReadBytes(*odbcStatement, index, bytes, isNull)) {
        value.assignUtf8(withoutOuterSpaces(bytes));
        return;
    }
    std::u16string_view text;
    if (!connection->odbc->ReadText(*odbcStatement, index, text, isNull) || isNull) text = {};
    value.assignView(withoutOuterSpaces(text));
}

void ReadOnlyCursor::ReadRow(std::vector<qelString>& values) {
    if (!open || !onRow) {
        values.clear();
        return;
    }
    // Values are read straight into place, without the copy kept here and
    // without describing the columns; SQLite's in one call for the row.
    if (!valuesLoaded && !isOdbcKind()) {
        sqliteStatement->readRow(values);
        return;
    }
    const int count = rowWidth();
    bool straight = !valuesLoaded;
    for (int i = 0; straight && i < count; ++i) straight = readsStraight(i);
    if (straight) {
        values.resize(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) readValue(i, values[static_cast<size_t>(i)]);
        return;
    }
    if (!valuesLoaded) loadValues();
    values.resize(columns.size());
    for (size_t i = 0; i < columns.size(); ++i) values[i].assign(columns[i].value);
}

qelString ReadOnlyCursor::ValueAt(int index) {
    if (!open || !onRow || index < 0) return qelString();
    if (valuesLoaded || !readsStraight(index)) return GetFieldValueAt(index);
    if (index >= rowWidth()) return qelString();
    return rowValue(index);
}

void ReadOnlyCursor::ReadValueAt(int index, qelString& value) {
    if (!open || !onRow || index < 0 || index >= rowWidth()) {
        value.assignView({});
    } else if (valuesLoaded || !readsStraight(index)) {
        value.assign(GetFieldValueAt(index));
    } else {
        readValue(index, value);
    }
}

double ReadOnlyCursor::NumberAt(int index) {
    double number = 0.0;
    if (!open || !onRow || valuesLoaded || index < 0 || index >= rowWidth()) return ValueAt(index).toDouble();
    if (!isOdbcKind()) {
        if (sqliteStatement->columnNumber(index, number)) return number;
        return ValueAt(index).toDouble();
    }
    // The driver's UTF-8 bytes are read as the number their text would be.
    bool isNull = false;
    std::string_view bytes;
    if (connection->odbc->ReadBytes(*odbcStatement, index, bytes, isNull))
        return qelString::numberOfUtf8(withoutOuterSpaces(bytes));
    return ValueAt(index).toDouble();
}

qelString ReadOnlyCursor::GetFieldValueAt(int index) {
    describe();
    if (!open || index < 0 || index >= static_cast<int>(columns.size()) || !onRow) return qelString();
    if (!valuesLoaded) loadValues();
    return columns[static_cast<size_t>(index)].value;
}

qelString ReadOnlyCursor::GetFieldValue(const qelString& column) {
    if (!open) return qelString();
    describe();
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.equalsNoCase(column)) return GetFieldValueAt(static_cast<int>(i));
    return qelString();
}

int ReadOnlyCursor::GetColumnCount() {
    if (!open) return 0;
    describe();
    return static_cast<int>(columns.size());
}

int64_t ReadOnlyCursor::RowsAhead() const {
    if (!open || !isOdbcKind()) return 0;
    return connection->odbc->ResultRows(odbcHandle());
}

int ReadOnlyCursor::Close() {
    if (!open) return 1;
    open = 0;
    onRow = false;
    if (isOdbcKind()) {
        if (connection && connection->odbc) connection->odbc->CloseQuery(std::move(odbcStatement));
        odbcStatement.reset();
        return 1;
    }
    if (connection && sqliteSlot) {
        connection->giveBackReadStatement(*sqliteSlot, std::move(sqliteStatement), sqliteGeneration);
    } else if (connection && !connection->giveBackReadStatement(sqlitePlace, sqliteStatement, sqliteGeneration)) {
        // The text is kept only for a statement prepared here.
        if (sqliteText.empty()) sqliteStatement.reset();
        else connection->giveBackReadStatement(sqliteText, std::move(sqliteStatement), sqliteGeneration);
    }
    sqliteStatement.reset();
    sqliteSlot.reset();
    return 1;
}
