/*
 * Runs the payment dialogs for a sale and routes card money that has to go back. The tender and
 * over-payment screens share one pattern: the dialog is shown modally, a refusal returns false
 * before the results are copied, and acceptance copies them to the caller. Giving a payment back
 * first tries the gateway and falls back on the gateway's records when it cannot answer.
 */
#include "app/payments/App_SalePayments.h"

#include "app/payments/App_OrderPaymentsDialog.h"
#include "app/payments/App_PaymentDialog.h"
#include "app/payments/CardAuthorization.h"
#include "app/payments/CashDrawer.h"
#include "app/payments/PaymentGatewayBase.h"
#include "app/payments/App_OverPaymentAllocationDialog.h"
#include "foundation/qelMoney.h"

namespace {

// The tender screen run over parent; accepted, tenders become its rows that
// carry an amount.
bool takeTenders(qelComponent* parent, App_OrderPaymentsDialog& dialog, std::vector<PaymentEntry>& tenders) {
    dialog.showModal(parent);
    if (!dialog.getResult()) return false;
    // The caller's list is emptied after acceptance, so this function leaves it alone when the
    // dialog is cancelled.
    tenders.clear();
    for (const PaymentEntry& tender : dialog.getPayments())
        if (qelMoney::carriesAmount(tender.PaymentAmount)) tenders.push_back(tender);
    return true;
}

}  // namespace

bool App_SalePayments::collectPayments(qelComponent* parent, double amountDue, std::vector<PaymentEntry>& payments,
                                       bool requireFullPayment) {
    App_OrderPaymentsDialog dialog(amountDue, payments, requireFullPayment);
    return takeTenders(parent, dialog, payments);
}

bool App_SalePayments::collectRefund(qelComponent* parent, double amount, const qelString& customerId,
                                     const qelString& firstType, const PaymentEntry* paidByCard,
                                     std::vector<PaymentEntry>& refunds) {
    App_OrderPaymentsDialog dialog(amount, {}, true);
    // The refund starts with no tenders and must be covered in full. Its refund form is set up
    // here, before takeTenders shows the dialog.
    dialog.setRefund(firstType, paidByCard, customerId);
    return takeTenders(parent, dialog, refunds);
}

// tipEmployeeId goes both ways: it offers an employee to the dialog and receives the chosen one. A
// cancelled dialog leaves the three outputs unassigned.
bool App_SalePayments::allocateOverPayment(qelComponent* parent, double orderTotal, double paymentsTotal,
                                           double& tipAmount, double& refundAmount, qelString& tipEmployeeId) {
    App_OverPaymentAllocationDialog dialog(orderTotal, paymentsTotal, tipEmployeeId);
    dialog.showModal(parent);
    if (!dialog.getResult()) return false;
    tipAmount = dialog.getTipAmount();
    refundAmount = dialog.getRefundAmount();
    tipEmployeeId = dialog.getTipEmployeeId();
    return true;
}

bool App_SalePayments::takePayment(qelComponent* parent, double balance, PaymentEntry& entry) {
    return showPaymentDialog(parent, balance, entry, qelString(), balance);
}

void App_SalePayments::salePaidInFull(qelComponent*) {
    DrawerSettings settings;
    // A drawer on the receipt printer opens with the sale's receipt.
    if (readDrawerSettings(settings) && !settings.onReceiptPrinter && settings.openOnPaid)
        openCashDrawerWith(settings, qelString(), u"Sale paid");
}

// The result is one of the card answer codes. A payment that does not go back at the gateway
// counts as given back at once, so the caller can carry on with it like a returned card.
int App_SalePayments::giveBackPayment(qelComponent* parent, const PaymentEntry& payment,
                                      const CardGiveBack& giveBack, qelString& message) {
    // A card taken without the gateway has nothing there to give back.
    if (!payment.goesBackAtGateway()) return cardGivenBack;
    // A charge past the time for asking skips the gateway call and goes straight to the records.
    if (!giveBack.canBeAskedAgain())
        return giveBackByGatewayRecords(parent, giveBack, u"too long ago for the gateway to be asked", message);
    const int answer = giveBackCardAmount(payment, giveBack, message);
    // One answer, cardOnlyRecordsTell, leads on to the records; any other is final and is returned
    // with the message that came with it.
    if (answer != cardOnlyRecordsTell) return answer;
    // The reason is a new string built from the message so far, so a later change to message does
    // not alter it.
    return giveBackByGatewayRecords(parent, giveBack, u"the gateway cannot say what became of it (" + message + u")",
                                    message);
}

void App_SalePayments::saleDiscarded(qelComponent* parent, const std::vector<PaymentEntry>& payments) {
    giveBackUnsavedCharges(parent, payments);
}
