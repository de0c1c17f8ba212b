#pragma once
// Money: an amount is a double that stands for whole cents, rounded half up
// by its decimal value (0.575 is 0.58 whatever the double holds). Every
// question a sale asks of its money is asked here, each with its one
// threshold, so that the screens, the saves and the printouts agree.

#include <cstdint>

namespace qelMoney {

// The amount in whole cents, half away from zero by its decimal value; 0
// for a value that is not finite.
int64_t cents(double amount);
// The amount rounded to cents.
double round(double amount);
double fromCents(int64_t cents);

// A balance (what is due less what is paid) leaves one cent or more to pay.
bool isOwed(double balance);
// A balance gives one cent or more back (change, or a return's refund).
bool isGivenBack(double balance);
// A balance is paid to the cent: nothing to pay, nothing to give back.
bool isSettled(double balance);

// A tip value (an amount, or a percentage) makes a tip: more than 0.01.
bool isTip(double tipValue);
// A receipt and a ticket print a surcharge of any amount above zero.
bool isSurcharge(double surcharge);
// A quote lists its surcharge only when it is more than 0.01: a surcharge of
// a cent is printed on the receipt of a sale, not on its quote.
bool quoteListsSurcharge(double surcharge);
// An amount carries money at all: one cent or more (a tender's row, a share
// of an over-payment).
bool carriesAmount(double amount);
// An amount can be taken as a payment or a refund entered by hand: more
// than 0.01.
bool isPayable(double amount);

}  // namespace qelMoney
