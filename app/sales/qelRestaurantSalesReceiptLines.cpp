// The cart's line operations: showing the lines the order is given, adding
// and removing its lines and add-ons, stepping quantities, and a row's line
// changed by the screen, each the order's line itself.

#include "app/sales/qelRestaurantSalesReceipt.h"

#include <algorithm>

// Collects the marks for the row, its add-on rows and the totals first and flushes once at the
// end. The index may lie outside the rows, as after removeLine took the last one; the add-on loop
// is then skipped.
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
    // Relies on the rows standing in the same order as the order's lines, each item directly
    // followed by its add-ons. An item takes the next line number and restarts the add-on count;
    // an add-on takes the line number of the item above it. The rows item, add-on, add-on, item
    // get line and add-on indexes 0/-1, 0/0, 0/1 and 1/-1.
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
        // Ids go on counting and are not restarted, so an id held from the earlier rows does not
        // match a new one.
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
    // Has to come before anything that uses validIndex, since fresh rows have a line index of -1
    // and do not pass it.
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
        // Puts the item on the last row of the page: with 5 rows to a page and the item at index
        // 7, the visible rows are 3 to 7.
        firstVisibleRow = std::max(0, index - pageRows + 1);
    }
    if (count > 0) modified = 1;
    totalsChanged();
    invalidateAll();
}

// Checks the row against the order as well, because the order's lines can change behind the cart
// before showOrderLines is called. The line index is tested before row.line() uses it to reach the
// add-ons.
bool qelRestaurantSalesReceipt::validIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(lines.size())) return false;
    const qelCartRow& row = lines[static_cast<size_t>(index)];
    if (row.lineIndex < 0 || row.lineIndex >= static_cast<int>(sale->lines.size())) return false;
    return !row.isAddOn || row.addOnIndex < static_cast<int>(row.line().addOns.size());
}

// By default an add-on row gives null, which is why the quantity steps do nothing on one;
// changeLine asks for the item's line as well.
OrderDetail* qelRestaurantSalesReceipt::itemLine(int index, bool ofAddOn) {
    if (!validIndex(index)) return nullptr;
    const qelCartRow& row = lines[static_cast<size_t>(index)];
    if (row.isAddOn && !ofAddOn) return nullptr;
    return &sale->lines[static_cast<size_t>(row.lineIndex)];
}

// The pointer leads into the order's own vectors, so it holds only until lines or add-ons are
// added or removed.
OrderDetailAddOn* qelRestaurantSalesReceipt::addOnAt(int index) {
    if (!validIndex(index) || !lines[static_cast<size_t>(index)].isAddOn) return nullptr;
    const qelCartRow& row = lines[static_cast<size_t>(index)];
    return &sale->lines[static_cast<size_t>(row.lineIndex)].addOns[static_cast<size_t>(row.addOnIndex)];
}

// --- adding and removing ---

int qelRestaurantSalesReceipt::addLine(OrderDetail line) {
    // Counted before the line is moved into the order, as its add-ons cannot be relied on
    // afterwards.
    const size_t addOns = line.addOns.size();
    sale->lines.push_back(std::move(line));
    qelCartRow row;
    row.lineId = nextLineId++;
    lines.push_back(row);
    const int index = static_cast<int>(lines.size()) - 1;
    for (size_t a = 0; a < addOns; ++a) {
        qelCartRow addOn;
        addOn.lineId = nextLineId++;
        addOn.parentLineId = row.lineId;
        addOn.isAddOn = 1;
        lines.push_back(addOn);
    }
    numberRows();
    if (pageRows > 0) {
        setSelectedRow(index);
        lastVisibleRow = index;
        firstVisibleRow = std::max(0, index - pageRows + 1);
    }
    if (addOns > 0) invalidateLinesFrom(index + 1);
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
    // The add-on goes last in the item's list and its row goes after the item's other add-on rows.
    // The two places must agree, because numberRows pairs them by position. For an item at row 2
    // with add-ons at 3 and 4, the new row is 5.
    OrderDetailAddOn addOn;
    addOn.Description = name;
    addOn.Price = priceText.toDouble();
    addOn.noKitchenTicket = noKitchenTicket;
    addOn.reserved = reservedValue;
    item->addOns.push_back(addOn);
    // The item's sum of add-on prices has to be renewed before recompute asks the order for its
    // totals.
    item->sumAddOnPrices();
    qelCartRow row;
    row.lineId = id;
    row.parentLineId = parentLineId;
    row.isAddOn = 1;
    // Taken before the insert, which makes the iterator invalid.
    int index = static_cast<int>(at - lines.begin());
    lines.insert(at, row);
    numberRows();
    invalidateLinesFrom(index);
    recompute();
    return index;
}

