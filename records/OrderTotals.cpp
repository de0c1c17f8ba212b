#include "records/OrderTotals.h"

#include <cmath>

#include "foundation/qelMoney.h"
#include "foundation/qelString.h"
#include "records/OrderDetail.h"

namespace {

// The line's three taxes together, as the order's tax counts them.
double taxOf(const LineAmounts& a) { return a.tax1 + a.tax2 + a.tax3; }

double signOf(const OrderDetail& line) { return line.isReturn() ? -1.0 : 1.0; }

}  // namespace

OrderTotals computeOrderTotals(const std::vector<OrderDetail>& lines, double tipValue, bool tipIsPercent,
                               double surcharge) {
    OrderTotals t;
    for (const OrderDetail& line : lines) {
        // Every line counts, one priced zero or below too (with no tax or
        // discount), as the ticket and the receipt show it.
        double gross = line.grossAmount();
        LineAmounts a = line.lineAmounts();
        double lineTax = taxOf(a);
        // A VAT-included price holds its VAT: the net part is the subtotal.
        double net = line.VATIncluded ? gross - lineTax : gross;
        double sign = signOf(line);
        t.subtotal += sign * net;
        t.tax += sign * lineTax;
        t.discount += sign * a.discount;
    }
    if (qelMoney::isTip(tipValue))
        t.tip = tipIsPercent ? (t.tax + t.subtotal - t.discount) * tipValue / 100.0 : tipValue;
    t.subtotal = qelMoney::round(t.subtotal);
    t.tax = qelMoney::round(t.tax);
    t.discount = qelMoney::round(t.discount);
    t.surcharge = surcharge;
    t.total = t.subtotal + t.tax + t.tip + t.surcharge - t.discount;
    return t;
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

void allocateLineTaxes(std::vector<OrderDetail>& lines) {
    if (lines.empty()) return;
    // The order's tax summed as computeOrderTotals sums it, line by line in
    // the same pass: a line's amounts are worked out once.
    double orderTax = 0.0;
    int64_t stored = 0;
    size_t largest = 0;
    double largestTax = -1.0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const LineAmounts a = lines[i].lineAmounts();
        orderTax += signOf(lines[i]) * taxOf(a);
        stored += roundLineTaxes(lines[i], a);
        const double tax = std::fabs(taxOf(a));
        if (tax > largestTax) {
            largestTax = tax;
            largest = i;
        }
    }
    const int64_t difference = qelMoney::cents(qelMoney::round(orderTax)) - stored;
    if (difference == 0) return;
    OrderDetail& line = lines[largest];
    double& target = largestTaxAmount(line);
    target = static_cast<double>(qelMoney::cents(target) + (line.isReturn() ? -difference : difference)) / 100.0;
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
