#include "app/products/QuantityText.h"

qelString formatQuantity(double quantity) {
    qelString text = qelString::fromDouble(quantity, 2);
    if (text.indexOfCStr(u".") < 0) return text;
    int end = text.length();
    while (end > 0 && text.charAt(end - 1) == u'0') --end;
    if (end > 0 && text.charAt(end - 1) == u'.') --end;
    qelString shown = text.left(end);
    return shown == u"-0" ? qelString(u"0") : shown;
}

bool readQuantity(const qelString& text, double& quantity) {
    qelString trimmed = text;
    trimmed.trim();
    int i = 0;
    if (trimmed.charAt(0) == u'-' || trimmed.charAt(0) == u'+') ++i;
    int digits = 0, points = 0;
    for (; i < trimmed.length(); ++i) {
        const char16_t c = trimmed.charAt(i);
        if (c >= u'0' && c <= u'9') {
            ++digits;
        } else if (c == u'.' && points == 0) {
            ++points;
        } else {
            return false;
        }
    }
    if (digits == 0) return false;
    quantity = roundToDecimals(trimmed.toDouble(), 2);
    return true;
}
