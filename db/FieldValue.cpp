/*
 * Gives a field's value as text, widening the ASCII digits of to_chars to UTF-16 in a buffer on
 * the stack.
 */
#include "db/FieldValue.h"

#include <charconv>
#include <string_view>

qelString FieldValue::text() const { return isNumber ? fixedText(number, decimals) : value; }

qelString FieldValue::fixedText(double number, int decimals) {
    // The largest double has 309 digits before the point, so with sign and point 49 decimals still
    // fit; when to_chars runs out of room, fromDouble writes the number.
    char digits[360];
    const std::to_chars_result written =
        std::to_chars(digits, digits + sizeof digits, number, std::chars_format::fixed, decimals);
    if (written.ec != std::errc()) return qelString::fromDouble(number, decimals);
    char16_t text[sizeof digits];
    const size_t length = static_cast<size_t>(written.ptr - digits);
    for (size_t i = 0; i < length; ++i) text[i] = static_cast<char16_t>(digits[i]);
    return qelString(std::u16string_view(text, length));
}
