#pragma once
// The base of every record class. A record is a plain value holding one row
// of its table; the class declares its table once and this base does the
// rest: tableName, clear, createSchema, loadFromCursor, loadByUid, save
// (with the width check and "The record no longer exists" for a vanished
// row), remove, relative updates of running totals and list loading.
//
// How to declare a record:
//
//     // records/Shelf.h
//     class Shelf : public qelRecord<Shelf> {
//     public:
//         Shelf() { clear(); }
//         static const qelRecordTable<Shelf>& table();
//         static bool remove(const qelString& key) { return removeRow(key, false); }
//         bool loadByCode(const qelString& code) { return loadWhere({{u"Code", u"=", code}}); }
//         // Optional hooks, found by name: checks before a save, repairs
//         // after a load.
//         bool validate(qelString& message) {
//             if (Code.length() == 0) { message = u"Code is not set"; return false; }
//             return true;
//         }
//         void afterLoad() {}
//
//         qelString Code;
//         int IsOpen;        // flag: "Y" / "N"
//         double Stock;      // running total: moved by adjust, never saved back
//         int Position;      // whole number
//     };
//
//     // records/Shelf.cpp
//     const qelRecordTable<Shelf>& Shelf::table() {
//         static const qelRecordTable<Shelf> t = qelRecordTable<Shelf>(u"Shelf")
//             .text(u"Code", &Shelf::Code, 20)
//             .flag(u"IsOpen", &Shelf::IsOpen, true)   // default "Y", also for old rows
//             .amount(u"Stock", &Shelf::Stock, 0.0, qelColumnSpec::InsertOnly)
//             .whole(u"Position", &Shelf::Position)
//             .index(u"Code", 1);                      // unique, ignoring letter case
//         return t;
//     }
//
//     // moving the running total inside the caller's transaction:
//     Shelf::adjust(shelf.getUid(), u"Stock", -2.5, message);
//
// Columns are written and read in the declared order; a new column goes at
// the end of the declaration and the next schema build adds it (with its
// default, which the rows already there take). Column flags: Protected
// (stored through the program's cipher), InsertOnly (written on insert
// only), ReadOnly (read, never written), Detached (kept out of load and
// save; the class's own operations and extraValues reach it). The records
// run on qelRecordStore::database(): the application's database object.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "db/ReadOnlyCursor.h"
#include "db/RecordsetFilter.h"
#include "records/qelRecordStore.h"
#include "records/qelRecordTable.h"

template <class T>
class qelRecord {
public:
    static qelString tableName() { return T::table().schema().name(); }
    static const qelTableSchema& schema() { return T::table().schema(); }

    // Builds or completes the table; report gets every step that failed.
    static bool createSchema(IDatabase* db, qelString& report) { return schema().build(db, report); }
    static bool createSchema(IDatabase* db) {
        qelString report;
        return createSchema(db, report);
    }

    bool clear() {
        qeluid = qelString();
        NativeID = qelString();
        T::table().clear(self());
        return true;
    }

    // The current row of an open recordset.
    bool loadFromCursor(int handle) {
        return fill([handle](const qelString& column, qelString& text) {
            return qelRecordStore::get(handle, column, text);
        });
    }
    // The current row of a hand-written query.
    bool loadFromRow(ReadOnlyCursor& cursor) {
        return fill([&cursor](const qelString& column, qelString& text) {
            for (const ColumnInfo& c : cursor.GetColumns())
                if (c.name.equalsNoCase(column)) {
                    text = cursor.GetFieldValue(column);
                    return true;
                }
            return false;
        });
    }

    bool loadByUid(const qelString& key) {
        if (key.length() < 1) {
            self().clear();
            return false;
        }
        return loadWhereEquals(u"qeluid", key);
    }

    // Checks (the class's validate), then inserts a new record or updates
    // its row.
    bool save(qelString& message) {
        if (!self().validate(message)) return false;
        return write(message);
    }

    qelString getUid() const { return qeluid; }
    qelString getNativeId() const { return NativeID; }

