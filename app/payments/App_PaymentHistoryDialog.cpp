/*
 * Lists recorded payments in a grid, filtered by customer and date, and deletes a selected one.
 * The filters live in customerId, fromDate and toDate, where empty means no restriction; each
 * filter action changes them and then calls reload, which builds the grid anew from them. Deleting
 * first gives a card payment back through the gateway and only then removes the record, together
 * with the update of its order's total, in one transaction. windowOpening only builds the window
 * and loads no rows.
 */
#include "app/payments/App_PaymentHistoryDialog.h"

#include "app/payments/CardAuthorization.h"
#include "app/payments/PaymentGatewayBase.h"
#include "app/shell/GridSelection.h"
#include "app/shell/RecordSelector.h"
#include "foundation/qelDateTime.h"
#include "records/Customer.h"
#include "records/OrderHeader.h"
#include "records/OrderPayment.h"
#include "records/PaymentMethod.h"
#include "records/RecordTransaction.h"
#include "records/SaleStatus.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelAskFunctions.h"

namespace {
constexpr int fill = qelTablePanel::fillSize;
}

App_PaymentHistoryDialog::App_PaymentHistoryDialog() = default;

App_PaymentHistoryDialog::~App_PaymentHistoryDialog() = default;

void App_PaymentHistoryDialog::windowOpening(WindowEvent*) {
    setTitle(u"Payment History");
    setSize(1400, 800);
    setCentered(1);
    result = 0;
    customerLabel.setText(u"Customer:");
    fromLabel.setText(u"From Date:");
    toLabel.setText(u"To Date:");
    for (qelTextField* v : {&customerValue, &fromValue, &toValue}) v->setEnabled(0);
    setUpButton(customerButton, u"Filter By Customer", u"select.gif", this);
    setUpButton(dateButton, u"Filter By Date", u"calendar.gif", this);
    setUpButton(clearButton, u"Clear Filters", u"clear.gif", this);
    setUpButton(deleteButton, u"Delete", u"delete.gif", this);
    setUpButton(closeButton, u"Close", u"close.gif", this);
    // There is no filter to clear yet; setting one enables the button and clearFilters disables it
    // again.
    clearButton.setEnabled(0);
    grid.setTitle(u"Payment History");
    grid.setShowRowNumbers(0);
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {110, 180, 180, fill, 100, 100, 100, 100, 100, 110}) pane->addColumn(c);
    for (int r : {30, 10, fill, 15, 30}) pane->addRow(r);
    pane->add(&customerLabel, 0, 0);
    pane->add(&customerValue, 1, 0);
    pane->add(&customerButton, 2, 0);
    pane->add(&dateButton, 3, 0, 2);
    pane->add(&fromLabel, 5, 0);
    pane->add(&fromValue, 6, 0);
    pane->add(&toLabel, 7, 0);
    pane->add(&toValue, 8, 0);
    pane->add(&clearButton, 9, 0);
    pane->add(&grid, 0, 2, 10);
    pane->add(&deleteButton, 0, 4);
    pane->add(&closeButton, 9, 4);
}

// Painting is off between clearing and opening, so the half-built grid is not drawn. Columns and
// filters are added before open, which runs the query with them.
void App_PaymentHistoryDialog::reload() {
    setCursor(4);
    grid.setPaintEnabled(0);
    grid.clear();
    grid.setTitle(u"Payment History");
    grid.setShowRowNumbers(0);
    grid.addColumn(u"CustomerID", u"Customer", 2, qelAlignLeft, 0, qelGridLookup);
    grid.fillLookupColumn(u"CustomerID", u"Customer", u"qeluid", u"Name");
    grid.addColumn(u"PaymentAmount", u"Payment<br>Amount", 1, qelAlignRight, 0, qelGridAmount);
    grid.addColumn(u"PaymentDate", u"Payment Date", 1, qelAlignCenter, 0, qelGridDate);
    grid.addColumn(u"PaymentMethodName", u"Payment Method", 1, qelAlignCenter, 0, qelGridText);
    // Filters that are set apply together, and both dates belong to the range. With only a
    // customer chosen, the rows of that customer are listed for all dates.
    if (!customerId.isEmpty()) grid.addFilter(u"CustomerID", u"=", customerId, 0, 0);
    if (!fromDate.isEmpty()) grid.addFilter(u"PaymentDate", u">=", fromDate, 0, 0);
    if (!toDate.isEmpty()) grid.addFilter(u"PaymentDate", u"<=", toDate, 0, 0);
    grid.open(OrderPayment::tableName(), u"updatedatetime", 0);
    grid.setPaintEnabled(1);
    setCursor(1);
}

