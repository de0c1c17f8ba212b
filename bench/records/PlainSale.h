#pragma once
// What the plain tills of the till benchmark store for a sale, whichever
// library they store it through: the texts of the sale's statements in the
// program's spelling for SQLite or MariaDB, the values of each row in the
// order of its '?', and the stamps and keys of the program's shape.

#include <array>
#include <string>
#include <vector>

class PlainSale {
public:
    static constexpr int linesPerSale = 5;
    using Products = std::array<std::string, linesPerSale>;

    enum class Dialect { SQLite, MariaDB };

    // A value bound to a '?': a text (kept by the caller) or a number.
    struct Value {
        Value(const char* t) : text(t) {}
        Value(const std::string& t) : text(t.c_str()), size(static_cast<int>(t.size())) {}
        Value(double n) : number(n), isText(false) {}
        const char* text = nullptr;
        int size = -1;  // -1: up to the terminator
        double number = 0;
        bool isText = true;
    };
    using Values = std::vector<Value>;

    struct Stamp {
        std::string date, time, dateTime, orderDateTime;
    };
    static Stamp now();

    // The keys of one till: the stamp, twelve random digits, a counter.
    class Keys {
    public:
        std::string next(const Stamp& stamp);

    private:
        unsigned long long counter = 0;
    };

    // The statements. An insert on MariaDB hands back the row number it gave,
    // as the program's does; facts reads count products.
    static std::string customerSql(Dialect dialect);
    static std::string headerSql(Dialect dialect);
    static std::string factsSql(Dialect dialect, size_t count);
    static std::string lineSql(Dialect dialect);
    static std::string methodSql(Dialect dialect);
    static std::string paymentSql(Dialect dialect);
    static std::string stockSql(Dialect dialect);
    // MariaDB's lock of the customer's row, whose balance the sale leaves.
    static std::string customerLockSql();

    // The ship-to a sale takes from its customer.
    struct ShipTo {
        std::string name, line1, line2, telephone;
    };

    // The values of the statements, in the order of their '?'.
    static Values customerValues(const std::string& customer);
    static Values headerValues(const std::string& orderKey, const Stamp& s, const std::string& customer,
                               const ShipTo& shipTo);
    static Values lineValues(const std::string& orderKey, const Stamp& s, const std::string& customer,
                             const std::string& lineKey, const std::string& product, double cost,
                             double commission = 0.0);
    static Values methodValues();
    static Values paymentValues(const std::string& orderKey, const std::string& paymentKey, const Stamp& s,
                                const std::string& customer, const std::string& methodName);
    static Values stockValues(const std::string& product);
};
