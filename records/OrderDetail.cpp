/*
 * Maps an order line to its columns and works out its money through the shared calculator. A line
 * is filled from a product or settled as new, and its tax amounts are then stored in it; they do
 * not follow a later change of quantity, price or rate until fillTaxAmounts runs again. After a
 * load the rates are taken from their exact texts, and rateToTaxAmounts goes the other way, from
 * stored amounts back to rates. The last part finds an earlier sale line of a product by customer
 * or by order number.
 */
#include "records/OrderDetail.h"

#include <algorithm>

#include "db/ReadOnlyCursor.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelMoney.h"
#include "records/LineKind.h"
#include "records/Product.h"
#include "records/SaleStatus.h"
#include "records/qelRecordStore.h"
#include "records/SalesRecordIo.h"
#include "records/TaxRate.h"

namespace {

// An empty text means no exact rate was read, so the value of the rounded column stands.
double exactOr(const qelString& exact, double rounded) { return exact.isEmpty() ? rounded : exact.toDouble(); }

}  // namespace

// Built once, on the first call, and shared by all lines. Each exact text is registered together
// with the rate member it belongs to.
const qelRecordTable<OrderDetail>& OrderDetail::table() {
    static const qelRecordTable<OrderDetail> t = [] {
        using D = OrderDetail;
        qelRecordTable<D> d(u"OrderDetail");
        d.text(u"ItemType", &D::ItemType, 20, lineKindText(LineKind::Sale))
            .text(u"CustomerID", &D::CustomerID, 40)
            .text(u"EmployeeID", &D::EmployeeID, 40)
            .text(u"OrderID", &D::OrderID, 40)
            .text(u"ProductID", &D::ProductID, 40)
            .text(u"Sku", &D::Sku, 40)
            .text(u"SerialNumber", &D::SerialNumber, 30)
            .text(u"CategoryID", &D::CategoryID, 40)
            .text(u"Name", &D::Name, 60)
            .amount(u"OrderQuantity", &D::OrderQuantity)
            .amount(u"ShippedQuantity", &D::ShippedQuantity)
            .amount(u"FullfilledQuantity", &D::FullfilledQuantity)
            .amount(u"OrderQuantityPrintedToKitchen", &D::OrderQuantityPrintedToKitchen)
            .amount(u"UnitPrice", &D::UnitPrice)
            .amount(u"AddOnsPricePerUnit", &D::AddOnsPricePerUnit)
            .amount(u"VATAmountPerUnit", &D::VATAmountPerUnit)
            .amount(u"Tax1Amount", &D::Tax1Amount)
            .amount(u"Tax1Rate", &D::Tax1Rate)
            .amount(u"Tax2Amount", &D::Tax2Amount)
            .amount(u"Tax2Rate", &D::Tax2Rate)
            .amount(u"Tax3Amount", &D::Tax3Amount)
            .amount(u"Tax3Rate", &D::Tax3Rate)
            .amount(u"DiscountRate", &D::DiscountRate)
            .flag(u"DiscountRateIsAmount", &D::DiscountRateIsAmount)
            .text(u"SeatOrCheckNo", &D::SeatOrCheckNo, 10)
            .flag(u"IsTaxExempt", &D::IsTaxExempt)
            .flag(u"VATIncluded", &D::VATIncluded)
            .amount(u"ProductCost", &D::ProductCost)
            .amount(u"CommissionRate", &D::CommissionRate, 0.0, 0, 6)
            .text(u"RentalStartDateTime", &D::RentalStartDateTime, 20)
            .text(u"GiftCertificateID", &D::GiftCertificateID, 40)
            .text(u"PromotionID", &D::PromotionID, 40)
            .text(u"DueDate", &D::DueDate, 10)
            .amount(u"StockMovedQuantity", &D::StockMovedQuantity)
            .whole(u"PartStockMoved", &D::PartStockMoved)
            .amountText(u"Tax1RateExact", &D::Tax1RateExact, &D::Tax1Rate, 20, 6)
            .amountText(u"Tax2RateExact", &D::Tax2RateExact, &D::Tax2Rate, 20, 6)
            .amountText(u"Tax3RateExact", &D::Tax3RateExact, &D::Tax3Rate, 20, 6)
            .amountText(u"CommissionRateExact", &D::CommissionRateExact, &D::CommissionRate, 20, 6)
            .index(u"ItemType")
            .index(u"OrderID")
            .index(u"ProductID")
            .index(u"Sku")
            .index(u"SerialNumber")
            .index(u"Name")
            .index(u"DueDate");
        return d;
    }();
    return t;
}

