/*
 * Writes each digit as four bits of two width characters, between a fixed start and stop, with a
 * check digit on request.
 */
#include "print/MsiEncoder.h"

#include <string>

#include "print/BarString.h"

namespace {

// The four bits of a digit, most significant first: 0 narrow bar and wide
// space, 1 wide bar and narrow space.
void appendDigit(std::string& bars, int value) {
    for (int bit = 3; bit >= 0; --bit) bars += (value >> bit) & 1 ? "31" : "13";
}

// Doubles every second digit starting from the rightmost: "1234" sums 8 + 3 + 4 + 1 = 16, which
// gives 4.
int checkDigit(const std::string& digits) {
    int sum = 0;
    bool doubled = true;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it, doubled = !doubled) {
        int value = *it - '0';
        if (!doubled) {
            sum += value;
            continue;
        }
        int product = 2 * value;
        // A product is at most 18, so its tens digit can only be 1.
        sum += product >= 10 ? 1 + product % 10 : product;
    }
    return (10 - sum % 10) % 10;
}

}  // namespace

int encodeMsi(const char* text, qelString& barString, int withCheck) {
    if (!text) return 0;
    std::string digits(text);
    if (!barString::allDigits(digits)) return 0;
    std::string bars = "031";
    for (char d : digits) appendDigit(bars, d - '0');
    if (withCheck) appendDigit(bars, checkDigit(digits));
    bars += "131";
    return barString::deliver(bars, barString);
}
