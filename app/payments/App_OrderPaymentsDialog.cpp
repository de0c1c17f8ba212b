/*
 * Keeps the tenders of a sale or a refund in vectors that run parallel to the grid: tenders,
 * chargedHere, given and methodNames are all indexed by grid row. Opening builds the method rows
 * and places the caller's tenders on them; a row is then filled by enterTender and emptied by
 * clearTender, and recomputeTotals derives the totals from tenders, not from cell text. save turns
 * the rows back into payments, while cancel first returns the cards marked in chargedHere. In a
 * refund, money goes out as soon as a tender is taken, so from then on clearing it or cancelling
 * is refused. setRefund has to be called before the window opens.
 */
#include "app/payments/App_OrderPaymentsDialog.h"

#include <algorithm>

#include "app/payments/App_PaymentDialog.h"
#include "app/payments/CardAuthorization.h"
#include "app/payments/CashShift.h"
#include "app/payments/PaymentGatewayBase.h"
#include "app/sales/App_GiftCertificate.h"
#include "app/shell/GridSelection.h"
#include "foundation/qelMoney.h"
#include "records/CardGiveBack.h"
#include "records/CardNumber.h"
#include "records/GiftCertificate.h"
#include "records/OrderTotals.h"
#include "records/OrderVoid.h"
#include "records/PaymentAuthorization.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/MouseEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelTablePanel.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;
const char16_t* const iconColumn = u"paymentmethodicon";
const char16_t* const nameColumn = u"paymentmethodname";
const char16_t* const amountColumn = u"paymentamount";
const char16_t* const typeColumn = u"paymentmethodtype";
const char16_t* const idColumn = u"paymentmethodid";
const char16_t* const referenceColumn = u"paymentreferenceno";

qelString methodIcon(const qelString& name) { return standardButtonImagePath(name + u".gif"); }

// The tender as the caller gets it back: its type, reference and amount as
// the row shows them, with the card's answer from the gateway and, for one
// the caller gave, its method and day, by which the sale knows it again.
PaymentEntry returnedTender(const PaymentEntry& tender, const qelString& type, const qelString& reference,
                            double amount) {
    // Starts from a blank entry, so a PaymentEntry field that is not copied here comes back with
    // its default value. A new field the sale needs must be added to this list.
    PaymentEntry e;
    e.PaymentMethodName = tender.PaymentMethodName;
    e.PaymentDate = tender.PaymentDate;
    e.PaymentType = type;
    e.PaymentReferenceNo = reference;
    e.PaymentAmount = amount;
    e.CardExpirationDate = tender.CardExpirationDate;
    e.CardholderName = tender.CardholderName;
    e.GatewayTransactionID = tender.GatewayTransactionID;
    e.GatewayAuthorizationCode = tender.GatewayAuthorizationCode;
    e.GatewayCancelAuthorizationCode = tender.GatewayCancelAuthorizationCode;
    e.GatewayStatusCode = tender.GatewayStatusCode;
    e.GatewayErrorText = tender.GatewayErrorText;
    e.GatewayAuthorizationType = tender.GatewayAuthorizationType;
    e.GatewayID = tender.GatewayID;
    e.GiveBackID = tender.GiveBackID;
    e.ChargeRecorded = tender.ChargeRecorded;
    return e;
}

}  // namespace

// The parameter given hides the member of the same name: the caller's tenders go into payments,
// while the member holds per-row flags and is filled by applyEntries.
App_OrderPaymentsDialog::App_OrderPaymentsDialog(double due, const std::vector<PaymentEntry>& given, bool inFull)
    : totalDue(due), mustPayInFull(inFull), payments(given) {}

App_OrderPaymentsDialog::~App_OrderPaymentsDialog() = default;

