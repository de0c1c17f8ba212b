/*
 * Holds an order in memory: describes its table, loads it with its lines, add-ons and payments,
 * edits its lines and works out its totals. A load reads the header row first, because its key
 * finds the rest, then the lines, which the add-ons are attached to, and last the payments. Lines
 * are addressed by their index, which is checked at each call, and totals are worked out afresh
 * from the lines whenever asked. Orders on one thread also pass on the emptied memory of their
 * lines, from the destructor of one to the first addLine of another.
 */
#include "records/OrderHeader.h"

#include <algorithm>

#include "foundation/qelDateTime.h"
#include "foundation/qelMoney.h"
#include "records/SaleStatus.h"
#include "records/SalesRecordIo.h"

const qelRecordTable<OrderHeader>& OrderHeader::table() {
    static const qelRecordTable<OrderHeader> t = [] {
        using H = OrderHeader;
        // Status, delivery and the payments total have operations of their
        // own: a save writes them when it inserts the row, never afterwards.
        const int once = qelColumnSpec::InsertOnly;
        qelRecordTable<H> d(u"OrderHeader");
        d.text(u"OrderDate", &H::OrderDate, 10)
            .text(u"OrderDateTime", &H::OrderDateTime, 20)
            .text(u"CustomerID", &H::CustomerID, 40)
            .text(u"EmployeeID", &H::EmployeeID, 40)
            .text(u"ShipToName", &H::ShipToName, 50)
            .text(u"ShipToAddressLine1", &H::ShipToAddressLine1, 60)
            .text(u"ShipToAddressLine2", &H::ShipToAddressLine2, 60)
            .text(u"ShipToTelephone", &H::ShipToTelephone, 20)
            .text(u"ShippingMethod", &H::ShippingMethod, 40)
            .text(u"OrderStatus", &H::OrderStatus, 12, saleStatusText(SaleStatus::New), once)
            .text(u"OrderDeliveryStatus", &H::OrderDeliveryStatus, 30, u"Not Ready", once)
            .text(u"DeliveredByEmployeeID", &H::DeliveredByEmployeeID, 40, u"", once)
            .text(u"DeliveryDateTime", &H::DeliveryDateTime, 20, u"", once)
            .text(u"ServicedByEmployeeID", &H::ServicedByEmployeeID, 40)
            .text(u"OrderType", &H::OrderType, 15, u"DineIn")
            .text(u"OrderNote", &H::OrderNote, 255)
            .amount(u"GratuityAmount", &H::GratuityAmount)
            .amount(u"SurchargeAmount", &H::SurchargeAmount)
            .amount(u"GratuityPercent", &H::GratuityPercent)
            .text(u"GratuityPaidToEmployeeNo", &H::GratuityPaidToEmployeeNo, 40)
            .amount(u"OrderTotal", &H::OrderTotal)
            .amount(u"PaymentsTotal", &H::PaymentsTotal, 0.0, once)
            .text(u"ReferenceID", &H::ReferenceID, 40)
            .text(u"ReferenceType", &H::ReferenceType, 25)
            .text(u"TableID", &H::TableID, 40)
            .text(u"TableName", &H::TableName, 30)
            .whole(u"GuestCount", &H::GuestCount)
            .index(u"CustomerID")
            .index(u"EmployeeID")
            .index(u"ShipToName")
            .index(u"ShipToTelephone")
            .index(u"OrderDeliveryStatus")
            .index(u"DeliveredByEmployeeID")
            .index(u"ReferenceID");
        return d;
    }();
    return t;
}

bool OrderHeader::createSchema(IDatabase* db, qelString& report) {
    bool ok = schema().build(db, report);
    // The call stands before ok, so the line and add-on tables are still built when the header's
    // table failed, and the report covers them all.
    return SalesRecordIo::createSchemas<OrderDetail, OrderDetailAddOn>(db, report) && ok;
}

void OrderHeader::dateNow() {
    // One read of the clock: the date is the stamp's own, even at midnight.
    getNowStamp(OrderDateTime);
    // A full stamp has 14 characters and the first 8 are its date; at any other length the date is
    // read on its own.
    if (OrderDateTime.length() == 14) OrderDate.assignView(OrderDateTime.view().substr(0, 8));
    else getTodayDate(OrderDate);
}

bool OrderHeader::clear() {
    qelRecord::clear();
    // Has to follow the base class's reset. A cleared order is therefore not blank: it carries the
    // current date and time, also after a failed load.
    dateNow();
    lines.clear();
    payments.clear();
    tenders.clear();
    refunds.clear();
    loadedPaymentIds.clear();
    return true;
}

