#include "db/qelSqlValue.h"

#include "foundation/qelString.h"

// A bound text is well-formed UTF-16: the database's own conversion would
// take an unpaired surrogate as half of a pair and swallow the next unit.
qelSqlValue::qelSqlValue(const char16_t* text) : valueKind(Text), textValue(wellFormedUtf16(text ? text : u"")) {}

qelSqlValue::qelSqlValue(std::u16string text) : valueKind(Text), textValue(wellFormedUtf16(text)) {}

qelSqlValue::qelSqlValue(const qelString& text) : valueKind(Text), textValue(wellFormedUtf16(text.view())) {}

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
