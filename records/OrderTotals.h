#pragma once
// The one total of an order: every place that shows, charges, settles,
// stores or prints an order's amounts reads this function.

#include <cstdint>
#include <vector>

#include "foundation/qelMoney.h"
#include "records/PaymentEntry.h"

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
// equals in both). Gives the order's totals, as computeOrderTotals gives
// them, from the same pass over the lines.
OrderTotals allocateLineTaxes(std::vector<OrderDetail>& lines, double tipValue, bool tipIsPercent, double surcharge);

// What an order's tenders make of its total: every place that shows, takes,
// settles, gives back or prints what is left to pay reads this function.
struct OrderBalance {
    // The tenders taken, and what a return gave back by its own tenders.
    double paid = 0.0;
    double refunded = 0.0;
    // What is still to pay: the total to the cent (as the order stores and
    // prints it), less what was paid, plus what was refunded. Below zero,
    // money goes back.
    double due = 0.0;
    // The money that goes back (change, or a return's refund): -due from
    // one cent on, else 0.
    double change = 0.0;
};

// The cents the tenders carry, each tender to the cent.
template <class Tender>
int64_t tenderCents(const std::vector<Tender>& tenders) {
    int64_t cents = 0;
    for (const Tender& t : tenders) cents += qelMoney::cents(t.PaymentAmount);
    return cents;
}

OrderBalance computeOrderBalance(double total, int64_t paidCents, int64_t refundedCents);