namespace {

// Readable until the thread ends: whether the thread's kept room of lines
// is made yet, and whether it is let go already (an order let go after
// that frees its own).
enum class RoomState { None, Made, Gone };
// Kept apart from the room itself, because an order destroyed late in the thread's life may ask
// after the room's destructor has run. A plain enum has no destructor and can still be read then.
thread_local RoomState lineRoomState = RoomState::None;

// The room of lines kept on the thread, as large as the lines of an order
// let go may leave (a larger order frees its own); made when asked with
// make (by the first line rung up on the thread), none once let go.
std::vector<OrderDetail>* keptLineRoom(bool make) {
    struct Kept {
        std::vector<OrderDetail> room;
        Kept() { lineRoomState = RoomState::Made; }
        ~Kept() { lineRoomState = RoomState::Gone; }
    };
    // Once the state is Gone, going on would touch a destroyed object. With None and no make, it
    // returns before the static below is constructed, so an order's destructor never creates the
    // room.
    if (lineRoomState == RoomState::Gone || (lineRoomState == RoomState::None && !make)) return nullptr;
    static thread_local Kept kept;
    return &kept.room;
}

// Limits the memory a thread holds on to after one very large order.
constexpr size_t keptLinesAtMost = 32;

}  // namespace

OrderHeader::~OrderHeader() {
    if (lines.capacity() == 0 || lines.capacity() > keptLinesAtMost) return;
    std::vector<OrderDetail>* kept = keptLineRoom(false);
    // The larger of the two rooms survives: room for 16 replaces a kept 8, while an equal or
    // smaller one is freed with its order.
    if (!kept || kept->capacity() >= lines.capacity()) return;
    // Cleared before the swap, so the kept room holds capacity but no lines; addLine takes it over
    // as an empty list. The smaller room swapped in is freed with this order.
    lines.clear();
    lines.swap(*kept);
}

bool OrderHeader::getLine(int index, OrderDetail& line) const {
    // On a bad index the caller's line is left untouched.
    if (!validIndex(index)) return false;
    line = lines[index];
    return true;
}

int OrderHeader::addLine(const qelString& productId, const qelString& sku, const qelString& serialNumber,
                         const qelString& categoryId, const qelString& name, double quantity, double unitPrice,
                         const qelString& employeeId, double tax1Rate, double tax2Rate, double tax3Rate,
                         double discountValue, bool discountIsAmount, const qelString& seatOrCheckNo,
                         bool taxExempt, bool vatIncluded, const qelString& rentalStart, const qelString& itemType,
                         const qelString& dueDate, double vatAmountPerUnit) {
    // A line is a large record: room for a few at once spares moving the
    // lines rung up so far at every other line (an order's first line takes
    // the room the thread kept of the last order let go); the new line is
    // made in its place.
    if (lines.capacity() == 0)
        if (std::vector<OrderDetail>* kept = keptLineRoom(true)) lines.swap(*kept);
    // Asks for room for 8, then 16, 32 and 64 lines. An order of 32 lines can still leave its room
    // to the next one, and one of 33 has outgrown the limit.
    if (lines.size() == lines.capacity()) lines.reserve(std::max<size_t>(8, 2 * lines.size()));
    // The reference holds only until the list grows again, so nothing below may add another line.
    OrderDetail& line = lines.emplace_back();
    line.ItemType = itemType;
    line.ProductID = productId;
    line.Sku = sku;
    line.SerialNumber = serialNumber;
    line.CategoryID = categoryId;
    line.Name = name;
    line.OrderQuantity = quantity;
    line.UnitPrice = unitPrice;
    line.EmployeeID = employeeId;
    line.Tax1Rate = tax1Rate;
    line.Tax2Rate = tax2Rate;
    line.Tax3Rate = tax3Rate;
    line.DiscountRate = discountValue;
    line.DiscountRateIsAmount = discountIsAmount ? 1 : 0;
    line.SeatOrCheckNo = seatOrCheckNo;
    line.IsTaxExempt = taxExempt ? 1 : 0;
    line.VATIncluded = vatIncluded ? 1 : 0;
    line.VATAmountPerUnit = vatAmountPerUnit;
    line.RentalStartDateTime = rentalStart;
    line.DueDate = dueDate;
    // The line is checked only once it is filled in. A refused one is taken off again, so the
    // indexes of the earlier lines and the count stay as they were.
    if (!line.becomeNewLine(qelString())) {
        lines.pop_back();
        return -1;
    }
    return getLineCount() - 1;
}

