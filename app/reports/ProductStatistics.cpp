/*
 * Prices the net pieces in stock, rounding the total once, not per piece.
 */
#include "app/reports/ProductStatistics.h"

#include "foundation/qelMoney.h"

ProductStatistics::~ProductStatistics() = default;

double ProductStatistics::stockValue() const {
    return isInStock() ? qelMoney::round(Price * static_cast<double>(CountIn - CountOut)) : 0.0;
}
