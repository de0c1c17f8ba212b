/*
 * Enters and changes repair orders on a form made of the shared counter controls and the rows of
 * the repair member. Loading and saving split a RepairOrder the same way: customer, telephone,
 * description and date are moved here, the remaining repair fields by repair. Both end in
 * holdRecord, which ties the screen to the stored order.
 */
#include "app/editions/specialty/App_GeneralRepair.h"

#include "app/editions/specialty/RepairReceipts.h"
#include "records/RepairOrder.h"

App_GeneralRepair::App_GeneralRepair(const qelString& repairOrderNumber, const qelString& customerId)
    : CounterEntryDialog(repairOrderNumber, customerId) {
    setTitle(u"Repair Order Entry");
    buildSharedControls(u"Find Repair Order");
    customerBringsTelephone = true;
}

App_GeneralRepair::~App_GeneralRepair() = default;

void App_GeneralRepair::buildForm() {
    layOut(20, 20, 20, 20, {180, 120, fill, 80, 80}, {30, 30, 30, 25, 25, 25, 25, 75, 25, 25, 25, 10, 30});
    place(label(u"Repair Order ID:"), 0, 0);
    place(numberField, 1, 0, 2);
    place(findButton, 3, 0, 2);
    place(label(u"Customer:"), 0, 1);
    place(customerField, 1, 1, 2);
    place(selectCustomerButton, 3, 1, 2);
    place(label(u"Telephone:"), 0, 2);
    place(telephoneField, 1, 2, 2);
    place(printButton, 3, 2, 2);
    placeRepairRows(repair, 3);
    setSize(600, 475);
    // The customer handed to the constructor is shown before openFirstRecord, so a record opened
    // there can still replace it through loadRepairOrder.
    showCustomer(customerId, true);
    openFirstRecord();
}

void App_GeneralRepair::enableFields(bool newOrder) {
    enableSharedFields(newOrder);
    repair.enable(newOrder);
}

bool App_GeneralRepair::loadRepairOrder(const qelString& number) {
    RepairOrder order;
    // An unknown number returns before customerId or any field changes.
    if (!order.loadByNativeId(number)) return false;
    customerId = order.CustomerID;
    telephoneField.setText(order.Telephone);
    noteArea.setText(order.Description);
    paymentDate.setDate(order.EntryDate);
    repair.fill(order);
    holdRecord(order.getUid(), order.getNativeId());
    showCustomer(customerId, false);
    return true;
}

bool App_GeneralRepair::saveRepairOrder(qelString& message) {
    // A held order keeps the carrier, IMEI and password it was stored with.
    RepairOrder order;
    if (!loadHeld(order)) return false;
    order.CustomerID = customerId;
    // Set on every save, so a changed order carries the user who saved it last.
    order.EmployeeID = currentUserId();
    order.Telephone = telephoneField.getText();
    order.Description = noteArea.getText();
    order.EntryDate = paymentDate.getDate();
    repair.copyTo(order);
    // Storing goes through repair, not through the order itself. On failure the held record stays
    // as it was; on success it is set from the stored order, which gives a new order its id and
    // number here.
    if (!repair.store(order, message)) return false;
    holdRecord(order.getUid(), order.getNativeId());
    return true;
}

void App_GeneralRepair::printReceipt(const qelString& number) { printGeneralRepairReceipt(number); }