namespace {

// The days of a payment term ("NET-30" is 30), 0 for any other text.
int termDays(const qelString& term) {
    // Letter case does not matter, but only these six terms count: "net-45" gives 45, while
    // "NET-20" gives 0 and so a due date of today.
    for (int days : {15, 30, 45, 60, 75, 90})
        if (term.equalsNoCase(qelString(u"NET-") + qelString::fromInt(days))) return days;
    return 0;
}

}  // namespace

void OrderHeader::renewLines(const qelString& paymentTerm) {
    qelString termDue;
    getTodayDate(termDue);
    addDaysToDate(termDue, termDays(paymentTerm));
    std::vector<OrderDetail> renewed;
    renewed.reserve(lines.size());
    for (const OrderDetail& line : lines) {
        OrderDetail fresh;
        // A refused line is skipped, so the lines after it move down and an index taken before
        // this call may point to another line. The order's key is handed over as it stands now, so
        // it must be set before.
        if (line.asNewLine(termDue, qeluid, fresh)) renewed.push_back(std::move(fresh));
    }
    lines = std::move(renewed);
}

bool OrderHeader::addAddOn(int index, const qelString& description, double price) {
    if (!validIndex(index)) return false;
    OrderDetail& line = lines[index];
    OrderDetailAddOn addOn;
    addOn.OrderID = qeluid;
    // Ties the add-on to the line by the key the line has at this moment.
    addOn.OrderDetailID = line.qeluid;
    addOn.Description = description;
    addOn.Price = price;
    line.addOns.push_back(addOn);
    // The sum per unit is kept beside the list, so the two must change together: add-ons of 1.50
    // and 0.75 raise it by 2.25.
    line.AddOnsPricePerUnit += price;
    return true;
}

bool OrderHeader::setLineShippedQuantity(int index, double quantity, qelString& message) {
    if (!validIndex(index)) return false;
    // Compared in cents, so that 0.1 + 0.2 shipped passes against 0.3 ordered although the doubles
    // differ in their last bits. The message is set only here; a bad index returns false without
    // one.
    if (qelMoney::cents(quantity) > qelMoney::cents(lines[index].OrderQuantity)) {
        message = u"Shipped quantity cannot exceed ordered quantity";
        return false;
    }
    lines[index].ShippedQuantity = quantity;
    return true;
}

bool OrderHeader::setLineKitchenPrintedQuantity(int index, double quantity) {
    if (!validIndex(index)) return false;
    OrderDetail& line = lines[index];
    // Too large a quantity is cut down rather than refused: 5 printed of 3 ordered is kept as 3.
    line.OrderQuantityPrintedToKitchen = quantity > line.OrderQuantity ? line.OrderQuantity : quantity;
    return true;
}

// Changes only the lines in memory; markLinesPrintedToKitchen does the same for the stored rows.
bool OrderHeader::markAllLinesPrintedToKitchen() {
    for (OrderDetail& line : lines) {
        line.OrderQuantityPrintedToKitchen = line.OrderQuantity;
        for (OrderDetailAddOn& addOn : line.addOns) addOn.printedToKitchen = 1.0;
    }
    return true;
}

bool OrderHeader::markLinesPrintedToKitchen(const qelString& orderKey, qelString& message) {
    auto q = [](const char16_t* name) { return qelRecordStore::quoted(qelString(name)); };
    // One statement gives each row its own ordered quantity, so the order need not be loaded. The
    // key travels as a parameter, not as part of the text. Add-ons are not touched, as their
    // printed mark has no column.
    return qelRecordStore::execute(qelString(u"UPDATE ") + qelRecordStore::quoted(OrderDetail::tableName()) +
                                       u" SET " + q(u"OrderQuantityPrintedToKitchen") + u" = " +
                                       q(u"OrderQuantity") + u" WHERE " + SalesRecordIo::matches(u"OrderID"),
                                   {qelSqlValue(orderKey)}, message);
}

bool OrderHeader::setLineGiftCertificateId(int index, const qelString& id) {
    if (!validIndex(index)) return false;
    lines[index].GiftCertificateID = id;
    return true;
}

bool OrderHeader::setLinePromotionId(int index, const qelString& id) {
    if (!validIndex(index)) return false;
    lines[index].PromotionID = id;
    return true;
}

