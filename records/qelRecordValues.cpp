#include "records/qelRecordValues.h"

#include <charconv>
#include <cmath>

namespace {

bool allDigits(const qelString& text, int count) {
    if (text.length() != count) return false;
    for (int i = 0; i < count; ++i)
        if (text.charAt(i) < u'0' || text.charAt(i) > u'9') return false;
    return true;
}

int digitsAt(const qelString& text, int start, int count) {
    int v = 0;
    for (int i = start; i < start + count; ++i) v = v * 10 + (text.charAt(i) - u'0');
    return v;
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

qelString qelRecordValues::writeAmount(double value, int decimals) {
    if (decimals < 0 || decimals > 6 || !std::isfinite(value)) return qelString::fromDouble(value, decimals);
    // Every save writes its amounts: the digits come straight from the
    // rounded value, as the formatter rounds and prints them.
    if (decimals >= 1) value = roundToDecimals(value, decimals);
    value = decimals == 0 ? std::round(value) : roundToDecimals(value, decimals);
    if (value == 0.0) value = 0.0;
    char digits[360];
    const std::to_chars_result written =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    if (written.ec != std::errc()) return qelString::fromDouble(value, decimals);
    char16_t text[sizeof digits];
    const size_t length = static_cast<size_t>(written.ptr - digits);
    for (size_t i = 0; i < length; ++i) text[i] = static_cast<char16_t>(digits[i]);
    return qelString(std::u16string_view(text, length));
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

int64_t qelRecordValues::cents(double amount) {
    if (!std::isfinite(amount)) return 0;
    return static_cast<int64_t>(std::llround(roundToDecimals(amount, 2) * 100.0));
}