    // Moves a running total of the row with the key by delta.
    static bool adjust(const qelString& key, const qelString& column, double delta, qelString& message) {
        // The column moved last is known without a search: a sale moves
        // the same one for every line.
        static thread_local const qelColumnSpec* last = nullptr;
        const qelColumnSpec* c = last && last->name == column ? last : schema().find(column);
        last = c;
        if (!c || !c->isDecimal()) {
            message = qelString(u"Column ") + column + u" of table " + tableName() + u" is not a total";
            return false;
        }
        return qelRecordStore::adjust(schema().name(), key, c->name, delta, c->decimals, message);
    }

    // Every matching active row of this location, in the given order (empty
    // sort: newest update first).
    static bool loadList(std::vector<T>& out, const std::vector<RecordsetFilter>& filters = {},
                         const qelString& sortColumn = qelString(), int ascending = 1) {
        out.clear();
        ReadOnlyCursor cursor;
        const std::vector<int>* at = nullptr;
        switch (openRead(cursor, activeOnly(filters), sortColumn, ascending, 0, at)) {
        case qelRecordStore::ReadFailed: return false;
        case qelRecordStore::ReadOpened:
            // Rows a server has sent already get their room at once.
            out.reserve(static_cast<size_t>(std::min<int64_t>(cursor.RowsAhead(), 4096)));
            while (cursor.FetchNext()) {
                out.emplace_back();
                out.back().fillAt(cursor, *at);
            }
            cursor.Close();
            for (T& record : out) record.afterLoad();
            return true;
        case qelRecordStore::ReadUnavailable: break;
        }
        int handle = 0;
        bool onRow = false;
        if (!qelRecordStore::openList(tableName(), activeOnly(filters), sortColumn, ascending, handle, onRow))
            return false;
        for (; onRow; onRow = qelRecordStore::moveNext(handle)) {
            out.emplace_back();
            out.back().loadFromCursor(handle);
        }
        qelRecordStore::close(handle);
        return true;
    }

    // Hooks a class hides with its own: checks before a save, repairs
    // after a load, values of columns the record does not hold.
    bool validate(qelString&) { return true; }
    void afterLoad() {}
    void extraValues(std::vector<FieldValue>&, bool) {}

    qelString qeluid;
    qelString NativeID;

protected:
    qelRecord() = default;

    // The declared defaults of a record just made, as clear gives them, for
    // a class whose declared members are all made empty or zero (the key
    // and the number are).
    void takeDefaults() { T::table().fresh(self()); }

    T& self() { return static_cast<T&>(*this); }

    // Loads the first (most recently updated) matching active row of this
    // location; a miss leaves the record cleared.
    bool loadWhere(const std::vector<RecordsetFilter>& filters) {
        ReadOnlyCursor cursor;
        const std::vector<int>* at = nullptr;
        switch (openRead(cursor, filters, qelString(), 1, 1, at)) {
        case qelRecordStore::ReadFailed:
            self().clear();
            return false;
        // A row found fills the whole record; none leaves it cleared.
        case qelRecordStore::ReadOpened:
            if (readFirst(cursor, *at)) return true;
            self().clear();
            return false;
        case qelRecordStore::ReadUnavailable: break;
        }
        self().clear();
        int handle = 0;
        if (!qelRecordStore::openFirst(tableName(), filters, handle)) return false;
        bool ok = loadFromCursor(handle);
        qelRecordStore::close(handle);
        return ok;
    }

    // The same for the rows whose column holds value, through one term
    // kept with its room from one read of the class to the next.
    bool loadWhereEquals(const char16_t* column, const qelString& value) {
        static thread_local std::vector<RecordsetFilter> kept{{qelString(), qelString(u"="), qelString()}};
        // The term is read while the read opens; a read that the class's
        // afterLoad makes may set it anew.
        RecordsetFilter& term = kept.front();
        term.column.assignCStr(column);
        term.value.assign(value);
        return loadWhere(kept);
    }

