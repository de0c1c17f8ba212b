#include "app/shell/App_Dashboard_Pos.h"

#include <cmath>

#include "app/shell/RecordSelector.h"
#include "app/shell/ShellScreens.h"
#include "foundation/qelApplication.h"
#include "records/Product.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelTheme.h"
#include "ui/widgets/qelAskFunctions.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;

// Every edition here starts its new orders as pickup orders.
const char16_t* const kOrderType = u"Pickup";

}  // namespace

App_Dashboard_Pos::App_Dashboard_Pos()
    : App_Dashboard_Pos({{u"New Order", 1001, u"new.gif", NewOrder},
                         {u"Edit Order", 1002, u"edit.gif", EditOrder},
                         {u"Select Order", 1003, u"select.gif", SelectOrder},
                         {u"Quote", 1004, u"quote.gif", Quote},
                         {u"Layaway", 1005, u"layaway.gif", Layaway},
                         {u"Price Check", 1006, u"pricecheck.gif", PriceCheck},
                         {u"Inventory Check", 1007, u"inventorycheck.gif", InventoryCheck}},
                        BandedLayout) {}

App_Dashboard_Pos::App_Dashboard_Pos(std::vector<Command> editionCommands, Layout layout)
    : commands(std::move(editionCommands)) {
    if (ShellScreens* screens = getShellScreens()) profilePanel = screens->createCustomerProfilePanel();
    buildToolBar();
    layoutDashboard(layout);
}

App_Dashboard_Pos::~App_Dashboard_Pos() = default;

void App_Dashboard_Pos::buildToolBar() {
    const qelColor face = themeWindowBackgroundColor();
    const qelColor text = themeWindowForegroundColor();
    const qelString folder = getApplication().getImagesFolder() + getPathSeparator();
    for (const Command& c : commands) toolBar.addButton(c.caption, c.commandId, folder + c.picture, 1, 2, 1, face, text);
    toolBar.setActionHandler(this);
}

void App_Dashboard_Pos::layoutDashboard(Layout layout) {
    addColumn(fill);
    if (layout == BandedLayout) {
        for (int size : {30, 10, fill, 10, 50}) addRow(size);
        add(profilePanel.get(), 0, 0, 1, 3);
        add(&toolBar, 0, 4);
    } else {
        for (int size : {fill, 10, 50}) addRow(size);
        add(profilePanel.get(), 0, 0);
        add(&toolBar, 0, 2);
    }
}

void App_Dashboard_Pos::setCustomerDashboard(ICustomerDashboard* dashboard) {
    customerDashboard = dashboard;
    if (customerDashboard && profilePanel) customerDashboard->setCustomerChangeListener(profilePanel.get());
}

void App_Dashboard_Pos::actionPerformed(ActionEvent* event) {
    if (event->getSourceId() != toolBar.getId()) return;
    for (const Command& c : commands)
        if (c.commandId == event->getCommandId()) {
            run(c.action);
            return;
        }
}

void App_Dashboard_Pos::run(Action action) {
    switch (action) {
        case NewOrder: newOrder(); break;
        case EditOrder: editOrder(); break;
        case SelectOrder: selectOrder(); break;
        case Quote:
            openShellScreen(this, u"The quote screen", [this](ShellScreens& s) { return s.showQuotes(this); });
            break;
        case Layaway: {
            // The screen opens on the customer the dashboard shows.
            qelString customerId, name;
            if (profilePanel) profilePanel->getSelectedCustomer(customerId, name);
            if (openShellScreen(this, u"The layaway screen",
                                [&](ShellScreens& s) { return s.showLayaway(this, customerId); }))
                refreshProfile();
            break;
        }
        case Repair:
            if (openShellScreen(this, u"The repair order screen",
                                [this](ShellScreens& s) { return s.showRepairOrder(this, qelString(), qelString()); }))
                refreshProfile();
            break;
        case PriceCheck: checkProduct(u"Price Check...", false); break;
        case InventoryCheck: checkProduct(u"Inventory Check...", true); break;
    }
}

void App_Dashboard_Pos::refreshProfile() {
    if (profilePanel) profilePanel->refresh();
}

void App_Dashboard_Pos::newOrder() {
    ShellScreens* screens = saleScreens(this);
    if (!screens) return;
    qelString customerId, name, savedOrderId;
    if (profilePanel) profilePanel->getSelectedCustomer(customerId, name);
    screens->showNewOrder(this, kOrderType, savedOrderId, customerId);
    refreshProfile();
}

void App_Dashboard_Pos::editOrder() {
    if (editOrderByNumber(this)) refreshProfile();
}

void App_Dashboard_Pos::selectOrder() {
    if (selectAndShowOrder(this)) refreshProfile();
}

qelString App_Dashboard_Pos::productInformation(const Product& product, bool quantityFirst) {
    const qelString name = u"Product Name:\n     " + product.Name;
    const qelString price = u"Price Per Unit:\n     " + qelString::fromDouble(product.Price, 2);
    // Whole units, cut toward zero.
    const qelString quantity =
        u"Available Quantity:\n     " + qelString::fromLong(static_cast<long>(std::trunc(product.CurrentInventory)));
    return name + u"\n\n" + (quantityFirst ? quantity + u"\n\n" + price : price + u"\n\n" + quantity);
}

void App_Dashboard_Pos::checkProduct(const char16_t* title, bool quantityFirst) {
    qelString sku;
    if (!askString(this, u"Product Sku", sku, 0, title, -1, -1) || sku.isEmpty()) return;
    Product product;
    if (!product.loadBySku(sku)) {
        showErrorMessage(u"Unable to lookup the product for the entered Sku ", qelString());
        return;
    }
    showInfoMessage(productInformation(product, quantityFirst), u"Product Information");
}
