#include "app/sales/App_OrderFullfilment.h"

#include "app/sales/OrderPickList.h"
#include "app/shell/RecordSelector.h"
#include "foundation/qelApplication.h"
#include "records/Customer.h"
#include "records/OrderFullfilment.h"
#include "records/Product.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelTheme.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;

const char16_t* const kViewUnshipped = u"1";
const char16_t* const kOpenOrder = u"2";
const char16_t* const kSave = u"13";
const char16_t* const kPrintPicklist = u"26";

const char16_t* const kQuantityToShip = u"QuantityToShip";

struct LineColumn {
    const char16_t* name;
    const char16_t* caption;
    int width;
    int alignment;
    int type;
    int editable;
    int visible;
};

const LineColumn kLineColumns[] = {
    {u"Sku", u"Sku", 30, qelAlignLeft, qelGridText, 0, 1},
    {u"Name", u"Name", 70, qelAlignLeft, qelGridText, 0, 1},
    {u"OrderQuantity", u"Ordered Qty", 20, qelAlignLeft, qelGridText, 0, 1},
    {u"ShippedQuantity", u"Shipped Qty", 20, qelAlignLeft, qelGridText, 0, 1},
    {kQuantityToShip, u"Qty To Ship", 20, qelAlignRight, qelGridDecimal, 1, 1},
    {u"itemid", u"itemid", 30, qelAlignLeft, qelGridText, 0, 0},
    {u"customerid", u"customerid", 30, qelAlignLeft, qelGridText, 0, 0},
    {u"serialnumber", u"serialnumber", 30, qelAlignLeft, qelGridText, 0, 0},
    {u"modelItemIndex", u"modelItemIndex", 30, qelAlignLeft, qelGridText, 0, 0},
};

qelString wholeNumber(double value) { return qelString::fromInt(static_cast<int>(value)); }

}  // namespace

App_OrderFullfilment::App_OrderFullfilment() {
    for (int c : {fill, 10, 180}) addColumn(c);
    for (int r : {120, fill}) addRow(r);
    add(&headerBox, 0, 0);
    add(&lineGrid, 0, 1);
    add(&commands, 2, 0, 1, 2);
    for (int weight : {30, 40, 30}) headerBox.addColumn(weight);
    commands.setItemHeight(40);
    commands.setActionHandler(this);
    lineGrid.setTitle(u"ORDER FULLFILMENT");
    lineGrid.setShowRowNumbers(0);
    setMode(enterMode);
}

App_OrderFullfilment::~App_OrderFullfilment() = default;

void App_OrderFullfilment::setMode(int value) {
    mode = value == printMode ? printMode : enterMode;
    buildMenu();
    buildGrid();
}

void App_OrderFullfilment::buildMenu() {
    const qelColor theme(0, 0, 0);
    commands.removeAllItems();
    commands.addItem(u"View Unshipped Orders", kViewUnshipped, qelString(), theme, theme);
    commands.addItem(u"Open Order", kOpenOrder, qelString(), theme, theme);
    commands.addSeparator();
    commands.addItem(u"Save", kSave, qelString(), theme, theme);
    commands.addItem(u"Print Picklist", kPrintPicklist, qelString(), theme, theme);
    if (mode == printMode) {
        commands.removeItem(kViewUnshipped);
        commands.removeItem(kSave);
    } else {
        commands.removeItem(kPrintPicklist);
    }
}

void App_OrderFullfilment::buildGrid() {
    lineGrid.clear();
    for (const LineColumn& c : kLineColumns)
        lineGrid.addColumn(c.name, c.caption, c.width, c.alignment, c.editable, c.type, qelString(), 9, 0,
                           qelColor(255, 255, 255), qelColor(0, 0, 0), c.visible, 0, 0, 1, 0, qelString(), qelString(),
                           255);
    if (mode == printMode) lineGrid.removeColumn(kQuantityToShip);
    if (!order.getUid().isEmpty())
        for (int i = 0; i < order.getLineCount(); ++i) addLineRow(i, order.lines[static_cast<size_t>(i)]);
}

bool App_OrderFullfilment::loadOrder(const qelString& orderKey) {
    OrderHeader loaded;
    if (!loaded.loadByUid(orderKey) && !loaded.loadByNativeId(orderKey)) {
        showErrorMessage(u"Error retrieving the order with the specified order id", qelString());
        return false;
    }
    order = loaded;
    setCursor(4);
    lineGrid.setPaintEnabled(0);
    lineGrid.clearRows();
    lineGrid.setTitle(qelString(u"O R D E R # ") + order.getNativeId());
    for (int i = 0; i < order.getLineCount(); ++i) addLineRow(i, order.lines[static_cast<size_t>(i)]);
    fillHeaderBox(order.CustomerID);
    lineGrid.clearModified();
    lineGrid.setPaintEnabled(1);
    setCursor(1);
    return true;
}

void App_OrderFullfilment::addLineRow(int index, const OrderDetail& line) {
    Product product;
    const qelString sku = product.loadByUid(line.ProductID) ? product.Sku : qelString();
    const int64_t row = lineGrid.addRow(0);
    const std::pair<const char16_t*, qelString> cells[] = {
        {u"itemid", line.ProductID},
        {u"customerid", order.CustomerID},
        {u"serialnumber", line.SerialNumber},
        {u"modelItemIndex", qelString::fromInt(index)},
        {u"Sku", sku},
        {u"Name", line.Name},
        {u"OrderQuantity", wholeNumber(line.OrderQuantity)},
        {u"ShippedQuantity", wholeNumber(line.ShippedQuantity)},
    };
    for (const auto& [column, text] : cells) lineGrid.setCellValue(row, column, text);
}