bool OrderDetail::clear() {
    qelRecord::clear();
    // The add-ons and the unstored part are no columns of the table, so they are emptied here; a
    // reused line would otherwise carry over those of the line before.
    addOns.clear();
    unstored = Unstored();
    return true;
}

void OrderDetail::setEmployee(const qelString& id, const qelString& name) {
    EmployeeID = id;
    unstored.employeeName = name.isEmpty() ? id : name;
}

bool OrderDetail::discountFits(double value, bool isAmount, qelString& message) const {
    if (!isValidDiscount(value, isAmount)) {
        message = isAmount ? negativeDiscountMessage : discountRangeMessage;
        return false;
    }
    if (!isAmount) return true;
    // The add-ons are summed from the list and not read from AddOnsPricePerUnit, so the limit is
    // right even when that sum has not been refreshed yet. A price of 10.00 with an add-on of 1.50
    // and a quantity of 2 gives a limit of 23.00.
    double perUnit = UnitPrice;
    for (const OrderDetailAddOn& addOn : addOns) perUnit += addOn.Price;
    const double limit = perUnit * OrderQuantity;
    // Compared in cents, so that a tiny floating-point difference does not refuse a discount equal
    // to the whole amount.
    if (qelMoney::cents(value) <= qelMoney::cents(limit)) return true;
    message.format(u"The discount cannot be more than the amount of \"%s\" (%.2f)", Name, limit);
    return false;
}

bool OrderDetail::setDiscount(double value, bool isAmount, qelString& message) {
    // Tested before the value is, so a return line answers true even for a value out of range, and
    // message stays as it was.
    if (isReturn()) return true;
    if (!discountFits(value, isAmount, message)) return false;
    // The tax amounts need no refill here, because the calculator takes tax from the amount before
    // the discount.
    DiscountRate = value;
    DiscountRateIsAmount = isAmount ? 1 : 0;
    return true;
}

void OrderDetail::sumAddOnPrices() {
    // Starts from 0, so calling it again after the add-ons change does not count them twice.
    AddOnsPricePerUnit = 0.0;
    for (const OrderDetailAddOn& addOn : addOns) AddOnsPricePerUnit += addOn.Price;
}

