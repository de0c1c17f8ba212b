/*
 * Drives a counter screen that holds either a new record or a stored one. An empty heldUid means
 * new; holdRecord fills it after a load or a save, and loadHeld reads it to pick the record that a
 * save changes. Button presses enter through otherAction and Save through acceptInput, and both
 * reach the concrete record through the virtual load, save, enable and print methods.
 */
#include "app/editions/specialty/CounterEntryDialog.h"

#include "app/editions/specialty/RepairStatusFields.h"
#include "app/payments/CashShift.h"
#include "app/shell/RecordSelector.h"
#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "records/Customer.h"
#include "records/PaymentMethod.h"
#include "records/RepairDeposit.h"
#include "ui/core/ActionEvent.h"
#include "ui/widgets/qelButton.h"

// Only remembers the number. A virtual call from this constructor would not reach the derived
// screen, so loading waits for openFirstRecord.
CounterEntryDialog::CounterEntryDialog(const qelString& number, const qelString& customer)
    : constructorNumber(number), customerId(customer) {}

CounterEntryDialog::~CounterEntryDialog() = default;

qelString CounterEntryDialog::currentUserId() { return getApplication().getUserId(); }

void CounterEntryDialog::placeRepairRows(RepairStatusFields& repair, int row) {
    place(label(u"Payment Date:"), 0, row);
    place(paymentDate, 1, row, 2);
    place(label(u"Estimated Repair Amount:"), 0, row + 1);
    place(repair.estimateField, 1, row + 1);
    place(label(u"Deposit Amount:"), 0, row + 2);
    place(repair.depositField, 1, row + 2);
    place(repair.depositMethod, 2, row + 2);
    place(repair.giveBackButton, 3, row + 2, 2);
    // otherAction recognises Give Back through this pointer, so the passed fields must live as
    // long as the screen. It stays null on screens that do not place these rows.
    repairFields = &repair;
    setUpButtons(this, {{&repair.giveBackButton, u"Give Back", u"cash.gif"}});
    repair.giveBackButton.setEnabled(heldUid.isEmpty() ? 0 : 1);
    place(label(u"Note:"), 0, row + 3);
    place(noteArea, 1, row + 3, 4, 2);
    place(label(u"Repair Status:"), 0, row + 5);
    place(repair.statusCombo, 1, row + 5, 2);
    place(repair.returnedBox, 1, row + 6, 2);
    place(label(u"Returned to Owner on:"), 0, row + 7);
    place(repair.returnedDate, 1, row + 7, 2);
    place(okButton, 3, row + 9);
    place(cancelButton, 4, row + 9);
}

// The labels live in a deque because adding at its end leaves the earlier elements where they are.
// The returned reference and the labels already placed stay valid; a vector could move them as it
// grows.
qelLabel& CounterEntryDialog::label(const char16_t* text) {
    labels.emplace_back();
    labels.back().setText(text);
    return labels.back();
}

void CounterEntryDialog::buildSharedControls(const char16_t* findCaption) {
    setCentered(1);
    setUpButtons(this, {{&findButton, findCaption, u"find.gif"},
                        {&selectCustomerButton, u"Select Customer", u"select.gif"},
                        {&printButton, u"Print", u"print.gif"}});
    customerField.setEnabled(0);
    printButton.setEnabled(0);
    qelString today;
    getTodayDate(today);
    paymentDate.setDate(today);
}

void CounterEntryDialog::openFirstRecord() {
    okButton.setText(u"Save");
    cancelButton.setText(u"Close");
    cancelButton.setImage(standardButtonImagePath(u"close.gif"), 0);
    // Nothing is held before the first load, so a new record starts with Print switched off.
    heldUid = qelString();
    heldNumber = qelString();
    if (constructorNumber.isEmpty()) {
        enableFields(true);
        return;
    }
    loadRecord(constructorNumber);
    // Follows the load because enableSharedFields reads heldUid, which the load sets, to decide on
    // Print.
    enableFields(false);
}

void CounterEntryDialog::enableSharedFields(bool newRecord) {
    const int on = newRecord ? 1 : 0;
    telephoneField.setEnabled(on);
    paymentDate.setEnabled(on);
    selectCustomerButton.setEnabled(on);
    customerField.setEnabled(0);
    // The note stays open on a stored record too, while telephone, date and customer can be
    // changed only on a new one.
    noteArea.setEnabled(1);
    // Depends on the held record and not on newRecord, since there is nothing to print until a
    // record is stored.
    printButton.setEnabled(heldUid.isEmpty() ? 0 : 1);
}

