#include "records/OrderTotals.h"

#include <cmath>

#include "foundation/qelMoney.h"
#include "foundation/qelString.h"
#include "records/OrderDetail.h"

namespace {

// The line's three taxes together, as the order's tax counts them.
double taxOf(const LineAmounts& a) { return a.tax1 + a.tax2 + a.tax3; }

// Adds a line of the given amounts to the sums of its order.
void addLine(OrderTotals& t, const OrderDetail& line, const LineAmounts& a) {
    // Every line counts, one priced zero or below too (with no tax or
    // discount), as the ticket and the receipt show it.
    double gross = line.grossAmount();
    double lineTax = taxOf(a);
    // A VAT-included price holds its VAT: the net part is the subtotal.
    double net = line.VATIncluded ? gross - lineTax : gross;
    double sign = line.isReturn() ? -1.0 : 1.0;
    t.subtotal += sign * net;
    t.tax += sign * lineTax;
    t.discount += sign * a.discount;
}

// The totals of the lines' sums with the tip and surcharge.
OrderTotals finished(OrderTotals t, double tipValue, bool tipIsPercent, double surcharge) {
    if (qelMoney::isTip(tipValue))
        t.tip = tipIsPercent ? (t.tax + t.subtotal - t.discount) * tipValue / 100.0 : tipValue;
    t.subtotal = qelMoney::round(t.subtotal);
    t.tax = qelMoney::round(t.tax);
    t.discount = qelMoney::round(t.discount);
    t.surcharge = surcharge;
    t.total = t.subtotal + t.tax + t.tip + t.surcharge - t.discount;
    return t;
}

}  // namespace

OrderTotals computeOrderTotals(const std::vector<OrderDetail>& lines, double tipValue, bool tipIsPercent,
                               double surcharge) {
    OrderTotals t;
    for (const OrderDetail& line : lines) addLine(t, line, line.lineAmounts());
    return finished(t, tipValue, tipIsPercent, surcharge);
}

namespace {

// Rounds the line's three taxes to cents each; the cents they make, negative
// on a RETURN line.
int64_t roundLineTaxes(OrderDetail& line, const LineAmounts& a) {
    line.Tax1Amount = qelMoney::round(a.tax1);
    line.Tax2Amount = qelMoney::round(a.tax2);
    line.Tax3Amount = qelMoney::round(a.tax3);
    const int64_t cents = qelMoney::cents(line.Tax1Amount) + qelMoney::cents(line.Tax2Amount) +
                          qelMoney::cents(line.Tax3Amount);
    return line.isReturn() ? -cents : cents;
}

// The largest of the line's three tax amounts, the first of equals.
double& largestTaxAmount(OrderDetail& line) {
    double* largest = &line.Tax1Amount;
    for (double* amount : {&line.Tax2Amount, &line.Tax3Amount})
        if (std::fabs(*amount) > std::fabs(*largest)) largest = amount;
    return *largest;
}

}  // namespace

OrderTotals allocateLineTaxes(std::vector<OrderDetail>& lines, double tipValue, bool tipIsPercent, double surcharge) {
    // The order's totals are summed line by line in the same pass: a line's
    // amounts are worked out once (its tax amounts, set here, count for none
    // of them).
    OrderTotals sums;
    int64_t stored = 0;
    size_t largest = 0;
    double largestTax = -1.0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const LineAmounts a = lines[i].lineAmounts();
        addLine(sums, lines[i], a);
        stored += roundLineTaxes(lines[i], a);
        const double tax = std::fabs(taxOf(a));
        if (tax > largestTax) {
            largestTax = tax;
            largest = i;
        }
    }
    const OrderTotals totals = finished(sums, tipValue, tipIsPercent, surcharge);
    if (lines.empty()) return totals;
    const int64_t difference = qelMoney::cents(totals.tax) - stored;
    if (difference == 0) return totals;
    OrderDetail& line = lines[largest];
    double& target = largestTaxAmount(line);
    target = static_cast<double>(qelMoney::cents(target) + (line.isReturn() ? -difference : difference)) / 100.0;
    return totals;
}

OrderBalance computeOrderBalance(double total, int64_t paidCents, int64_t refundedCents) {
    OrderBalance b;
    b.paid = qelMoney::fromCents(paidCents);
    b.refunded = qelMoney::fromCents(refundedCents);
    // The total as it is stored and printed: to the cent.
    const int64_t dueCents = qelMoney::cents(total) - paidCents + refundedCents;
    b.due = qelMoney::fromCents(dueCents);
    if (dueCents < 0) b.change = qelMoney::fromCents(-dueCents);
    return b;
}
