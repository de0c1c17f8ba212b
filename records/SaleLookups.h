#pragma once
// What the sales records read of the catalogue, the customers and the
// payment methods.

#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/qelString.h"

class SaleLookups {
public:
    struct ProductFacts {
        bool found = false;
        bool serialized = false;
        bool rental = false;
        // A service is no stock.
        bool service = false;
        double cost = 0.0;
        double commissionRate = 0.0;
    };
    // The facts of a sale's products by their keys: a sale has a few
    // products, found by a walk over a short list.
    class FactsByProduct {
    public:
        // Every key but the empty ones once, each with facts not found. The
        // keys are viewed where the texts that productIds views stand: they
        // outlive the facts.
        void setKeys(const std::vector<std::u16string_view>& productIds);
        // The facts of the key; those of a key not listed are not found.
        const ProductFacts& of(const qelString& id) const;
        // The facts of a listed key; null for another one.
        ProductFacts* find(std::u16string_view id);
        const ProductFacts* find(std::u16string_view id) const;
        size_t size() const { return byKey.size(); }
        bool empty() const { return byKey.empty(); }
        std::u16string_view keyAt(size_t index) const { return byKey[index].first; }
        ProductFacts& factsAt(size_t index) { return byKey[index].second; }

    private:
        // Where the key stands; size() when it is not listed.
        size_t position(std::u16string_view id) const;
        // In the order of the keys given.
        std::vector<std::pair<std::u16string_view, ProductFacts>> byKey;
    };
    // The active products of this location with those keys, in one query; a
    // key that finds none has facts with found false.
    static bool productFacts(const std::vector<std::u16string_view>& productIds, FactsByProduct& facts);
    static bool productFacts(const std::vector<qelString>& productIds, FactsByProduct& facts);
    // The customer's name, address and telephone; false when there is no
    // such customer.
    static bool customerAddress(const qelString& customerId, qelString& name, qelString& line1, qelString& line2,
                                qelString& telephone);
    // The display name of a payment type code.
    static qelString paymentMethodName(const qelString& type);
    static const qelString& giftCardType();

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
        // Whether one lives on this thread.
        static bool active() { return current() != nullptr; }

    private:
        friend class SaleLookups;
        static ReadAhead* current();

        ReadAhead* outer = nullptr;
        // The keys the facts view.
        std::vector<qelString> productIds;
        bool factsRead = false;
        FactsByProduct facts;
        bool customerRead = false, customerFound = false;
        qelString customerId, name, line1, line2, telephone;
        std::map<qelString, qelString> methodNames;
    };

private:
    // The name of the type's method, kept from an earlier read while nothing
    // may have changed it.
    static qelString keptMethodName(const qelString& type);
    static bool readProductFacts(const std::vector<std::u16string_view>& productIds, FactsByProduct& facts);
    static bool readCustomerAddress(const qelString& customerId, qelString& name, qelString& line1, qelString& line2,
                                    qelString& telephone);
};
