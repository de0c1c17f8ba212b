#include "foundation/qelAmountText.h"

#include <charconv>
#include <cmath>
#include <mutex>
#include <string>

namespace {

std::mutex styleLock;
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
    char16_t next() const { return more() ? text[at] : u'\0'; }
    bool take(std::u16string_view word) {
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
        if (grouped && lead > 3) badGroup = true;
        return count;
    }
};

qelString trimmedOf(const qelString& text) {
    qelString t = text;
    t.trim();
    return t;
}

}  // namespace

qelAmountStyle qelAmountText::shopStyle() {
    std::lock_guard<std::mutex> hold(styleLock);
    return shop();
}

void qelAmountText::setShopCurrencySign(const qelString& sign) {
    const qelString t = trimmedOf(sign);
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
        if (s.number.empty()) s.takeSign();
    }
    size_t count = s.wholeDigits(style.thousandsSeparator);
    if (s.next() == u'.') {
        s.number.push_back('.');
        ++s.at;
        count += s.digits();
    }
    if (count == 0) {
        reason = quoted(trimmed) + u" is not an amount";
        return false;
    }
    if (s.badGroup) {
        reason = quoted(trimmed) + u" is not an amount: \"" + qelString(std::u16string_view(&style.thousandsSeparator, 1)) +
                 u"\" separates groups of three digits only";
        return false;
    }
    if (!s.grouped && (s.next() == u'e' || s.next() == u'E')) {
        const size_t mark = s.at;
        const size_t kept = s.number.size();
        s.number.push_back('e');
        ++s.at;
        s.takeSign();
        if (s.digits() == 0) {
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
    if (*first == '+') ++first;
    const auto r = std::from_chars(first, s.number.data() + s.number.size(), number);
    if (r.ec != std::errc() || !std::isfinite(number)) {
        reason = quoted(trimmed) + u" is too large for an amount";
        return false;
    }
    value = number;
    return true;
}

bool qelAmountText::readWhole(const qelString& text, int64_t& value, qelString& reason) {
    qelAmountStyle plain = shopStyle();
    plain.currencySign = qelString();
    double number = 0.0;
    const bool point = text.view().find_first_of(u".eE") != std::u16string_view::npos;
    if (point || !read(text, plain, number, reason) || std::fabs(number) > 9.0e15) {
        reason = quoted(trimmedOf(text)) + u" is not a whole number";
        return false;
    }
    value = static_cast<int64_t>(number);
    return true;
}