// Members are copied one by one: one that is not named here stays as the constructor of out left
// it, so a new column that should survive a save has to be added to the list. The line's own
// OrderID and CustomerID are not copied; orderKey goes to the add-ons only.
bool OrderDetail::asNewLine(const qelString& termDue, const qelString& orderKey, OrderDetail& out) const {
    if (!isValidDiscount(DiscountRate, DiscountRateIsAmount != 0)) return false;
    // Made in out itself, which is as new.
    OrderDetail& line = out;
    line.ItemType = ItemType;
    line.ProductID = ProductID;
    line.Sku = Sku;
    line.SerialNumber = SerialNumber;
    line.CategoryID = CategoryID;
    line.Name = Name;
    line.OrderQuantity = OrderQuantity;
    line.UnitPrice = UnitPrice;
    line.EmployeeID = EmployeeID;
    line.Tax1Rate = Tax1Rate;
    line.Tax2Rate = Tax2Rate;
    line.Tax3Rate = Tax3Rate;
    line.DiscountRate = DiscountRate;
    line.DiscountRateIsAmount = DiscountRateIsAmount;
    line.SeatOrCheckNo = SeatOrCheckNo;
    line.IsTaxExempt = IsTaxExempt;
    line.VATIncluded = VATIncluded;
    line.VATAmountPerUnit = VATAmountPerUnit;
    line.RentalStartDateTime = RentalStartDateTime;
    line.DueDate = DueDate;
    line.OrderQuantityPrintedToKitchen = OrderQuantityPrintedToKitchen;
    line.settleAsNew(termDue);
    line.GiftCertificateID = GiftCertificateID;
    line.PromotionID = PromotionID;
    // A stored line keeps the units the kitchen made of it.
    if (!qeluid.isEmpty()) line.FullfilledQuantity = std::min(FullfilledQuantity, OrderQuantity);
    // Only the members named here go over to the new add-on; anything else a stored add-on holds
    // stays behind.
    for (const OrderDetailAddOn& addOn : addOns) {
        OrderDetailAddOn fresh;
        fresh.OrderID = orderKey;
        fresh.Description = addOn.Description;
        fresh.Price = addOn.Price;
        fresh.printedToKitchen = addOn.printedToKitchen;
        fresh.noKitchenTicket = addOn.noKitchenTicket;
        fresh.reserved = addOn.reserved;
        line.addOns.push_back(fresh);
        line.AddOnsPricePerUnit += addOn.Price;
    }
    line.unstored = unstored;
    return true;
}

bool OrderDetail::becomeNewLine(const qelString& termDue) {
    // Checked first because settleAsNew changes the line in place and has no way back.
    if (!isValidDiscount(DiscountRate, DiscountRateIsAmount != 0)) return false;
    settleAsNew(termDue);
    return true;
}

void OrderDetail::settleAsNew(const qelString& termDue) {
    // The kind's own text, which a line mostly holds already.
    const std::u16string_view kind = lineKindText(lineKindOf(ItemType));
    // Text in another case, such as "Return", is rewritten as RETURN, and text that names no kind
    // becomes SALE, so that the SQL comparisons on ItemType find the line.
    if (!sameUnits(ItemType.view(), kind)) ItemType.assignView(kind);
    DiscountRateIsAmount = DiscountRateIsAmount != 0 ? 1 : 0;
    IsTaxExempt = IsTaxExempt != 0 ? 1 : 0;
    // Has to come before fillTaxAmounts, which would otherwise put tax on a gift certificate.
    exemptGiftCertificate();
    VATIncluded = VATIncluded != 0 ? 1 : 0;
    // The length of 8 is the only test made of a date. The line's own due date wins, then termDue,
    // then today.
    if (DueDate.length() != 8) {
        if (termDue.length() == 8) DueDate = termDue;
        else getTodayDate(DueDate);
    }
    fillTaxAmounts();
    // With 5 units sent to the kitchen and the quantity now 3, the mark drops to 3.
    OrderQuantityPrintedToKitchen = std::min(OrderQuantityPrintedToKitchen, OrderQuantity);
}

// Without this a loaded line would be taxed at the rounded rate: 8.875 held as 8.88 makes the tax
// on 200.00 come to 17.76 instead of 17.75.
void OrderDetail::takeExactRates() {
    Tax1Rate = exactOr(Tax1RateExact, Tax1Rate);
    Tax2Rate = exactOr(Tax2RateExact, Tax2Rate);
    Tax3Rate = exactOr(Tax3RateExact, Tax3Rate);
    CommissionRate = exactOr(CommissionRateExact, CommissionRate);
}

void OrderDetail::afterLoad() { takeExactRates(); }

// The same formula as lineGrossAmount, so the two have to change together.
double OrderDetail::grossAmount() const { return (AddOnsPricePerUnit + UnitPrice) * OrderQuantity; }

