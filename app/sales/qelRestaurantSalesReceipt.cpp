// The cart's header data and its totals, those of the order it shows.

#include "app/sales/qelRestaurantSalesReceipt.h"

#include <algorithm>

#include "records/LineTaxCalculator.h"
#include "records/qelRecordValues.h"

namespace {

const char16_t* const negativeSurchargeMessage = u"The surcharge cannot be negative";

}  // namespace

qelString qelCartRow::amountText() const { return lineAmountText(quantity() * unitPrice(), isReturn()); }

// An add-on row counts as one unit of its item, so its own amountText would give the price once;
// here it is multiplied by the item's quantity. An add-on at 0.50 under an item of quantity 3
// reads 1.50. The index is not checked and must name a row in rows.
qelString rowAmountText(const std::vector<qelCartRow>& rows, size_t index) {
    const qelCartRow& row = rows[index];
    if (!row.isAddOn) return row.amountText();
    return qelString::fromDouble(row.unitPrice() * row.line().OrderQuantity, 2);
}

qelRestaurantSalesReceipt::qelRestaurantSalesReceipt() {
    className = u"qelRestaurantSalesReceipt";
    // A cart of its own shows no status until it is given one.
    ownOrder.OrderStatus = qelString();
    ownOrder.OrderDateTime = qelString();
}

qelRestaurantSalesReceipt::~qelRestaurantSalesReceipt() = default;

// --- header data ---

void qelRestaurantSalesReceipt::setOrderNumber(const qelString& text) {
    sale->NativeID = text;
    invalidateAll();
}

void qelRestaurantSalesReceipt::setOrderType(const qelString& text) {
    orderType = text;
    invalidateAll();
}

void qelRestaurantSalesReceipt::setOrderStatusText(const qelString& text) {
    sale->OrderStatus = text;
    invalidateAll();
}

void qelRestaurantSalesReceipt::setOrderTime(const qelString& text) {
    sale->OrderDateTime = text;
    invalidateAll();
}

void qelRestaurantSalesReceipt::headerChanged() { invalidateAll(); }

void qelRestaurantSalesReceipt::setCustomerName(const qelString& name) {
    customerName = name;
    invalidateAll();
}

void qelRestaurantSalesReceipt::setTableInfo(const qelString& number, const qelString& id,
                                             const qelString& customer, int guests) {
    // The order keeps its table and guests.
    sale->TableName = number;
    sale->TableID = id;
    sale->GuestCount = guests;
    // This key is kept by the cart and not written to the order, so showOrder leaves it as it was
    // while the table and guests change with the order.
    tableCustomerId = customer;
    invalidateAll();
}

void qelRestaurantSalesReceipt::getTableInfo(qelString& number, qelString& id, qelString& customer,
                                             int& guests) const {
    number = sale->TableName;
    id = sale->TableID;
    customer = tableCustomerId;
    guests = sale->GuestCount;
}

void qelRestaurantSalesReceipt::setServer(const qelString& id, const qelString& name) {
    serverId = id;
    serverName = name;
}

void qelRestaurantSalesReceipt::getServer(qelString& id, qelString& name) const {
    id = serverId;
    name = serverName;
}

void qelRestaurantSalesReceipt::setDeliveredBy(const qelString& id) {
    sale->DeliveredByEmployeeID = id;
    invalidateAll();
}

void qelRestaurantSalesReceipt::setPromisedDateTime(const qelString& text) {
    sale->DeliveryDateTime = text;
    invalidateAll();
}

void qelRestaurantSalesReceipt::setShowCheckColumn(int flag) {
    if (flag == showCheckColumn) return;
    showCheckColumn = flag;
    invalidateAll();
}


void qelRestaurantSalesReceipt::addHeaderTextLine(const qelString& text, int alignment) {
    headerTextLines.emplace_back(text, alignment);
    invalidateAll();
}

