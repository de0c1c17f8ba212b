// The cart's line operations: adding, removing, stepping quantities, and
// the per-line fields and properties.

#include "app/sales/qelRestaurantSalesReceipt.h"

#include <algorithm>

#include "records/LineTaxCalculator.h"

namespace {

const qelReceiptLine& defaultLine() {
    static const qelReceiptLine line;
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

// --- adding and removing ---

int qelRestaurantSalesReceipt::addLine(const qelString& itemType, double quantity, const qelString& name,
                                       double unitPrice, int noKitchenTicket) {
    qelReceiptLine line;
    line.lineId = nextLineId++;
    line.itemType = itemType;
    line.quantity = quantity;
    line.name = name;
    line.unitPrice = unitPrice;
    line.noKitchenTicket = noKitchenTicket;
    lines.push_back(std::move(line));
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
    auto parent = std::find_if(lines.begin(), lines.end(),
                               [&](const qelReceiptLine& l) { return l.lineId == parentLineId; });
    // Add-ons hang under item lines only.
    if (parent == lines.end() || parent->isAddOn) return -1;
    auto at = parent + 1;
    while (at != lines.end() && at->isAddOn && at->parentLineId == parentLineId) ++at;
    qelReceiptLine line;
    line.lineId = id;
    line.parentLineId = parentLineId;
    line.isAddOn = 1;
    line.quantity = 1;
    line.unitPrice = priceText.toDouble();
    line.name = name;
    line.noKitchenTicket = noKitchenTicket;
    line.reserved = reservedValue;
    int index = static_cast<int>(at - lines.begin());
    lines.insert(at, std::move(line));
    invalidateLinesFrom(index);
    recompute();
    return index;
}

void qelRestaurantSalesReceipt::removeLine(int index) {
    if (!validIndex(index)) return;
    int removedId = lines[static_cast<size_t>(index)].lineId;
    lines.erase(lines.begin() + index);
    std::erase_if(lines, [&](const qelReceiptLine& l) { return l.parentLineId == removedId; });
    int count = static_cast<int>(lines.size());
    selectedRow = std::min(selectedRow, count - 1);
    if (lastVisibleRow > count - 1) lastVisibleRow = count - 1;
    if (firstVisibleRow > std::max(0, count - 1)) firstVisibleRow = std::max(0, count - 1);
    damage.all = true;
    changed(index);
}

void qelRestaurantSalesReceipt::clearLines() {
    lines.clear();
    tipValue = tipAmount = surcharge = subtotal = tax = discount = total = 0.0;
    tipIsPercent = 0;
    paidAmount = 0.0;
    firstVisibleRow = 0;
    lastVisibleRow = -1;
    selectedRow = 0;
    modified = 0;
    totalsStale = false;
    invalidateAll();
}

bool qelRestaurantSalesReceipt::incrementSelectedQuantity() {
    if (!validIndex(selectedRow) || lines[static_cast<size_t>(selectedRow)].isAddOn) return false;
    ++lines[static_cast<size_t>(selectedRow)].quantity;
    changed(selectedRow);
    return true;
}

bool qelRestaurantSalesReceipt::decrementSelectedQuantity() {
    if (!validIndex(selectedRow)) return false;
    qelReceiptLine& line = lines[static_cast<size_t>(selectedRow)];
    if (line.isAddOn || line.quantity < 2) return false;
    --line.quantity;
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

// --- per-line setters ---

void qelRestaurantSalesReceipt::setLineOrderDetailId(int index, const qelString& text) {
    if (!validIndex(index)) return;
    lines[static_cast<size_t>(index)].orderDetailId = text;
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
    lines[static_cast<size_t>(index)].productId = text;
    changed(index);
}

void qelRestaurantSalesReceipt::setLineSku(int index, const qelString& text) {
    if (!validIndex(index)) return;
    lines[static_cast<size_t>(index)].sku = text;
    changed(index);
}

void qelRestaurantSalesReceipt::setLineSerialNumber(int index, const qelString& text) {
    if (!validIndex(index)) return;
    lines[static_cast<size_t>(index)].serialNumber = text;
    changed(index);
}

void qelRestaurantSalesReceipt::setLineName(int index, const qelString& text) {
    if (!validIndex(index)) return;
    lines[static_cast<size_t>(index)].name = text;
    changed(index);
}

void qelRestaurantSalesReceipt::setLineEmployee(int index, const qelString& id, const qelString& name) {
    if (!validIndex(index)) return;
    qelReceiptLine& line = lines[static_cast<size_t>(index)];
    line.employeeId = id;
    line.employeeName = name.isEmpty() ? id : name;
    changed(index);
}

void qelRestaurantSalesReceipt::setLineCategory(int index, const qelString& id, const qelString& text) {
    if (!validIndex(index)) return;
    qelReceiptLine& line = lines[static_cast<size_t>(index)];
    line.categoryId = id;
    line.categoryText = text;
    changed(index);
}

void qelRestaurantSalesReceipt::setLineServiceFlag(int index, int flag) {
    if (!validIndex(index)) return;
    lines[static_cast<size_t>(index)].isServiceProduct = flag;
    changed(index);
}

void qelRestaurantSalesReceipt::setLineQuantityPrintedToKitchen(int index, double count) {
    if (!validIndex(index)) return;
    lines[static_cast<size_t>(index)].quantityPrintedToKitchen = count;
    changed(index);
}

void qelRestaurantSalesReceipt::setLineUnitPrice(int index, double price) {
    if (!validIndex(index)) return;
    lines[static_cast<size_t>(index)].unitPrice = price;
    changed(index);
}

void qelRestaurantSalesReceipt::setLineTaxInfo(int index, int taxExempt, int vatIncluded, double vatPerUnit,
                                               double rate1, double rate2, double rate3) {
    if (!validIndex(index)) return;
    qelReceiptLine& line = lines[static_cast<size_t>(index)];
    line.isTaxExempt = taxExempt;
    line.vatIncluded = vatIncluded;
    line.vatPerUnit = vatPerUnit;
    line.tax1Rate = rate1;
    line.tax2Rate = rate2;
    line.tax3Rate = rate3;
    changed(index);
}

bool qelRestaurantSalesReceipt::setLineDiscount(int index, double value, int isAmount, qelString& message) {
    if (!validIndex(index)) return true;
    qelReceiptLine& line = lines[static_cast<size_t>(index)];
    if (line.isReturn()) return true;
    if (!checkDiscount(index, value, isAmount, message)) return false;
    line.discountValue = value;
    line.discountIsAmount = isAmount;
    changed(index);
    return true;
}

void qelRestaurantSalesReceipt::setReturnedLineDiscount(int index, double value, int isAmount) {
    if (!validIndex(index)) return;
    qelReceiptLine& line = lines[static_cast<size_t>(index)];
    if (!line.isReturn()) return;
    line.discountValue = value;
    line.discountIsAmount = isAmount;
    changed(index);
}

void qelRestaurantSalesReceipt::setLineDate(int index, const qelString& text) {
    if (!validIndex(index)) return;
    lines[static_cast<size_t>(index)].date = text;
    changed(index);
}

void qelRestaurantSalesReceipt::setLineTime(int index, const qelString& text) {
    if (!validIndex(index)) return;
    lines[static_cast<size_t>(index)].time = text;
    changed(index);
}

void qelRestaurantSalesReceipt::setLineDueDate(int index, const qelString& text) {
    if (!validIndex(index)) return;
    lines[static_cast<size_t>(index)].dueDate = text;
    changed(index);
}

void qelRestaurantSalesReceipt::setLineSeat(int index, const qelString& text) {
    if (!validIndex(index)) return;
    lines[static_cast<size_t>(index)].seatOrCheckNo = text;
    changed(index);
}

// --- per-line getters ---

const qelReceiptLine& qelRestaurantSalesReceipt::lineOrDefault(int index) const {
    return validIndex(index) ? lines[static_cast<size_t>(index)] : defaultLine();
}

void qelRestaurantSalesReceipt::getLineOrderDetailId(int index, qelString& out) const {
    out = lineOrDefault(index).orderDetailId;
}

void qelRestaurantSalesReceipt::getLineProductId(int index, qelString& out) const {
    out = lineOrDefault(index).productId;
}

void qelRestaurantSalesReceipt::getLineSku(int index, qelString& out) const { out = lineOrDefault(index).sku; }

void qelRestaurantSalesReceipt::getLineSerialNumber(int index, qelString& out) const {
    out = lineOrDefault(index).serialNumber;
}

void qelRestaurantSalesReceipt::getLineName(int index, qelString& out) const { out = lineOrDefault(index).name; }

void qelRestaurantSalesReceipt::getLineItemType(int index, qelString& out) const {
    out = lineOrDefault(index).itemType;
}

void qelRestaurantSalesReceipt::getLineEmployee(int index, qelString& id, qelString& name) const {
    const qelReceiptLine& line = lineOrDefault(index);
    id = line.employeeId;
    name = line.employeeName;
}

void qelRestaurantSalesReceipt::getLineCategory(int index, qelString& id, qelString& text) const {
    const qelReceiptLine& line = lineOrDefault(index);
    id = line.categoryId;
    text = line.categoryText;
}

void qelRestaurantSalesReceipt::getLineQuantity(int index, double& out) const {
    out = lineOrDefault(index).quantity;
}

void qelRestaurantSalesReceipt::getLineQuantityPrintedToKitchen(int index, double& out) const {
    out = lineOrDefault(index).quantityPrintedToKitchen;
}

void qelRestaurantSalesReceipt::getLineUnitPrice(int index, double& out) const {
    out = lineOrDefault(index).unitPrice;
}

void qelRestaurantSalesReceipt::getLineTaxInfo(int index, int& taxExempt, int& vatIncluded, double& vatPerUnit,
                                               double& rate1, double& rate2, double& rate3, double& lineTax) const {
    const qelReceiptLine& line = lineOrDefault(index);
    taxExempt = line.isTaxExempt;
    vatIncluded = line.vatIncluded;
    vatPerUnit = line.vatPerUnit;
    rate1 = line.tax1Rate;
    rate2 = line.tax2Rate;
    rate3 = line.tax3Rate;
    LineAmounts a = calculateLineAmounts(line.quantity, line.unitPrice, 0.0, line.isTaxExempt != 0,
                                         line.vatIncluded != 0, line.vatPerUnit, line.tax1Rate, line.tax2Rate,
                                         line.tax3Rate, line.discountValue, line.discountIsAmount != 0);
    lineTax = a.tax1 + a.tax2 + a.tax3;
}

void qelRestaurantSalesReceipt::getLineDiscount(int index, double& value, int& isAmount) const {
    const qelReceiptLine& line = lineOrDefault(index);
    value = line.discountValue;
    isAmount = line.discountIsAmount;
}

void qelRestaurantSalesReceipt::getLineDueDate(int index, qelString& out) const {
    out = lineOrDefault(index).dueDate;
}

void qelRestaurantSalesReceipt::getLineSeat(int index, qelString& out) const {
    out = lineOrDefault(index).seatOrCheckNo;
}

// --- properties ---

void qelRestaurantSalesReceipt::setLineProperty(int index, const qelString& name, const qelString& value) {
    if (!validIndex(index)) return;
    std::vector<qelProperty>& properties = lines[static_cast<size_t>(index)].properties;
    for (qelProperty& p : properties)
        if (p.name.equalsNoCase(name)) {
            p.value = value;
            return;
        }
    properties.emplace_back(name, value);
}

bool qelRestaurantSalesReceipt::getLineProperty(int index, const qelString& name, qelString& value) const {
    value = qelString();
    if (!validIndex(index)) return false;
    for (const qelProperty& p : lines[static_cast<size_t>(index)].properties)
        if (p.name.equalsNoCase(name)) {
            value = p.value;
            return true;
        }
    return false;
}
