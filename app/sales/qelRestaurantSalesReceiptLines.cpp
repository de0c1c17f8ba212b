// The cart's line operations: adding and removing lines and add-ons of the
// order shown, stepping quantities, and the per-line fields and marks, each
// read from and written to the order's line itself.

#include "app/sales/qelRestaurantSalesReceipt.h"

#include <algorithm>

#include "records/LineTaxCalculator.h"

namespace {

// What a row outside the rows, or an add-on row, shows of a line's fields.
const OrderDetail& defaultLine() {
    static const OrderDetail line = [] {
        OrderDetail d;
        d.SeatOrCheckNo = u"1";
        return d;
    }();
    return line;
}

}  // namespace

void qelRestaurantSalesReceipt::changed(int index) {
    modified = 1;
    invalidateLine(index);
    // An item's add-on rows show amounts of its quantity.
    if (validIndex(index) && !lines[static_cast<size_t>(index)].isAddOn)
        for (int i = index + 1; validIndex(i) && lines[static_cast<size_t>(i)].isAddOn; ++i) invalidateLine(i);
    totalsChanged();
    flushChanges();
}

// --- the order shown ---

void qelRestaurantSalesReceipt::numberRows() {
    int line = -1, addOn = -1;
    for (qelCartRow& row : lines) {
        row.lines = &sale->lines;
        if (row.isAddOn) {
            row.lineIndex = line;
            row.addOnIndex = ++addOn;
        } else {
            row.lineIndex = ++line;
            row.addOnIndex = addOn = -1;
        }
    }
}

void qelRestaurantSalesReceipt::showOrder(OrderHeader& order) {
    sale = &order;
    showOrderLines();
}

void qelRestaurantSalesReceipt::showOrderLines() {
    lines.clear();
    for (const OrderDetail& line : sale->lines) {
        qelCartRow item;
        item.lineId = nextLineId++;
        lines.push_back(item);
        for (size_t a = 0; a < line.addOns.size(); ++a) {
            qelCartRow addOn;
            addOn.lineId = nextLineId++;
            addOn.parentLineId = item.lineId;
            addOn.isAddOn = 1;
            lines.push_back(addOn);
        }
    }
    numberRows();
    const int count = static_cast<int>(lines.size());
    selectedRow = std::min(selectedRow, std::max(0, count - 1));
    if (lastVisibleRow > count - 1) lastVisibleRow = count - 1;
    if (firstVisibleRow > std::max(0, count - 1)) firstVisibleRow = std::max(0, count - 1);
    // The ticket stands as if each line had been rung up in turn: on the last item.
    for (int index = 0; pageRows > 0 && index < count; ++index) {
        if (lines[static_cast<size_t>(index)].isAddOn) continue;
        setSelectedRow(index);
        lastVisibleRow = index;
        firstVisibleRow = std::max(0, index - pageRows + 1);
    }
    if (count > 0) modified = 1;
    totalsChanged();
    invalidateAll();
}

bool qelRestaurantSalesReceipt::validIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(lines.size())) return false;
    const qelCartRow& row = lines[static_cast<size_t>(index)];
    if (row.lineIndex < 0 || row.lineIndex >= static_cast<int>(sale->lines.size())) return false;
    return !row.isAddOn || row.addOnIndex < static_cast<int>(row.line().addOns.size());
}

OrderDetail* qelRestaurantSalesReceipt::itemLine(int index, bool ofAddOn) {
    if (!validIndex(index)) return nullptr;
    const qelCartRow& row = lines[static_cast<size_t>(index)];
    if (row.isAddOn && !ofAddOn) return nullptr;
    return &sale->lines[static_cast<size_t>(row.lineIndex)];
}

OrderDetailAddOn* qelRestaurantSalesReceipt::addOnAt(int index) {
    if (!validIndex(index) || !lines[static_cast<size_t>(index)].isAddOn) return nullptr;
    const qelCartRow& row = lines[static_cast<size_t>(index)];
    return &sale->lines[static_cast<size_t>(row.lineIndex)].addOns[static_cast<size_t>(row.addOnIndex)];
}

// --- adding and removing ---

int qelRestaurantSalesReceipt::addLine(const qelString& itemType, double quantity, const qelString& name,
                                       double unitPrice, int noKitchenTicket) {
    OrderDetail line;
    line.ItemType = itemType;
    line.OrderQuantity = quantity;
    line.Name = name;
    line.UnitPrice = unitPrice;
    line.SeatOrCheckNo = u"1";
    line.unstored.noKitchenTicket = noKitchenTicket;
    sale->lines.push_back(std::move(line));
    qelCartRow row;
    row.lineId = nextLineId++;
    lines.push_back(row);
    numberRows();
    int index = static_cast<int>(lines.size()) - 1;
    if (pageRows > 0) {
        setSelectedRow(index);
        lastVisibleRow = index;
        firstVisibleRow = std::max(0, index - pageRows + 1);
    }
    changed(index);
    return index;
}

