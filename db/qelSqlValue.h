#pragma once
// One value bound to a '?' placeholder of a statement: a text, a number or NULL.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class qelString;

class qelSqlValue {
public:
    enum Kind { Null, Text, Real, Integer };

    qelSqlValue() = default;
    qelSqlValue(const char16_t* text);
    qelSqlValue(std::u16string text);
    qelSqlValue(const qelString& text);
    static qelSqlValue real(double value);
    static qelSqlValue integer(int64_t value);
    static qelSqlValue null() { return qelSqlValue(); }
    // Makes this the text, in the room it already has.
    qelSqlValue& setText(std::u16string_view text);
    // Makes this the number (a text it held keeps its room).
    qelSqlValue& setReal(double value);

    Kind kind() const { return valueKind; }
    const std::u16string& text() const { return textValue; }
    const double& realValue() const { return number; }
    const int64_t& integerValue() const { return whole; }

    bool operator==(const qelSqlValue& other) const;

private:
    Kind valueKind = Null;
    std::u16string textValue;
    double number = 0.0;
    int64_t whole = 0;
};

using qelSqlParams = std::vector<qelSqlValue>;
