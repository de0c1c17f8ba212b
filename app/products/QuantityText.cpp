#include "app/products/QuantityText.h"

#include "ui/widgets/qelTextRun.h"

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
    if (!qelTextRun::isNumberText(text)) return false;
    qelString trimmed = text;
    trimmed.trim();
    quantity = roundToDecimals(trimmed.toDouble(), 2);
    return true;
}
