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

qelString qelCellText::number(const qelString& text, int decimals) {
    qelString trimmed = text;
    trimmed.trim();
    if (trimmed.isEmpty()) return trimmed;
    return qelString::fromDouble(trimmed.toDouble(-1), decimals);
}

qelString qelCellText::hidden(const qelString& text) {
    qelString stars;
    stars.fill(u'*', text.length());
    return stars;
}

qelString qelCellText::padAligned(const qelString& text, int alignment) {
    if (alignment == 0) return qelString(u" ") + text;
    if (alignment == 2) return text + u" ";
    return text;
}