int qelRestaurantSalesReceipt::addAddOnLine(const qelString& name, const qelString& priceText, int parentLineId,
                                            int noKitchenTicket, int reservedValue) {
    int id = nextLineId++;
    auto parent =
        std::find_if(lines.begin(), lines.end(), [&](const qelCartRow& l) { return l.lineId == parentLineId; });
    // Add-ons hang under item lines only.
    if (parent == lines.end() || parent->isAddOn) return -1;
    OrderDetail* item = itemLine(static_cast<int>(parent - lines.begin()));
    if (!item) return -1;
    auto at = parent + 1;
    while (at != lines.end() && at->isAddOn && at->parentLineId == parentLineId) ++at;
    OrderDetailAddOn addOn;
    addOn.Description = name;
    addOn.Price = priceText.toDouble();
    addOn.noKitchenTicket = noKitchenTicket;
    addOn.reserved = reservedValue;
    item->addOns.push_back(addOn);
    item->sumAddOnPrices();
    qelCartRow row;
    row.lineId = id;
    row.parentLineId = parentLineId;
    row.isAddOn = 1;
    int index = static_cast<int>(at - lines.begin());
    lines.insert(at, row);
    numberRows();
    invalidateLinesFrom(index);
    recompute();
    return index;
}

void qelRestaurantSalesReceipt::removeLine(int index) {
    if (!validIndex(index)) return;
    const qelCartRow row = lines[static_cast<size_t>(index)];
    OrderDetail& line = sale->lines[static_cast<size_t>(row.lineIndex)];
    if (row.isAddOn) {
        line.addOns.erase(line.addOns.begin() + row.addOnIndex);
        line.sumAddOnPrices();
    } else {
        sale->lines.erase(sale->lines.begin() + row.lineIndex);
    }
    lines.erase(lines.begin() + index);
    std::erase_if(lines, [&](const qelCartRow& l) { return l.parentLineId == row.lineId; });
    numberRows();
    int count = static_cast<int>(lines.size());
    selectedRow = std::min(selectedRow, count - 1);
    if (lastVisibleRow > count - 1) lastVisibleRow = count - 1;
    if (firstVisibleRow > std::max(0, count - 1)) firstVisibleRow = std::max(0, count - 1);
    damage.all = true;
    changed(index);
}

void qelRestaurantSalesReceipt::clearLines() {
    lines.clear();
    sale->lines.clear();
    // The tip's employee stays: the next tip goes to the same one.
    sale->GratuityAmount = sale->GratuityPercent = sale->SurchargeAmount = 0.0;
    shown = OrderTotals();
    firstVisibleRow = 0;
    lastVisibleRow = -1;
    selectedRow = 0;
    modified = 0;
    totalsStale = false;
    invalidateAll();
}

bool qelRestaurantSalesReceipt::incrementSelectedQuantity() {
    OrderDetail* line = itemLine(selectedRow);
    if (!line) return false;
    ++line->OrderQuantity;
    changed(selectedRow);
    return true;
}

bool qelRestaurantSalesReceipt::decrementSelectedQuantity() {
    OrderDetail* line = itemLine(selectedRow);
    if (!line || line->OrderQuantity < 2) return false;
    --line->OrderQuantity;
    changed(selectedRow);
    return true;
}

// --- selection and counts ---

int qelRestaurantSalesReceipt::getLineCount(int& count) const {
    count = static_cast<int>(lines.size());
    return count;
}

int qelRestaurantSalesReceipt::getSelectedIndex() const { return validIndex(selectedRow) ? selectedRow : -1; }

void qelRestaurantSalesReceipt::selectLine(int index) {
    if (!validIndex(index)) return;
    setSelectedRow(index);
    flushChanges();
}

int qelRestaurantSalesReceipt::getLineId(int index) const {
    return validIndex(index) ? lines[static_cast<size_t>(index)].lineId : -1;
}

int qelRestaurantSalesReceipt::getLineParentId(int index) const {
    return validIndex(index) ? lines[static_cast<size_t>(index)].parentLineId : -1;
}

int qelRestaurantSalesReceipt::isAddOnLine(int index) const {
    return validIndex(index) ? lines[static_cast<size_t>(index)].isAddOn : 0;
}

// --- per-line setters: an add-on row has its name, price and kitchen mark
// of its own; the other fields are its item's, and stay as they are ---

void qelRestaurantSalesReceipt::setLineOrderDetailId(int index, const qelString& text) {
    if (!validIndex(index)) return;
    if (OrderDetail* line = itemLine(index)) line->qeluid = text;
    modified = 1;
}

