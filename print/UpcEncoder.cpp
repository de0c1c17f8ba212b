/*
 * Turns digits into two kinds of bar code. A UPC-A number is completed with its check digit and
 * painted module by module, x running on from guard to digits to guard. A UPC-E number is expanded
 * to eleven UPC-A digits and suppressed again to one canonical form, whose check digit and number
 * system decide how each digit's widths are laid; the widths are delivered as a bar string.
 */
#include "print/UpcEncoder.h"

#include "foundation/qelColor.h"
#include "print/BarString.h"
#include "ui/core/qelDrawable.h"

namespace {

// Set A modules (UPC-A left half); the right half is their complement.
constexpr const char* leftModules[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                         "0110001", "0101111", "0111011", "0110111", "0001011"};
// Set A widths (space, bar, space, bar) of UPC-E; reversed for even parity.
constexpr const char* upcEWidths[10] = {"3211", "2221", "2122", "1411", "1132",
                                        "1231", "1114", "1312", "1213", "3112"};
// Parity of the six UPC-E digits for number system 0, chosen by the check
// digit (E even, O odd); number system 1 takes the inverse.
constexpr const char* upcEParity[10] = {"EEEOOO", "EEOEOO", "EEOOEO", "EEOOOE", "EOEEOO",
                                        "EOOEEO", "EOOOEE", "EOEOEO", "EOEOOE", "EOOEOE"};

// Moves the caller's x one past the last module, so that consecutive calls join without a gap.
// Zeros are painted white, not skipped.
void drawModuleString(qelDrawable* drawable, int& x, int y, int bottom, const std::string& modules) {
    const qelColor black(0, 0, 0), white(255, 255, 255);
    for (char m : modules) {
        drawable->drawLineWithColor(x, y, x, bottom, m == '1' ? black : white);
        ++x;
    }
}

std::string complement(const char* modules) {
    std::string out(modules);
    for (char& m : out) m = m == '1' ? '0' : '1';
    return out;
}

// Both ends count, and the caller must have checked that s is long enough.
bool zeros(const std::string& s, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i <= to; ++i)
        if (s[i] != '0') return false;
    return true;
}

// The eleven digits of number system ns and the six UPC-E digits d.
std::string expand(char ns, const std::string& d) {
    // The last digit tells where the zeros were taken out. In number system 0, 123450 gives
    // 01200000345, 123453 gives 01230000045, 123454 gives 01234000005 and 123456 gives
    // 01234500006.
    std::string u(1, ns);
    switch (d[5]) {
    case '0':
    case '1':
    case '2':
        u.append(d, 0, 2).append(1, d[5]).append("0000").append(d, 2, 3);
        break;
    case '3': u.append(d, 0, 3).append("00000").append(d, 3, 2); break;
    case '4': u.append(d, 0, 4).append("00000").append(1, d[4]); break;
    default: u.append(d, 0, 5).append("0000").append(1, d[5]); break;
    }
    return u;
}

bool isNumberSystem(char c) { return c == '0' || c == '1'; }

// The main part without an add-on of 2 or 5 characters; empty when the add-on
// has another length.
std::string mainPart(const std::string& text) {
    std::size_t space = text.find(' ');
    if (space == std::string::npos) return text;
    std::size_t addOn = text.size() - space - 1;
    if (addOn != 2 && addOn != 5) return {};
    return text.substr(0, space);
}

}  // namespace

// Over eleven digits, weight 3 on the rightmost also falls on the first, so the shared rule fits
// UPC-A.
char upcACheckDigit(const std::string& digits) { return eanCheckDigit(digits, 0); }

char eanCheckDigit(const std::string& digits, int) {
    return static_cast<char>('0' + barString::mod10CheckDigit(digits));
}

int drawUpcABars(qelDrawable* drawable, int x, int y, int bottom, const char* text, qelRect& used) {
    // Set before the checks, so a refused text leaves a rectangle of no width.
    used = qelRect(x, y, 0, bottom - y + 1);
    if (!drawable || !text || !*text) return 0;
    std::string number = barString::numberWithCheck(text, 11, true);
    if (number.empty()) return 0;
    // Thirteen white modules, then the guard. The whole symbol takes 16 + 42 + 5 + 42 + 16 = 121
    // modules.
    drawModuleString(drawable, x, y, bottom, "0000000000000101");
    for (int i = 0; i < 6; ++i) drawModuleString(drawable, x, y, bottom - 6, leftModules[number[i] - '0']);
    drawModuleString(drawable, x, y, bottom, "01010");
    for (int i = 6; i < 12; ++i) drawModuleString(drawable, x, y, bottom - 6, complement(leftModules[number[i] - '0']));
    drawModuleString(drawable, x, y, bottom, "1010000000000000");
    used.width = x - used.x + 1;
    return 1;
}

std::string upcEToUpcA(const std::string& text) {
    if (!barString::allDigits(text)) return {};
    if (text.size() == 6) return expand('0', text);
    if (text.size() == 7 && isNumberSystem(text[0])) return expand(text[0], text.substr(1));
    // Seven digits that do not start with 0 or 1 are six digits and a check digit in number system
    // 0: 2345673 gives 02345600007, whose check digit is 3.
    if (text.size() == 7) {
        std::string u = expand('0', text.substr(0, 6));
        return eanCheckDigit(u, 0) == text[6] ? u : std::string();
    }
    if (text.size() == 8 && isNumberSystem(text[0])) {
        std::string u = expand(text[0], text.substr(1, 6));
        return eanCheckDigit(u, 0) == text[7] ? u : std::string();
    }
    return {};
}

std::string upcAToUpcE(const std::string& u) {
    if (u.size() != 11 || !barString::allDigits(u) || !isNumberSystem(u[0])) return {};
    std::string d;
    // The order of the tests gives a number that fits several patterns one fixed form: 01200000045
    // could be written 120453 but becomes 120450.
    if (u[3] <= '2' && zeros(u, 4, 7))
        d = u.substr(1, 2) + u.substr(8, 3) + u[3];
    else if (zeros(u, 4, 8))
        d = u.substr(1, 3) + u.substr(9, 2) + "3";
    else if (zeros(u, 5, 9))
        d = u.substr(1, 4) + u[10] + "4";
    else if (u[5] != '0' && zeros(u, 6, 9) && u[10] >= '5')
        d = u.substr(1, 5) + u[10];
    else
        return {};
    return u[0] + d + eanCheckDigit(u, 0);
}

int encodeUpcE(const char* text, qelString& barString) {
    if (!text) return 0;
    std::string main = mainPart(text);
    if (main.size() < 6 || main.size() > 8) return 0;
    // Out and back, so that different spellings of one number give the same bars; a refused text
    // comes through as empty.
    std::string canonical = upcAToUpcE(upcEToUpcA(main));
    if (canonical.empty()) return 0;
    const char* parity = upcEParity[canonical[7] - '0'];
    bool inverse = canonical[0] == '1';
    std::string bars = "9";
    barString::appendGuardBars(bars, "111");
    for (int i = 0; i < 6; ++i) {
        std::string widths = upcEWidths[canonical[1 + i] - '0'];
        // Number system 1 swaps the parities. An even digit has its widths reversed: 0 goes from
        // 3211 to 1123.
        bool even = (parity[i] == 'E') != inverse;
        if (even) widths.assign(widths.rbegin(), widths.rend());
        bars += widths;
    }
    barString::appendGuardBars(bars, "111111");
    return barString::deliver(bars, barString);
}
