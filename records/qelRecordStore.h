#pragma once
// The database side of every record: the one database object the records
// use, and the row operations that every record class shares (first row of
// a lookup, insert, update by key, remove, relative updates, duplicates).
// Each operation opens at most one recordset and closes it before it
// returns.

#include <cstdint>
#include <vector>

#include "db/FieldValue.h"
#include "db/RowSource.h"
#include "db/RecordsetFilter.h"
#include "db/qelSqlDialect.h"
#include "db/qelSqlValue.h"
#include "foundation/qelString.h"

class IDatabase;
class ReadOnlyCursor;

class qelRecordStore {
public:
    // The application's database object, unless another one was installed.
    static IDatabase* database();
    // Records then use db (null returns to the application's one).
    static void useDatabase(IDatabase* db);

    // Opens a recordset on table with the filters and moves to its first
    // row. True on a row: the caller reads it and calls close(handle). On
    // false nothing is left open.
    static bool openFirst(const qelString& table, const std::vector<RecordsetFilter>& filters, int& handle);
    // As openFirst, ordered by sortColumn (empty: newest update first); true
    // when the recordset opened, even without rows (then onRow is false).
    static bool openList(const qelString& table, const std::vector<RecordsetFilter>& filters,
                         const qelString& sortColumn, int ascending, int& handle, bool& onRow);
    // Opens cursor on the rows that openList would hold (at most limit, 0:
    // all), with only the given columns; columnAt receives where each of them
    // stands in the row (-1 when the table lacks it), valid until the next
    // read. Unavailable when the database is not an SQL one: the caller then
    // uses a recordset.
    enum ReadResult { ReadFailed, ReadOpened, ReadUnavailable };
    static ReadResult openRead(ReadOnlyCursor& cursor, const qelString& table,
                               const std::vector<RecordsetFilter>& filters, const qelString& sortColumn,
                               int ascending, int64_t limit, const std::vector<qelString>& columns,
                               const void* reader, const std::vector<int>*& columnAt);
    static bool moveNext(int handle);
    // The rows an open recordset matches.
    static int64_t count(int handle);
    static void close(int handle);
    // The text of a column of the current row; false when there is no such
    // column.
    static bool get(int handle, const qelString& column, qelString& text);

    // A new row; qeluid and nativeId receive its key and number. On a
    // refusal message gets the database's reason.
    static bool insert(const qelString& table, const std::vector<FieldValue>& values, qelString& qeluid,
                       qelString& nativeId, qelString& message);
    static bool insert(const qelString& table, const RowSource& row, qelString& qeluid, qelString& nativeId,
                       qelString& message);
    // The row with the key, if it is still there, active and of this
    // location; otherwise "The record no longer exists". nativeId is the
    // row's number: read when empty, else kept.
    static bool update(const qelString& table, const qelString& key, const std::vector<FieldValue>& values,
                       qelString& nativeId, qelString& message);
    // The row with the key whatever its location (tables that belong to the
    // whole database).
    static bool updateAnywhere(const qelString& table, const qelString& key, const std::vector<FieldValue>& values,
                               qelString& message);
    // Deletes the row (soft: marks it inactive). False for an empty key.
    static bool remove(const qelString& table, const qelString& key, bool soft);
    // Moves a running total by delta inside the database (within the
    // caller's transaction when one is open), rounded to decimals.
    static bool adjust(const qelString& table, const qelString& key, const qelString& column, double delta,
                       int decimals, qelString& message);
    // How many active rows of this location the filters select, compared as
    // a recordset compares them; one statement, for checks over many rows.
    static bool countMatches(const qelString& table, const std::vector<RecordsetFilter>& filters, int64_t& count,
                             qelString& message);
    // Whether an active row of this location matches every column's value.
    static bool activeRowExists(const qelString& table, const std::vector<qelString>& columns,
                                const std::vector<qelString>& values);
    // Runs a statement that changes rows; message gets the reason of a failure.
    static bool execute(const qelString& sql, const qelSqlParams& params, qelString& message);
    // Opens a cursor on a hand-written query.
    static bool query(ReadOnlyCursor& cursor, const qelString& sql, const qelSqlParams& params);
    // The current business location of the database (empty without one);
    // hand-written statements that stay inside the location compare with it.
    static qelString locationId();
    // Whether other connections write the database in use now (true
    // without an SQL database): see IDatabase::OthersWriting.
    static bool othersWriting();
    // A name quoted for the database in use.
    static qelString quoted(const qelString& name);
    // The SQL spelling of the database in use.
    static qelSqlDialect dialect();

    // Where the writes through the store to a table stood when a value was
    // read from its rows: the value is good while no record of this program
    // writes the table (a write of a table not named, or another database,
    // counts for every table).
    struct TableStamp {
        IDatabase* db = nullptr;
        uint64_t writes = 0;
        bool valid = false;
        // The count of the table's own writes: a stamp serves one table.
        const uint64_t* count = nullptr;
    };
    // True when nothing wrote the table since kept was taken; else false,
    // with kept taken anew (the caller reads the value again).
    static bool unchangedSince(const qelString& table, TableStamp& kept);

    static const char16_t* const noDatabase;
    static const char16_t* const vanished;

    // Records run on db while it lives, then again on what they ran on before.
    class On {
    public:
        explicit On(IDatabase* db);
        ~On();
        On(const On&) = delete;
        On& operator=(const On&) = delete;

    private:
        IDatabase* previous;
    };

private:
    static qelString lastError();
    // Counts a write to the table (empty: to any table).
    static void noteWrite(const qelString& table);
    // The count of the writes to the table itself, in its place in the
    // counts (which stands while they grow).
    static uint64_t& writesTo(const qelString& table);
    // The number of the active row of this location with the key.
    static bool readNativeId(const qelString& table, const qelString& key, qelString& nativeId, qelString& message);
    // The relative update of adjust, built once for each table, column and decimals.
    static const qelString& adjustText(IDatabase* db, const qelString& table, const qelString& column,
                                       int decimals);
    // Whether a row has the key, in any location; else "The record no longer exists".
    static bool rowExists(const qelString& table, const qelString& key, qelString& message);
};