void qelRestaurantSalesReceipt::setLineQuantityAdjustable(int index, int flag) {
    if (!validIndex(index)) return;
    int& adjustable = lines[static_cast<size_t>(index)].quantityAdjustable;
    if (adjustable == flag) return;
    adjustable = flag;
    invalidateLine(index);
    flushChanges();
}

void qelRestaurantSalesReceipt::setLineProductId(int index, const qelString& text) {
    if (!validIndex(index)) return;
    if (OrderDetail* line = itemLine(index)) line->ProductID = text;
    changed(index);
}

void qelRestaurantSalesReceipt::setLineSku(int index, const qelString& text) {
    if (!validIndex(index)) return;
    if (OrderDetail* line = itemLine(index)) {
        line->Sku = text;
        line->exemptGiftCertificate();
    }
    changed(index);
}

void qelRestaurantSalesReceipt::setLineSerialNumber(int index, const qelString& text) {
    if (!validIndex(index)) return;
    if (OrderDetail* line = itemLine(index)) line->SerialNumber = text;
    changed(index);
}

void qelRestaurantSalesReceipt::setLineName(int index, const qelString& text) {
    if (!validIndex(index)) return;
    if (OrderDetailAddOn* addOn = addOnAt(index)) addOn->Description = text;
    else itemLine(index)->Name = text;
    changed(index);
}

void qelRestaurantSalesReceipt::setLineEmployee(int index, const qelString& id, const qelString& name) {
    if (!validIndex(index)) return;
    if (OrderDetail* line = itemLine(index)) {
        line->EmployeeID = id;
        line->unstored.employeeName = name.isEmpty() ? id : name;
    }
    changed(index);
}

void qelRestaurantSalesReceipt::setLineCategory(int index, const qelString& id, const qelString& text) {
    if (!validIndex(index)) return;
    if (OrderDetail* line = itemLine(index)) {
        line->CategoryID = id;
        line->unstored.categoryText = text;
    }
    changed(index);
}

void qelRestaurantSalesReceipt::setLineServiceFlag(int index, int flag) {
    if (!validIndex(index)) return;
    if (OrderDetail* line = itemLine(index)) line->unstored.isServiceProduct = flag;
    changed(index);
}

void qelRestaurantSalesReceipt::setLineQuantityPrintedToKitchen(int index, double count) {
    if (!validIndex(index)) return;
    if (OrderDetailAddOn* addOn = addOnAt(index)) addOn->printedToKitchen = count;
    else itemLine(index)->OrderQuantityPrintedToKitchen = count;
    changed(index);
}

void qelRestaurantSalesReceipt::setLineUnitPrice(int index, double price) {
    if (!validIndex(index)) return;
    if (OrderDetailAddOn* addOn = addOnAt(index)) {
        addOn->Price = price;
        itemLine(index, true)->sumAddOnPrices();
    } else {
        itemLine(index)->UnitPrice = price;
    }
    changed(index);
}

void qelRestaurantSalesReceipt::setLineTaxInfo(int index, int taxExempt, int vatIncluded, double vatPerUnit,
                                               double rate1, double rate2, double rate3) {
    if (!validIndex(index)) return;
    if (OrderDetail* line = itemLine(index)) {
        line->IsTaxExempt = taxExempt;
        line->VATIncluded = vatIncluded;
        line->VATAmountPerUnit = vatPerUnit;
        line->Tax1Rate = rate1;
        line->Tax2Rate = rate2;
        line->Tax3Rate = rate3;
        line->exemptGiftCertificate();
    }
    changed(index);
}

bool qelRestaurantSalesReceipt::setLineDiscount(int index, double value, int isAmount, qelString& message) {
    if (!validIndex(index)) return true;
    OrderDetail* line = itemLine(index);
    if (line && line->isReturn()) return true;
    if (!checkDiscount(index, value, isAmount, message)) return false;
    if (line) {
        line->DiscountRate = value;
        line->DiscountRateIsAmount = isAmount;
    }
    changed(index);
    return true;
}

void qelRestaurantSalesReceipt::setReturnedLineDiscount(int index, double value, int isAmount) {
    OrderDetail* line = itemLine(index);
    if (!line || !line->isReturn()) return;
    line->DiscountRate = value;
    line->DiscountRateIsAmount = isAmount;
    changed(index);
}

void qelRestaurantSalesReceipt::setLineDate(int index, const qelString& text) {
    if (!validIndex(index)) return;
    if (OrderDetail* line = itemLine(index)) line->unstored.date = text;
    changed(index);
}

void qelRestaurantSalesReceipt::setLineTime(int index, const qelString& text) {
    if (!validIndex(index)) return;
    if (OrderDetail* line = itemLine(index)) line->unstored.time = text;
    changed(index);
}

