#include "records/qelRecordValues.h"

#include "db/FieldValue.h"
#include "foundation/qelMoney.h"

#include <cmath>

namespace {

bool allDigits(const qelString& text, int count) {
    if (text.length() != count) return false;
    for (char16_t c : text.view())
        if (c < u'0' || c > u'9') return false;
    return true;
}

// The number the count digits from start make; the caller has checked them.
int digitsAt(const qelString& text, int start, int count) {
    const std::u16string_view digits = text.view().substr(static_cast<size_t>(start), static_cast<size_t>(count));
    int v = 0;
    for (char16_t c : digits) v = v * 10 + (c - u'0');
    return v;
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

qelString qelRecordValues::writeAmount(double value, int decimals) {
    const double asStored = value;
    if (!storedAmount(asStored, decimals, value)) return qelString::fromDouble(value, decimals);
    // Every save writes its amounts: the digits come straight from the
    // rounded value, as the formatter rounds and prints them.
    return FieldValue::fixedText(value, decimals);
}

bool qelRecordValues::isValidDate(const qelString& text) {
    if (!allDigits(text, 8)) return false;
    int year = digitsAt(text, 0, 4), month = digitsAt(text, 4, 2), day = digitsAt(text, 6, 2);
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || month < 1 || month > 12 || day < 1) return false;
    int last = lengths[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
    return day <= last;
}

bool qelRecordValues::isValidTime(const qelString& text) {
    return allDigits(text, 4) && digitsAt(text, 0, 2) < 24 && digitsAt(text, 2, 2) < 60;
}
