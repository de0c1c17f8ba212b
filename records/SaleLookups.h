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

    // What a save is about to look up, read before its transaction: while
    // one lives on this thread, the lookups above answer from it what it
    // holds and read the rest. A sale reads ahead while other tills write,
    // so that it holds the write lock for its writes alone.
    class ReadAhead {
    public:
        // An empty customerId reads no customer.
        ReadAhead(const std::vector<qelString>& productIds, const qelString& customerId,
                  const std::vector<qelString>& paymentTypes);
        ~ReadAhead();
        ReadAhead(const ReadAhead&) = delete;
        ReadAhead& operator=(const ReadAhead&) = delete;

    private:
        friend class SaleLookups;
        static ReadAhead* current();

        ReadAhead* outer = nullptr;
        bool factsRead = false;
        std::map<qelString, ProductFacts> facts;
        bool customerRead = false, customerFound = false;
        qelString customerId, name, line1, line2, telephone;
        std::map<qelString, qelString> methodNames;
    };

private:
    // The name of the type's method, kept from an earlier read while nothing
    // may have changed it.
    static qelString keptMethodName(const qelString& type);
    static bool readProductFacts(const std::vector<qelString>& productIds, std::map<qelString, ProductFacts>& facts);
    static bool readCustomerAddress(const qelString& customerId, qelString& name, qelString& line1, qelString& line2,
                                    qelString& telephone);
};