void qelRestaurantSalesReceipt::setLineDueDate(int index, const qelString& text) {
    if (!validIndex(index)) return;
    if (OrderDetail* line = itemLine(index)) line->DueDate = text;
    changed(index);
}

void qelRestaurantSalesReceipt::setLineSeat(int index, const qelString& text) {
    if (!validIndex(index)) return;
    if (OrderDetail* line = itemLine(index)) line->SeatOrCheckNo = text;
    changed(index);
}

// --- per-line getters ---

const OrderDetail& qelRestaurantSalesReceipt::lineOrDefault(int index) const {
    if (!validIndex(index) || lines[static_cast<size_t>(index)].isAddOn) return defaultLine();
    return lines[static_cast<size_t>(index)].line();
}

void qelRestaurantSalesReceipt::getLineOrderDetailId(int index, qelString& out) const {
    out = lineOrDefault(index).getUid();
}

void qelRestaurantSalesReceipt::getLineProductId(int index, qelString& out) const {
    out = lineOrDefault(index).ProductID;
}

void qelRestaurantSalesReceipt::getLineSku(int index, qelString& out) const { out = lineOrDefault(index).Sku; }

void qelRestaurantSalesReceipt::getLineSerialNumber(int index, qelString& out) const {
    out = lineOrDefault(index).SerialNumber;
}

void qelRestaurantSalesReceipt::getLineName(int index, qelString& out) const {
    out = validIndex(index) ? lines[static_cast<size_t>(index)].name() : qelString();
}

void qelRestaurantSalesReceipt::getLineItemType(int index, qelString& out) const {
    out = lineOrDefault(index).ItemType;
}

void qelRestaurantSalesReceipt::getLineEmployee(int index, qelString& id, qelString& name) const {
    const OrderDetail& line = lineOrDefault(index);
    id = line.EmployeeID;
    name = line.unstored.employeeName;
}

void qelRestaurantSalesReceipt::getLineCategory(int index, qelString& id, qelString& text) const {
    const OrderDetail& line = lineOrDefault(index);
    id = line.CategoryID;
    text = line.unstored.categoryText;
}

void qelRestaurantSalesReceipt::getLineQuantity(int index, double& out) const {
    out = validIndex(index) ? lines[static_cast<size_t>(index)].quantity() : 0.0;
}

void qelRestaurantSalesReceipt::getLineQuantityPrintedToKitchen(int index, double& out) const {
    out = validIndex(index) ? lines[static_cast<size_t>(index)].quantityPrintedToKitchen() : 0.0;
}

void qelRestaurantSalesReceipt::getLineUnitPrice(int index, double& out) const {
    out = validIndex(index) ? lines[static_cast<size_t>(index)].unitPrice() : 0.0;
}

void qelRestaurantSalesReceipt::getLineTaxInfo(int index, int& taxExempt, int& vatIncluded, double& vatPerUnit,
                                               double& rate1, double& rate2, double& rate3, double& lineTax) const {
    const OrderDetail& line = lineOrDefault(index);
    taxExempt = line.IsTaxExempt;
    vatIncluded = line.VATIncluded;
    vatPerUnit = line.VATAmountPerUnit;
    rate1 = line.Tax1Rate;
    rate2 = line.Tax2Rate;
    rate3 = line.Tax3Rate;
    // The tax of the line's own price, without its add-ons.
    LineAmounts a = calculateLineAmounts(line.OrderQuantity, line.UnitPrice, 0.0, line.IsTaxExempt != 0,
                                         line.VATIncluded != 0, line.VATAmountPerUnit, line.Tax1Rate, line.Tax2Rate,
                                         line.Tax3Rate, line.DiscountRate, line.DiscountRateIsAmount != 0);
    lineTax = a.tax1 + a.tax2 + a.tax3;
}

void qelRestaurantSalesReceipt::getLineDiscount(int index, double& value, int& isAmount) const {
    const OrderDetail& line = lineOrDefault(index);
    value = line.DiscountRate;
    isAmount = line.DiscountRateIsAmount;
}

void qelRestaurantSalesReceipt::getLineDueDate(int index, qelString& out) const {
    out = lineOrDefault(index).DueDate;
}

void qelRestaurantSalesReceipt::getLineSeat(int index, qelString& out) const {
    out = lineOrDefault(index).SeatOrCheckNo;
}

// --- marks ---

void qelRestaurantSalesReceipt::setLineProperty(int index, const qelString& name, const qelString& value) {
    if (OrderDetail* line = itemLine(index)) line->setProperty(name, value);
}

bool qelRestaurantSalesReceipt::getLineProperty(int index, const qelString& name, qelString& value) const {
    value = qelString();
    if (!validIndex(index) || lines[static_cast<size_t>(index)].isAddOn) return false;
    return lines[static_cast<size_t>(index)].line().getProperty(name, value);
}

