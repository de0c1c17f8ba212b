#pragma once
// What a cashier took in and paid out during a shift: the rows the shift's
// employee wrote from the shift's start to its close (to now while it is
// open), found by their time stamps, the shift's first day included; the
// built-in administrator's shift counts the administrator's rows only.
// Expenses count for the employee who paid them, written within the shift
// and dated within its days (one dated earlier was paid out before).

#include "records/CashierShift.h"

struct ShiftTakings {
    double cashPayments = 0.0;
    double cardPayments = 0.0;
    double otherNonCashPayments = 0.0;
    // Gift certificates taken in payment (among the other non-cash ones):
    // no money to hold, the certificate's own balance went down.
    double certificatePayments = 0.0;
    // Only what left the drawer: cash refunds (a return's money among
    // them), the change handed back on sales and cash expenses.
    double cashRefunds = 0.0;
    double changeGiven = 0.0;
    double cashPaidouts = 0.0;
    // The refunds given back by check and the other money handed over the
    // counter that is not cash: no longer held, as what the cashier hands in
    // shows (a card's money goes back at its gateway).
    double nonCashRefunds = 0.0;
    // The tips of the shift's sales: among the payments, so in the drawer
    // when paid in cash, the employees' money rather than the shop's.
    double tips = 0.0;

    double nonCashPayments() const { return cardPayments + otherNonCashPayments; }
};

// False when a total could not be read (what was read is kept).
bool computeShiftTakings(const CashierShift& shift, ShiftTakings& takings);

// The close of a shift: its takings, each to the cent as the close shows
// and stores it, against what the cashier counted.
struct ShiftClose {
    double startingTotal = 0.0;
    double cardPayments = 0.0, nonCashPayments = 0.0, cashPayments = 0.0, certificatePayments = 0.0;
    double nonCashRefunds = 0.0;
    double cashRefunds = 0.0, changeGiven = 0.0, cashPaidouts = 0.0, tips = 0.0;
    double cashCounted = 0.0, nonCashCounted = 0.0;

    ShiftClose(const ShiftTakings& takings, double startingTotal, double cashCounted, double nonCashCounted);
    // The cash the drawer should hold: what it started with and took in,
    // less what left it; the tips taken in cash are in it.
    double cashToHold() const;
    // The non-cash money to hand in: a certificate taken is no money, and
    // what went back by check is no longer there.
    double nonCashToHold() const { return nonCashPayments - certificatePayments - nonCashRefunds; }
    double cashOver() const { return cashCounted - cashToHold(); }
    double nonCashOver() const { return nonCashCounted - nonCashToHold(); }
};