void qelRestaurantSalesReceipt::addFooterTextLine(const qelString& text, int alignment) {
    footerTextLines.emplace_back(text, alignment);
    invalidateAll();
}

// --- totals ---

void qelRestaurantSalesReceipt::recompute() {
    // The mark comes first because ensureTotals returns at once while the totals count as fresh.
    // The flush comes last so that the new figures are there when the ticket is drawn.
    totalsChanged();
    ensureTotals();
    flushChanges();
}

// Only marks, and computes nothing. There are two marks because ensureTotals can bring the figures
// up to date without a paint: it clears totalsStale, while damage.totals stays set for the next
// drawing.
void qelRestaurantSalesReceipt::totalsChanged() {
    totalsStale = true;
    damage.totals = true;
}

// Every change of the lines, tip or surcharge goes through totalsChanged,
// so stale totals are the only ones computed again. The order's tip amount
// follows its lines (a percentage) or is the amount given, 0 when it is no tip.
void qelRestaurantSalesReceipt::ensureTotals() {
    if (!totalsStale) return;
    shown = sale->totals();
    sale->GratuityAmount = shown.tip;
    totalsStale = false;
}

void qelRestaurantSalesReceipt::getTotals(double& subtotalOut, double& taxOut, double& discountOut, double& tipOut,
                                          double& surchargeOut, double& totalOut) {
    // Line changes only mark the totals stale, so they are brought up to date before they are
    // read.
    ensureTotals();
    subtotalOut = shown.subtotal;
    taxOut = shown.tax;
    discountOut = shown.discount;
    tipOut = shown.tip;
    surchargeOut = shown.surcharge;
    totalOut = shown.total;
}

// A percentage keeps no amount of its own: the lines make it.
void qelRestaurantSalesReceipt::setTip(double value, int isPercent, const qelString& employeeId) {
    // Both fields are written each time, so a tip of the other kind does not linger. A value of 15
    // with isPercent set stores 15 percent and amount 0, and recompute then writes in the amount
    // the totals give; a value of 5 without it stores 0 percent and amount 5.
    sale->GratuityPercent = isPercent ? value : 0.0;
    sale->GratuityAmount = isPercent ? 0.0 : value;
    sale->GratuityPaidToEmployeeNo = employeeId;
    recompute();
}

void qelRestaurantSalesReceipt::getTip(double& value, int& isPercent, double& amount, qelString& employeeId) {
    // A percentage tip's amount is current only after this call, which writes it into the order.
    ensureTotals();
    isPercent = sale->tipIsPercent() ? 1 : 0;
    value = sale->tipValue();
    amount = sale->GratuityAmount;
    employeeId = sale->GratuityPaidToEmployeeNo;
}

bool qelRestaurantSalesReceipt::setSurcharge(double amount, qelString& message) {
    // The negated comparison also refuses NaN, which a plain test for less than 0 would let
    // through. An amount of 0 passes and takes the surcharge off.
    if (!(amount >= 0.0)) {
        message = negativeSurchargeMessage;
        return false;
    }
    sale->SurchargeAmount = amount;
    recompute();
    return true;
}

void qelRestaurantSalesReceipt::getSurcharge(double& amount) { amount = sale->SurchargeAmount; }

// Works in two passes, checking before the first write, so a line that refuses the discount leaves
// the others with the discounts they had.
bool qelRestaurantSalesReceipt::setDiscountForAll(double value, int isAmount, qelString& message) {
    // An add-on row counts within its item: the item's amount holds it.
    for (const qelCartRow& row : lines)
        if (!row.isReturn() && !row.line().discountFits(value, isAmount != 0, message)) return false;
    // This pass goes over the order's lines and not the rows, so an item is written once however
    // many add-on rows it has. RETURN lines keep the discount they have.
    for (OrderDetail& line : sale->lines) {
        if (line.isReturn()) continue;
        line.DiscountRate = value;
        line.DiscountRateIsAmount = isAmount;
    }
    recompute();
    return true;
}
