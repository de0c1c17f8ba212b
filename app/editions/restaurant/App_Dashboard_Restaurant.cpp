/*
 * Builds the restaurant screen from three cards in cardPanel (menu, floor plan, order lists) and
 * turns its events into actions. The constructor first fills the buttons and lists, then places
 * them. Events arrive in actionPerformed(), which sorts them by source and command: the back
 * button shows the menu, a list may change a delivery status, and a menu button's index becomes
 * the Command given to run(). run() then switches the card or opens a dialog that lives for that
 * one call.
 */
#include "app/editions/restaurant/App_Dashboard_Restaurant.h"

#include "app/editions/restaurant/App_KitchenMonitorDialog.h"
#include "app/editions/restaurant/App_ReservationsDialog.h"
#include "app/payments/App_CashTipEntryDialog.h"
#include "app/payments/App_ExpensesFormDialog.h"
#include "app/sales/App_OpenOrdersDialog.h"
#include "app/sales/App_SaleDialog.h"
#include "app/shell/ICustomerDashboard.h"
#include "app/shell/RecordSelector.h"
#include "foundation/qelApplication.h"
#include "foundation/qelServices.h"
#include "records/SMSCarrier.h"
#include "ui/core/ActionEvent.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;

// One menu button: its caption, its picture's file name inside the images folder, and its cell in
// menuPanel. Cells use even numbers because the odd rows and columns are gaps.
struct MenuEntry {
    const char16_t* caption;
    const char16_t* picture;
    int column, row;
};

// By command: the buttons form three columns of four.
const MenuEntry menu[App_Dashboard_Restaurant::CommandCount] = {
    {u"New Delivery Order", u"deliveryorder.gif", 0, 0},
    {u"New Takeout Order", u"pickuporder.gif", 0, 2},
    {u"New Dine-In Order", u"dine-in.gif", 0, 4},
    {u"Delivery and Takeout Status", u"unprocessed.gif", 0, 6},
    {u"Open Orders", u"edit.gif", 2, 0},
    {u"Reservations", u"reservation.gif", 2, 2},
    {u"Kitchen Monitor", u"productoptionsetup.gif", 2, 4},
    {u"Diner Seating", u"floorlayout.gif", 2, 6},
    {u"Report Cash Tips", u"refund.gif", 4, 0},
    {u"Report Expense", u"expenses.gif", 4, 2},
    {u"Open Cash Drawer", u"cashdrawersetup.gif", 4, 4},
    {u"Check Order Status", u"refresh.gif", 4, 6},
};

// Cards are shown by the same names they were added under, so layoutPanels(), actionPerformed()
// and run() share these constants.
const char16_t* const menuCard = u"MenuPanel";
const char16_t* const seatingCard = u"DinerSeatingPanel";
const char16_t* const deliveriesCard = u"DeliveriesAndTakeoutsPanel";

}  // namespace

App_Dashboard_Restaurant::App_Dashboard_Restaurant() {
    buildComponents();
    layoutPanels();
}

App_Dashboard_Restaurant::~App_Dashboard_Restaurant() = default;

void App_Dashboard_Restaurant::buildComponents() {
    RestaurantType type;
    isDeliveryOnly = type.isDeliveryOnly();
    isDinerOnly = type.isDinerOnly();
    const qelString folder = getApplication().getImagesFolder() + getPathSeparator();
    // The index is the Command value for both menu and menuButtons. A new command needs its table
    // entry at the same place as in the enum, or a button would run another button's action.
    for (int i = 0; i < CommandCount; ++i) {
        qelButton& b = menuButtons[static_cast<size_t>(i)];
        b.setText(menu[i].caption);
        b.setActionHandler(this);
        b.setDisplayStyle(2);
        b.setImage(folder + menu[i].picture, 0);
    }
    dinerSeatingPanel.setTitle(u"Diner Seating - Right-click a table to view Seating Options");
    // Both lists are declared before refreshOpenOrders() is called for them.
    declareOrderList(deliveryOrdersList, u"Delivery Orders");
    declareOrderList(takeoutOrdersList, u"Takeout Orders");
    refreshOpenOrders();
}

void App_Dashboard_Restaurant::layoutPanels() {
    addColumn(fill);
    addRow(fill);
    add(&cardPanel, 0, 0);
    // A press on this button is recognised in actionPerformed() by backButtonCommand, not by a
    // source id.
    cardPanel.setHeaderButton(this, backButtonCommand, u"BackButton", u"Cancel");
    cardPanel.addCard(menuCard, &menuPanel);
    cardPanel.addCard(seatingCard, &dinerSeatingPanel);
    cardPanel.addCard(deliveriesCard, &deliveriesPanel);
    deliveriesPanel.setInsets(0, 10, 0, 10);
    // Row 1 is a gap of 10 between the two lists, which share the remaining height.
    for (int r : {fill, 10, fill}) deliveriesPanel.addRow(r);
    deliveriesPanel.addColumn(fill);
    deliveriesPanel.add(&deliveryOrdersList, 0, 0);
    deliveriesPanel.add(&takeoutOrdersList, 0, 2);
    menuPanel.setInsets(0, 10, 0, 10);
    // Four button rows with three gaps, and below three button columns with two. Command 7,
    // DinerSeating, is the fourth button of the second column and so sits in column 2, row 6.
    for (int r : {fill, 20, fill, 20, fill, 20, fill}) menuPanel.addRow(r);
    for (int c : {fill, 10, fill, 10, fill}) menuPanel.addColumn(c);
    for (int i = 0; i < CommandCount; ++i)
        menuPanel.add(&menuButtons[static_cast<size_t>(i)], menu[i].column, menu[i].row);
}

