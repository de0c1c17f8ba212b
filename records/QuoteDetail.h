#pragma once
// One line of a quote: a product, a quantity, a price, the add-ons' price
// per unit and a discount percentage. Quotes carry no taxes; how a quote
// line differs from an order line is said in records/LineTaxCalculator.h.

#include <vector>

#include "records/QuoteDetailAddOn.h"
#include "records/qelRecord.h"

class QuoteDetail : public qelRecord<QuoteDetail> {
public:
    qelString CustomerID;
    qelString EmployeeID;
    qelString QuoteID;
    qelString ProductID;
    qelString Sku;
    qelString CategoryID;
    qelString Name;
    double QuoteQuantity = 0.0;
    double UnitPrice = 0.0;
    double AddOnsPricePerUnit = 0.0;
    double DiscountRate = 0.0;
    std::vector<QuoteDetailAddOn> addOns;

    QuoteDetail() { clear(); }
    static const qelRecordTable<QuoteDetail>& table();
    bool clear();

    // (Unit price + add-ons per unit) × the full quantity.
    double grossAmount() const;
    // rate × gross / 100; nothing for a rate below 0.01 or a gross of 0 or less.
    double computeDiscount(double rate) const;
    // No taxes; the discount as computeDiscount gives it. The flag is ignored.
    bool computeLineAmounts(double rate, bool isAmount, double& tax1, double& tax2, double& tax3,
                            double& discount) const;
    double getLineTotal(double rate) const;
};
