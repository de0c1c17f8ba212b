#pragma once
// The one total of an order: every place that shows, charges, settles,
// stores or prints an order's amounts reads this function.

#include <vector>

class OrderDetail;

struct OrderTotals {
    double subtotal = 0.0;
    double tax = 0.0;
    double discount = 0.0;
    double tip = 0.0;
    double surcharge = 0.0;
    double total = 0.0;
};

// Sums every line (RETURN lines negative; a line priced zero or below adds
// its amount and no tax; add-ons at the add-on price per unit × the line's
// quantity, taxed at the line's rates; a VAT-included line puts its net part
// in the subtotal and its VAT in the tax). Subtotal, tax
// and discount are each rounded once, to two decimals, after the sum. The
// tip is tipValue as an amount, or that percentage of the unrounded tax +
// subtotal - discount; a tipValue of 0.01 or less is no tip. total =
// subtotal + tax + tip + surcharge - discount.
OrderTotals computeOrderTotals(const std::vector<OrderDetail>& lines, double tipValue, bool tipIsPercent,
                               double surcharge);

// Sets the lines' three tax amounts to whole cents that add up (RETURN lines
// negative) to the order's tax of computeOrderTotals: each amount is rounded
// on its own, and the cents this gains or loses against the order's tax go
// to the largest tax amount of the line with the largest tax (the first of
// equals in both).
void allocateLineTaxes(std::vector<OrderDetail>& lines);
