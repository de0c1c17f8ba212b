#pragma once
// The printed receipts of the repair and airtime counters: a repair order of
// the cellphone store, an airtime payment, and a repair order of the jewelry
// edition. Each loads its record by number and prints one page on the
// printer chosen in the print dialog; an empty or unknown number, or a
// cancelled print dialog, prints nothing and says nothing.
// The device password of a repair order is never printed.

#include "foundation/qelString.h"

void printRepairOrderReceipt(const qelString& repairOrderNumber);
void printAirtimePaymentReceipt(const qelString& paymentNumber);
void printGeneralRepairReceipt(const qelString& repairOrderNumber);
