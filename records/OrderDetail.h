#pragma once
// One line of an order: a product sold or returned, its quantities, prices,
// taxes and discount, and its add-ons. A stored line also remembers what
// its save moved (the stock count and the serial part), so that a later
// save or a void takes back exactly that. The lines the sale screen rings
// up are made here whole, from their product; its cart shows these lines
// themselves and hands them the cashier's changes. What the sale knows of a
// line that no column keeps stands in `unstored`.

#include <vector>

#include "records/LineKind.h"
#include "records/LineTaxCalculator.h"
#include "records/OrderDetailAddOn.h"
#include "records/qelRecord.h"

class Product;
class QuoteDetail;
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
        // Rung up in this sale (a stored line is not): a gift certificate
        // the line sells was made for it, and goes when the sale does.
        bool isNew = false;
        // Its product goes out on rental.
        bool isRental = false;
    };
    Unstored unstored;

    // What the screen knows of a line it rings up besides the product.
    struct RungUp {
        qelString name;  // as the ticket shows it
        qelString date;  // when it was rung up
        qelString time;
        qelString seat = u"1";
        qelString serialNumber;
        qelString categoryId;  // the category picked on the screen
        qelString rentalStart;
        qelString giftCertificateId;  // a gift certificate line: the one it sells
        std::vector<OrderDetailAddOn> addOns;
    };

    // Made with every member as clear leaves it.
    OrderDetail() { takeDefaults(); }
    static const qelRecordTable<OrderDetail>& table();

    bool clear();
    void afterLoad();
    // The employee the line is credited to, as the ticket and the receipt
    // name them (no name: the key).
    void setEmployee(const qelString& id, const qelString& name);
    // The cashier's discount of the line. A RETURN line keeps the one of
    // the line it gives back (true). False, with the reason in message, for
    // a percentage outside 0 to 100, a negative amount or an amount above
    // the line's amount with its add-ons (nothing changes).
    bool setDiscount(double value, bool isAmount, qelString& message);
    bool discountFits(double value, bool isAmount, qelString& message) const;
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
    // The same made of the line itself, a line as its constructor leaves it
    // with only what is rung up given (no add-ons): false, with the line as
    // it was, for a discount outside what a line may take.
    bool becomeNewLine(const qelString& termDue);

    bool isReturn() const { return lineKindOf(ItemType) == LineKind::Return; }
    // The SKU of the line that sells a gift certificate: stored value, taxed
    // only when it is spent, so the line itself is always tax exempt.
    static constexpr const char16_t* giftCertificateSku = u"giftcard";
    static bool isGiftCertificateSku(const qelString& sku) { return sku.equalsNoCaseCStr(giftCertificateSku); }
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
    // Makes the line a sale the screen rings up: the product as
    // initFromProduct takes it, without a discount, under the name shown,
    // at the seat, with its serial part, in the category picked, its add-ons
    // and their prices, new in this sale and sent to the kitchen; its
    // rental starts now, its due date is its order's, and a gift
    // certificate line carries the certificate it sells.
    void initRungUp(const Product& product, double quantity, const RungUp& rungUp, const TaxRate* ratesInForce);
    // Makes the line a return the screen rings up, due today: taxed as the
    // sale line it gives back (sold) was (all of it: to the cent of its
    // share of its order's tax), its discount a unit's share at a time;
    // without one, as the product with the rates in force.
    void initReturn(const Product& product, double quantity, const RungUp& rungUp, const OrderDetail* sold,
                    const TaxRate& rates);
    // Makes the line the sale of a quoted line, due today: the quote's name,
    // price, SKU, category and discount rate (one no line may take is left
    // out), taxed as the product is taxed today.
    void initFromQuoteLine(const QuoteDetail& quoted, const Product& product, const RungUp& rungUp);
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
    // The SALE line of the product on the order of that number (a receipt's),
    // not voided; false when the order holds none.
    static bool loadSoldOnOrder(const qelString& orderNumber, const qelString& productId, OrderDetail& out);

private:
    // The rates at full precision as read: the decimal columns keep two
    // decimals. A save writes them from the rates the line holds.
    qelString Tax1RateExact, Tax2RateExact, Tax3RateExact, CommissionRateExact;
    void takeExactRates();
    // What asNewLine and becomeNewLine make of the line's own values, in place.
    void settleAsNew(const qelString& termDue);
    // The screen's marks of a line it rings up: at the seat, rung up then, due then.
    void stampRungUp(const RungUp& rungUp, const qelString& dueDate);
};