    // Single-row tables: the newest active row of this location. With none,
    // a class that creates its row saves its defaults as the new row.
    bool loadSingleRow(bool createWhenMissing) {
        self().clear();
        bool onRow = false;
        ReadOnlyCursor cursor;
        const std::vector<int>* at = nullptr;
        switch (openRead(cursor, activeOnly({}), qelString(), 1, 1, at)) {
        case qelRecordStore::ReadFailed: return false;
        case qelRecordStore::ReadOpened: onRow = readFirst(cursor, *at); break;
        case qelRecordStore::ReadUnavailable: {
            int handle = 0;
            if (!qelRecordStore::openList(tableName(), activeOnly({}), qelString(), 1, handle, onRow)) return false;
            if (onRow) loadFromCursor(handle);
            qelRecordStore::close(handle);
            break;
        }
        }
        if (onRow || !createWhenMissing) return onRow;
        qelString message;
        return self().save(message);
    }

    // False with the message when the text is empty.
    static bool require(const qelString& text, const char16_t* missing, qelString& message) {
        if (text.length() > 0) return true;
        message = missing;
        return false;
    }

    // Writes without the class's checks: insert when new, else update (for
    // a table of the whole database, whatever the row's location).
    bool write(qelString& message, bool anyLocation = false) {
        bool inserting = qeluid.length() < 1;
        std::vector<FieldValue> values = T::table().values(self(), inserting);
        self().extraValues(values, inserting);
        if (!schema().checkWidths(values, message)) return false;
        if (inserting) return qelRecordStore::insert(tableName(), values, qeluid, NativeID, message);
        if (anyLocation) return qelRecordStore::updateAnywhere(tableName(), qeluid, values, message);
        return qelRecordStore::update(tableName(), qeluid, values, NativeID, message);
    }

    // "Record Already Exists" when an active row of this location matches.
    bool refuseDuplicate(const std::vector<qelString>& columns, const std::vector<qelString>& values,
                         qelString& message) {
        if (!qelRecordStore::activeRowExists(tableName(), columns, values)) return true;
        message = u"Record Already Exists";
        return false;
    }

    static bool removeRow(const qelString& key, bool soft) { return qelRecordStore::remove(tableName(), key, soft); }

    static std::vector<RecordsetFilter> activeOnly(std::vector<RecordsetFilter> filters) {
        for (const RecordsetFilter& f : filters)
            if (f.column.equalsNoCaseCStr(u"isActive")) return filters;
        filters.emplace_back(qelString(u"isActive"), qelString(u"<>"), qelString(u"N"));
        return filters;
    }

private:
    static qelRecordStore::ReadResult openRead(ReadOnlyCursor& cursor, const std::vector<RecordsetFilter>& filters,
                                               const qelString& sortColumn, int ascending, int64_t limit,
                                               const std::vector<int>*& at) {
        const qelRecordTable<T>& table = T::table();
        return qelRecordStore::openRead(cursor, table.schema().name(), filters, sortColumn, ascending, limit,
                                        table.readNames(), &table, at);
    }

    // The cursor's first row into this record; false (cleared) without one.
    bool readFirst(ReadOnlyCursor& cursor, const std::vector<int>& at) {
        if (!cursor.FetchNext()) return false;
        fillAt(cursor, at);
        cursor.Close();
        self().afterLoad();
        return true;
    }

    // The cursor's row by position, without the afterLoad repairs.
    void fillAt(ReadOnlyCursor& cursor, const std::vector<int>& at) {
        self().clear();
        if (at[0] >= 0) cursor.ReadValueInRow(at[0], qeluid);
        if (at[1] >= 0) cursor.ReadValueInRow(at[1], NativeID);
        T::table().readRow(self(), cursor, at.data() + 2);
    }

    template <class Getter>
    bool fill(const Getter& get) {
        self().clear();
        get(qelString(u"qeluid"), qeluid);
        get(qelString(u"NativeID"), NativeID);
        T::table().read(self(), get);
        self().afterLoad();
        return true;
    }
};