// Captions and the method list depend on refunding, so the mode has to be settled by now. The
// steps at the end build on one another: columns, then method rows, then the caller's tenders on
// those rows, then the totals.
void App_OrderPaymentsDialog::windowOpening(WindowEvent*) {
    setTitle(refunding ? u"Refund" : u"Payments");
    setSize(500, 500);
    setCentered(1);
    setUpButton(saveButton, u"Save", u"ok.gif", this);
    setUpButton(cancelButton, u"Cancel", u"cancel.gif", this);
    setUpButton(clearButton, u"Clear Payment", u"clear.gif", this);
    dueCaption.setText(refunding ? u"Refund Due:" : u"Total Due:");
    paidCaption.setText(refunding ? u"Total Refunded:" : u"Total Paid:");
    remainingCaption.setText(refunding ? u"Remaining Refund:" : u"Remaining Balance:");
    dueValue.setText(qelString::fromDouble(totalDue, 2));
    for (qelLabel* value : {&dueValue, &paidValue, &remainingValue}) value->setAlignment(qelAlignRight);
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {180, fill, 100, 100}) pane->addColumn(c);
    for (int r : {25, 25, 25, 10, fill, 10, 30}) pane->addRow(r);
    pane->add(&dueCaption, 0, 0, 3);
    pane->add(&dueValue, 3, 0);
    pane->add(&paidCaption, 0, 1, 3);
    pane->add(&paidValue, 3, 1);
    pane->add(&remainingCaption, 0, 2, 3);
    pane->add(&remainingValue, 3, 2);
    pane->add(&grid, 0, 4, 4);
    pane->add(&clearButton, 0, 6);
    pane->add(&saveButton, 2, 6);
    pane->add(&cancelButton, 3, 6);
    addColumns();
    grid.setDataChangeHandler(this);
    grid.setMouseHandler(this);
    loadPaymentMethods();
    applyEntries();
    double remaining = 0.0;
    recomputeTotals(remaining);
    // Stays 0 unless save succeeds, so a window closed in any other way does not report a saved
    // result.
    result = 0;
}

void App_OrderPaymentsDialog::addColumns() {
    const qelColor white(255, 255, 255), black(0, 0, 0);
    auto column = [&](const char16_t* key, const char16_t* caption, int width, int alignment, int type, int shown) {
        grid.addColumn(key, caption, width, alignment, 0, type, qelString(), 9, 2, white, black, shown, 0, 0, 1, 0,
                       qelString(), qelString(), 255);
    };
    column(iconColumn, u"", 1, qelAlignCenter, qelGridPicture, 1);
    column(nameColumn, u"Payment Method", 2, qelAlignLeft, qelGridText, 1);
    column(amountColumn, u"Payment Amount", 2, qelAlignRight, qelGridAmount, 1);
    // The type, id and reference columns are hidden storage: enterTender and rowForTender read the
    // method's type and id back from them, and save reads the type and reference.
    column(typeColumn, typeColumn, 1, qelAlignLeft, qelGridText, 0);
    column(idColumn, idColumn, 1, qelAlignLeft, qelGridText, 0);
    column(referenceColumn, referenceColumn, 1, qelAlignLeft, qelGridText, 0);
    grid.setShowRowNumbers(0);
    grid.setRowHeight(48);
    grid.setReadOnly(1);
}

// Adds a row with a zero amount and extends the four parallel vectors to match. With three rows
// present, the new row is 3 and each vector grows to four elements. Growing may move the elements,
// so a reference into tenders or methodNames must not be used after this call. A negative result
// means that no row was added and the vectors are unchanged.
int64_t App_OrderPaymentsDialog::addMethodRow(const qelString& methodId, const qelString& type,
                                              const qelString& methodName) {
    // The name may be one of this dialog's own, which the rows below move.
    const qelString name = methodName;
    const int64_t row = grid.addRow(0);
    if (row < 0) return row;
    grid.setCellValue(row, idColumn, methodId);
    grid.setCellValue(row, typeColumn, type);
    grid.setCellValue(row, iconColumn, methodIcon(name));
    grid.setCellValue(row, nameColumn, name);
    grid.setCellValue(row, amountColumn, u"0");
    tenders.resize(static_cast<size_t>(grid.getRowCount()));
    chargedHere.resize(tenders.size(), 0);
    given.resize(tenders.size(), 0);
    methodNames.resize(tenders.size());
    methodNames[static_cast<size_t>(row)] = name;
    return row;
}

