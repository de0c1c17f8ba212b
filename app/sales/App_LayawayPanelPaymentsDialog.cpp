/*
 * Lists the payments of one layaway item and lets the operator take a payment or give one back.
 * The constructor loads the item and fills the grid, before windowOpening lays out the window.
 * After a payment is added or given back, loadPayments reads the rows again, sums them and passes
 * the sum to updatePaymentsTotal, from which the remaining balance follows. That balance limits
 * the next payment, and paymentsChanged tells the caller to reload its own list.
 */
#include "app/sales/App_LayawayPanelPaymentsDialog.h"

#include "app/sales/SalePayments.h"
#include "app/sales/SalesGridColumns.h"
#include "app/shell/CurrentUserRights.h"
#include "app/shell/GridSelection.h"
#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelMoney.h"
#include "records/EmployeePermissions.h"
#include "records/LayawayMoves.h"
#include "records/OrderPayment.h"
#include "records/qelRecordStore.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelAskFunctions.h"

App_LayawayPanelPaymentsDialog::App_LayawayPanelPaymentsDialog(const qelString& itemId) : layawayItemId(itemId) {
    setEnterAccepts(1);
    setEscapeCancels(1);
    setUpPaymentsGrid();
}

App_LayawayPanelPaymentsDialog::~App_LayawayPanelPaymentsDialog() = default;

// The Add and Delete buttons and the action handler are set only once the item has loaded. With an
// empty or unknown key the grid stays empty and offers neither.
void App_LayawayPanelPaymentsDialog::setUpPaymentsGrid() {
    paymentsChanged = 0;
    paymentsGrid.setTitle(u"SELECTED LAYAWAY ITEM PAYMENTS");
    paymentsGrid.setShowRowNumbers(0);
    addSalesGridColumns(paymentsGrid, {{u"PaymentType", u"Payment Method", 2, qelAlignLeft, qelGridText},
                                       {u"PaymentReference", u"Reference#", 2, qelAlignLeft, qelGridText},
                                       {u"PaymentAmount", u"Amount", 1, qelAlignRight, qelGridDecimal},
                                       {u"itemid", u"paymentid", 1, qelAlignLeft, qelGridText, 0, 0}});
    if (layawayItemId.isEmpty()) return;
    if (!layawayItem.loadByUid(layawayItemId)) {
        // An empty key marks the dialog as having no item: loadPayments and addPayment both return
        // at once on it.
        layawayItemId = qelString();
        showWarningMessage(u"Invalid Layaway Item ID", u"Layaway Payments");
        return;
    }
    loadPayments();
    paymentsGrid.setShowAddButton(1);
    paymentsGrid.setShowDeleteButton(1);
    paymentsGrid.setActionHandler(this);
}

void App_LayawayPanelPaymentsDialog::windowOpening(WindowEvent*) {
    setTitle(u"Layway");
    setSize(800, 500);
    setCentered(1);
    setUpButton(closeButton, u"Close", u"close.gif", this);
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {qelTablePanel::fillSize, 120, 120}) pane->addColumn(c);
    for (int r : {qelTablePanel::fillSize, 15, 30}) pane->addRow(r);
    pane->add(&paymentsGrid, 0, 0, 3, 1);
    pane->add(&closeButton, 2, 2);
    result = 0;
    paymentsChanged = 0;
}

void App_LayawayPanelPaymentsDialog::closeWithResult(int value) {
    result = value;
    closeWindow();
}

bool App_LayawayPanelPaymentsDialog::loadPayments() {
    if (layawayItemId.isEmpty()) return false;
    setCursor(4);
    paymentsGrid.setPaintEnabled(0);
    paymentsGrid.clearRows();
    std::vector<OrderPayment> payments;
    double sum = 0.0;
    if (OrderPayment::loadList(payments, {{u"LayawayItemID", u"=", layawayItemId}}, qelString(), 0)) {
        for (const OrderPayment& p : payments) {
            // Amounts are rounded to cents before they are added, so fractions of a cent cannot
            // build up in the sum. Payments of 10.00 and 5.50 give 15.50.
            sum += qelMoney::round(p.PaymentAmount);
            const int64_t row = paymentsGrid.addRow(0);
            paymentsGrid.setCellValue(row, u"PaymentType", p.PaymentMethodName);
            paymentsGrid.setCellValue(row, u"PaymentReference", p.PaymentReferenceNo);
            paymentsGrid.setCellValue(row, u"PaymentAmount", qelString::fromDouble(p.PaymentAmount, 2));
            // The payment's own key goes into the itemid column, where deletePayment finds it
            // again.
            paymentsGrid.setCellValue(row, u"itemid", p.getUid());
        }
    }
    // Must come before the title, because remainingBalance subtracts the total set here. With an
    // item total of 40.00 and a sum of 15.50 the title shows 24.50.
    updatePaymentsTotal(sum);
    paymentsGrid.setTitle(qelString(u"[") + layawayItem.Name + u"] Payments / Remaining Balance = [" +
                          qelString::fromDouble(remainingBalance(), 2) + u"]");
    paymentsGrid.setPaintEnabled(1);
    setCursor(1);
    return true;
}

