#include "app/editions/restaurant/App_TableSelectorPanel.h"

#include "app/editions/restaurant/GuestSeatingDialog.h"

#include "app/editions/restaurant/LayoutItemDialog.h"
#include "app/sales/App_SaleDialog.h"
#include "foundation/qelApplication.h"
#include "records/Employee.h"
#include "records/OrderHeader.h"
#include "records/SaleStatus.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelWindow.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelPopupMenu.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;

}  // namespace

App_TableSelectorPanel::App_TableSelectorPanel() { buildLayout(); }

App_TableSelectorPanel::~App_TableSelectorPanel() = default;

void App_TableSelectorPanel::buildLayout() {
    setInsets(0, 0, 0, 0);
    addRow(fill);
    addColumn(fill);
    addColumn(100);
    addColumn(100);
    add(&iconGrid, 0, 0, 3, 1);
    iconGrid.setActionOnDoubleClick();
    iconGrid.setRowCount(10);
    iconGrid.setColumnCount(10);
    iconGrid.setRowGap(5);
    iconGrid.setColumnGap(5);
    iconGrid.setActionHandler(this);
    iconGrid.setMouseHandler(this);
    iconGrid.setShowCellGrid(0);
    iconGrid.setSelectionHighlight(1);
    reloadTables();
}

void App_TableSelectorPanel::reloadTables() {
    iconGrid.setPaintEnabled(0);
    iconGrid.removeAllIcons();
    std::vector<FloorLayoutItem> tables;
    FloorLayoutItem::loadList(tables);
    for (const FloorLayoutItem& t : tables) {
        LayoutItemDialog::addTableIcon(iconGrid, t);
        showTableStatus(t);
    }
    iconGrid.setPaintEnabled(1);
}

void App_TableSelectorPanel::showTableStatus(const FloorLayoutItem& table) {
    iconGrid.clearIconLines(table.getUid());
    iconGrid.addIconLine(table.getUid(), table.Status);
}

bool App_TableSelectorPanel::loadTableByUid(const qelString& key, FloorLayoutItem& table) {
    return !key.isEmpty() && table.loadByUid(key);
}

bool App_TableSelectorPanel::loadTableByOrderId(const qelString& orderKey, FloorLayoutItem& table) {
    return !orderKey.isEmpty() && table.loadByOrderId(orderKey);
}

int App_TableSelectorPanel::popUp(std::initializer_list<const char16_t*> items, int x, int y) {
    qelPopupMenu menu;
    int command = 0;
    for (const char16_t* item : items) {
        if (command > 0) menu.addSeparator();
        menu.addItem(item, ++command, 1);
    }
    return menu.show(x, y, getWindow());
}

void App_TableSelectorPanel::actionPerformed(ActionEvent* event) {
    if (!event || event->getSourceId() != iconGrid.getId()) return;
    FloorLayoutItem table;
    if (!loadTableByUid(event->extraText, table)) return;
    App_SaleDialog sale{qelString()};
    sale.setOrderSaveListener(this);
    sale.setTableKey(table.getUid());
    currentTableKey = table.getUid();
    const qelString statusBefore = table.Status;
    if (table.isFree()) {
        if (!seatOrReserve(table, event->x, event->y)) return;
        tableWithoutOrder(sale, table, statusBefore, event->x, event->y);
    } else if (table.OrderID.isEmpty()) {
        tableWithoutOrder(sale, table, statusBefore, event->x, event->y);
    } else {
        tableWithOrder(sale, table, event->x, event->y);
    }
}

bool App_TableSelectorPanel::seatOrReserve(FloorLayoutItem& table, int x, int y) {
    const int command = popUp({u"Seat Guest(s)", u"Reserve Table"}, x, y);
    if (command != SeatCommand && command != ReserveCommand) return false;
    GuestSeatingDialog guests(table.GuestName);
    if (!guests.ask(this)) return false;
    const qelString status = command == ReserveCommand ? u"Reserved" : u"Occupied";
    qelString message;
    if (!FloorLayoutItem::takeTable(table.getUid(), status, guests.guestName(), guests.guestCount(), message)) {
        showErrorMessage(qelString(u"Error reserving selected table: ") + message, qelString());
        return false;
    }
    loadTableByUid(table.getUid(), table);
    showTableStatus(table);
    iconGrid.repaint();
    return command == SeatCommand;
}

void App_TableSelectorPanel::tableWithoutOrder(App_SaleDialog& sale, FloorLayoutItem& table,
                                               const qelString& statusBefore, int x, int y) {
    if (statusBefore.equalsNoCaseCStr(u"Available")) {
        newOrder(sale);
        return;
    }
    const int command = popUp({u"New Order", u"Mark Table as Available For Other Guests"}, x, y);
    if (command == NewOrEditCommand) newOrder(sale);
    else if (command == FreeCommand) freeTable(table);
}

void App_TableSelectorPanel::tableWithOrder(App_SaleDialog& sale, FloorLayoutItem& table, int x, int y) {
    const qelString orderId = table.OrderID;
    switch (popUp({u"Edit Order", u"Mark Table as Available For Other Guests", u"Serviced By"}, x, y)) {
        case NewOrEditCommand: sale.showOrder(this, orderId); break;
        case FreeCommand: freeTable(table); break;
        case ServicedByCommand: showServer(orderId); break;
        default: break;
    }
}

void App_TableSelectorPanel::newOrder(App_SaleDialog& sale) {
    qelString walkIn, orderNumber;
    getApplication().getWalkInCustomerId(walkIn);
    sale.showNewOrder(this, u"DineIn", orderNumber, walkIn);
}

void App_TableSelectorPanel::freeTable(FloorLayoutItem& table) {
    qelString message;
    if (!FloorLayoutItem::freeTable(table.getUid(), table.OrderID, message)) {
        showErrorMessage(message, qelString());
        return;
    }
    loadTableByUid(table.getUid(), table);
    showTableStatus(table);
    iconGrid.repaint();
    showInfoMessage(u"The selected table is now available for seating and reservation", qelString());
}

void App_TableSelectorPanel::showServer(const qelString& orderId) {
    OrderHeader order;
    if (!order.loadByUid(orderId)) return;
    if (order.ServicedByEmployeeID.isEmpty()) {
        showWarningMessage(u"This order hasn't been assigned a server.", qelString());
        return;
    }
    Employee server;
    if (server.loadByUid(order.ServicedByEmployeeID))
        showInfoMessage(server.FirstName + u" " + server.LastName, u"Serviced By: ");
}

void App_TableSelectorPanel::orderSaved(const qelString& orderId, const qelString&) {
    if (currentTableKey.isEmpty()) return;
    OrderHeader order;
    if (!order.loadByUid(orderId)) return;
    qelString message;
    if (!FloorLayoutItem::recordOrder(currentTableKey, orderId, hasSaleStatus(order.OrderStatus, SaleStatus::Settled),
                                      message)) {
        showErrorMessage(message, qelString());
        return;
    }
    reloadTables();
}