void App_OrderPaymentsDialog::loadPaymentMethods() {
    grid.setPaintEnabled(0);
    grid.clearRows();
    // The vectors are emptied together with the grid; entries left over would be attributed to the
    // new rows.
    tenders.clear();
    chargedHere.clear();
    given.clear();
    methodNames.clear();
    std::vector<PaymentMethod> methods;
    PaymentMethod::loadAll(methods);
    if (refunding) {
        std::erase_if(methods, [this](const PaymentMethod& m) { return !offeredForRefund(m); });
        // The partition is stable, so methods of the preferred type move to the front and both
        // groups keep the order they were loaded in.
        std::stable_partition(methods.begin(), methods.end(), [this](const PaymentMethod& m) {
            return m.PaymentType.equalsNoCase(refundFirstType);
        });
    }
    for (const PaymentMethod& m : methods) addMethodRow(m.getUid(), m.PaymentType, m.Name);
    if (methods.empty()) showWarningMessage(u"No payment methods have been setup/loaded", qelString());
    grid.setPaintEnabled(1);
}

qelString App_OrderPaymentsDialog::cell(int64_t row, const char16_t* column) {
    qelString text;
    grid.getCellValue(row, column, text);
    return text;
}

// A row holding a card transaction counts as occupied even at amount zero; otherwise another
// tender could overwrite the gateway data needed to give the card back.
bool App_OrderPaymentsDialog::rowIsEmpty(int64_t row) {
    const PaymentEntry& tender = tenders[static_cast<size_t>(row)];
    return qelMoney::cents(tender.PaymentAmount) == 0 && !holdsCardTransaction(tender);
}

// For example, with one cash row and stored cash tenders of 20.00 and 30.00, the first takes the
// empty row. The second finds that row occupied, remembers it as sameType, and gets a new row with
// the same method id, type and name.
int64_t App_OrderPaymentsDialog::rowForTender(const PaymentEntry& tender) {
    int64_t sameType = -1;
    for (int64_t row = 0; row < grid.getRowCount(); ++row) {
        if (!cell(row, typeColumn).equalsNoCase(tender.PaymentType)) continue;
        if (rowIsEmpty(row)) return row;
        if (sameType < 0) sameType = row;
    }
    if (sameType >= 0)
        return addMethodRow(cell(sameType, idColumn), cell(sameType, typeColumn),
                            methodNames[static_cast<size_t>(sameType)]);
    // A type no active method offers keeps its own row and type.
    qelString name = tender.PaymentMethodName;
    if (name.isEmpty()) name = PaymentMethod::nameForType(tender.PaymentType);
    if (name.isEmpty()) name = tender.PaymentType;
    // The method id is empty because no listed method stands behind this row. Its name comes from
    // the tender, else from the lookup by type, else it is the type itself.
    return addMethodRow(qelString(), tender.PaymentType, name);
}

void App_OrderPaymentsDialog::showTender(int64_t row) {
    const PaymentEntry& tender = tenders[static_cast<size_t>(row)];
    grid.setCellValue(row, amountColumn, qelString::fromDouble(tender.PaymentAmount, 2));
    grid.setCellValue(row, referenceColumn, tender.PaymentReferenceNo);
    showName(row);
}

// The suffix is added to the plain name in methodNames and not to the cell text, so repeated calls
// do not pile it up.
void App_OrderPaymentsDialog::showName(int64_t row) {
    const qelString& name = methodNames[static_cast<size_t>(row)];
    grid.setCellValue(row, nameColumn,
                      cardNotChargedHere(tenders[static_cast<size_t>(row)]) ? name + u" (not charged here)" : name);
}

void App_OrderPaymentsDialog::applyEntries() {
    for (const PaymentEntry& tender : payments) {
        const int64_t row = rowForTender(tender);
        if (row < 0) continue;
        tenders[static_cast<size_t>(row)] = tender;
        // Marks the tender as the sale's own, so that enterTender leaves it in place and puts a
        // further tender by this method on another row.
        given[static_cast<size_t>(row)] = 1;
        showTender(row);
    }
}

