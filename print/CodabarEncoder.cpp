#include "print/CodabarEncoder.h"

#include <cstring>
#include <string>
#include <vector>

#include "print/BarString.h"

namespace {

constexpr const char* characters = "0123456789-$:/.+ABCDTN*E";
constexpr int firstStartStop = 16, startA = 16, stopT = 20;

// Seven widths (bar, space ... bar) of the values 0 to 19; T, N, * and E take
// the patterns of A, B, C and D.
constexpr const char* patterns[20] = {"1111133", "1111331", "1113113", "3311111", "1131131", "3111131", "1311113",
                                      "1311311", "1331111", "3113111", "1113311", "1133111", "3111313", "3131113",
                                      "3131311", "1131313", "1133131", "1313113", "1113133", "1113331"};

int valueOf(unsigned char b) {
    if (b >= 'a' && b <= 'z') b = static_cast<unsigned char>(b - 'a' + 'A');
    const char* at = b ? std::strchr(characters, b) : nullptr;
    return at ? static_cast<int>(at - characters) : -1;
}

bool isStartStop(int value) { return value >= firstStartStop; }

void appendCharacter(std::string& bars, int value) {
    bars += '1';
    bars += patterns[value >= stopT ? value - 4 : value];
}

int checkValue(int total) { return (16 - total % 16) % 16; }

// Values of the text; false when a character is outside the set or a
// start/stop character stands among the data.
bool valuesOf(const std::string& text, std::vector<int>& values, bool& ownEnds) {
    for (unsigned char b : text) {
        int value = valueOf(b);
        if (value < 0) return false;
        values.push_back(value);
    }
    ownEnds = values.size() >= 2 && isStartStop(values.front()) && isStartStop(values.back());
    std::size_t from = ownEnds ? 1 : 0, to = ownEnds ? values.size() - 1 : values.size();
    for (std::size_t i = from; i < to; ++i)
        if (isStartStop(values[i])) return false;
    return true;
}

}  // namespace

int encodeCodabar(const char* text, qelString& barString, int withCheck) {
    if (!text) return 0;
    std::vector<int> values;
    bool ownEnds = false;
    if (!valuesOf(text, values, ownEnds)) return 0;
    if (!ownEnds) {
        values.insert(values.begin(), startA);
        values.push_back(stopT);
    }
    int total = 0;
    for (int value : values) total += value;
    if (withCheck) values.insert(values.end() - 1, checkValue(total));
    std::string bars;
    for (int value : values) appendCharacter(bars, value);
    return barString::deliver(bars, barString);
}
