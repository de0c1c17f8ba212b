#include "app/products/QuantityText.h"

#include "foundation/qelUtilities.h"
#include "ui/widgets/qelTextRun.h"

qelString formatQuantity(double quantity) { return formatQuantityText(quantity); }

bool readQuantity(const qelString& text, double& quantity) {
    if (!qelTextRun::isNumberText(text)) return false;
    qelString trimmed = text;
    trimmed.trim();
    quantity = roundToDecimals(trimmed.toDouble(), 2);
    return true;
}
