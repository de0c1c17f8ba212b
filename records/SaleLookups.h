#pragma once
// What the sales records read of the catalogue, the customers and the
// payment methods.

#include <map>
#include <vector>

#include "foundation/qelString.h"

class SaleLookups {
public:
    struct ProductFacts {
        bool found = false;
        bool serialized = false;
        bool rental = false;
        double cost = 0.0;
        double commissionRate = 0.0;
    };
    // The active products of this location with those keys, in one query; a
    // key that finds none maps to facts with found false.
    static bool productFacts(const std::vector<qelString>& productIds, std::map<qelString, ProductFacts>& facts);
    // The customer's name, address and telephone; false when there is no
    // such customer.
    static bool customerAddress(const qelString& customerId, qelString& name, qelString& line1, qelString& line2,
                                qelString& telephone);
    // The display name of a payment type code.
    static qelString paymentMethodName(const qelString& type);
    static qelString giftCardType();
};
