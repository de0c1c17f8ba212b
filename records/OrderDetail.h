#pragma once
// One line of an order: a product sold or returned, its quantities, prices,
// taxes and discount, and its add-ons. A stored line also remembers what
// its save moved (the stock count and the serial part), so that a later
// save or a void takes back exactly that.

#include <vector>

#include "records/LineKind.h"
#include "records/LineTaxCalculator.h"
#include "records/OrderDetailAddOn.h"
#include "records/qelRecord.h"

class Product;
class TaxRate;

class OrderDetail : public qelRecord<OrderDetail> {
public:
    qelString ItemType;
    qelString CustomerID;
    qelString EmployeeID;
    qelString OrderID;
    qelString ProductID;
    qelString Sku;
    qelString SerialNumber;
    qelString CategoryID;
    qelString Name;
    qelString GiftCertificateID;
    qelString PromotionID;
    double OrderQuantity = 0.0;
    double ShippedQuantity = 0.0;
    double FullfilledQuantity = 0.0;
    double OrderQuantityPrintedToKitchen = 0.0;
    double UnitPrice = 0.0;
    double AddOnsPricePerUnit = 0.0;
    double VATAmountPerUnit = 0.0;
    double Tax1Rate = 0.0;
    double Tax2Rate = 0.0;
    double Tax3Rate = 0.0;
    double Tax1Amount = 0.0;
    double Tax2Amount = 0.0;
    double Tax3Amount = 0.0;
    double DiscountRate = 0.0;
    int DiscountRateIsAmount = 0;
    double ProductCost = 0.0;
    double CommissionRate = 0.0;
    qelString SeatOrCheckNo;
    int IsTaxExempt = 0;
    int VATIncluded = 0;
    qelString RentalStartDateTime;
    qelString DueDate;
    std::vector<OrderDetailAddOn> addOns;

    // What the line's last save moved: the change of the product's count,
    // and -1 (part taken out) or +1 (part put back) for its serial part.
    double StockMovedQuantity = 0.0;
    int PartStockMoved = 0;

    OrderDetail() { clear(); }
    static const qelRecordTable<OrderDetail>& table();

    bool clear();
    void afterLoad();
    // The rates to six places, from the rates the line holds, as a save writes them.
    void fillExactRates();

    bool isReturn() const { return lineKindOf(ItemType) == LineKind::Return; }
    // The SKU of the line that sells a gift certificate: stored value, taxed
    // only when it is spent, so the line itself is always tax exempt.
    static bool isGiftCertificateSku(const qelString& sku) { return sku.equalsNoCaseCStr(u"giftcard"); }
    // (Unit price + add-ons per unit) × quantity.
    double grossAmount() const;
    // Makes the line a new sale of the product, with the tax rates in force.
    void initFromProduct(const Product& product, double quantity, double addOnsPricePerUnit, double discountValue,
                         bool discountIsAmount);
    // The same with the rates in force already read (null: none in force).
    void initFromProduct(const Product& product, double quantity, double addOnsPricePerUnit, double discountValue,
                         bool discountIsAmount, const TaxRate* ratesInForce);
    bool computeLineAmounts(double discountValue, bool discountIsAmount, double& tax1, double& tax2, double& tax3,
                            double& discount) const;
    LineAmounts lineAmounts() const;
    double computeLineTotal(double discountValue, bool discountIsAmount) const;
    // The three tax amounts from the line's own discount.
    void fillTaxAmounts();
    // The customer's last SALE line of the product in an order not voided;
    // false when the customer never bought it.
    static bool loadLastSold(const qelString& customerId, const qelString& productId, OrderDetail& out);

private:
    // The rates at full precision: the decimal columns keep two decimals.
    qelString Tax1RateExact, Tax2RateExact, Tax3RateExact, CommissionRateExact;
    void takeExactRates();
};
