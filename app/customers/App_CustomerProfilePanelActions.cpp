// The profile panel's buttons and double clicks.

#include "app/customers/App_CustomerProfilePanel.h"

#include "app/reports/CustomerActivityQueries.h"
#include "app/shell/CurrentUserRights.h"
#include "app/shell/QueryViewerDialog.h"
#include "app/shell/RecordSelector.h"
#include "app/shell/ShellScreens.h"
#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "records/AccountPayment.h"
#include "records/BusinessSettings.h"
#include "records/Customer.h"
#include "records/EmployeePermissions.h"
#include "records/OrderPayment.h"
#include "records/PaymentEntry.h"
#include "records/Refund.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/MouseEvent.h"

namespace {

const char16_t* const kNoCustomer = u"No customer is currently selected";

// One history view behind a summary figure.
struct HistoryColumn {
    const char16_t* column;
    const char16_t* caption;
    int width;
    int type;
};
struct HistoryView {
    const char16_t* type;
    qelSqlStatement (*query)(const qelString&, const qelString&, const qelString&, int, int);
    const char16_t* title;
    std::vector<HistoryColumn> columns;
};

const std::vector<HistoryView>& historyViews() {
    static const std::vector<HistoryView> views = {
        {u"Sales",
         buildSalesLinesQuery,
         u"Customer Sales History",
         {{u"Name", u"Product", 2, qelGridText},
          {u"UpdateDateTime", u"Date", 1, qelGridDate},
          {u"OrderQuantity", u"Quantity", 1, qelGridDecimal},
          {u"UnitPrice", u"Unit Price", 1, qelGridDecimal},
          {u"TaxAmount", u"Tax", 1, qelGridDecimal},
          {u"DiscountAmount", u"Discount", 1, qelGridDecimal},
          {u"itemtotal", u"Total", 1, qelGridDecimal}}},
        {u"Returns",
         buildReturnsQuery,
         u"Customer Returns History",
         {{u"ReturnDate", u"Date", 1, qelGridDate},
          {u"ProductID", u"Product", 2, qelGridText},
          {u"Quantity", u"Quantity", 1, qelGridDecimal},
          {u"Amount", u"Amount", 1, qelGridDecimal}}},
        {u"Payments",
         buildCustomerPaymentsQuery,
         u"Customer Payment History",
         {{u"PaymentDate", u"Date", 1, qelGridDate},
          {u"PaymentMethodName", u"Payment Method", 2, qelGridText},
          {u"PaymentAmount", u"Amount", 1, qelGridDecimal}}},
        {u"Layaway Payments",
         buildLayawaysQuery,
         u"Customer Layaway Payment History",
         {{u"LastUpdateDate", u"Date", 1, qelGridDate}, {u"PaymentsTotal", u"Amount", 1, qelGridDecimal}}},
        {u"Airtime Payments",
         buildAirtimePaymentsQuery,
         u"Customer Airtime Payment History",
         {{u"EntryDate", u"Date", 1, qelGridDate}, {u"PaymentAmount", u"Amount", 1, qelGridDecimal}}},
        {u"Repair Payments",
         buildRepairPaymentsQuery,
         u"Customer Repair Payment History",
         {{u"EntryDate", u"Date", 1, qelGridDate}, {u"PaymentAmount", u"Amount", 1, qelGridDecimal}}},
        {u"Refunds",
         buildRefundsQuery,
         u"Customer Refund History",
         {{u"RefundDate", u"Date", 1, qelGridDate},
          {u"RefundAmount", u"Amount", 1, qelGridDecimal},
          {u"Note", u"Note", 2, qelGridText}}},
    };
    return views;
}

qelString today() {
    qelString date;
    getTodayDate(date);
    return date;
}

}  // namespace

bool App_CustomerProfilePanel::isWalkIn() const {
    qelString walkIn;
    getApplication().getWalkInCustomerId(walkIn);
    return customerKey.equalsNoCase(walkIn);
}