// Leaves the order lists as they are; those are reloaded through refreshOpenOrders().
void App_Dashboard_Restaurant::refresh() { dinerSeatingPanel.reloadTables(); }

int App_Dashboard_Restaurant::getSelectedCustomerId(qelString& customerId) {
    customerId = qelString();
    // Until setCustomerDashboard() has been given a dashboard there is no selection to ask for.
    // The id was emptied first, so a caller never sees an old value.
    if (!customerDashboard) return 0;
    qelString name;
    int walkIn = 0;
    return customerDashboard->getSelectedCustomer(customerId, name, walkIn);
}

void App_Dashboard_Restaurant::actionPerformed(ActionEvent* event) {
    if (!event) return;
    // The two lists are excluded so that a list event carrying the same command number is not
    // taken for the back button.
    if (event->getCommandId() == backButtonCommand && event->getSourceId() != deliveryOrdersList.getId() &&
        event->getSourceId() != takeoutOrdersList.getId()) {
        cardPanel.showCard(menuCard);
        return;
    }
    if (event->getSourceId() == deliveryOrdersList.getId() || event->getSourceId() == takeoutOrdersList.getId()) {
        // Other commands of the lists end here; the comparison ignores case.
        if (!event->commandText.equalsNoCaseCStr(u"ChangeDeliveryStatus")) return;
        const bool delivery = event->getSourceId() == deliveryOrdersList.getId();
        qelGridMemory& list = delivery ? deliveryOrdersList : takeoutOrdersList;
        changeDeliveryStatus(list.getSelectedRow(), delivery ? u"DELIVERY" : u"TAKEOUT");
        return;
    }
    // An event from none of the buttons falls through without effect.
    for (int i = 0; i < CommandCount; ++i)
        if (event->getSourceId() == menuButtons[static_cast<size_t>(i)].getId()) {
            run(static_cast<Command>(i));
            return;
        }
}

void App_Dashboard_Restaurant::run(Command command) {
    qelString orderNumber;
    switch (command) {
        case NewDelivery: {
            App_SaleDialog sale{qelString()};
            sale.showNewOrder(this, u"Delivery", orderNumber, qelString());
            // The lists are refreshed whatever came of the sale screen, so there is no result to
            // check.
            refreshOpenOrders();
            break;
        }
        case NewTakeout: {
            App_SaleDialog sale{qelString()};
            sale.showNewPickupOrder(this, orderNumber);
            refreshOpenOrders();
            break;
        }
        // A dine-in order starts from a table, so this command opens the floor plan just as
        // DinerSeating does and creates no order itself.
        case NewDineIn:
        case DinerSeating: cardPanel.showCard(seatingCard); break;
        case DeliveryStatus: cardPanel.showCard(deliveriesCard); break;
        case OpenOrders: pickOpenOrder(); break;
        case Reservations: {
            App_ReservationsDialog reservations;
            reservations.showModal(this);
            break;
        }
        case KitchenMonitor: {
            App_KitchenMonitorDialog monitor;
            monitor.showModal(this);
            break;
        }
        case CashTips: reportMoneyEntry(true); break;
        case Expense: reportMoneyEntry(false); break;
        case OpenCashDrawer: openCashDrawerByHand(); break;
        case CheckOrderStatus: findAnyOrder(); break;
        // The count is no command; its case does nothing.
        case CommandCount: break;
    }
}

void App_Dashboard_Restaurant::pickOpenOrder() {
    App_OpenOrdersDialog picker;
    picker.showModal(this);
    // A dismissed picker and one without a chosen order both end here, before a sale screen is
    // created.
    if (!picker.getResult() || picker.getSelectedOrderNumber().isEmpty()) return;
    App_SaleDialog sale{qelString()};
    sale.showOrderByNumber(this, picker.getSelectedOrderNumber());
}

// Finds the order through the general record selector, which yields a record id; hence showOrder()
// here, where pickOpenOrder() has an order number and calls showOrderByNumber(). The selector must
// run before orderId is tested, as it fills it.
void App_Dashboard_Restaurant::findAnyOrder() {
    RecordSelector selector;
    qelString orderId, text;
    // Orders of every status.
    if (!selector.selectSale(this, orderId, text, 1, 0) || orderId.isEmpty()) return;
    App_SaleDialog sale{qelString()};
    sale.showOrder(this, orderId);
}

void App_Dashboard_Restaurant::reportMoneyEntry(bool tip) {
    qelString key, error;
    // Both entry functions report alike: false with an empty error shows no message, false with a
    // text in error shows it. The error must therefore start out empty.
    const bool stored = tip ? reportCashTip(this, key, error) : enterExpense(this, key, error);
    if (!stored && !error.isEmpty())
        showErrorMessage(u"Error adding entry to the database: " + error, qelString());
}