LineAmounts OrderDetail::lineAmounts() const {
    // The calculator expects the add-ons of the whole line, so the sum per unit is multiplied
    // here: 1.50 a unit on 2 units goes in as 3.00.
    return calculateLineAmounts(OrderQuantity, UnitPrice, AddOnsPricePerUnit * OrderQuantity, IsTaxExempt != 0,
                                VATIncluded != 0, VATAmountPerUnit, Tax1Rate, Tax2Rate, Tax3Rate, DiscountRate,
                                DiscountRateIsAmount != 0);
}

// Tries a discount given by the caller instead of the line's own and leaves the line unchanged.
// The result is true in every case.
bool OrderDetail::computeLineAmounts(double discountValue, bool discountIsAmount, double& tax1, double& tax2,
                                     double& tax3, double& discount) const {
    calculateLineTaxes(OrderQuantity, UnitPrice, AddOnsPricePerUnit * OrderQuantity, IsTaxExempt != 0,
                       VATIncluded != 0, VATAmountPerUnit, Tax1Rate, Tax2Rate, Tax3Rate, discountValue,
                       discountIsAmount, tax1, tax2, tax3, discount);
    return true;
}

// For a gross of 20.00, one added tax at a rate of 5 and a trial discount of 10 percent, the total
// is 20.00 + 1.00 - 2.00 = 19.00.
double OrderDetail::computeLineTotal(double discountValue, bool discountIsAmount) const {
    LineAmounts a;
    computeLineAmounts(discountValue, discountIsAmount, a.tax1, a.tax2, a.tax3, a.discount);
    return lineTotalOf(grossAmount(), VATIncluded != 0, a);
}

void OrderDetail::fillTaxAmounts() {
    // The discount amount is computed too but not kept: the line holds only DiscountRate and its
    // flag, and the amount is worked out again when needed.
    LineAmounts a = lineAmounts();
    Tax1Amount = a.tax1;
    Tax2Amount = a.tax2;
    Tax3Amount = a.tax3;
}

void OrderDetail::rateToTaxAmounts() {
    const LineAmounts a = lineAmounts();
    if (VATIncluded) {
        // The contained VAT is spread over the units: a Tax1Amount of 3.00 on 2 units makes 1.50 a
        // unit. The quantity test keeps the division from a zero.
        if (OrderQuantity > 0.0 && a.tax1 != 0.0) VATAmountPerUnit = Tax1Amount / OrderQuantity;
        return;
    }
    auto scale = [](double& rate, double computed, double stored) {
        // The rate is scaled by stored over computed: a rate of 5 that computes 1.00 where 0.99 is
        // stored becomes 4.95. A computed tax of 0, as on an exempt line, leaves the rate alone
        // and avoids dividing by zero.
        if (computed != 0.0) rate *= stored / computed;
    };
    scale(Tax1Rate, a.tax1, Tax1Amount);
    scale(Tax2Rate, a.tax2, Tax2Amount);
    scale(Tax3Rate, a.tax3, Tax3Amount);
}

void OrderDetail::initFromProduct(const Product& product, double quantity, double addOnsPricePerUnit,
                                  double discountValue, bool discountIsAmount) {
    TaxRate rates;
    // The rates are read only for a product that is taxed by them. Null then stands both for rates
    // not needed and for none found, and the line gets no added tax either way.
    const bool found = !product.IsTaxExempt && !product.VATIncluded && rates.loadCurrent();
    initFromProduct(product, quantity, addOnsPricePerUnit, discountValue, discountIsAmount, found ? &rates : nullptr);
}

