// The sale screen's panels: the control states, the restaurant's order-info
// rows, the customer block with its note and history, the restaurant menu,
// and the copy of the cart into the order model.

#include "app/sales/App_SaleDialog.h"

#include <algorithm>
#include <array>

#include "app/shell/CurrentUserRights.h"
#include "app/shell/GridSelection.h"
#include "app/shell/RecordSelector.h"
#include "db/IDatabase.h"
#include "db/ReadOnlyCursor.h"
#include "foundation/App_Software.h"
#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelMoney.h"
#include "records/Category.h"
#include "records/Customer.h"
#include "records/Employee.h"
#include "records/EmployeePermissions.h"
#include "records/RepairDeposit.h"
#include "records/SaleStatus.h"
#include "records/qelRecordStore.h"
#include "ui/core/qelTheme.h"
#include "ui/widgets/qelAskFunctions.h"

namespace {

// The rows a history grid shows, newest first.
constexpr int historyRows = 100;

qelString q(const char16_t* name) { return qelRecordStore::quoted(qelString(name)); }

// The customer's earlier lines of services (or of products), newest first.
qelString historySql() {
    const qelString d = q(u"OrderDetail"), p = q(u"Product");
    return qelString(u"SELECT ") + d + u"." + q(u"lastupdatedate") + u", " + d + u"." + q(u"Name") + u", " + d + u"." +
           q(u"OrderQuantity") + u", " + d + u"." + q(u"UnitPrice") + u", " + d + u"." + q(u"ItemType") + u", " + d +
           u"." + q(u"ProductID") + u" FROM " + d + u" JOIN " + p + u" ON " + p + u"." + q(u"qeluid") + u" = " + d +
           u"." + q(u"ProductID") + u" WHERE " + d + u"." + q(u"CustomerID") + u" = ? AND " + d + u"." +
           q(u"locationid") + u" = ? AND " + d + u"." + q(u"isactive") + u" <> 'N' AND " + p + u"." +
           q(u"IsServiceProduct") + u" %s 'Y' ORDER BY " + d + u"." + q(u"updatedatetime") + u" DESC";
}

// One menu button per record: its name, its key, its picture named after its
// number, its colours and the kind of button it is.
template <class Record>
void addMenuButtons(qelButtonGrid& grid, const std::vector<Record>& records, const char16_t* picturePrefix,
                    const char16_t* buttonType) {
    for (const Record& r : records) {
        const qelString key = r.getUid();
        const qelString picture = qelString(picturePrefix) + r.getNativeId() + u".gif";
        grid.addItem(r.Name, key, standardButtonImagePath(picture.cStr()), r.BackgroundColor, r.ForegroundColor);
        grid.setItemProperty(key, u"ButtonType", buttonType);
    }
}

}  // namespace

// --- control states ---

void App_SaleDialog::refreshControlStates() {
    editable = 1;
    openForPayment = 1;
    if (!order.getUid().isEmpty()) {
        if (hasSaleStatus(order.OrderStatus, SaleStatus::Voided)) {
            editable = 0;
            openForPayment = 0;
        } else if (hasSaleStatus(order.OrderStatus, SaleStatus::Settled)) {
            editable = 0;
            if (qelMoney::isSettled(order.balance(order.tenders).due)) openForPayment = 0;
        }
    }
    qelComponent* followers[] = {&cart, &skuField, &nameField, &findProductButton, &findServiceButton,
                                 &findCustomerButton, &newCustomerButton, &walkInCustomerButton,
                                 &sellGiftCertificateButton, &holdSaleButton};
    for (qelComponent* c : followers) c->setEnabled(editable);
    actionGrid.setAllItemsEnabled(editable);
    // A wholesale order stays open while it is paid in parts: once saved it
    // prints as it stands.
    const bool savedInvoice = App_Software::getInstance().isWholesale() && !order.getUid().isEmpty();
    actionGrid.setItemEnabled(qelString::fromLong(PrintCommand), !editable || savedInvoice);
    actionGrid.setItemEnabled(qelString::fromLong(VoidCommand), !order.getUid().isEmpty());
    actionGrid.setItemEnabled(qelString::fromLong(ExitCommand), 1);
    if (currentUserIsAdministrator()) actionGrid.setItemEnabled(qelString::fromLong(CreditEmployeeCommand), 1);
    if (App_Software::getInstance().isRestaurant()) fillOrderInfo();
}