// With 100.00 due and tenders of 60.00 and 15.00, paid is 75.00 and remaining is 25.00, so the
// caption turns red. An overpaid balance turns it green and a settled one black.
void App_OrderPaymentsDialog::recomputeTotals(double& remaining) {
    // The tenders are the screen's model; the grid shows them.
    const OrderBalance balance = computeOrderBalance(totalDue, tenderCents(tenders), 0);
    totalPaid = balance.paid;
    paidValue.setText(qelString::fromDouble(totalPaid, 2));
    remaining = balance.due;
    remainingValue.setText(qelString::fromDouble(remaining, 2));
    if (qelMoney::isGivenBack(remaining)) remainingCaption.setForegroundColor(qelColor(0, 128, 0));
    else if (qelMoney::isOwed(remaining)) remainingCaption.setForegroundColor(qelColor(255, 0, 0));
    else remainingCaption.setForegroundColor(qelColor(0, 0, 0));
}

void App_OrderPaymentsDialog::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == saveButton.getId()) save();
    else if (source == cancelButton.getId()) cancel();
    else if (source == clearButton.getId()) clearTender(grid.getSelectedRow());
}

void App_OrderPaymentsDialog::mouseEvent(MouseEvent* event) {
    if (event->getSourceId() != grid.getId() || event->button != 2) return;
    const int64_t row = grid.getSelectedRow();
    if (row >= 0) enterTender(row);
}

void App_OrderPaymentsDialog::dataChanged(ChangeEvent* event) {
    if (event->getSourceId() != grid.getId()) return;
    double remaining = 0.0;
    recomputeTotals(remaining);
}

// The card is copied, so paidByCard need not outlive the call. It is kept only if it holds a card
// transaction; null or a card without one leaves hasChargedCard false, and offeredForRefund then
// drops the credit card methods.
void App_OrderPaymentsDialog::setRefund(const qelString& firstType, const PaymentEntry* paidByCard,
                                        const qelString& customerId) {
    refunding = true;
    refundFirstType = firstType;
    refundCustomerId = customerId;
    hasChargedCard = paidByCard && holdsCardTransaction(*paidByCard);
    if (hasChargedCard) chargedCard = *paidByCard;
}

bool App_OrderPaymentsDialog::offeredForRefund(const PaymentMethod& method) const {
    return !method.PaymentType.equalsNoCase(PaymentMethod::typeCreditCard()) || hasChargedCard;
}

// False means that no certificate was issued. Once one is issued the result is true even if the
// record cannot be loaded, because the money is already on the certificate; the reference is then
// left as it was.
bool App_OrderPaymentsDialog::refundOntoCertificate(double amount, PaymentEntry& taken) {
    qelString number;
    if (!issueGiftCertificateOf(this, refundCustomerId, amount, number) || number.isEmpty()) return false;
    GiftCertificate certificate;
    if (certificate.loadByCertificateNumber(number)) taken.PaymentReferenceNo = certificate.CertificateNumber;
    return true;
}

// Outside a refund this is always false, so a sale's card can still be cleared or returned on
// cancel.
bool App_OrderPaymentsDialog::givenOutAlready(const PaymentEntry& tender) {
    if (!refunding) return false;
    if (holdsCardTransaction(tender)) {
        showErrorMessage(u"The card has been given back already: save the refund.", u"Refund to the card");
        return true;
    }
    if (tender.PaymentType.equalsNoCase(PaymentMethod::typeGiftCard()) && qelMoney::carriesAmount(tender.PaymentAmount)) {
        showErrorMessage(u"The gift certificate has been issued already: save the refund.", u"Refund");
        return true;
    }
    return false;
}

