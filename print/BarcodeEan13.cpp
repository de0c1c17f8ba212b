/*
 * Turns a digit text into a list of modules and paints that list as one vertical line per module,
 * with the digits printed beneath. Both encode methods clear the object, have the number completed
 * or refused, and pass its halves to one shared fill, which appends guards and digits from left to
 * right. Drawing reads just this stored state, so an encode has to come first; after a refusal the
 * module list is empty and no bars appear.
 */
#include "print/BarcodeEan13.h"

#include "foundation/qelString.h"
#include "print/BarString.h"
#include "ui/core/qelDrawable.h"

namespace {

enum { setA = 0, setB = 1, setC = 2 };

// Modules of each digit in number sets A, B and C.
constexpr const char* numberSets[3][10] = {
    {"0001101", "0011001", "0010011", "0111101", "0100011", "0110001", "0101111", "0111011", "0110111",
     "0001011"},
    {"0100111", "0110011", "0011011", "0100001", "0011101", "0111001", "0000101", "0010001", "0001001",
     "0010111"},
    {"1110010", "1100110", "1101100", "1000010", "1011100", "1001110", "1010000", "1000100", "1001000",
     "1110100"}};

// Sets of the digits 2 to 7 chosen by the first digit.
constexpr const char* firstDigitSets[10] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                            "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};

}  // namespace

char BarcodeEan13::checkDigit(const std::string& digits) {
    return static_cast<char>('0' + barString::mod10CheckDigit(digits));
}

void BarcodeEan13::clear() {
    firstDigit.clear();
    leftGroup.clear();
    rightGroup.clear();
    modules.clear();
}

void BarcodeEan13::addGuard(const char* pattern) {
    // A guard bar is stored as 5 and a guard space as 4, so draw can read colour and length from
    // separate bits.
    for (const char* p = pattern; *p; ++p) modules.push_back(static_cast<unsigned char>((*p - '0') + guardModule));
}

void BarcodeEan13::addDigit(char digit, int set) {
    for (const char* p = numberSets[set][digit - '0']; *p; ++p) modules.push_back(static_cast<unsigned char>(*p - '0'));
}

// leftSets must hold a letter for each digit of left. Six digits a side give 3 + 42 + 5 + 42 + 3 =
// 95 modules, four a side give 67.
void BarcodeEan13::fill(const std::string& left, const std::string& leftSets, const std::string& right) {
    leftGroup = left;
    rightGroup = right;
    addGuard("101");
    for (std::size_t i = 0; i < left.size(); ++i) addDigit(left[i], leftSets[i] == 'B' ? setB : setA);
    addGuard("01010");
    for (char d : right) addDigit(d, setC);
    addGuard("101");
}

int BarcodeEan13::encode(const char* text) {
    clear();
    std::string number = barString::numberWithCheck(text, 12, true);
    if (number.empty()) return 0;
    firstDigit = number.substr(0, 1);
    // The first digit gets no modules of its own: the A/B mix of the left half carries it.
    // 123456789012 becomes 1234567890128, so 234567 is written with AABABB and 890128 with set C.
    fill(number.substr(1, 6), firstDigitSets[number[0] - '0'], number.substr(7, 6));
    return 1;
}

int BarcodeEan13::encodeEan8(const char* text) {
    clear();
    std::string number = barString::numberWithCheck(text, 7, false);
    if (number.empty()) return 0;
    fill(number.substr(0, 4), "AAAA", number.substr(4, 4));
    return 1;
}

void BarcodeEan13::drawGroup(qelDrawable* drawable, const std::string& group, int fromX, int toX, int bandTop,
                             int bandHeight) {
    drawable->drawTextInRect(qelString::fromUtf8(group), qelRect(fromX, bandTop, toX - fromX, bandHeight),
                             qelAlignCenter, 1, 1);
}

void BarcodeEan13::draw(qelDrawable* drawable, int x, int y, int barBottom, int guardBottom, qelColor barColour,
                        qelColor spaceColour, qelRect& used) {
    // Set before the null test, so a call without a drawable still reports position and height,
    // with width 0.
    used = qelRect(x, y, 0, guardBottom - y + 1);
    if (!drawable) return;
    const int bandTop = barBottom + 1, bandHeight = guardBottom - barBottom;
    if (!firstDigit.empty()) {
        int w = drawable->getTextWidth(qelString::fromUtf8(firstDigit));
        drawGroup(drawable, firstDigit, x, x + w + 5, bandTop, bandHeight);
        x += w + 6;
    }
    const std::string* groups[2] = {&leftGroup, &rightGroup};
    int groupIndex = 0, groupStart = x;
    // Starting as true keeps the opening guard from closing a group. Each later change from data
    // to guard ends one, and its digits are centred under the modules just drawn.
    bool previousGuard = true;
    for (unsigned char m : modules) {
        bool guard = (m & guardModule) != 0;
        if (guard && !previousGuard && groupIndex < 2)
            drawGroup(drawable, *groups[groupIndex++], groupStart, x, bandTop, bandHeight);
        if (!guard && previousGuard) groupStart = x;
        previousGuard = guard;
        drawable->drawLineWithColor(x, y, x, guard ? guardBottom : barBottom, (m & 1) ? barColour : spaceColour);
        // Measured from the original x, so the room taken by the first digit is included.
        used.width = x - used.x + 1;
        ++x;
    }
}