void App_SaleDialog::fillOrderInfo() {
    std::array<qelString, 3> captions, values;
    // A time not given yet shows as nothing, not as a time of zeros.
    const auto shown = [](const qelString& stamp) { return stamp.isEmpty() ? stamp : formatDisplayDateTime(stamp); };
    const qelString orderTime = shown(cart.getOrderTime());
    const qelString promised = shown(cart.getPromisedDateTime());
    if (orderType.equalsNoCaseCStr(u"DineIn")) {
        qelString serverId, serverName, number, tableId, tableCustomer;
        int guests = 0;
        cart.getServer(serverId, serverName);
        cart.getTableInfo(number, tableId, tableCustomer, guests);
        captions = {u"Server Name", u"Number of Guests", u"Table Number"};
        values = {serverName, qelString::fromLong(guests), number};
    } else if (orderType.equalsNoCaseCStr(u"Pickup")) {
        captions = {u"Order Time", u"Order Status", u"Pick-up Date/Time"};
        values = {orderTime, cart.getOrderStatusText(), promised};
    } else if (orderType.equalsNoCaseCStr(u"Delivery")) {
        Employee driver;
        const qelString driverId = cart.getDeliveredBy();
        captions = {u"Order Time", u"Delivered By", u"Delivery Date/Time"};
        values = {orderTime,
                  !driverId.isEmpty() && driver.loadByUid(driverId) ? driver.FirstName + u" " + driver.LastName
                                                                     : qelString(),
                  promised};
    } else {
        return;
    }
    qelLabel* labels[] = {&infoLabel1, &infoLabel2, &infoLabel3};
    qelButton* buttons[] = {&infoButton1, &infoButton2, &infoButton3};
    for (int row = 0; row < 3; ++row) {
        labels[row]->setText(captions[row]);
        buttons[row]->setText(values[row]);
    }
}

void App_SaleDialog::editOrderInfo(qelLabel& label, qelButton& button) {
    if (!editable) return;
    const qelString which = label.getText();
    RecordSelector selector;
    qelString id, name;
    if (which.equalsNoCaseCStr(u"Server Name")) {
        if (!selector.selectEmployee(this, id, name)) return;
        order.ServicedByEmployeeID = id;
        button.setText(name);
    } else if (which.equalsNoCaseCStr(u"Number of Guests")) {
        qelString number, tableId, tableCustomer;
        int guests = 0;
        cart.getTableInfo(number, tableId, tableCustomer, guests);
        qelString value = qelString::fromLong(guests);
        if (!askNumber(this, 1, 100, 0, u"Guest Count", value, qelString())) return;
        cart.setTableInfo(number, tableId, tableCustomer, static_cast<int>(value.toLong()));
        button.setText(value);
    } else if (which.equalsNoCaseCStr(u"Pick-up Date/Time") || which.equalsNoCaseCStr(u"Delivery Date/Time")) {
        qelString date, time;
        if (!askDateTime(this, which, date, time, qelString())) return;
        const qelString value = date + time;
        order.DeliveryDateTime = value;
        button.setText(formatDisplayDateTime(value));
    } else if (which.equalsNoCaseCStr(u"Delivered By")) {
        if (!selector.selectEmployee(this, id, name)) return;
        order.DeliveredByEmployeeID = id;
        button.setText(name);
    }
}

// --- the customer ---

void App_SaleDialog::setCustomer(const qelString& id) {
    if (id.isEmpty()) return;
    customerId = id;
    selectCustomer(customerId);
}

bool App_SaleDialog::isWalkIn(const qelString& id) const {
    qelString walkIn;
    getApplication().getWalkInCustomerId(walkIn);
    return !id.isEmpty() && id.equalsNoCase(walkIn);
}

void App_SaleDialog::setNoteButtonAlert(bool alert) {
    if (alert) {
        customerNoteButton.setBackgroundColor(qelColor(255, 0, 0));
        customerNoteButton.setForegroundColor(qelColor(255, 255, 255));
    } else {
        customerNoteButton.resetColors();
    }
}

void App_SaleDialog::selectCustomer(const qelString& id) {
    customerName = customerAddress1 = customerAddress2 = customerTelephone = customerNote = qelString();
    for (qelGridMemory* grid : {&serviceHistoryGrid, &productHistoryGrid}) {
        grid->setPaintEnabled(0);
        grid->clearRows();
    }
    if (id.isEmpty()) {
        customerId = qelString();
    } else {
        setNoteButtonAlert(false);
        Customer customer;
        if (isWalkIn(id)) {
            cart.setCustomerName(u"Walk-in Customer");
            customerId = id;
            customerName = u"Walk-in Customer";
        } else if (!customer.loadByUid(id)) {
            showErrorMessage(qelString(u"Error loading record information for customer ID: ") + id, qelString());
        } else {
            qelString note = customer.Note;
            note.trim();
            setNoteButtonAlert(!note.isEmpty());
            cart.setCustomerName(customer.FirstName + u" " + customer.LastName);
            customerId = id;
            customerName = customer.Name;
            customerAddress1 = customer.AddressLine1;
            customerAddress2 = customer.AddressLine2;
            customerTelephone = customer.Telephone;
            customerNote = customer.Note;
            loadHistory(serviceHistoryGrid, true);
            loadHistory(productHistoryGrid, false);
        }
    }
    for (qelGridMemory* grid : {&serviceHistoryGrid, &productHistoryGrid}) grid->setPaintEnabled(1);
    takeOpenDeposits();
}