void App_PaymentHistoryDialog::filterByCustomer() {
    qelString id, name;
    RecordSelector selector;
    if (!selector.selectCustomer(this, id, name, 0, 0, 0, 0)) return;
    Customer customer;
    // The filter changes only after the customer has been chosen and loaded, so cancelling or a
    // failed load keeps the current list.
    if (!customer.loadByUid(id)) return;
    customerId = id;
    customerValue.setText(customer.Name);
    clearButton.setEnabled(1);
    reload();
}

void App_PaymentHistoryDialog::filterByDate() {
    // The question works on copies that start with the current range; when it is cancelled the
    // members stay as they were.
    qelString from = fromDate, to = toDate;
    if (!askDateRange(this, from, to, u"Date Range")) return;
    fromDate = from;
    toDate = to;
    fromValue.setText(formatDisplayDate(fromDate));
    toValue.setText(formatDisplayDate(toDate));
    clearButton.setEnabled(1);
    reload();
}

void App_PaymentHistoryDialog::clearFilters() {
    // The members must be emptied along with the fields, because reload reads the members and not
    // the texts shown.
    customerId = fromDate = toDate = qelString();
    for (qelTextField* v : {&customerValue, &fromValue, &toValue}) v->setText(qelString());
    clearButton.setEnabled(0);
    reload();
}

// Removes the payment and brings the order's total up to date as one unit: commit is reached only
// when both steps succeeded. An empty orderId skips the total. In every failing case message holds
// the reason for the error shown.
bool App_PaymentHistoryDialog::removePayment(const qelString& key, const qelString& orderId) {
    qelString message;
    RecordTransaction transaction;
    bool removed = transaction.begun(message) && OrderPayment::remove(key, message);
    if (removed && !orderId.isEmpty() && !OrderHeader::updatePaymentsTotal(orderId)) {
        removed = false;
        // updatePaymentsTotal returns no text of its own, so the reason is set here.
        message = u"the order's payments total could not be updated";
    }
    if (removed && transaction.commit(message)) return true;
    showErrorMessage(u"Error deleting the payment: " + message, qelString());
    return false;
}

// Runs its refusals before the first step that changes anything: no selection, record not
// readable, order settled, user not sure. Only after those may the gateway be asked to give the
// card's money back.
void App_PaymentHistoryDialog::deleteSelected() {
    const int64_t row = grid.getSelectedRow();
    if (row < 0 || grid.getRowCount() == 0) {
        showWarningMessage(u"No payment is currently selected", qelString());
        return;
    }
    qelString key;
    OrderPayment payment;
    // The payment is loaded by its key because the grid has no columns for the order and gateway
    // data needed below.
    if (!grid.getCellValue(row, u"qeluid", key) || !payment.loadByUid(key)) {
        showErrorMessage(u"Error retrieving the selected payment info", qelString());
        return;
    }
    qelString orderId = payment.OrderID;
    // Trimmed so that an id of blanks counts as no order, both for the check here and in
    // removePayment.
    orderId.trim();
    OrderHeader order;
    if (!orderId.isEmpty() && order.loadByUid(orderId) && hasSaleStatus(order.OrderStatus, SaleStatus::Settled)) {
        showErrorMessage(u"The payments of a settled order cannot be deleted.", qelString());
        return;
    }
    if (askQuestion(u"The payment will be deleted permanently, are you sure you want to delete the selected payment?",
                    u"Confirm Deletion", 5) != 1)
        return;
    if (payment.PaymentType.equalsNoCase(PaymentMethod::typeCreditCard())) {
        // The card comes before the record: if the reversal fails, the payment stays listed and
        // can be tried again, whereas deleting first would lose the data needed for it.
        const int outcome = giveBackCard(this, payment);
        if (outcome == PaymentGatewayBase::reversalFailed) return;
        // Without a transaction at the gateway no money goes back, so deleting needs a second
        // confirmation. Any outcome other than this and reversalFailed goes straight on to the
        // removal.
        if (outcome == PaymentGatewayBase::nothingToReverse &&
            askQuestion(u"The gateway has no transaction of this card payment to void. Delete the payment all the same?",
                        u"Nothing to void", 5) != 1)
            return;
    }
    // The list is read again only after a successful removal; after a failure it still matches
    // what is stored.
    if (removePayment(key, orderId)) reload();
}

void App_PaymentHistoryDialog::finish(int flag) {
    result = flag;
    closeWindow();
}

void App_PaymentHistoryDialog::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == customerButton.getId()) filterByCustomer();
    else if (source == dateButton.getId()) filterByDate();
    else if (source == clearButton.getId()) clearFilters();
    else if (source == deleteButton.getId()) deleteSelected();
    else if (source == closeButton.getId()) finish(0);
}
