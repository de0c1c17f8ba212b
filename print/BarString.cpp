/*
 * Converts digits into bar strings with check digits and paints a bar string as one-pixel vertical
 * lines. The text goes through an encoder first, and only an accepted result reaches the drawing
 * loop, which moves x one pixel per module. Whether an element is a bar or a space follows from
 * its place in the string, so the leading space at index 0 must be present although it is not
 * painted.
 */
#include "print/BarString.h"

#include "foundation/qelColor.h"
#include "print/UpcEncoder.h"
#include "ui/core/qelDrawable.h"

namespace barString {

int elementWidth(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'z') return c - u'a' + 1;
    if (c >= u'A' && c <= u'Z') return c - u'A' + 1;
    return 0;
}

bool isGuard(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

int moduleCount(std::u16string_view bars) {
    int count = 0;
    for (std::size_t i = 1; i < bars.size(); ++i) count += elementWidth(bars[i]);
    return count;
}

char guardLetter(int width) { return static_cast<char>('a' + width - 1); }

// The bar string must already hold its leading space, because its current length decides the form
// of the next width: after "0", the widths "111" give "0a1a".
void appendGuardBars(std::string& bars, std::string_view widths) {
    for (char w : widths) {
        bool onBar = bars.size() % 2 == 1;
        bars += onBar ? guardLetter(w - '0') : w;
    }
}

// For "123" the sum is 3*3 + 2*1 + 1*3 = 14, so the digit is 4. The outer modulo turns a result of
// 10 into 0.
int mod10CheckDigit(std::string_view digits) {
    int sum = 0, weight = 3;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        sum += weight * (*it - '0');
        weight = 4 - weight;
    }
    return (10 - sum % 10) % 10;
}

bool allDigits(std::string_view text) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// A null text counts as empty, so with pad set it becomes all zeros. With length 5, "123" is
// padded to "12300" and comes back as "123004".
std::string numberWithCheck(const char* text, std::size_t length, bool pad) {
    std::string given = text ? std::string(text) : std::string();
    std::string digits = given.substr(0, length);
    if (digits.size() < length) {
        if (!pad) return {};
        digits.append(length - digits.size(), '0');
    }
    if (!allDigits(digits)) return {};
    char check = static_cast<char>('0' + mod10CheckDigit(digits));
    if (given.size() > length && given[length] != check) return {};
    return digits + check;
}

int deliver(const std::string& bars, qelString& barString) {
    barString = qelString::fromUtf8(bars);
    return 1;
}

void drawBars(qelDrawable* drawable, int x, int y, int bottom, std::u16string_view bars, bool tallShort,
              qelRect& used) {
    const qelColor black(0, 0, 0), white(255, 255, 255);
    // With y 0 and bottom 159 the short elements end at 3 * 159 / 4 = 119.
    const int shortBottom = y + 3 * (bottom - y) / 4;
    used = qelRect(x, y, 0, bottom - y + 1);
    for (std::size_t i = 1; i < bars.size(); ++i) {
        int width = elementWidth(bars[i]);
        const qelColor& colour = i % 2 == 1 ? black : white;
        int end = tallShort && !isGuard(bars[i]) ? shortBottom : bottom;
        for (int k = 0; k < width; ++k) {
            drawable->drawLineWithColor(x, y, x, end, colour);
            ++x;
            used.width = x - used.x + 1;
        }
    }
}

}  // namespace barString

int drawBarString(qelDrawable* drawable, int x, int y, int bottom, const char* text, BarStringEncoder encoder,
                  int withCheck, qelRect& used) {
    used = qelRect(x, y, 0, bottom - y + 1);
    qelString bars;
    if (!drawable || !encoder || !encoder(text, bars, withCheck)) return 0;
    barString::drawBars(drawable, x, y, bottom, bars.view(), false, used);
    return 1;
}

int drawTallShortBarString(qelDrawable* drawable, int x, int y, int bottom, const char* text, qelRect& used) {
    used = qelRect(x, y, 0, bottom - y + 1);
    qelString bars;
    if (!drawable || !encodeUpcE(text, bars)) return 0;
    barString::drawBars(drawable, x, y, bottom, bars.view(), true, used);
    return 1;
}
