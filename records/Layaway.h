#pragma once
// One product that a customer reserves and pays off over time; how it
// differs from an order line is said in records/LineTaxCalculator.h.

#include "records/qelRecord.h"

class Layaway : public qelRecord<Layaway> {
public:
    qelString CustomerID;
    qelString EmployeeID;
    qelString ProductID;
    qelString Sku;
    qelString CategoryID;
    qelString Name;
    double OrderQuantity = 0.0;
    double UnitPrice = 0.0;
    double Tax1Rate = 0.0;
    double Tax2Rate = 0.0;
    double Tax3Rate = 0.0;
    double Tax1Amount = 0.0;
    double Tax2Amount = 0.0;
    double Tax3Amount = 0.0;
    int IsTaxExempt = 0;
    int VATIncluded = 0;
    double VATAmountPerUnit = 0.0;
    double DiscountRate = 0.0;
    double ItemTotal = 0.0;
    double PaymentsTotal = 0.0;

    Layaway() { clear(); }
    static const qelRecordTable<Layaway>& table();

    bool save(qelString& message);
    // Price × quantity plus the tax amounts, less the discount on the price
    // (an order line's total of the same fields); 0 for a price of 0 or less.
    double computeItemTotal() const;
    // The sum of the item's payment rows, at every location; false when
    // they cannot be read.
    static bool sumPayments(const qelString& itemKey, double& total);
};
