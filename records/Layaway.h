#pragma once
// One product that a customer reserves and pays off over time; how it
// differs from an order line is said in records/LineTaxCalculator.h.

#include "records/qelRecord.h"

class OrderDetail;
class OrderHeader;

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
    // Empty while the item is on layaway, else statusHandedOver (OrderID
    // then names the sale that handed it over) or statusRemoved (the row is
    // also inactive).
    qelString Status;
    qelString OrderID;

    static const char16_t* statusHandedOver() { return u"Handed Over"; }
    static const char16_t* statusRemoved() { return u"Removed"; }

    Layaway() { clear(); }
    static const qelRecordTable<Layaway>& table();

    bool save(qelString& message);
    // The product, quantity, price, rates and tax amounts of a sale line of
    // the product: the item costs what its sale would.
    void placeFrom(const OrderDetail& line);
    // The item as a line of a sale that hands it over: its stored price,
    // rates and VAT; an item placed without tax amounts goes untaxed, so
    // that the line's total is the item's. False when the order refuses it.
    bool addAsSaleLine(OrderHeader& order) const;
    bool isHandedOver() const { return Status == statusHandedOver(); }
    // Price × quantity plus the tax amounts (a VAT-included item's are in
    // its price), less the discount on the price (an order line's total of
    // the same fields); 0 for a price of 0 or less.
    double computeItemTotal() const;
    // The sum of the item's payment rows, at every location; false when
    // they cannot be read.
    static bool sumPayments(const qelString& itemKey, double& total);
};
