#pragma once
// A prepared SQLite statement with bound values, read as UTF-16 text.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "db/qelSqlValue.h"

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

class qelString;

class qelSqliteStatement {
public:
    enum StepResult { Row, Done, Error };

    qelSqliteStatement() = default;
    ~qelSqliteStatement();
    qelSqliteStatement(const qelSqliteStatement&) = delete;
    qelSqliteStatement& operator=(const qelSqliteStatement&) = delete;

    // Prepares the first statement of sql and binds params to its
    // placeholders. tail receives the offset (in code units) where the next
    // statement starts; -1 when nothing but blanks and semicolons follow.
    // False with the error text on failure (also for a text holding no
    // statement, or a parameter count that does not match).
    bool prepare(sqlite3* db, std::u16string_view sql, const qelSqlParams& params, size_t start = 0,
                 long* tail = nullptr, size_t* paramsUsed = nullptr);
    // Resets a prepared statement and binds new values.
    bool rebind(const qelSqlParams& params);
    // For a statement run again and again with every placeholder bound
    // anew: ready for the next values, by position from 1.
    void rewind();
    bool bindText(int index, std::u16string_view text) { return bindTextAnew(index, text, 0); }
    // The same for a value named by tag (qelValueTag.h): a placeholder that
    // holds the value of the tag already keeps it, its text unread.
    bool bindText(int index, std::u16string_view text, uint64_t tag) {
        if (tag != 0 && index >= 1 && static_cast<size_t>(index) <= slots.size()) {
            const Slot& slot = slots[static_cast<size_t>(index) - 1];
            if (slot.kind == Slot::Text && slot.tag == tag) return true;
        }
        return bindTextAnew(index, text, tag);
    }
    bool bindReal(int index, double value);
    int parameterCount() const;
    StepResult step();
    void reset();
    // Ready for its next run with its values left bound, so that a rebind
    // with the same values binds none of them again (a kept read binds its
    // location and flags once); a text bound in large room is unbound and
    // its room given back, as reset does.
    void rest();
    void finalize();
    bool isPrepared() const { return statement != nullptr; }
    // The room the statement keeps for the texts bound to it.
    size_t heldBytes() const;

    int columnCount() const;
    std::u16string columnName(int index) const;
    // Declared-free type of the current value: 1 integer, 2 float, 3 text, 4 blob, 5 null.
    int columnType(int index) const;
    int columnBytes(int index) const;
    bool columnIsNull(int index) const;
    // The text of a value, valid until the next step or reset; empty for NULL.
    std::u16string_view columnText(int index) const;
    // The same as a string without its outer spaces, read as the file keeps
    // it (UTF-8) and widened here: no copy of SQLite's own in between.
    qelString columnValue(int index) const;
    // The same, written into value's own room.
    void columnValue(int index, qelString& value) const;
    // The UTF-8 bytes of the text columnValue gives (without its outer
    // spaces), valid until the next step or reset; false for a whole
    // number or a blob, whose text the caller reads with columnValue.
    bool columnUtf8(int index, std::string_view& bytes) const;
    // Every value of the current row, as columnValue gives each, written
    // into the room values already has.
    void readRow(std::vector<qelString>& values) const;
    // The value as a number, the one its text (columnValue) reads as: a
    // whole number, a real that its text gives back whole, or 0 for NULL.
    // False for any other value, whose text the caller reads.
    bool columnNumber(int index, double& number) const;
    long long columnInt64(int index) const;

    const std::u16string& errorText() const { return error; }

    // Runs every statement of sql in turn; params are consumed in order by
    // the placeholders of the statements. False with the error text on the
    // first failure.
    static bool executeAll(sqlite3* db, const std::u16string& sql, const qelSqlParams& params, std::u16string& error);
    static std::u16string messageOf(sqlite3* db);

private:
    // The text of one value of the current row (columnValue).
    static void readValue(sqlite3_value* cell, qelString& value);
    // The bytes of a text or real value's text, without its outer spaces.
    static std::string_view textBytes(sqlite3_value* cell);
    [[gnu::noinline, gnu::cold]] static void readBlob(sqlite3_value* cell, qelString& value);
    bool bind(const qelSqlParams& params, size_t first, size_t* used);

    sqlite3* connection = nullptr;
    sqlite3_stmt* statement = nullptr;
    // Whether the statement was stepped since it was last reset.
    bool stepped = false;
    std::u16string error;
    // What each placeholder holds, by position from 1: a value bound again
    // as it stands is left in place (a reset keeps the bindings). SQLite
    // reads a text where it stands, so it stays until its placeholder is
    // bound again or the bindings are cleared.
    struct Slot {
        std::string text;
        enum Kind : char { Nothing, Text, Real } kind = Nothing;
        double real = 0.0;
        // The tag of a text bound by one (0: none).
        uint64_t tag = 0;
        void forget() {
            kind = Nothing;
            tag = 0;
        }
    };
    std::vector<Slot> slots;
    void forget(int index) {
        if (index >= 1 && static_cast<size_t>(index) <= slots.size()) slots[static_cast<size_t>(index) - 1].forget();
    }
    void forgetAll() {
        for (Slot& slot : slots) slot.forget();
    }
    // bindText for a value the placeholder may not hold.
    bool bindTextAnew(int index, std::u16string_view text, uint64_t tag);
    // The text slot holds, bound to placeholder index.
    bool bindSlot(const Slot& slot, int index);
    // bindTextAnew for a placeholder whose room does not hold as many units,
    // and for one whose narrowed text differs from what it held.
    [[gnu::noinline]] bool bindResized(Slot& slot, int index, std::u16string_view text, uint64_t tag);
    [[gnu::noinline]] bool bindNarrowed(Slot& slot, int index, uint64_t tag);
    // bindTextAnew for a text beyond ASCII, and for a placeholder beyond
    // those of the statement.
    [[gnu::noinline]] bool bindBeyondAscii(Slot& slot, int index, std::u16string_view text);
    [[gnu::noinline, gnu::cold]] bool bindBeyond(int index, std::u16string_view text);
    // False, with the connection's error text.
    [[gnu::noinline, gnu::cold]] bool failed();
    // The text bindText converts for a placeholder beyond them.
    std::string utf8;
};
