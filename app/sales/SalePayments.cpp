/*
 * Keeps the single installed pointer, null until installSalePayments sets it.
 */
#include "app/sales/SalePayments.h"

namespace {
SalePayments* installed = nullptr;
}

void installSalePayments(SalePayments* payments) { installed = payments; }

SalePayments* getSalePayments() { return installed; }
