/*
 * Layers a carrier and an IMEI over the shared counter screen. Building and enabling run the
 * shared step first and then set the carrier part's own controls. The id in carrierId is what a
 * save writes to the record, while carrierField only displays the matching name.
 */
#include "app/editions/specialty/CarrierEntryDialog.h"

#include "app/shell/CurrentUserRights.h"
#include "app/shell/RecordSelector.h"
#include "records/EmployeePermissions.h"
#include "records/CustomerNote.h"
#include "ui/core/ActionEvent.h"
#include "ui/widgets/qelButton.h"

CarrierEntryDialog::CarrierEntryDialog(const qelString& number) : CounterEntryDialog(number) {}

CarrierEntryDialog::~CarrierEntryDialog() = default;

void CarrierEntryDialog::buildCarrierControls(const char16_t* findCaption) {
    buildSharedControls(findCaption);
    setUpButtons(this, {{&selectCarrierButton, u"Select Carrier", u"select.gif"}});
    carrierField.setEnabled(0);
}

void CarrierEntryDialog::placeCarrierRows(const char16_t* numberCaption) {
    place(label(numberCaption), 0, 0);
    place(numberField, 1, 0);
    place(findButton, 2, 0, 2);
    place(label(u"Carrier:"), 0, 1);
    place(carrierField, 1, 1, 2);
    place(selectCarrierButton, 3, 1, 2);
    place(label(u"Customer:"), 0, 2);
    place(customerField, 1, 2, 2);
    place(selectCustomerButton, 3, 2, 2);
    place(label(u"IMEI:"), 0, 3);
    place(imeiField, 1, 3, 2);
    place(printButton, 3, 3, 2);
}

void CarrierEntryDialog::enableCarrierFields(bool newRecord) {
    enableSharedFields(newRecord);
    imeiField.setEnabled(newRecord ? 1 : 0);
    selectCarrierButton.setEnabled(newRecord ? 1 : 0);
    // Locked in both modes: the name comes from showCarrier or the selector, and typed text would
    // not change carrierId.
    carrierField.setEnabled(0);
}

void CarrierEntryDialog::showCarrier(const qelString& id) {
    Supplier supplier;
    if (!id.isEmpty() && supplier.loadByUid(id)) carrierField.setText(supplier.Name);
}

void CarrierEntryDialog::chooseCarrier() {
    qelString id, name;
    RecordSelector selector;
    // A carrier not yet set up is made on the spot by whoever may keep suppliers.
    const EmployeePermissions* rights = getCurrentUserPermissions();
    // The last argument is 1 only when permissions exist and allow editing suppliers; a null
    // pointer counts as no. When nothing is chosen, the id and the name both stay as they were.
    if (!selector.selectSupplier(this, id, name, rights && rights->EditSuppliers ? 1 : 0)) return;
    carrierId = id;
    carrierField.setText(name);
}

// Receives the presses that the shared screen does not handle itself. A derived screen adds its
// buttons in carrierScreenAction; overriding this method instead would cut off Select Carrier.
void CarrierEntryDialog::screenAction(ActionEvent* event) {
    if (event->getSourceId() == selectCarrierButton.getId()) chooseCarrier();
    else carrierScreenAction(event);
}