bool App_OrderPaymentsDialog::takeRefund(const qelString& type, const qelString& name, double remaining,
                                         PaymentEntry& taken) {
    // What is left goes back whole by the tender chosen.
    if (!type.equalsNoCase(PaymentMethod::typeCreditCard())) {
        const bool certificate = type.equalsNoCase(PaymentMethod::typeGiftCard());
        // The cash shift is checked before the question, so a refund by cash is not confirmed when
        // it cannot be carried out.
        if (type.equalsNoCase(PaymentMethod::typeCash()) && !cashShiftReady(this)) return false;
        const qelString how = certificate ? qelString(u" back on a new ") + name : u" back by " + name;
        // The order of the conditions matters: the certificate is issued only after the question
        // was answered with yes.
        if (askQuestion(u"Give " + qelString::fromDouble(remaining, 2) + how + u"?", u"Confirm Refund", 5) != 1 ||
            (certificate && !refundOntoCertificate(remaining, taken)))
            return false;
        taken.PaymentType = type;
        taken.PaymentAmount = remaining;
        return true;
    }
    // The sale's stored payment that the card's charge is in.
    OrderPayment charge;
    // The give-back works from the stored payment and not from the copy in chargedCard, so without
    // it nothing is sent to the gateway.
    if (!OrderPayment::loadCharge(chargedCard, charge)) {
        showErrorMessage(u"The card was not given back: the sale's card payment could not be read, so it was not "
                         u"sent",
                         u"Refund to the card");
        return false;
    }
    const qelString card = charge.cardBrand() + u" ending " + CardNumber::lastFour(charge.PaymentReferenceNo);
    if (askQuestion(u"Give " + qelString::fromDouble(remaining, 2) + u" back to the card it was paid by (" + card +
                        u") through the card gateway?",
                    u"Refund to the card", 5) != 1)
        return false;
    // Recorded in a committed row of its own before the call and after it,
    // under an invoice number of its own, so that the same request sent
    // again is refused by the gateway as a duplicate.
    CardGiveBack giveBack;
    qelString reason;
    const bool begun = CardGiveBack::begin(charge, remaining, charge.CustomerID, giveBack, reason);
    if (!begun) reason = CardGiveBack::notSentBecause(reason);
    const auto toReturn = [](const OrderPayment& payment, const CardGiveBack& row, qelString& why) {
        return giveBackCardAmount(payment, row, why, true);
    };
    // The gateway is asked only when begin succeeded, so no money is requested without a recorded
    // row. In either failure reason holds the text to show, and taken stays untouched.
    if (!begun || !giveBack.ask(charge, toReturn, reason, true)) {
        showErrorMessage(u"The card was not given back: " + reason, u"Refund to the card");
        return false;
    }
    // Copying the charge keeps its gateway data in the tender, which is how givenOutAlready later
    // recognizes that the card was given back. The amount is then replaced: for a charge of 80.00
    // with 50.00 left to refund, the tender carries 50.00. GiveBackID ties it to the recorded row.
    taken = chargedCard;
    taken.PaymentAmount = remaining;
    taken.GiveBackID = giveBack.getUid();
    return true;
}

void App_OrderPaymentsDialog::enterTender(int64_t row) {
    const qelString type = cell(row, typeColumn);
    double balance = 0.0;
    recomputeTotals(balance);
    PaymentEntry taken;
    if (refunding) {
        // A refund takes a tender only while something is still owed, so it cannot give out more
        // than the refund due.
        if (!qelMoney::isOwed(balance) ||
            !takeRefund(type, methodNames[static_cast<size_t>(row)], balance, taken))
            return;
    } else if (!showPaymentDialog(this, balance, taken, type)) {
        return;
    }
    // A charged card or a tender the sale holds keeps its row: the new
    // tender gets one of its own.
    int64_t target = row;
    const size_t at = static_cast<size_t>(row);
    // For example, a stored cash tender of 20.00 stays and a new one of 30.00 gets its own row. A
    // tender without a card transaction that was entered in this dialog is replaced instead, and
    // so is a stored one that has been cleared, because its row is empty.
    if (holdsCardTransaction(tenders[at]) || (given[at] && !rowIsEmpty(row)))
        target = addMethodRow(cell(row, idColumn), type, methodNames[at]);
    if (target < 0) return;
    // The row now holds a tender entered here, so entering it again replaces it unless it holds a
    // card transaction.
    given[static_cast<size_t>(target)] = 0;
    tenders[static_cast<size_t>(target)] = taken;
    // In a refund this also marks a card that was just given back; givenOutAlready stops
    // clearTender and cancel before they would act on that mark.
    chargedHere[static_cast<size_t>(target)] = holdsCardTransaction(taken);
    showTender(target);
    grid.setSelectedRow(target);
    double remaining = 0.0;
    recomputeTotals(remaining);
}