void CounterEntryDialog::holdRecord(const qelString& uid, const qelString& number) {
    heldUid = uid;
    heldNumber = number;
    numberField.setText(number);
}

bool CounterEntryDialog::showCustomer(const qelString& id, bool withTelephone) {
    Customer customer;
    if (id.isEmpty() || !customer.loadByUid(id)) return false;
    customerField.setText(customer.Name);
    if (withTelephone) telephoneField.setText(customer.Telephone);
    return true;
}

// With the telephone, the customer is loaded first and customerId changes only if that works, so
// id, name and telephone stay together. Without it, the name from the selector is enough and no
// load is needed.
void CounterEntryDialog::chooseCustomer(bool withTelephone) {
    qelString id, name;
    RecordSelector selector;
    if (!selector.selectCustomer(this, id, name, 1, 0, 0, 0)) return;
    if (withTelephone) {
        if (showCustomer(id, true)) customerId = id;
        return;
    }
    customerId = id;
    customerField.setText(name);
}

void CounterEntryDialog::find() {
    const qelString number = numberField.getText();
    if (number.isEmpty()) {
        showErrorMessage(findPrompt(), qelString());
        return;
    }
    if (!loadRecord(number)) {
        showErrorMessage(u"Not found!", notFoundTitle());
        return;
    }
    // The found record is the one a Save updates: its fixed fields are locked.
    enableFields(false);
}

void CounterEntryDialog::print() {
    if (heldNumber.isEmpty()) {
        showErrorMessage(u"No record is currently selected", qelString());
        return;
    }
    // The repair receipts load the order again by this number, so edits that are not yet saved do
    // not appear on paper.
    printReceipt(heldNumber);
}

int CounterEntryDialog::acceptInput() {
    qelString message;
    if (!saveRecord(message)) {
        // An empty message means the failure has already been shown, as loadHeld does with its own
        // box, so no second box follows.
        if (!message.isEmpty()) showErrorMessage(message, qelString());
        return 0;
    }
    // The record is stored at this point: the fixed fields lock and Print comes on before the
    // receipt question, whatever the answer is.
    enableFields(false);
    if (askQuestion(u"Would you like to print a receipt?", u"Confirm Printing", 5) == 1) printReceipt(heldNumber);
    return 1;
}

void CounterEntryDialog::otherAction(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == findButton.getId()) find();
    else if (source == printButton.getId()) print();
    else if (source == selectCustomerButton.getId()) chooseCustomer(customerBringsTelephone);
    else if (repairFields && source == repairFields->giveBackButton.getId()) giveDepositBack();
    else screenAction(event);
}

// Works from the stored order, not from the fields. The checks and the question all come before
// giveBack, and a failed check or any answer but 1 ends the method there.
void CounterEntryDialog::giveDepositBack() {
    const char16_t* const title = u"Give the deposit back";
    // loadHeld accepts an empty heldUid and returns true with a blank order, so this check is what
    // stops an unsaved order.
    if (heldUid.isEmpty()) {
        showErrorMessage(u"Save the repair order first: a deposit is given back once the order is stored", title);
        return;
    }
    RepairOrder order;
    if (!loadHeld(order)) return;
    OrderPayment deposit;
    if (!RepairDeposit::findOpen(order, deposit)) {
        showErrorMessage(RepairDeposit::noneToGiveBack(), title);
        return;
    }
    const qelString amount = qelString::fromDouble(deposit.PaymentAmount, 2);
    // A deposit without a method name is described by its payment type.
    const qelString method = deposit.PaymentMethodName.isEmpty() ? deposit.PaymentType : deposit.PaymentMethodName;
    // Only a cash deposit needs a ready cash shift; for other types the && ends before
    // cashShiftReady is called.
    if (deposit.PaymentType.equalsNoCase(PaymentMethod::typeCash()) && !cashShiftReady(this)) return;
    if (askQuestion(u"Give the deposit of " + amount + u" back by " + method + u"? The repair is then marked \"" +
                        RepairDeposit::givenBackStatus() + u"\".",
                    title, 5) != 1)
        return;
    Refund refund;
    qelString message;
    if (!RepairDeposit::giveBack(order, refund, message)) {
        showErrorMessage(message, title);
        return;
    }
    // The deposit was given back on a separate RepairOrder object. Reloading brings the stored
    // result onto the screen, which would otherwise go on showing the order as it was before.
    loadRecord(heldNumber);
    enableFields(false);
    showInfoMessage(amount + u" was given back by " + method + u".", title);
}
