#pragma once
// An ODBC statement handle prepared from one text, owned by whoever holds it
// (a connection's shelf, or the cursor it is lent to). It frees its handle
// only while the connection it was made on lasts: a disconnect frees every
// statement of the connection with it.

#include <memory>
#include <string>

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
    // Closes the rows of the last run and drops its bound values, ready to
    // run again; false when the connection is gone or the driver refuses.
    bool reset();

private:
    bool connectionLasts() const { return !connectionLife.expired(); }

    void* statementHandle = nullptr;
    std::weak_ptr<const int> connectionLife;
    std::u16string sqlText;
    unsigned shelfGeneration = 0;
};