bool App_CustomerProfilePanel::requireCustomer() {
    if (!customerKey.isEmpty()) return true;
    showErrorMessage(kNoCustomer, qelString());
    return false;
}

void App_CustomerProfilePanel::reselect() {
    setCursor(4);
    customerChanged(customerKey, nameField.getText(), isWalkIn() ? 1 : 0);
    setCursor(1);
}

void App_CustomerProfilePanel::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == saveNoteButton.getId()) saveNote();
    else if (source == customerNotesButton.getId()) openNotes();
    else if (source == selectCustomerButton.getId()) selectCustomer();
    else if (source == editCustomerButton.getId()) editCustomer();
    else if (source == saveCustomerButton.getId()) saveCustomer();
    else if (source == addPaymentButton.getId()) addPayment();
    else if (source == issueRefundButton.getId()) issueRefund();
}

void App_CustomerProfilePanel::saveNote() {
    if (!requireCustomer()) return;
    if (isWalkIn()) {
        showWarningMessage(u"You cannot save a note for a walk-in customer", qelString());
        return;
    }
    Customer customer;
    if (!customer.loadByUid(customerKey)) return;
    customer.Note = noteArea.getText();
    qelString message;
    if (customer.save(message)) showInfoMessage(u"Note Saved!", qelString());
    else showErrorMessage(message, u"Error saving the customer note");
}

void App_CustomerProfilePanel::openNotes() {
    if (!requireCustomer()) return;
    if (isWalkIn()) {
        showWarningMessage(u"You cannot save notes for a walk-in customers", qelString());
        return;
    }
    const qelString key = customerKey;
    openShellScreen(this, u"The customer notes screen", [&](ShellScreens& s) { return s.showCustomerNotes(this, key); });
}

void App_CustomerProfilePanel::selectCustomer() {
    RecordSelector selector;
    qelString id, name;
    if (!selector.selectCustomer(this, id, name, 1, 0, 0, 0)) return;
    Customer customer;
    if (!customer.loadByUid(id)) return;
    customerKey = customer.getUid();
    showDetails(customer);
    reselect();
    editCustomerButton.setEnabled(isWalkIn() ? 0 : 1);
    saveCustomerButton.setEnabled(0);
    addPaymentButton.setEnabled(1);
    issueRefundButton.setEnabled(1);
}

void App_CustomerProfilePanel::editCustomer() {
    if (!requireCustomer()) return;
    // The number is edited as it is stored, not as the mask shows it.
    Customer customer;
    if (customer.loadByUid(customerKey)) telephoneField.setText(customer.Telephone);
    setDetailsEditable(1);
    saveCustomerButton.setEnabled(1);
}

void App_CustomerProfilePanel::saveCustomer() {
    if (!requireCustomer()) return;
    if (isWalkIn()) {
        showWarningMessage(u"You cannot save the walk-in customer information", qelString());
        return;
    }
    Customer customer;
    if (!customer.loadByUid(customerKey)) return;
    const struct {
        qelTextField* field;
        qelString* column;
        const char16_t* refusal;
    } details[] = {{&nameField, &customer.Name, u"Please enter a valid customer name"},
                   {&address1Field, &customer.AddressLine1, u"Please enter a valid customer address (Line 1)"},
                   // A customer may have no second address line.
                   {&address2Field, &customer.AddressLine2, nullptr},
                   {&telephoneField, &customer.Telephone, nullptr},
                   {&emailField, &customer.Email, nullptr}};
    bool changed = false;
    for (const auto& d : details) {
        if (d.refusal && d.field->getText().isEmpty()) {
            showWarningMessage(d.refusal, qelString());
            return;
        }
        if (!d.field->getText().equalsNoCase(*d.column)) changed = true;
    }
    if (changed) {
        for (const auto& d : details) *d.column = d.field->getText();
        qelString message;
        if (!customer.save(message)) {
            showErrorMessage(message, u"Error saving the customer information");
            return;
        }
    }
    telephoneField.setText(BusinessSettings::shownTelephone(customer.Telephone));
    setDetailsEditable(0);
    saveCustomerButton.setEnabled(0);
}

