/*
 * Keeps the program's one SaleScreens pointer, null until one is installed.
 */
#include "app/sales/SaleScreens.h"

namespace {
SaleScreens* installed = nullptr;
}

void installSaleScreens(SaleScreens* screens) { installed = screens; }

SaleScreens* getSaleScreens() { return installed; }
