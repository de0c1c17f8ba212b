#pragma once
// One line of an order: a product sold or returned, its quantities, prices,
// taxes and discount, and its add-ons. A stored line also remembers what
// its save moved (the stock count and the serial part), so that a later
// save or a void takes back exactly that. The sale screen's cart shows and
// changes these lines themselves; what it knows of a line that no column
// keeps stands in `unstored`.

#include <vector>

#include "foundation/qelProperty.h"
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

    // What the sale knows of the line that no column keeps: never written,
    // never read back (a loaded line gets them from whoever loads it for the
    // screen), cleared with the line.
    struct Unstored {
        // The employee as the ticket and the receipt name them.
        qelString employeeName;
        // The category as it was picked (a stored line: its key).
        qelString categoryText;
        int isServiceProduct = 0;
        // 1: the line never goes to the kitchen.
        int noKitchenTicket = 1;
        // When the line was rung up (a stored line: its order's date and time).
        qelString date;
        qelString time;
        // Other marks by name (names ignore case), such as ISNEW for a gift
        // certificate made with this sale and IsRentalProduct ("Y"/"N").
        std::vector<qelProperty> properties;
    };
    Unstored unstored;

    OrderDetail() { clear(); }
    static const qelRecordTable<OrderDetail>& table();

    bool clear();
    void afterLoad();
    // A mark of the line by name (ignoring case). GiftCertificateID,
    // PromotionID and RentalStartDateTime are its columns (a column that is
    // empty is no mark); any other name is one of unstored.properties.
    void setProperty(const qelString& name, const qelString& value);
    bool getProperty(const qelString& name, qelString& value) const;
    // The sum of the add-ons' prices, as AddOnsPricePerUnit holds it.
    void sumAddOnPrices();
    // The line as a new save writes it: what was rung up or loaded, without
    // what a stored row of it remembers (key, cost, commission, shipped
    // quantity, stock marks); the item kind by its name, a gift certificate
    // tax exempt, the due date termDue where the line has none, the units
    // sent to the kitchen and those made no more than the quantity. False,
    // with out untouched, for a discount outside what a line may take. The
    // line is made in out, which must be a line as its constructor leaves it
    // (and not this one).
    bool asNewLine(const qelString& termDue, const qelString& orderKey, OrderDetail& out) const;
    // The rates to six places, from the rates the line holds, as a save writes them.
    void fillExactRates();

    bool isReturn() const { return lineKindOf(ItemType) == LineKind::Return; }
    // The SKU of the line that sells a gift certificate: stored value, taxed
    // only when it is spent, so the line itself is always tax exempt.
    static bool isGiftCertificateSku(const qelString& sku) { return sku.equalsNoCaseCStr(u"giftcard"); }
    void exemptGiftCertificate() {
        if (isGiftCertificateSku(Sku)) IsTaxExempt = 1;
    }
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
    // The rates (a VAT-included line: its VAT a unit) set so that the line's
    // taxes come to its three tax amounts, as a stored line holds them after
    // its order's tax was shared out; a rate whose tax is nothing stays.
    void rateToTaxAmounts();
    // The customer's last SALE line of the product in an order not voided;
    // false when the customer never bought it.
    static bool loadLastSold(const qelString& customerId, const qelString& productId, OrderDetail& out);

private:
    // The rates at full precision: the decimal columns keep two decimals.
    qelString Tax1RateExact, Tax2RateExact, Tax3RateExact, CommissionRateExact;
    void takeExactRates();
};