void App_CustomerProfilePanel::addPayment() {
    if (customerKey.isEmpty() || isWalkIn()) {
        showWarningMessage(u"You must first select the customer from whom you received the payment",
                           u"No customer selected");
        return;
    }
    if (!getCurrentUserPermissions()->EditPayments) {
        showErrorMessage(u"You do not have the proper permissions to access this feature", u"Unauthorized");
        return;
    }
    PaymentEntry entry;
    int confirmed = 0;
    if (!openShellScreen(this, u"The payment screen",
                         [&](ShellScreens& s) { return s.showPaymentDialog(this, 0.0, entry, confirmed); }) ||
        !confirmed)
        return;
    OrderPayment payment(entry);
    payment.OrderID = qelString();
    payment.CustomerID = customerKey;
    payment.EmployeeID = getApplication().getUserId();
    payment.PaymentDate = today();
    // The order picked in the order history is paid first, then the oldest.
    std::vector<AccountPayment::Applied> applied;
    qelString message;
    if (!AccountPayment::save(payment, historyPick.orderNumber, applied, message)) {
        showErrorMessage(message, u"Error saving the new payment");
        return;
    }
    reselect();
    showInfoMessage(AccountPayment::describe(payment.PaymentAmount, applied), u"Payment saved");
}

void App_CustomerProfilePanel::issueRefund() {
    if (customerKey.isEmpty() || isWalkIn()) {
        showWarningMessage(u"You must select the customer to whom you wish to issue a refund", u"No customer selected");
        return;
    }
    int issued = 0;
    const qelString key = customerKey;
    if (!openShellScreen(this, u"The refund screen", [&](ShellScreens& s) { return s.issueRefund(this, key, issued); }) ||
        !issued)
        return;
    reselect();
}

// --- double clicks ---

void App_CustomerProfilePanel::mouseEvent(MouseEvent* event) {
    if (event->button != 2) return;
    const int64_t source = event->getSourceId();
    qelGrid* grids[] = {&historyGrid, &unshippedGrid, &repairOrdersGrid, &summaryGrid};
    qelGrid* grid = nullptr;
    for (qelGrid* g : grids)
        if (source == g->getId()) grid = g;
    if (!grid) return;
    const int64_t row = grid->getSelectedRow();
    if (row < 0 || row >= grid->getRowCount()) return;
    qelString value;
    if (grid == &historyGrid) {
        grid->getCellValue(row, u"NativeID", value);
        if (ShellScreens* screens = saleScreens(this)) screens->showOrderByNumber(this, value);
        refresh();
    } else if (grid == &unshippedGrid) {
        grid->getCellValue(row, u"OrderID", value);
        if (ShellScreens* screens = saleScreens(this)) screens->showOrder(this, value);
        refresh();
    } else if (grid == &repairOrdersGrid) {
        grid->getCellValue(row, u"itemid", value);
        const qelString key = customerKey;
        openShellScreen(this, u"The repair order screen",
                        [&](ShellScreens& s) { return s.showRepairOrder(this, value, key); });
        if (!customerKey.isEmpty()) reselect();
    } else {
        grid->getCellValue(row, u"Type", value);
        openHistoryView(value);
    }
}

void App_CustomerProfilePanel::openHistoryView(const qelString& type) {
    for (const HistoryView& view : historyViews()) {
        if (!type.equalsNoCaseCStr(view.type)) continue;
        const qelSqlStatement query = view.query(customerKey, qelString(), qelString(), 0, 1);
        QueryViewerDialog dialog(query.text, query.params, 0);
        dialog.setTitle(view.title);
        for (const HistoryColumn& c : view.columns) dialog.addColumn(c.column, c.caption, c.width, c.type);
        dialog.showModal(this);
        return;
    }
}
