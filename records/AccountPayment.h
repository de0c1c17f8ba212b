#pragma once
// A payment on account: it goes to the customer's open invoices, the one
// the cashier picked first, then the oldest, each up to what it still asks;
// what they do not take stays on account. A card charge at the gateway is
// never split: it goes whole to an invoice that still asks for all of it,
// or stays on account.

#include <utility>
#include <vector>

#include "records/OrderHeader.h"
#include "records/OrderPayment.h"

class AccountPayment {
public:
    // An order of the customer neither settled nor voided that still asks
    // for money.
    struct OpenInvoice {
        qelString key;
        qelString number;
        double remaining = 0.0;
    };
    // The customer's open invoices, oldest first; false when they cannot be
    // read.
    static bool openInvoices(const qelString& customerId, std::vector<OpenInvoice>& out, qelString& message);

    // One row the payment was saved as: its invoice (none: on account).
    struct Applied {
        qelString orderKey;
        qelString orderNumber;
        double amount = 0.0;
    };
    // Saves payment (its CustomerID set) as one row per invoice it reaches
    // and one on account for the rest, in one transaction; applied receives
    // where it went. pickedInvoice, when it names an open invoice (by its
    // key or its number), goes first.
    static bool save(const OrderPayment& payment, const qelString& pickedInvoice, std::vector<Applied>& applied,
                     qelString& message);

    // Where the payment went, as the cashier is told.
    static qelString describe(double amount, const std::vector<Applied>& applied);

    // The order (an invoice of the customer that still asks for money)
    // takes the money the customer keeps on account, oldest first, as a
    // payment on account would reach it; inside the caller's transaction.
    // A row split keeps its day, its employee and its time on both parts,
    // so that the shift that took it still counts it once; a card charge
    // and a repair's deposit stay where they are.
    // The order then holds the rows it took, as stored.
    static bool takeCredit(OrderHeader& order, qelString& message);

private:
    // The cents each invoice takes, in turn; the rest on account.
    static std::vector<std::pair<OpenInvoice, int64_t>> split(const OrderPayment& payment,
                                                              const std::vector<OpenInvoice>& invoices);
    static bool saveOnce(const OrderPayment& payment, const qelString& pickedInvoice, std::vector<Applied>& applied,
                         qelString& message);
};