// True when the gateway reversed the payment, or when it had nothing to reverse and the user
// agrees to clear the tender anyway. Any other outcome is false, and the tender has to stay.
bool App_OrderPaymentsDialog::cardGivenBack(const PaymentEntry& tender) {
    const int outcome = giveBackCard(this, tender);
    if (outcome != PaymentGatewayBase::nothingToReverse) return outcome == PaymentGatewayBase::reversed;
    return askQuestion(u"The gateway has no transaction of this card payment to give back. Clear it all the same?",
                       u"Nothing to void", 5) == 1;
}

void App_OrderPaymentsDialog::clearTender(int64_t row) {
    if (row < 0) {
        showErrorMessage(u"You must select the payment you wish to clear", u"Nothing selected");
        return;
    }
    if (askQuestion(u"Are you sure you want to clear the payment amount for the selected patment method?",
                    u"Confirm Amount Reset", 5) != 1)
        return;
    PaymentEntry& tender = tenders[static_cast<size_t>(row)];
    // Checked before anything is changed, so a refund that already went out keeps its amount and
    // stays in the totals.
    if (givenOutAlready(tender)) return;
    if (holdsCardTransaction(tender)) {
        // A card charged here goes back before its tender leaves; a stored
        // one when the sale's change is saved.
        if (chargedHere[static_cast<size_t>(row)] && !cardGivenBack(tender)) return;
        // The whole entry is reset, not just the amount: as long as the transaction data remained,
        // rowIsEmpty would treat the row as occupied and cancel or clear would see a card to
        // return.
        tender = PaymentEntry();
        chargedHere[static_cast<size_t>(row)] = 0;
        grid.setCellValue(row, referenceColumn, qelString());
    }
    tender.PaymentAmount = 0.0;
    grid.setCellValue(row, amountColumn, u"0.00");
    showName(row);
    double remaining = 0.0;
    recomputeTotals(remaining);
}

// Only an amount still owed blocks saving, and only when full payment is required; an overpayment
// passes. When it is refused, payments and result stay as they were and the window remains open.
bool App_OrderPaymentsDialog::save() {
    double remaining = 0.0;
    recomputeTotals(remaining);
    if (mustPayInFull && qelMoney::isOwed(remaining)) {
        showErrorMessage(refunding ? u"The refund must be given back in full" : u"Balance must be fully paid",
                         qelString());
        return false;
    }
    payments.clear();
    // Rows without a tender are returned too, with amount zero: three methods with one used give
    // three entries. Callers therefore have to expect zero amounts.
    for (int64_t row = 0; row < grid.getRowCount(); ++row)
        payments.push_back(returnedTender(tenders[static_cast<size_t>(row)], cell(row, typeColumn),
                                          cell(row, referenceColumn),
                                          qelMoney::round(tenders[static_cast<size_t>(row)].PaymentAmount)));
    result = 1;
    closeWindow();
    return true;
}

void App_OrderPaymentsDialog::cancel() {
    // Every tender is checked before any card is returned, so a refund that already gave money out
    // cannot be cancelled halfway.
    for (const PaymentEntry& tender : tenders)
        if (givenOutAlready(tender)) return;
    const bool anyCharged = std::find(chargedHere.begin(), chargedHere.end(), 1) != chargedHere.end();
    if (anyCharged && askQuestion(u"The card payments taken here will be given back. Do you want to cancel?",
                                  u"Confirm Cancel", 5) != 1)
        return;
    for (size_t row = 0; row < tenders.size(); ++row) {
        // Stored cards are skipped here, since cancelling leaves the sale's own payments as they
        // are.
        if (!chargedHere[row]) continue;
        if (!cardGivenBack(tenders[row])) return;
        // Each returned card is reset at once, because a later one may fail and keep the dialog
        // open. If rows 1 and 3 were charged and row 3 fails, row 1 is already unmarked, so the
        // next cancel tries only row 3 and does not return row 1 twice.
        chargedHere[row] = 0;
        tenders[row] = PaymentEntry();
        grid.setCellValue(static_cast<int64_t>(row), amountColumn, u"0.00");
        grid.setCellValue(static_cast<int64_t>(row), referenceColumn, qelString());
    }
    payments.clear();
    result = 0;
    closeWindow();
}
