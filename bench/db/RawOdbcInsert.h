#pragma once
// The raw side of the MariaDB insert benchmark: plain ODBC calls on a
// connection of its own, one INSERT ... RETURNING prepared once with its
// values bound once to buffers that each row refills.

#include <string>

class RawOdbcInsert {
public:
    // Connects to database on the server at 127.0.0.1:port with the
    // settings the layer uses; ready() tells whether that worked.
    RawOdbcInsert(int port, const std::string& database);
    ~RawOdbcInsert();
    RawOdbcInsert(const RawOdbcInsert&) = delete;
    RawOdbcInsert& operator=(const RawOdbcInsert&) = delete;

    bool ready() const { return prepared; }
    void begin();
    // Inserts rows into Product with the columns and kinds of values the
    // layer writes, reading each new NativeID back; false on the first error.
    bool insert(int rows);
    void rollback();
    const std::string& error() const { return lastError; }

private:
    bool check(short rc, short handleType, void* handle);

    void* environment = nullptr;
    void* connection = nullptr;
    void* statement = nullptr;
    bool prepared = false;
    std::string lastError;
};
