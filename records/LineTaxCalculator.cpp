/*
 * Prices one line by plain arithmetic: taxes and discount are each worked out from the same
 * undiscounted amount, and the total is put together from them afterwards. No state is kept
 * between calls.
 */
#include "records/LineTaxCalculator.h"

#include <algorithm>

void calculateLineTaxes(double quantity, double unitPrice, double addOnsAmount, bool taxExempt, bool vatIncluded,
                        double vatPerUnit, double rate1, double rate2, double rate3, double discountValue,
                        bool discountIsAmount, double& tax1, double& tax2, double& tax3, double& discount) {
    tax1 = tax2 = tax3 = discount = 0.0;
    double amount = unitPrice * quantity + addOnsAmount;
    // Written as a negated test so that a NaN amount also ends here, with the four outputs at 0.
    if (!(amount > 0.0)) return;
    if (!taxExempt) {
        if (vatIncluded) {
            tax1 = quantity * vatPerUnit;
        } else {
            // Tax is taken before the discount: 2 units at 10.00 with add-ons of 1.00 at a rate of
            // 5 give 21.00 × 5 / 100 = 1.05, whatever the discount.
            tax1 = amount * rate1 / 100.0;
            tax2 = amount * rate2 / 100.0;
            tax3 = amount * rate3 / 100.0;
        }
    }
    double d = discountIsAmount ? discountValue : amount * discountValue / 100.0;
    // A discount of 30.00 on an amount of 21.00 becomes 21.00, and a negative one becomes 0.
    discount = std::clamp(d, 0.0, amount);
}

LineAmounts calculateLineAmounts(double quantity, double unitPrice, double addOnsAmount, bool taxExempt,
                                 bool vatIncluded, double vatPerUnit, double rate1, double rate2, double rate3,
                                 double discountValue, bool discountIsAmount) {
    LineAmounts a;
    calculateLineTaxes(quantity, unitPrice, addOnsAmount, taxExempt, vatIncluded, vatPerUnit, rate1, rate2, rate3,
                       discountValue, discountIsAmount, a.tax1, a.tax2, a.tax3, a.discount);
    return a;
}

double lineGrossAmount(double quantity, double unitPrice, double addOnsPerUnit) {
    return (addOnsPerUnit + unitPrice) * quantity;
}

double lineTotalOf(double gross, bool vatIncluded, const LineAmounts& a) {
    if (!(gross > 0.0)) return 0.0;
    double added = vatIncluded ? 0.0 : a.tax1 + a.tax2 + a.tax3;
    return gross + added - a.discount;
}

const char16_t* const discountRangeMessage = u"The discount rate must be from 0 to 100";
const char16_t* const negativeDiscountMessage = u"The discount amount cannot be negative";

bool isValidDiscount(double value, bool isAmount) {
    if (isAmount) return value >= 0.0;
    return value >= 0.0 && value <= 100.0;
}
