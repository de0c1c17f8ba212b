#include "ui/tables/qelCellText.h"

#include "foundation/qelDateTime.h"

bool qelCellText::isTicked(const qelString& text) {
    return text.equalsNoCaseCStr(u"Y") || text.equalsNoCaseCStr(u"Yes") || text.equalsNoCaseCStr(u"true");
}

std::vector<qelString> qelCellText::captionLines(const qelString& caption, int maxLines) {
    std::vector<qelString> parts;
    caption.split(parts, qelString(u"<br>"));
    if (static_cast<int>(parts.size()) > maxLines) parts.resize(static_cast<size_t>(maxLines));
    return parts;
}

qelString qelCellText::printForm(int type, const qelString& text) {
    switch (type) {
        case 7:
            return formatDisplayDate(text);
        case 19:
            return formatDisplayTime(text);
        case 20:
            if (text.length() == 8) return formatDisplayDate(text);
            if (text.length() == 14 || text.length() == 17) return formatDisplayDateTime(text);
            return text;
        default:
            return text;
    }
}

namespace {

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// A plain decimal (a sign, digits without a leading zero, a point and no
// more decimals than shown) whose figure to those decimals has at most 15
// digits, which a double holds to the last one: what the double prints is
// the text itself with zeros added. False for any other text.
bool padDecimals(const qelString& text, int decimals, qelString& out) {
    const std::u16string_view t = text.view();
    size_t i = t.empty() || t[0] != u'-' ? 0 : 1;
    const size_t whole = i;
    bool nonZero = false;
    for (; i < t.size() && isDigit(t[i]); ++i) nonZero = nonZero || t[i] != u'0';
    const size_t wholeDigits = i - whole;
    if (wholeDigits == 0 || (wholeDigits > 1 && t[whole] == u'0')) return false;
    size_t fraction = 0;
    if (i < t.size()) {
        if (t[i++] != u'.') return false;
        const size_t first = i;
        for (; i < t.size() && isDigit(t[i]); ++i) nonZero = nonZero || t[i] != u'0';
        fraction = i - first;
        if (fraction == 0 || i != t.size()) return false;
    }
    if (decimals < 0 || decimals > 6 || fraction > static_cast<size_t>(decimals) || wholeDigits + static_cast<size_t>(decimals) > 15 ||
        (whole == 1 && !nonZero))
        return false;
    out = text;
    if (fraction == 0 && decimals > 0) out += u'.';
    for (size_t n = fraction; n < static_cast<size_t>(decimals); ++n) out += u'0';
    return true;
}

}  // namespace

qelString qelCellText::number(const qelString& text, int decimals) {
    qelString trimmed = text;
    trimmed.trim();
    if (trimmed.isEmpty()) return trimmed;
    qelString padded;
    if (padDecimals(trimmed, decimals, padded)) return padded;
    return qelString::fromDouble(trimmed.toDouble(-1), decimals);
}

qelString qelCellText::hidden(const qelString& text) {
    qelString stars;
    stars.fill(u'*', text.length());
    return stars;
}

qelString qelCellText::padAligned(const qelString& text, int alignment) {
    qelString padded = text;
    pad(padded, alignment);
    return padded;
}

void qelCellText::pad(qelString& text, int alignment) {
    if (alignment == 0) text.insertCharAt(0, u' ');
    if (alignment == 2) text.appendChar(u' ');
}
