/*
 * Turns amount text into numbers, or refuses it with a reason that quotes the text. The public
 * readers all end in scanNumber, which walks the trimmed text once with a Scan, collects the
 * characters a number parser understands and refuses whatever is left over. The readers then
 * differ only in style and range limits. The shop's style is the one shared state; it is copied
 * out under styleLock, so a reading keeps one style from start to end.
 */
#include "foundation/qelAmountText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace {

std::mutex styleLock;
// Hands out a reference to the shared style, so a caller must hold styleLock for as long as it
// uses the result.
qelAmountStyle& shop() {
    static qelAmountStyle style;
    return style;
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The text as it stands in a reason, a long one cut short.
qelString quoted(const qelString& text) {
    constexpr int shown = 40;
    if (text.length() <= shown) return u"\"" + text + u"\"";
    return u"\"" + text.left(shown) + u"...\"";
}

// What is read of one text: its digits and point for the number parser, and
// where the reading stopped.
struct Scan {
    std::u16string_view text;
    size_t at = 0;
    std::string number;
    bool grouped = false;
    bool badGroup = false;

    bool more() const { return at < text.size(); }
    // Gives a zero character at the end of the text, which lets the loops test the next character
    // without a bounds check of their own.
    char16_t next() const { return more() ? text[at] : u'\0'; }
    bool take(std::u16string_view word) {
        // An empty word is never taken, so a style without a currency sign does not count as
        // having found one.
        if (word.empty() || text.substr(at, word.size()) != word) return false;
        at += word.size();
        return true;
    }
    void takeSign() {
        if (next() == u'-' || next() == u'+') number.push_back(char(text[at++]));
    }
    size_t digits() {
        const size_t from = at;
        while (isDigit(next())) number.push_back(char(text[at++]));
        return at - from;
    }
    // Whole digits, in groups of three after a first of one to three when
    // the separator is used.
    size_t wholeDigits(char16_t separator) {
        const size_t lead = digits();
        size_t count = lead;
        // The test for a zero separator is needed because next() also gives zero at the end of the
        // text: without it, a style with no separator would take the end for a separator and step
        // past it. "1,234" gives number "1234" and count 4; "1,23" stops at a group of two and is
        // marked bad.
        while (lead > 0 && separator != u'\0' && next() == separator) {
            ++at;
            grouped = true;
            const size_t group = digits();
            count += group;
            if (group != 3) {
                badGroup = true;
                break;
            }
        }
        // The first group can only be judged once a separator has followed it: "1234" is fine,
        // "1234,567" is not.
        if (grouped && lead > 3) badGroup = true;
        return count;
    }
};

qelString trimmedOf(const qelString& text) {
    qelString t = text;
    t.trim();
    return t;
}

// A double keeps 15 decimal digits whole: an amount to the cent has 13
// before its point at most.
constexpr long keptWholeDigits = 13;

// The power of ten of the first digit other than 0 of a number written as
// digits, a point and an exponent ("0.05" is -2, "12e3" is 4); none when
// every digit is 0.
std::optional<long> magnitudeOf(std::string_view number) {
    const size_t mark = number.find_first_of("eE");
    const std::string_view digits = number.substr(0, mark);
    long exponent = 0;
    if (mark != std::string_view::npos) {
        std::string_view e = number.substr(mark + 1);
        const bool negative = !e.empty() && e.front() == '-';
        // The exponent's sign is taken off first, as the loop below treats each remaining
        // character as a digit.
        if (!e.empty() && (e.front() == '-' || e.front() == '+')) e.remove_prefix(1);
        // An exponent past any amount's reach is kept at a size that still says so.
        for (char c : e) exponent = std::min<long>(exponent * 10 + (c - '0'), 1000000);
        if (negative) exponent = -exponent;
    }
    // Without a point, the digits end where the point would stand. For "0.05" the point is at 1
    // and the 5 at 3, so the place is -2; for "12e3" the place is 1 and the exponent adds 3. A
    // leading minus is skipped like a 0 and does not shift the result, since only the distance to
    // the point counts.
    const size_t point = std::min(digits.find('.'), digits.size());
    for (size_t i = 0; i < digits.size(); ++i) {
        if (digits[i] < '1' || digits[i] > '9') continue;
        const long place = i < point ? static_cast<long>(point - i) - 1 : -static_cast<long>(i - point);
        return place + exponent;
    }
    return std::nullopt;
}

// The number of the whole text and the power of ten of its first digit
// other than 0 (none for zero), or false with the reason.
bool scanNumber(const qelString& text, const qelAmountStyle& style, double& value, std::optional<long>& magnitude,
                qelString& reason) {
    const qelString trimmed = trimmedOf(text);
    if (trimmed.isEmpty()) {
        reason = u"no amount was given";
        return false;
    }
    Scan s;
    s.text = trimmed.view();
    const std::u16string_view sign = style.currencySign.view();
    s.takeSign();
    const bool leadingSign = s.take(sign);
    if (leadingSign) {
        while (s.next() == u' ') ++s.at;
        // A sign may stand before or after the currency sign, but not on both sides: "-$5" and
        // "$-5" are read, while "-$-5" is refused for having no digits where they are due.
        if (s.number.empty()) s.takeSign();
    }
    size_t count = s.wholeDigits(style.thousandsSeparator);
    if (s.next() == u'.') {
        s.number.push_back('.');
        ++s.at;
        count += s.digits();
    }
    // Digits on either side of the point are enough, so ".5" and "5." pass and "." alone does not.
    if (count == 0) {
        reason = quoted(trimmed) + u" is not an amount";
        return false;
    }
    if (s.badGroup) {
        reason = quoted(trimmed) + u" is not an amount: \"" + qelString(std::u16string_view(&style.thousandsSeparator, 1)) +
                 u"\" separates groups of three digits only";
        return false;
    }
    // An exponent is not taken after grouped digits, so "1,234e3" is refused with "e3" left over.
    if (!s.grouped && (s.next() == u'e' || s.next() == u'E')) {
        const size_t mark = s.at;
        const size_t kept = s.number.size();
        s.number.push_back('e');
        ++s.at;
        s.takeSign();
        if (s.digits() == 0) {
            // An "e" without digits is no exponent and is given back. With a shop sign of "EUR",
            // the text "5EUR" then still finds its whole sign below; otherwise the "e" is reported
            // as left over.
            s.at = mark;
            s.number.resize(kept);
        }
    }
    if (!leadingSign) {
        while (s.next() == u' ') ++s.at;
        s.take(sign);
    }
    if (s.more()) {
        reason = quoted(trimmed) + u" is not an amount: " + quoted(qelString(s.text.substr(s.at))) +
                 u" follows the number";
        return false;
    }
    double number = 0.0;
    const char* first = s.number.data();
    // std::from_chars accepts a leading minus but no leading plus.
    if (*first == '+') ++first;
    const auto r = std::from_chars(first, s.number.data() + s.number.size(), number);
    magnitude = magnitudeOf(s.number);
    // std::from_chars reports one range error for both ends, so the power of ten tells them apart:
    // "1e-400" is too small, "1e400" too large.
    if (r.ec != std::errc() || !std::isfinite(number)) {
        reason = quoted(trimmed) + (magnitude && *magnitude < 0 ? u" is too small for an amount"
                                                                 : u" is too large for an amount");
        return false;
    }
    value = number;
    return true;
}

}  // namespace

