/*
 * Turns a digit string into a run of width characters, two digits at a time: the first of a pair
 * sets five bars, the second the five spaces between them.
 */
#include "print/Interleaved2of5Encoder.h"

#include <string>

#include "print/BarString.h"

namespace {

// Five widths of each digit.
constexpr const char* digitWidths[10] = {"11331", "31113", "13113", "33111", "11313",
                                         "31311", "13311", "11133", "31131", "13131"};

}  // namespace

int encodeInterleaved2of5(const char* text, qelString& barString, int withCheck) {
    if (!text) return 0;
    std::string digits(text);
    if (!barString::allDigits(digits)) return 0;
    // Pairs need an even count once the check digit is in: with it, "12" becomes "012" before the
    // digit is added.
    if ((digits.size() + (withCheck ? 1 : 0)) % 2 == 1) digits.insert(digits.begin(), '0');
    if (withCheck) digits += static_cast<char>('0' + barString::mod10CheckDigit(digits));
    std::string bars = "0";
    barString::appendGuardBars(bars, "1111");
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        // The pair "12" weaves 31113 and 13113 into 3113111133.
        const char* asBars = digitWidths[digits[i] - '0'];
        const char* asSpaces = digitWidths[digits[i + 1] - '0'];
        for (int k = 0; k < 5; ++k) {
            bars += asBars[k];
            bars += asSpaces[k];
        }
    }
    barString::appendGuardBars(bars, "311");
    return barString::deliver(bars, barString);
}