void OrderDetail::initFromProduct(const Product& product, double quantity, double addOnsPricePerUnit,
                                  double discountValue, bool discountIsAmount, const TaxRate* ratesInForce) {
    // Comes first, so whatever is not set below stays as clear leaves it and nothing of an earlier
    // product remains.
    clear();
    ItemType = lineKindText(LineKind::Sale);
    CategoryID = product.CategoryID;
    Sku = product.Sku;
    Name = product.Name;
    ProductID = product.qeluid;
    OrderQuantity = ShippedQuantity = quantity;
    UnitPrice = product.Price;
    IsTaxExempt = product.IsTaxExempt ? 1 : 0;
    // Needs the Sku set above, and has to run before the choice of VAT or rates below, which
    // depends on IsTaxExempt.
    exemptGiftCertificate();
    VATIncluded = product.VATIncluded;
    AddOnsPricePerUnit = addOnsPricePerUnit;
    DiscountRate = discountValue;
    DiscountRateIsAmount = discountIsAmount ? 1 : 0;
    // A line takes either the VAT in its price or the rates, never both; an exempt line takes
    // neither.
    if (!IsTaxExempt && VATIncluded) {
        VATAmountPerUnit = product.VATAmount;
    } else if (!IsTaxExempt && ratesInForce) {
        Tax1Rate = ratesInForce->Tax1Rate.toDouble();
        Tax2Rate = ratesInForce->Tax2Rate.toDouble();
        Tax3Rate = ratesInForce->Tax3Rate.toDouble();
    }
    // Last, because it reads the quantity, price, add-ons and rates set above.
    fillTaxAmounts();
}

namespace {

// The last SALE line of the product in an order not voided whose column
// (of the line, or of its order with onHeader) holds the value.
bool loadLastSoldWhere(const char16_t* column, bool onHeader, const qelString& value, const qelString& productId,
                       OrderDetail& out) {
    // An empty value would otherwise match lines whose column is empty, for instance sales without
    // a customer.
    if (value.isEmpty() || productId.isEmpty()) return false;
    auto q = [](const char16_t* name) { return qelRecordStore::quoted(qelString(name)); };
    const qelString d = q(u"OrderDetail"), h = q(u"OrderHeader");
    // The join leaves out a line whose order row is gone. COALESCE lets a NULL isactive count as
    // active and a NULL status as not voided, where a plain comparison with NULL would drop the
    // row. The line updated last comes first, which need not be the one sold last.
    const qelString sql = u"SELECT " + d + u"." + q(u"qeluid") + u" FROM " + d + u" JOIN " + h + u" ON " + h + u"." +
                          q(u"qeluid") + u" = " + d + u"." + q(u"OrderID") + u" WHERE " + (onHeader ? h : d) + u"." +
                          q(column) + u" = ? AND " + d + u"." + q(u"ProductID") + u" = ? AND " + d + u"." +
                          q(u"ItemType") + u" = ? AND COALESCE(" + d + u"." + q(u"isactive") + u", 'Y') <> 'N' AND COALESCE(" +
                          h + u"." + q(u"OrderStatus") + u", '') <> ? ORDER BY " + d + u"." + q(u"updatedatetime") +
                          u" DESC";
    ReadOnlyCursor cursor;
    const qelSqlValue sale(qelString(lineKindText(LineKind::Sale))), voided(qelString(saleStatusText(SaleStatus::Voided)));
    // The values are bound in the order of the question marks: column value, product, line kind,
    // voided status.
    if (!qelRecordStore::query(cursor, sql, {qelSqlValue(value), qelSqlValue(productId), sale, voided})) return false;
    qelString key;
    // Only the first row counts. Its key is taken out before the cursor closes, and the whole line
    // is then loaded by it.
    if (cursor.FetchNext()) key = cursor.GetFieldValueAt(0);
    cursor.Close();
    return !key.isEmpty() && out.loadByUid(key);
}

}  // namespace

// Matches the CustomerID kept on the line itself, not the one of its order.
bool OrderDetail::loadLastSold(const qelString& customerId, const qelString& productId, OrderDetail& out) {
    return loadLastSoldWhere(u"CustomerID", false, customerId, productId, out);
}

bool OrderDetail::loadSoldOnOrder(const qelString& orderNumber, const qelString& productId, OrderDetail& out) {
    // Trimmed in a copy, so blanks around a typed number do not spoil the match; a number of
    // blanks alone ends up empty and finds nothing.
    qelString number = orderNumber;
    number.trim();
    return loadLastSoldWhere(u"NativeID", true, number, productId, out);
}