qelAmountStyle qelAmountText::shopStyle() {
    std::lock_guard<std::mutex> hold(styleLock);
    return shop();
}

void qelAmountText::setShopCurrencySign(const qelString& sign) {
    const qelString t = trimmedOf(sign);
    // The lock is taken after the trimming and covers the assignment alone.
    std::lock_guard<std::mutex> hold(styleLock);
    shop().currencySign = t.isEmpty() ? qelString(u"$") : t;
}

qelAmountStyle qelAmountText::plainStyle() {
    qelAmountStyle plain;
    plain.currencySign = qelString();
    plain.thousandsSeparator = u'\0';
    return plain;
}

bool qelAmountText::read(const qelString& text, double& value, qelString& reason) {
    return read(text, shopStyle(), value, reason);
}

bool qelAmountText::read(const qelString& text, const qelAmountStyle& style, double& value, qelString& reason) {
    double number = 0.0;
    std::optional<long> magnitude;
    if (!scanNumber(text, style, number, magnitude, reason)) return false;
    // The limit is tested on the written digits, not on the rounded double. 9999999999999.99 has
    // its first digit at power 12 and passes; 10000000000000 is at power 13 and is refused.
    if (magnitude && *magnitude >= keptWholeDigits) {
        reason = quoted(trimmedOf(text)) + u" is too large for an amount: an amount keeps 15 digits to the cent";
        return false;
    }
    value = number;
    return true;
}

bool qelAmountText::readNumber(const qelString& text, const qelAmountStyle& style, double& value,
                              qelString& reason) {
    double number = 0.0;
    std::optional<long> magnitude;
    if (!scanNumber(text, style, number, magnitude, reason)) return false;
    value = number;
    return true;
}

bool qelAmountText::readTyped(const qelString& text, double& value, qelString& reason) {
    if (trimmedOf(text).isEmpty()) {
        value = 0.0;
        return true;
    }
    return read(text, value, reason);
}

double qelAmountText::typedValue(const qelString& text) {
    double value = 0.0;
    qelString refused;
    // The reason is dropped here, so a refused text cannot be told from a typed 0; use readTyped
    // where that matters.
    return readTyped(text, value, refused) ? value : 0.0;
}

bool qelAmountText::readWhole(const qelString& text, int64_t& value, qelString& reason) {
    qelAmountStyle plain = shopStyle();
    plain.currencySign = qelString();
    double number = 0.0;
    std::optional<long> magnitude;
    // A point or an exponent is refused before scanning, even where the value would be whole, as
    // in "5.0" or "1e3". The bound of 9.0e15 lies below 2^53 (about 9.007e15), so every whole
    // number let through is exact in the double and fits int64_t.
    const bool point = text.view().find_first_of(u".eE") != std::u16string_view::npos;
    if (point || !scanNumber(text, plain, number, magnitude, reason) || std::fabs(number) > 9.0e15) {
        // Replaces the reason scanNumber may have given, so every refusal here reads the same.
        reason = quoted(trimmedOf(text)) + u" is not a whole number";
        return false;
    }
    value = static_cast<int64_t>(number);
    return true;
}
