#pragma once
// One product of the jewelry inventory count: what the product row says of
// it, and its pieces counted in (received, returned, adjusted) and out
// (sold on settled orders).

#include <cstdint>

#include "foundation/qelString.h"

class ProductStatistics {
public:
    ProductStatistics() = default;
    ProductStatistics(const ProductStatistics& other) = default;
    ProductStatistics& operator=(const ProductStatistics& other) = default;
    virtual ~ProductStatistics();

    // A piece is in stock while more came in than went out.
    bool isInStock() const { return CountIn > CountOut; }
    // The pieces in stock at the product's price; 0 when none is.
    double stockValue() const;

    qelString Sku;
    qelString ProductID;
    qelString Name;
    qelString Karat;
    qelString Weight;
    qelString ProductCreatedDate;
    double Price = 0.0;
    double ProductCost = 0.0;
    int32_t CountIn = 0;
    int32_t CountOut = 0;
};