void App_SaleDialog::takeOpenDeposits() {
    // A saved order keeps the payments it has.
    if (!order.getUid().isEmpty()) return;
    // The deposits of a customer chosen before leave with that customer.
    for (const OrderPayment& held : order.payments) {
        auto same = [&](const PaymentEntry& p) {
            return p.PaymentReferenceNo == held.PaymentReferenceNo && p.PaymentType == held.PaymentType;
        };
        std::vector<PaymentEntry>& tenders = order.tenders;
        if (auto it = std::find_if(tenders.begin(), tenders.end(), same); it != tenders.end()) tenders.erase(it);
    }
    order.payments.clear();
    std::vector<OrderPayment> deposits;
    if (!isWalkIn(customerId) && RepairDeposit::loadOpen(customerId, deposits)) {
        for (const OrderPayment& deposit : deposits) order.tenders.push_back(deposit);
        order.payments = std::move(deposits);
    }
    updateBalanceDisplay();
}

void App_SaleDialog::loadHistory(qelGridMemory& grid, bool services) {
    qelString sql = historySql();
    sql.replaceAll(u"%s", services ? u"=" : u"<>");
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor, sql, {qelSqlValue(customerId), qelSqlValue(qelRecordStore::locationId())}))
        return;
    const char16_t* columns[] = {u"LastUpdateDate", u"Name", u"OrderQuantity", u"UnitPrice", u"ItemType",
                                 u"ProductID"};
    while (grid.getRowCount() < historyRows && cursor.FetchNext()) {
        const int64_t row = grid.addRow(0);
        for (int c = 0; c < 6; ++c) {
            qelString value = cursor.GetFieldValueAt(c);
            if (c == 4) value = lineKindText(lineKindOf(value));
            grid.setCellValue(row, columns[c], value);
        }
    }
}

bool App_SaleDialog::customerTakesNotes() {
    if (!customerId.isEmpty() && !isWalkIn(customerId)) return true;
    showErrorMessage(customerId.isEmpty()
                         ? qelString(u"No customer is currently selected")
                         : qelString(u"The selected customer is the system walk-in customer, notes are not "
                                     u"applicable to this type of customer."),
                     qelString());
    return false;
}

void App_SaleDialog::editCustomerAlertNote() {
    if (!customerTakesNotes()) {
        focusSku();
        return;
    }
    Customer customer;
    if (!customer.loadByUid(customerId)) return;
    qelString note = customer.Note;
    if (!askNote(this, qelString(u"Note for ") + customer.Name, note, u"Customer Alert Note")) return;
    if (note.equalsNoCase(customer.Note)) return;
    customer.Note = note;
    qelString message;
    if (!customer.save(message)) return;
    customerNote = note;
    qelString trimmed = note;
    trimmed.trim();
    setNoteButtonAlert(!trimmed.isEmpty());
}

// --- the restaurant menu ---

void App_SaleDialog::loadCategories() {
    productGrid.setPaintEnabled(0);
    productGrid.removeAllItems();
    productGrid.setTitle(u"Category");
    productGridCategoryId = qelString();
    std::vector<Category> categories;
    Category::loadList(categories,
                       {RecordsetFilter(u"qeluid", u"<>", systemCategoryId), RecordsetFilter(u"CategoryType", u"=", u"STOCK")},
                       u"SortOrder");
    addMenuButtons(productGrid, categories, u"Category_", u"Category");
    productGrid.setPaintEnabled(1);
}

void App_SaleDialog::showCategoryProducts(const qelString& categoryId, const qelString& title) {
    setCursor(4);
    productGrid.setPaintEnabled(0);
    productGrid.removeAllItems();
    productGrid.setTitle(title);
    productGrid.addItem(u"Back to Categories", u"BackToCategory", standardButtonImagePath(u"walkin.gif"),
                        qelColor(255, 0, 0), qelColor(255, 255, 255));
    productGrid.setItemProperty(u"BackToCategory", u"ButtonType", u"BackToCategory");
    if (!categoryId.equalsNoCase(systemCategoryId)) {
        productGridCategoryId = categoryId;
        std::vector<Product> items;
        Product::loadList(items, {RecordsetFilter(u"CategoryID", u"=", categoryId)}, u"SortOrder");
        addMenuButtons(productGrid, items, u"Product_", u"Product");
    }
    productGrid.setPaintEnabled(1);
    setCursor(1);
}

// --- payments and the order model ---

void App_SaleDialog::takeCustomer() {
    order.CustomerID = customerId;
    cart.ensureTotals();
}
