#pragma once
// The plain side of the MariaDB benchmarks: ODBC calls straight to the
// driver manager on a connection of its own, with the settings the layer
// uses (the same driver, autocommit, matched rows counted, no backslash
// escapes, READ COMMITTED). Statements are prepared once and kept by their
// text; their values are bound once to buffers that each run refills, and
// the columns of their rows once to buffers that each fetch fills.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A value bound to a '?': a text, or a number where given as one.
struct RawOdbcValue {
    RawOdbcValue(std::string value) : text(std::move(value)) {}
    RawOdbcValue(const char* value) : text(value) {}
    RawOdbcValue(double value) : number(value), isNumber(true) {}
    std::string text;
    double number = 0;
    bool isNumber = false;
};
using RawOdbcValues = std::vector<RawOdbcValue>;

class RawOdbc;

class RawOdbcStatement {
public:
    RawOdbcStatement(RawOdbc& owner, void* handle);
    ~RawOdbcStatement();
    RawOdbcStatement(const RawOdbcStatement&) = delete;
    RawOdbcStatement& operator=(const RawOdbcStatement&) = delete;

    // Runs with the values; false on an error (kept by the connection).
    bool run(const RawOdbcValues& values);
    // The next row into the bound buffers; false at the end of the rows.
    bool fetch();
    // The text of a column of the fetched row (empty when NULL).
    std::u16string_view text(int column) const;
    int columnCount() const { return static_cast<int>(columns.size()); }
    // The position of a column of the rows by its name, -1 when absent.
    int column(const char* name) const;
    // Closes the rows of the last run.
    void close();
    // Runs, fetches every row and closes; the rows read, -1 on an error.
    int readAll(const RawOdbcValues& values);
    // The rows the last run changed.
    long changed() const;

private:
    // Texts go to the driver and come back as UTF-8 (as UTF-16 the MariaDB
    // driver miscounts some characters), as the layer sends them.
    struct Parameter {
        std::vector<char> buffer;
        double number = 0;
        long indicator = 0;
        bool isNumber = false;
    };
    struct Column {
        std::string name;
        std::vector<char> buffer;
        // The value of the fetched row as UTF-16.
        std::u16string text;
        long indicator = 0;
        bool bound = false;
    };
    friend class RawOdbc;
    bool bind(size_t index, const RawOdbcValue& value);
    // Describes the columns of the rows and binds those of a known width.
    bool bindColumns();

    RawOdbc& connection;
    void* statement = nullptr;
    // Bound by address: a deque keeps them in place as it grows.
    std::deque<Parameter> parameters;
    std::vector<Column> columns;
};

class RawOdbc {
public:
    // Connects to database on the server at 127.0.0.1:port; ready() tells
    // whether that worked.
    RawOdbc(int port, const std::string& database);
    ~RawOdbc();
    RawOdbc(const RawOdbc&) = delete;
    RawOdbc& operator=(const RawOdbc&) = delete;

    bool ready() const { return connected; }
    const std::string& error() const { return lastError; }
    // Set when a call failed since the last forgetFailure.
    bool failed() const { return anyFailure; }
    void forgetFailure() { anyFailure = false; }

    // The statement of sql, prepared on its first use; null when it cannot be.
    RawOdbcStatement* prepared(const std::string& sql);
    // Runs sql directly; false on an error.
    bool exec(const std::string& sql);
    // Runs the statement of sql with values; false on an error.
    bool run(const std::string& sql, const RawOdbcValues& values);
    // Reads every row of the statement of sql; the rows read, -1 on an error.
    int read(const std::string& sql, const RawOdbcValues& values);

    void begin();
    bool commit();
    void rollback();

    // Stores the diagnostics of a failed call; false unless rc is a success.
    bool check(short rc, short handleType, void* handle);

private:
    void* environment = nullptr;
    void* connection = nullptr;
    bool connected = false;
    bool anyFailure = false;
    std::string lastError;
    std::map<std::string, std::unique_ptr<RawOdbcStatement>> statements;
};
