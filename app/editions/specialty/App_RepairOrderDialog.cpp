/*
 * Runs the entry screen of one repair order on top of the shared carrier and counter flow. The
 * base classes decide when to load, save, lock or print, and the code here adds the password and
 * the repair fields to those steps. A save starts from the held order, or from a blank one when
 * none is held, and ends by holding what was stored.
 */
#include "app/editions/specialty/App_RepairOrderDialog.h"

#include "app/editions/specialty/RepairReceipts.h"
#include "records/RepairOrder.h"
#include "ui/core/ActionEvent.h"
#include "ui/widgets/qelButton.h"

App_RepairOrderDialog::App_RepairOrderDialog(const qelString& repairOrderNumber)
    : CarrierEntryDialog(repairOrderNumber) {
    setTitle(u"Repair Order Entry");
    buildCarrierControls(u"Find Repair Order");
    passwordField.setPasswordMode(1);
    setUpButtons(this, {{&revealButton, u"Show", u"find.gif"}});
}

App_RepairOrderDialog::~App_RepairOrderDialog() = default;

void App_RepairOrderDialog::buildForm() {
    layOut(20, 20, 20, 20, {180, 120, fill, 80, 80},
           {30, 30, 30, 30, 25, 25, 25, 25, 25, 25, 75, 25, 25, 25, 10, 30});
    placeCarrierRows(u"Repair Order ID:");
    place(label(u"Telephone:"), 0, 4);
    place(telephoneField, 1, 4);
    place(label(u"Telephone Password:"), 0, 5);
    place(passwordField, 1, 5);
    place(revealButton, 2, 5, 1, 1, 80);
    placeRepairRows(repair, 6);
    setSize(600, 550);
    // Comes last: it loads into the controls placed above and sets their enabled state.
    openFirstRecord();
}

void App_RepairOrderDialog::enableFields(bool newOrder) {
    enableCarrierFields(newOrder);
    passwordField.setEnabled(newOrder ? 1 : 0);
    repair.enable(newOrder);
}

bool App_RepairOrderDialog::loadRepairOrder(const qelString& number) {
    RepairOrder order;
    if (!order.loadByNativeId(number)) return false;
    passwordField.setText(order.Password);
    repair.fill(order);
    // This also makes the order the held one, so it runs only after a successful load; an unknown
    // number leaves the earlier order held.
    showSharedColumns(order);
    return true;
}

bool App_RepairOrderDialog::saveRepairOrder(qelString& message) {
    RepairOrder order;
    // Starting from the stored row keeps the columns this screen does not show.
    if (!loadHeld(order)) return false;
    copySharedColumns(order);
    order.Password = passwordField.getText();
    repair.copyTo(order);
    if (!repair.store(order, message)) return false;
    // Holding the stored key makes the next Save work on this same order and gives the receipt its
    // number.
    holdRecord(order.getUid(), order.getNativeId());
    return true;
}

void App_RepairOrderDialog::printReceipt(const qelString& number) { printRepairOrderReceipt(number); }

void App_RepairOrderDialog::carrierScreenAction(ActionEvent* event) {
    if (event->getSourceId() != revealButton.getId()) return;
    // The state before the press: 1 unmasks the text and offers Hide, 0 masks it and offers Show.
    const int hidden = passwordField.isPasswordMode();
    passwordField.setPasswordMode(hidden ? 0 : 1);
    revealButton.setText(hidden ? u"Hide" : u"Show");
}
