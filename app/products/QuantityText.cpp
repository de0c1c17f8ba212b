/*
 * Formats quantities through the shared formatter and reads typed ones through two checks before
 * rounding them to hundredths.
 */
#include "app/products/QuantityText.h"

#include "foundation/qelAmountText.h"
#include "foundation/qelUtilities.h"
#include "ui/widgets/qelTextRun.h"

qelString formatQuantity(double quantity) { return formatQuantityText(quantity); }

bool readQuantity(const qelString& text, double& quantity) {
    double value = 0.0;
    qelString refused;
    // Both checks must pass before quantity is written, so refused text leaves the caller's value
    // alone.
    if (!qelTextRun::isNumberText(text) || !qelAmountText::read(text, qelAmountText::plainStyle(), value, refused))
        return false;
    quantity = roundToDecimals(value, 2);
    return true;
}
