#pragma once
// An ODBC statement handle prepared from one text, owned by whoever holds it
// (a connection's shelf, or the cursor it is lent to). It frees its handle
// only while the connection it was made on lasts: a disconnect frees every
// statement of the connection with it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/qelString.h"

// A column of rows or of a table as the driver describes it.
struct ODBCColumn {
    qelString name;
    qelString typeName;
    int size = 0;
    int nullable = 1;
    int sqlType = 0;
    int decimals = 0;
};

class ODBCStatement {
public:
    ODBCStatement(void* handle, std::weak_ptr<const int> connectionLife, std::u16string sql, unsigned generation);
    ~ODBCStatement();
    ODBCStatement(const ODBCStatement&) = delete;
    ODBCStatement& operator=(const ODBCStatement&) = delete;

    void* handle() const { return statementHandle; }
    const std::u16string& text() const { return sqlText; }
    // The generation of the connection's shelf the statement was made under.
    unsigned generation() const { return shelfGeneration; }
    // Closes the rows of the last run, ready to run again (the values stay
    // bound); false when the connection is gone or the driver refuses.
    bool reset();
    // Gives back the room of a large value (qelKeptRoom.h) before the
    // statement is kept for its next run; a value whose room goes is bound
    // again at that run.
    void giveBackLargeRooms();
    // The room the statement keeps for its values and the texts it read.
    size_t heldBytes() const;

    // The values bound to the statement's '?', in room of its own that
    // every run fills again: a value is bound anew only when its kind
    // changes or its text outgrows the room.
    struct Parameter {
        int kind = -1;
        bool longText = false;
        std::vector<char> room;
        double real = 0.0;
        int64_t whole = 0;
        long indicator = 0;
    };
    std::vector<Parameter> parameters;

    // The columns of the rows, described at the first run and kept: a kept
    // statement returns the same columns at every run. The columns of a known
    // width are bound to buffers kept here, which every fetch fills.
    struct Binding {
        std::vector<char16_t> buffer;
        // Where a column read as UTF-8 is bound, and its text as read.
        std::vector<char> narrow;
        std::u16string text;
        long indicator = 0;
        bool bound = false;
    };
    bool described = false;
    std::vector<ODBCColumn> columns;
    std::vector<Binding> bindings;
    // Where a column that is not bound is read.
    std::u16string unboundText;

private:
    bool connectionLasts() const { return !connectionLife.expired(); }

    void* statementHandle = nullptr;
    std::weak_ptr<const int> connectionLife;
    std::u16string sqlText;
    unsigned shelfGeneration = 0;
};