bool OrderHeader::computeLineAmountsAt(int index, double& tax1, double& tax2, double& tax3, double& discount) const {
    if (!validIndex(index)) return false;
    const OrderDetail& line = lines[index];
    return line.computeLineAmounts(line.DiscountRate, line.DiscountRateIsAmount != 0, tax1, tax2, tax3, discount);
}

bool OrderHeader::computeTotals(double& subtotal, double& tax, double& discount, double& gratuity, double& surcharge,
                                double& total) const {
    // Set before the check for lines, so these two are filled in even when the answer is false;
    // the other results are then left as the caller had them.
    gratuity = GratuityAmount;
    surcharge = SurchargeAmount;
    if (lines.empty()) return false;
    OrderTotals t = totals();
    subtotal = t.subtotal;
    tax = t.tax;
    discount = t.discount;
    // Replaces the stored amount set above, since a tip given as a percentage is worked out from
    // the lines.
    gratuity = t.tip;
    total = t.total;
    return true;
}

// With a GratuityPercent of 18 and a GratuityAmount of 5.00, the tip is 18 percent and the amount
// is ignored.
OrderTotals OrderHeader::totals() const {
    // A tip stored as a percentage follows the lines.
    return computeOrderTotals(lines, tipValue(), tipIsPercent(), SurchargeAmount);
}

// Uses the payment rows as read or saved, not the tenders being worked on, which balanceOfTenders
// covers.
OrderBalance OrderHeader::balance() const { return balance(payments); }

double OrderHeader::totalToStore() const { return totalToStore(totals()); }

double OrderHeader::totalToStore(const OrderTotals& t) const {
    // Holds even when a tip or surcharge is set.
    if (lines.empty()) return 0.0;
    return qelMoney::round(t.total);
}

bool OrderHeader::loadByUid(const qelString& key) {
    clear();
    if (key.isEmpty() || !loadWhere({SalesRecordIo::equals(u"qeluid", key)})) return false;
    // The order of the calls matters: add-ons need the lines they belong to. If one fails, the
    // clear below drops what was read, so no half-loaded order is left.
    if (loadLines() && loadAddOns() && loadOrderPayments()) return true;
    clear();
    return false;
}

bool OrderHeader::loadByNativeId(const qelString& number) {
    clear();
    // The row found by its number is the row of its key: read once.
    if (number.isEmpty() || !loadWhere({SalesRecordIo::equals(u"NativeID", number)}) || qeluid.isEmpty()) {
        // A row without a key counts as not found, since lines, add-ons and payments are all
        // looked up by that key.
        clear();
        return false;
    }
    if (loadLines() && loadAddOns() && loadOrderPayments()) return true;
    clear();
    return false;
}

bool OrderHeader::loadLines() { return SalesRecordIo::loadChildren(u"OrderID", qeluid, lines); }

bool OrderHeader::loadAddOns() { return SalesRecordIo::loadAddOnsOf<OrderDetailAddOn>(qeluid, lines); }

bool OrderHeader::reloadPayments() {
    if (!loadOrderPayments()) return false;
    double sum = 0.0;
    for (const OrderPayment& p : payments) sum += p.PaymentAmount;
    // Rounded because a sum of doubles drifts: 0.1 + 0.2 becomes 0.3 again. This sets the member
    // only; a save writes that column just when it inserts the row.
    PaymentsTotal = roundToDecimals(sum, 2);
    return true;
}

bool OrderHeader::loadOrderPayments() {
    if (!OrderPayment::loadAllForOrder(qeluid, payments)) return false;
    // The keys are noted apart from the payments, so a save can tell which rows were read with the
    // order and delete those missing from its list. A failed read returns earlier and leaves the
    // old keys.
    loadedPaymentIds.clear();
    for (const OrderPayment& p : payments) loadedPaymentIds.push_back(p.qeluid);
    return true;
}

bool OrderHeader::findOrderUidByReference(const qelString& referenceId, const qelString& referenceType,
                                          qelString& key) {
    // Emptied first, so a search that finds nothing cannot leave an earlier key behind.
    key = qelString();
    int handle = 0;
    if (!qelRecordStore::openFirst(tableName(),
                                   {SalesRecordIo::equals(u"ReferenceID", referenceId),
                                    SalesRecordIo::equals(u"ReferenceType", referenceType)},
                                   handle))
        return false;
    qelRecordStore::get(handle, qelString(u"qeluid"), key);
    // The handle is open only past the check above, and is closed before the key is judged, so
    // both answers release it.
    qelRecordStore::close(handle);
    return !key.isEmpty();
}
