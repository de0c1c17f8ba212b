/*
 * Builds a Code 39 width string in one pass over the text, adding up character values for the
 * optional check on the way. The bars are collected locally and handed over at the end, so a
 * character outside the set ends the call before the caller's string is touched. Lower-case
 * letters are encoded as capitals.
 */
#include "print/Code39Encoder.h"

#include <cstring>
#include <string>

#include "print/BarString.h"

namespace {

constexpr const char* characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

// Nine widths (bar, space ... bar) of each character above, in its order.
constexpr const char* patterns[43] = {
    "111331311", "311311113", "113311113", "313311111", "111331113", "311331111", "113331111", "111311313",
    "311311311", "113311311", "311113113", "113113113", "313113111", "111133113", "311133111", "113133111",
    "111113313", "311113311", "113113311", "111133311", "311111133", "113111133", "313111131", "111131133",
    "311131131", "113131131", "111111333", "311111331", "113111331", "111131331", "331111113", "133111113",
    "333111111", "131131113", "331131111", "133131111", "131111313", "331111311", "133111311", "131313111",
    "131311131", "131113131", "111313131"};
constexpr const char* startStop = "131131311";

int valueOf(unsigned char b) {
    if (b >= 'a' && b <= 'z') b = static_cast<unsigned char>(b - 'a' + 'A');
    // strchr also finds the terminating zero, so a zero byte would get 43, one past the last
    // pattern; the test on b prevents that.
    const char* at = b ? std::strchr(characters, b) : nullptr;
    return at ? static_cast<int>(at - characters) : -1;
}

void appendCharacter(std::string& bars, const char* widths) {
    // A pattern starts and ends with a bar, so neighbours need this narrow space between them or
    // their bars would merge.
    bars += '1';
    bars += widths;
}

}  // namespace

int encodeCode39(const char* text, qelString& barString, int withCheck) {
    if (!text) return 0;
    std::string bars = "0";
    barString::appendGuardBars(bars, startStop);
    int sum = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        int value = valueOf(*p);
        if (value < 0) return 0;
        appendCharacter(bars, patterns[value]);
        sum += value;
    }
    // "AB" has the values 10 and 11; 21 % 43 is 21, so the check character is L.
    if (withCheck) appendCharacter(bars, patterns[sum % 43]);
    bars += '1';
    barString::appendGuardBars(bars, startStop);
    return barString::deliver(bars, barString);
}