void App_LayawayPanelPaymentsDialog::updatePaymentsTotal(double sum) {
    const double before = layawayItem.PaymentsTotal;
    layawayItem.PaymentsTotal = sum;
    // The total in memory takes the new sum either way; only the save depends on the difference.
    // Going from 20.00 to 35.50 is 1550 cents and is saved, while 20.00 to 20.01 is 1 cent and is
    // not.
    if (std::abs(qelMoney::cents(sum) - qelMoney::cents(before)) > 1) {
        qelString message;
        layawayItem.save(message);
        paymentsChanged = 1;
    }
}

void App_LayawayPanelPaymentsDialog::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == closeButton.getId()) {
        closeWithResult(0);
    } else if (source == paymentsGrid.getId()) {
        if (paymentsGrid.isAddRowCommand(event->commandText)) addPayment();
        else if (paymentsGrid.isDeleteRowCommand(event->commandText)) deletePayment();
    }
}

// Takes one payment for the item. The balance is read once and serves as the amount offered to the
// payment screen, as the limit on what comes back and as the figure in the error message.
void App_LayawayPanelPaymentsDialog::addPayment() {
    if (layawayItemId.isEmpty()) return;
    const double remaining = remainingBalance();
    if (!qelMoney::isPayable(remaining)) {
        showErrorMessage(u"This layway item has already been paid in full", u"No balance is due");
        return;
    }
    SalePayments* screens = getSalePayments();
    OrderPayment payment;
    // Without a payment screen, or when it returns false, no payment is stored and the list stays
    // as it was.
    if (!screens || !screens->takePayment(this, remaining, payment)) return;
    // A payment never goes beyond what remains.
    if (qelMoney::cents(payment.PaymentAmount) > qelMoney::cents(remaining)) {
        showErrorMessage(qelString(u"The payment amount cannot be more than the remaining balance of ") +
                             qelString::fromDouble(remaining, 2),
                         u"Error saving the new layway payment");
        return;
    }
    payment.CustomerID = layawayItem.CustomerID;
    payment.EmployeeID = getApplication().getUserId();
    // This key ties the payment to the item: loadPayments selects by it, so without it the payment
    // would be neither listed nor counted.
    payment.LayawayItemID = layawayItem.getUid();
    getTodayDate(payment.PaymentDate);
    qelString message;
    if (!payment.save(message)) {
        showErrorMessage(message, u"Error saving the new layway payment");
        return;
    }
    // Set here as well as in updatePaymentsTotal, which skips a difference of one cent: a payment
    // of 0.01 must still be reported to the caller.
    paymentsChanged = 1;
    loadPayments();
}

// Gives the selected payment back. The row, its key, the user's right and the confirmation are
// checked in turn, and a stop at any of them leaves the payment untouched.
void App_LayawayPanelPaymentsDialog::deletePayment() {
    const int64_t row = paymentsGrid.getSelectedRow();
    if (row < 0) {
        showWarningMessage(u"Please select the payment yopu wish to delete", qelString());
        return;
    }
    qelString key, method, amount;
    if (!paymentsGrid.getCellValue(row, u"itemid", key) || key.isEmpty()) {
        showErrorMessage(u"Error retrieving the selected payment id", qelString());
        return;
    }
    // A payment taken is money the customer gets back: a refund, given by
    // someone who may give refunds.
    if (!getCurrentUserPermissions()->EditRefunds) {
        showErrorMessage(u"Deleting a payment gives its money back to the customer as a refund, and your login "
                         u"has no right to give refunds",
                         u"Payment not deleted");
        return;
    }
    // Both texts are copied before loadPayments clears the rows; the closing message still needs
    // the method after that.
    paymentsGrid.getCellValue(row, u"PaymentType", method);
    paymentsGrid.getCellValue(row, u"PaymentAmount", amount);
    if (askQuestion(qelString(u"Are you sure you want to delete the selected payment? Its ") + amount + u" " +
                        method + u" is given back to the customer and recorded as a refund.",
                    u"Confirm Deletion", 5) != 1)
        return;
    Refund refund;
    qelString message;
    // On success the refund holds the amount and number shown at the end, so the operator pays out
    // what was recorded and not the grid's text. On failure the method returns before the list is
    // reloaded or a change is reported.
    if (!LayawayMoves::givePaymentBack(key, refund, message)) {
        showErrorMessage(message, u"Error deleting selected payment");
        return;
    }
    paymentsChanged = 1;
    loadPayments();
    showInfoMessage(qelString(u"Give the customer back ") + qelString::fromDouble(refund.RefundAmount, 2) + u" " +
                        method + u" (refund number " + refund.getNativeId() + u")",
                    u"Payment given back");
}