void qelRestaurantSalesReceipt::removeLine(int index) {
    if (!validIndex(index)) return;
    // A copy, because the row is erased below while its id and indexes are still needed.
    const qelCartRow row = lines[static_cast<size_t>(index)];
    OrderDetail& line = sale->lines[static_cast<size_t>(row.lineIndex)];
    if (row.isAddOn) {
        line.addOns.erase(line.addOns.begin() + row.addOnIndex);
        line.sumAddOnPrices();
    } else {
        sale->lines.erase(sale->lines.begin() + row.lineIndex);
    }
    lines.erase(lines.begin() + index);
    // Takes the add-on rows of a removed item along, since their add-ons went with the order line.
    // For a removed add-on it finds nothing, as no row has an add-on for its parent. Removing an
    // item at row 2 with add-ons at 3 and 4 brings row 5 up to 2.
    std::erase_if(lines, [&](const qelCartRow& l) { return l.parentLineId == row.lineId; });
    numberRows();
    int count = static_cast<int>(lines.size());
    selectedRow = std::min(selectedRow, count - 1);
    if (lastVisibleRow > count - 1) lastVisibleRow = count - 1;
    if (firstVisibleRow > std::max(0, count - 1)) firstVisibleRow = std::max(0, count - 1);
    // The rows below have moved up, so the whole ticket is marked before changed flushes. The
    // index now names the row that moved into the gap, if there is one.
    damage.all = true;
    changed(index);
}

void qelRestaurantSalesReceipt::clearLines() {
    lines.clear();
    sale->lines.clear();
    // The tip's employee stays: the next tip goes to the same one.
    sale->GratuityAmount = sale->GratuityPercent = sale->SurchargeAmount = 0.0;
    // The blank totals are marked fresh below, so ensureTotals leaves them alone until the next
    // change.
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
    // Stops at 1: a quantity of 2 goes to 1, and at 1 the answer is false, so stepping down does
    // not empty a line.
    if (!line || line->OrderQuantity < 2) return false;
    --line->OrderQuantity;
    changed(selectedRow);
    return true;
}

// --- selection and counts ---

int qelRestaurantSalesReceipt::getLineCount(int& count) const {
    // Counts rows, so add-ons are included and the number can exceed that of the order's lines.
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
    // An item's row has no parent and gives -1 too, so -1 alone does not tell an item from an
    // index outside the rows.
    return validIndex(index) ? lines[static_cast<size_t>(index)].parentLineId : -1;
}

int qelRestaurantSalesReceipt::isAddOnLine(int index) const {
    return validIndex(index) ? lines[static_cast<size_t>(index)].isAddOn : 0;
}

// --- the row's own marks, and a row's line changed ---

void qelRestaurantSalesReceipt::setLineQuantityAdjustable(int index, int flag) {
    if (!validIndex(index)) return;
    int& adjustable = lines[static_cast<size_t>(index)].quantityAdjustable;
    if (adjustable == flag) return;
    // This mark belongs to the row and not to the order, so the cart does not become modified and
    // the totals stay as they are.
    adjustable = flag;
    invalidateLine(index);
    flushChanges();
}

// While change runs, line and addOn point into the order's vectors and are used again afterwards,
// so change must not add or remove lines or add-ons.
bool qelRestaurantSalesReceipt::changeLine(int index, const LineChange& change) {
    OrderDetail* line = itemLine(index, true);
    if (!line) return false;
    OrderDetailAddOn* addOn = addOnAt(index);
    // On false nothing is drawn or summed again, so a change that wrote to the line must answer
    // true.
    if (!change(*line, addOn)) return false;
    // Done for an add-on's row only; for an item's row the sum stays as change left it.
    if (addOn) line->sumAddOnPrices();
    changed(index);
    return true;
}
