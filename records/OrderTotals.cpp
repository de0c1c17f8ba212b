#include "records/OrderTotals.h"

#include "foundation/qelString.h"
#include "records/OrderDetail.h"

OrderTotals computeOrderTotals(const std::vector<OrderDetail>& lines, double tipValue, bool tipIsPercent,
                               double surcharge) {
    OrderTotals t;
    for (const OrderDetail& line : lines) {
        // Every line counts, one priced zero or below too (with no tax or
        // discount), as the ticket and the receipt show it.
        double gross = line.grossAmount();
        LineAmounts a = line.lineAmounts();
        double lineTax = a.tax1 + a.tax2 + a.tax3;
        // A VAT-included price holds its VAT: the net part is the subtotal.
        double net = line.VATIncluded ? gross - lineTax : gross;
        double sign = line.isReturn() ? -1.0 : 1.0;
        t.subtotal += sign * net;
        t.tax += sign * lineTax;
        t.discount += sign * a.discount;
    }
    if (tipValue > 0.01) t.tip = tipIsPercent ? (t.tax + t.subtotal - t.discount) * tipValue / 100.0 : tipValue;
    t.subtotal = roundToDecimals(t.subtotal, 2);
    t.tax = roundToDecimals(t.tax, 2);
    t.discount = roundToDecimals(t.discount, 2);
    t.surcharge = surcharge;
    t.total = t.subtotal + t.tax + t.tip + t.surcharge - t.discount;
    return t;
}