void App_OrderFullfilment::fillHeaderBox(const qelString& customerId) {
    // A box left from the previous order would name the wrong customer.
    headerBox.clear();
    for (int weight : {30, 40, 30}) headerBox.addColumn(weight);
    if (customerId.isEmpty()) return;
    qelString walkIn;
    getApplication().getWalkInCustomerId(walkIn);
    if (customerId == walkIn) {
        addHeaderRow(u"Customer:", u"Walk-in Customer");
        addHeaderRow(u"Address:", u"Unknown");
        addHeaderRow(u"Telephone:", u"Unknown");
    } else {
        Customer customer;
        if (!customer.loadByUid(customerId)) {
            headerBox.repaint();
            return;
        }
        addHeaderRow(u"Customer:", customer.FirstName + u" " + customer.LastName);
        addHeaderRow(u"Address:", customer.AddressLine1);
        addHeaderRow(qelString(), customer.AddressLine2);
        addHeaderRow(u"Telephone:", customer.Telephone);
    }
    addHeaderRow(u"Order Number:", order.getNativeId());
    headerBox.repaint();
}

void App_OrderFullfilment::addHeaderRow(const qelString& label, const qelString& value) {
    // Every cell in the default font (an unset cell takes a larger one), so
    // that the five rows of a customer fit the box.
    constexpr int points = 0;
    const int row = headerBox.addRow(15);
    const qelColor window = defaultWindowBackgroundColor();
    const qelColor windowText = defaultWindowForegroundColor();
    headerBox.setCell(row, 0, label, qelAlignLeft, 0, 0, qelString(), points, 0, window, windowText);
    headerBox.setCell(row, 1, value, qelAlignLeft, 0, 0, qelString(), points, 0, qelColor(231, 231, 231),
                      qelColor(0, 0, 0));
    headerBox.setCell(row, 2, qelString(), qelAlignLeft, 0, 0, qelString(), points, 0, window, windowText);
}

bool App_OrderFullfilment::openOrder() {
    RecordSelector selector;
    qelString key, shown;
    if (!selector.selectSale(this, key, shown, 0, 0)) return false;
    return loadOrder(key);
}

int App_OrderFullfilment::cellNumber(int64_t row, const char16_t* column) {
    qelString text;
    if (lineGrid.findColumn(column) < 0 || !lineGrid.getCellValue(row, column, text)) return 0;
    return static_cast<int>(text.toDouble(-1));
}

bool App_OrderFullfilment::collectShipments(OrderHeader& updated, std::vector<OrderFullfilment>& shipments,
                                            int& totalToShip) {
    totalToShip = 0;
    for (int64_t row = 0; row < lineGrid.getRowCount(); ++row) {
        const int index = cellNumber(row, u"modelItemIndex");
        const int ordered = cellNumber(row, u"OrderQuantity");
        const int shipped = cellNumber(row, u"ShippedQuantity");
        const int toShip = cellNumber(row, kQuantityToShip);
        totalToShip += toShip;
        if (toShip <= 0) continue;
        if (shipped + toShip > ordered) {
            showErrorMessage(qelString(u"The shipped quantity for item ") + qelString::fromInt(static_cast<int>(row + 1)) +
                                 u" cannot exceed the order quantity.",
                             u"Invalid shipping quantity");
            return false;
        }
        qelString message;
        if (!updated.setLineShippedQuantity(index, shipped + toShip, message)) {
            showErrorMessage(qelString(u"Error updating the order shipped quantity: ") + message, u"Error");
            return false;
        }
        OrderFullfilment shipment;
        shipment.OrderID = updated.getUid();
        lineGrid.getCellValue(row, u"itemid", shipment.ProductID);
        lineGrid.getCellValue(row, u"customerid", shipment.CustomerID);
        lineGrid.getCellValue(row, u"serialnumber", shipment.SerialNumber);
        shipment.Quantity = toShip;
        shipments.push_back(shipment);
    }
    return true;
}

bool App_OrderFullfilment::saveShipments() {
    if (order.getUid().isEmpty()) return false;
    // The shipped quantities go into a copy, so that a refused save leaves
    // the loaded order as it was stored.
    OrderHeader updated = order;
    std::vector<OrderFullfilment> shipments;
    int totalToShip = 0;
    if (!collectShipments(updated, shipments, totalToShip)) return false;
    if (totalToShip < 1) return true;
    qelString message;
    if (!updated.saveFulfilment(shipments, message)) {
        showErrorMessage(message, u"Error Saving the shipped items in the database");
        return false;
    }
    return loadOrder(updated.getUid());
}

int App_OrderFullfilment::confirmSaveChanges() {
    if (!lineGrid.isModified()) return 1;
    if (askQuestion(u"This order has been modified, SAVE CHANGES?", u"SAVE CHANGES?", 5) != 1) return 1;
    return saveShipments() ? 1 : 0;
}

void App_OrderFullfilment::actionPerformed(ActionEvent* event) {
    if (event->getSourceId() != commands.getId()) return;
    const qelString& key = event->commandText;
    if (key == kOpenOrder) {
        openOrder();
    } else if (key == kSave) {
        if (mode == enterMode) saveShipments();
    } else if (key == kPrintPicklist) {
        if (order.getUid().isEmpty()) {
            showErrorMessage(u"No order it currently selected", qelString());
            return;
        }
        printOrderPickList(order.getUid());
    }
}
