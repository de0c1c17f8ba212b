#pragma once
// The price calculator of one order line, shared by the cart and the order
// and quote records, so that both reach the same taxes and discount.
//
// Three records hold a priced line, and this calculator prices all three:
// - OrderDetail, the line of a sale: quantity, price, add-ons per unit,
//   taxes at its rates (or the VAT its price includes), a discount by
//   percentage or amount. The cart shows these lines themselves.
// - QuoteDetail, the line of a quote: the same product, quantity, price and
//   add-ons, but no taxes and no VAT, and only a percentage discount; it
//   becomes an OrderDetail, taxed as the product is today, when the quote is
//   rung up.
// - Layaway, one product laid away: no add-ons, a percentage discount on
//   the price, and the tax amounts it stores added as they stand (a
//   VAT-included item adds them too); its payments are kept against it
//   until it is paid off.
// A line's total is lineTotalOf for each of them.

// The four amounts of one line; nothing is rounded.
struct LineAmounts {
    double tax1 = 0.0;
    double tax2 = 0.0;
    double tax3 = 0.0;
    double discount = 0.0;
};

// amount = unitPrice × quantity + addOnsAmount, the quantity counted in full.
// When the amount is 0 or less every output is 0. A tax-exempt line has no
// taxes; a VAT-included line reports the VAT it contains (quantity ×
// vatPerUnit) as tax 1, which its total does not add again; any other line
// has tax N = amount × rate N / 100. The discount is amount × value / 100,
// or the value itself when it is an amount, and never falls below 0 nor
// exceeds the amount.
void calculateLineTaxes(double quantity, double unitPrice, double addOnsAmount, bool taxExempt, bool vatIncluded,
                        double vatPerUnit, double rate1, double rate2, double rate3, double discountValue,
                        bool discountIsAmount, double& tax1, double& tax2, double& tax3, double& discount);

LineAmounts calculateLineAmounts(double quantity, double unitPrice, double addOnsAmount, bool taxExempt,
                                 bool vatIncluded, double vatPerUnit, double rate1, double rate2, double rate3,
                                 double discountValue, bool discountIsAmount);

// The gross amount of a line: (unit price + add-ons per unit) × the full
// quantity.
double lineGrossAmount(double quantity, double unitPrice, double addOnsPerUnit);

// The total of a line from its gross amount and its amounts: gross plus the
// added taxes minus the discount; 0 for a gross of 0 or less.
double lineTotalOf(double gross, bool vatIncluded, const LineAmounts& amounts);

// Whether a discount is acceptable where it is entered: a percentage from 0
// to 100, an amount of 0 or more.
bool isValidDiscount(double value, bool isAmount);

// The message of a percentage outside that range.
extern const char16_t* const discountRangeMessage;
// The message of a negative amount.
extern const char16_t* const negativeDiscountMessage;
