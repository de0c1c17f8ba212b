#include "db/qelSqlValue.h"

#include "foundation/qelString.h"

#include <utility>

// A bound text is well-formed UTF-16: the database's own conversion would
// take an unpaired surrogate as half of a pair and swallow the next unit.
qelSqlValue::qelSqlValue(const char16_t* text) : valueKind(Text), textValue(text ? text : u"") {
    makeWellFormedUtf16(textValue);
}

qelSqlValue::qelSqlValue(std::u16string text) : valueKind(Text), textValue(std::move(text)) {
    makeWellFormedUtf16(textValue);
}

qelSqlValue::qelSqlValue(const qelString& text) : valueKind(Text), textValue(text.view()) {
    makeWellFormedUtf16(textValue);
}

qelSqlValue& qelSqlValue::setText(std::u16string_view text) {
    valueKind = Text;
    // A value bound again and again mostly takes a text of the length it
    // holds (a key): its units are written over where they stand.
    if (text.size() == textValue.size())
        std::char_traits<char16_t>::move(textValue.data(), text.data(), text.size());
    else
        textValue.assign(text);
    makeWellFormedUtf16(textValue);
    return *this;
}

qelSqlValue& qelSqlValue::setReal(double value) {
    valueKind = Real;
    number = value;
    return *this;
}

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
