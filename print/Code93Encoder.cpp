/*
 * Encodes text as Code 93 by first turning it into a list of symbol values, one for a character of
 * the set and two for any other byte below 0x80. The optional check values are computed over that
 * list and appended to it, so they pass through the same pattern lookup as the data. Start and
 * stop frame the result, which is delivered once the whole text has been accepted.
 */
#include "print/Code93Encoder.h"

#include <cstring>
#include <string>
#include <vector>

#include "print/BarString.h"

namespace {

constexpr const char* characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
constexpr int shiftDollar = 43, shiftPercent = 44, shiftSlash = 45, shiftPlus = 46;

// Six widths of the values 0 to 46.
constexpr const char* patterns[47] = {
    "131112", "111213", "111312", "111411", "121113", "121212", "121311", "111114", "131211", "141111",
    "211113", "211212", "211311", "221112", "221211", "231111", "112113", "112212", "112311", "122112",
    "132111", "111123", "111222", "111321", "121122", "131121", "212112", "212211", "211122", "211221",
    "221121", "222111", "112122", "112221", "122121", "123111", "121131", "311112", "311211", "321111",
    "112131", "113121", "211131", "121221", "312111", "311121", "122211"};
constexpr const char* startStop = "111141";

// Shift and letter of the bytes 0x00 to 0x7F that are not in the set; a
// letter 0 marks a byte of the set itself.
struct ShiftPair {
    int shift;
    char letter;
};

// Meant for bytes that valueInSet rejects: the ranges also span digits and capitals, which are
// never looked up here. Lower-case a (0x61) gives the plus shift and A, thus the values 46 and 10;
// a colon (0x3A) gives the slash shift and Z.
ShiftPair shiftPairOf(unsigned char b) {
    if (b == 0x00) return {shiftPercent, 'U'};
    if (b <= 0x1A) return {shiftDollar, static_cast<char>('A' + b - 1)};
    if (b <= 0x1F) return {shiftPercent, static_cast<char>('A' + b - 0x1B)};
    if (b >= 0x21 && b <= 0x3A) return {shiftSlash, static_cast<char>('A' + b - 0x21)};
    if (b >= 0x3B && b <= 0x3F) return {shiftPercent, static_cast<char>('F' + b - 0x3B)};
    if (b == 0x40) return {shiftPercent, 'V'};
    if (b >= 0x5B && b <= 0x5F) return {shiftPercent, static_cast<char>('K' + b - 0x5B)};
    if (b == 0x60) return {shiftPercent, 'W'};
    if (b >= 0x61 && b <= 0x7A) return {shiftPlus, static_cast<char>('A' + b - 0x61)};
    return {shiftPercent, static_cast<char>('P' + b - 0x7B)};
}

// Case is kept: a lower-case letter isn't found and goes on to a shift pair.
int valueInSet(unsigned char b) {
    const char* at = b ? std::strchr(characters, b) : nullptr;
    return at ? static_cast<int>(at - characters) : -1;
}

// Values of the text, or false for a byte of 0x80 or above.
bool valuesOf(const unsigned char* p, std::vector<int>& values) {
    for (; *p; ++p) {
        if (*p >= 0x80) return false;
        int value = valueInSet(*p);
        if (value >= 0) {
            values.push_back(value);
            continue;
        }
        ShiftPair pair = shiftPairOf(*p);
        values.push_back(pair.shift);
        values.push_back(valueInSet(static_cast<unsigned char>(pair.letter)));
    }
    return true;
}

// Weights run from the right, 1 for the last value, and start again at 1 after maxWeight.
int weightedCheck(const std::vector<int>& values, int maxWeight) {
    int sum = 0, weight = 1;
    for (auto it = values.rbegin(); it != values.rend(); ++it) {
        sum += weight * *it;
        weight = weight == maxWeight ? 1 : weight + 1;
    }
    return sum % 47;
}

}  // namespace

int encodeCode93(const char* text, qelString& barString, int withCheck) {
    if (!text) return 0;
    std::vector<int> values;
    if (!valuesOf(reinterpret_cast<const unsigned char*>(text), values)) return 0;
    if (withCheck) {
        values.push_back(weightedCheck(values, 20));
        // The second check also covers the first, so the order is fixed. For "AB" (10, 11) the
        // first is 11 + 2 * 10 = 31; the second is 31 + 2 * 11 + 3 * 10 = 83, and 83 % 47 = 36.
        values.push_back(weightedCheck(values, 15));
    }
    std::string bars = "0";
    bars += startStop;
    for (int value : values) bars += patterns[value];
    bars += startStop;
    // Patterns here end with a space, so characters need no gap between them, but the stop pattern
    // needs this extra bar to close its last space.
    bars += '1';
    return barString::deliver(bars, barString);
}
