#include "app/reports/ProductStatistics.h"

ProductStatistics::~ProductStatistics() = default;

double ProductStatistics::stockValue() const {
    return isInStock() ? roundToDecimals(Price * static_cast<double>(CountIn - CountOut), 2) : 0.0;
}
