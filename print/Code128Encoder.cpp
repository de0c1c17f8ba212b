/*
 * Encodes text as Code 128 in two stages: first a list of symbol values from start to stop, then
 * the bar widths looked up for each value. The automatic path walks the bytes with a current code
 * set, and each step either emits a value and advances or changes the set and leaves the byte for
 * the next step. The single-set path has no switching and refuses whatever its set can't hold.
 * Both share the check calculation and the writer, and an empty value list means refusal
 * throughout.
 */
#include "print/Code128Encoder.h"

#include <string>

#include "print/BarString.h"

namespace {

constexpr int startA = 103, startB = 104, startC = 105, stopValue = 106;
// These numbers are commands just in certain sets: 99 switches to C from A or B, but inside set C
// it is the digit pair 99.
constexpr int shiftValue = 98, toC = 99, toB = 100, toA = 101;

// Element widths of the values 0 to 106 (bar, space, bar ...).
constexpr const char* patterns[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};

bool isDigit(unsigned char b) { return b >= '0' && b <= '9'; }
bool isControl(unsigned char b) { return b < 0x20; }
// Bytes 0x60 to 0x7F exist in set B alone and control bytes in set A alone; 0x20 to 0x5F have the
// same values in both, so they never force a change.
bool isLower(unsigned char b) { return b >= 0x60 && b <= 0x7F; }

bool hasHighByte(const unsigned char* p) {
    for (; *p; ++p)
        if (*p >= 0x80) return true;
    return false;
}

int digitRun(const unsigned char* p) {
    int k = 0;
    while (isDigit(p[k])) ++k;
    return k;
}

// For sets A and B. The caller must first deal with a byte the set lacks: a lower-case byte in set
// A would get 64 or more, which there means a control byte.
int valueInSet(unsigned char b, Code128Set set) {
    if (set == Code128Set::A && isControl(b)) return b + 64;
    return b - 32;
}

Code128Set orB(Code128Set set) { return set == Code128Set::undecided ? Code128Set::B : set; }

// Set C packs two digits into one value, so it pays from the start for four leading digits or a
// text of exactly two. "123" meets neither test and starts in B.
Code128Set startSet(const unsigned char* p) {
    std::size_t n = std::char_traits<char>::length(reinterpret_cast<const char*>(p));
    bool twoDigits = n == 2 && isDigit(p[0]) && isDigit(p[1]);
    if (twoDigits || digitRun(p) >= 4) return Code128Set::C;
    return orB(chooseCode128Set(reinterpret_cast<const char*>(p)));
}

int startValueOf(Code128Set set) { return set == Code128Set::A ? startA : set == Code128Set::B ? startB : startC; }

// One step of the walk in set A or B; p advances past what was emitted.
void stepLetterSet(const unsigned char*& p, Code128Set& set, std::vector<int>& values) {
    unsigned char b = *p;
    if (isDigit(b)) {
        int k = digitRun(p);
        if (k >= 4) {
            // Set C takes digits in pairs, so an odd run gives up its first digit to the current
            // set. For "A12345" that is A and 1 in set B, then the switch and 23, 45.
            if (k % 2 == 1) values.push_back(valueInSet(*p++, set));
            values.push_back(toC);
            set = Code128Set::C;
            return;
        }
    }
    const char* next = reinterpret_cast<const char*>(p + 1);
    if (set == Code128Set::A && isLower(b)) {
        // A shift covers one byte, a switch lasts. The text after this byte decides: with a tab
        // first, "ab" switches to B because b follows, while a lone "a" is shifted. On a switch p
        // stays put, and the next step emits the byte in its new set.
        if (chooseCode128Set(next) == Code128Set::B) {
            values.push_back(toB);
            set = Code128Set::B;
            return;
        }
        values.push_back(shiftValue);
        values.push_back(b - 32);
        ++p;
        return;
    }
    // Mirror of the case above: a lone control byte is shifted, and one followed by text that asks
    // for A switches the set.
    if (set == Code128Set::B && isControl(b)) {
        if (chooseCode128Set(next) == Code128Set::A) {
            values.push_back(toA);
            set = Code128Set::A;
            return;
        }
        values.push_back(shiftValue);
        values.push_back(b + 64);
        ++p;
        return;
    }
    values.push_back(valueInSet(b, set));
    ++p;
}

void stepSetC(const unsigned char*& p, Code128Set& set, std::vector<int>& values) {
    if (isDigit(p[0]) && isDigit(p[1])) {
        values.push_back(10 * (p[0] - '0') + (p[1] - '0'));
        p += 2;
        return;
    }
    // Reached with fewer than two digits at p, so the letter step can't find a run of four there
    // and send the walk straight back to C without progress.
    set = orB(chooseCode128Set(reinterpret_cast<const char*>(p)));
    values.push_back(set == Code128Set::A ? toA : toB);
}

void appendCheckAndStop(std::vector<int>& values) {
    // The start value and the first value after it both have weight 1. For "12345" the values are
    // 105, 12, 34, 100, 21: 105 + 12 + 68 + 300 + 84 = 569, and 569 % 103 gives check 54.
    long sum = values[0];
    for (std::size_t i = 1; i < values.size(); ++i) sum += static_cast<long>(i) * values[i];
    values.push_back(static_cast<int>(sum % 103));
    values.push_back(stopValue);
}

// "0" and the widths of each value; start and stop written with guard
// letters when asked.
int writeBars(const std::vector<int>& values, bool guardEnds, qelString& barString) {
    // Each pattern begins with a bar, so the zero width fills the place of a space before the
    // first one and keeps spaces and bars alternating.
    std::string bars = "0";
    for (std::size_t i = 0; i < values.size(); ++i) {
        bool end = i == 0 || i + 1 == values.size();
        if (guardEnds && end)
            barString::appendGuardBars(bars, patterns[values[i]]);
        else
            bars += patterns[values[i]];
    }
    // The parameter hides the namespace of the same name, but a name before :: is looked up among
    // namespaces and types alone, so this still compiles.
    return barString::deliver(bars, barString);
}

// Set B or set C alone: the values of the text, or an empty list when refused.
std::vector<int> singleSetValues(const unsigned char* p, Code128Set set) {
    std::vector<int> values{startValueOf(set)};
    while (*p) {
        if (set == Code128Set::B) {
            if (*p < 0x20 || *p >= 0x80) return {};
            values.push_back(*p++ - 32);
        } else {
            // With an odd number of digits the last one is paired with the terminating zero and
            // the whole text is refused; nothing is padded.
            if (!isDigit(p[0]) || !isDigit(p[1])) return {};
            values.push_back(10 * (p[0] - '0') + (p[1] - '0'));
            p += 2;
        }
    }
    appendCheckAndStop(values);
    return values;
}

int encodeSingleSet(const char* text, Code128Set set, qelString& barString) {
    if (!text) return 0;
    std::vector<int> values = singleSetValues(reinterpret_cast<const unsigned char*>(text), set);
    if (values.empty()) return 0;
    return writeBars(values, true, barString);
}

}  // namespace

Code128Set chooseCode128Set(const char* text) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); p && *p; ++p) {
        if (isControl(*p)) return Code128Set::A;
        if (isLower(*p)) return Code128Set::B;
    }
    return Code128Set::undecided;
}

std::vector<int> buildCode128Values(const char* text) {
    if (!text) return {};
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    // Must come before the walk, whose value arithmetic holds for bytes below 0x80 alone.
    if (hasHighByte(p)) return {};
    Code128Set set = startSet(p);
    // The list holds the start value from here on, so an empty text still yields start, check and
    // stop and is not taken for a refusal.
    std::vector<int> values{startValueOf(set)};
    while (*p) {
        if (set == Code128Set::C)
            stepSetC(p, set, values);
        else
            stepLetterSet(p, set, values);
    }
    appendCheckAndStop(values);
    return values;
}

int encodeCode128(const char* text, qelString& barString) {
    std::vector<int> values = buildCode128Values(text);
    if (values.empty()) return 0;
    return writeBars(values, false, barString);
}

int encodeCode128B(const char* text, qelString& barString) { return encodeSingleSet(text, Code128Set::B, barString); }

int encodeCode128C(const char* text, qelString& barString) { return encodeSingleSet(text, Code128Set::C, barString); }
