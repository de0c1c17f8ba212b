#pragma once
// The customer receipt of a stored order: its lines with their add-ons, the
// order's one total, each tender and what is left to pay or given back,
// under the company and the people the receipt names.

#include <map>
#include <vector>

#include "app/shell/CompanyHeader.h"
#include "print/ReceiptDocument.h"

class OrderHeader;
class OrderPayment;

// Who and what the receipt names besides the order, as their records hold them.
struct ReceiptParties {
    CompanyHeader company;
    qelString cashierName;
    qelString customerName;
    // The names of the employees lines are credited to, by their keys.
    std::map<qelString, qelString> lineEmployees;
    // The business's note at the foot of every receipt.
    qelString invoiceNote;
    // The line under a gift-certificate payment, by the payment's key.
    std::map<qelString, qelString> tenderNotes;
};

// The lines under the gift-certificate payments, by their keys: the
// certificate (the part of its number that is kept) and what is left on it.
std::map<qelString, qelString> certificateNotes(const std::vector<OrderPayment>& payments);

// The receipt's document. The order's own date and time head it; an order
// without them is printed as of now.
ReceiptDocument saleReceiptOf(const OrderHeader& order, const ReceiptParties& parties);
