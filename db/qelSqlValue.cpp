#include "db/qelSqlValue.h"

#include "foundation/qelString.h"

qelSqlValue::qelSqlValue(const char16_t* text) : valueKind(Text), textValue(text ? text : u"") {}

qelSqlValue::qelSqlValue(std::u16string text) : valueKind(Text), textValue(std::move(text)) {}

qelSqlValue::qelSqlValue(const qelString& text)
    : valueKind(Text), textValue(text.cStr(), static_cast<size_t>(text.length())) {}

qelSqlValue qelSqlValue::real(double value) {
    qelSqlValue v;
    v.valueKind = Real;
    v.number = value;
    return v;
}

qelSqlValue qelSqlValue::integer(int64_t value) {
    qelSqlValue v;
    v.valueKind = Integer;
    v.whole = value;
    return v;
}

bool qelSqlValue::operator==(const qelSqlValue& other) const {
    if (valueKind != other.valueKind) return false;
    switch (valueKind) {
        case Text: return textValue == other.textValue;
        case Real: return number == other.number;
        case Integer: return whole == other.whole;
        default: return true;
    }
}
