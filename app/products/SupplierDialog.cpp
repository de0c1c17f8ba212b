/*
 * Edits one supplier record in a form of nine values. showRecord copies the record into the fields
 * and readForm copies the fields back, so a value added to one needs adding to the other. Finding
 * a supplier replaces the record, and the next save then writes that supplier. The id and name of
 * the last supplier saved or found are held apart from the record, so that they outlast the
 * emptying of the form and the closing of the window. The result is 1 only after a save that
 * closes.
 */
#include "app/products/SupplierDialog.h"

#include "app/shell/RecordSelector.h"
#include "foundation/App_Software.h"
#include "foundation/qelServices.h"
#include "records/BusinessSettings.h"
#include "records/qelRecordStore.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelButton.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;

}  // namespace

SupplierDialog::SupplierDialog(int pick) : picking(pick) { loadTelephoneMask(); }

SupplierDialog::~SupplierDialog() = default;

void SupplierDialog::loadTelephoneMask() {
    BusinessSettings settings;
    // Without stored settings, or with an empty mask in them, the field keeps the mask it already
    // has.
    if (settings.load() && !settings.TelephoneMask.isEmpty()) telephoneField.setMask(settings.TelephoneMask);
}

void SupplierDialog::windowOpening(WindowEvent*) {
    const bool carriers = App_Software::getInstance().isCellular();
    setTitle(carriers ? u"Supplier and Carriers Setup" : u"Supplier Setup");
    setSize(600, 450);
    setCentered(1);
    result = 0;
    setUpButtons(this, {{&saveButton, u"Save", u"ok.gif"},
                        {&saveCloseButton, picking ? u"Save/Select" : u"Save and Close", u"ok.gif"},
                        {&closeButton, picking ? u"Cancel" : u"Close", u"close.gif"},
                        {&findButton, carriers ? u"Find Supplier/Carrier" : u"Find Supplier", u"find.gif"}});
    const char16_t* const captions[] = {u"Name:",           u"Contact Telephone:", u"Contact Name:",
                                        u"Address Line 1:", u"Address Line 2:",    u"Website:",
                                        u"Contact Email:",  u"Payment Term:",      u"Account Number:"};
    qelComponent* const fields[] = {&nameField,    &telephoneField, &contactNameField, &address1Field, &address2Field,
                                    &websiteField, &emailField,     &paymentTermList,  &accountField};
    // Captions, fields and spans are matched by position, and the loop below runs over the nine
    // labels. A new row therefore needs an entry at the same place in all three arrays and a
    // larger labels array.
    const int spans[] = {3, 1, 3, 4, 4, 4, 3, 1, 3};
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {180, 150, fill, 120, 120}) pane->addColumn(c);
    pane->add(&findButton, 1, pane->addRow(30), 3);
    pane->addRow(10);
    for (size_t i = 0; i < labels.size(); ++i) {
        const int row = pane->addRow(25);
        labels[i].setText(captions[i]);
        pane->add(&labels[i], 0, row);
        pane->add(fields[i], 1, row, spans[i]);
    }
    pane->addRow(10);
    const int buttons = pane->addRow(30);
    pane->add(&saveCloseButton, 1, buttons, 2);
    // When picking, the button that saves and stays open is left out, so a successful save always
    // closes with the supplier.
    if (!picking) pane->add(&saveButton, 3, buttons);
    pane->add(&closeButton, 4, buttons);
    setSize(600, 425);
    // Emptied first, so that opening the window again does not list the terms twice.
    paymentTerms.clear();
    for (const char16_t* term : {u"NONE", u"NET-15", u"NET-30", u"NET-45", u"NET-60", u"NET-75", u"NET-90"})
        paymentTerms.add(term, term, 1);
    const std::pair<qelTextField*, int> limits[] = {{&nameField, 40},     {&contactNameField, 40}, {&emailField, 60},
                                                    {&address1Field, 70}, {&address2Field, 70},    {&websiteField, 100},
                                                    {&accountField, 40}};
    for (const auto& [field, limit] : limits) field->setMaxLength(limit);
    // Comes after the terms are added: against an empty list, a stored NET-30 would be shown as a
    // missing entry.
    showRecord();
}

void SupplierDialog::showRecord() {
    // A record without a uid leaves the saved pair alone, so emptying the form after a save does
    // not lose the supplier just saved.
    if (!record.getUid().isEmpty()) {
        savedSupplierId = record.getUid();
        savedSupplierName = record.Name;
    }
    nameField.setText(record.Name);
    contactNameField.setText(record.ContactName);
    telephoneField.setText(record.ContactTelephone);
    emailField.setText(record.ContactEmail);
    address1Field.setText(record.AddressLine1);
    address2Field.setText(record.AddressLine2);
    websiteField.setText(record.Website);
    accountField.setText(record.AccountNumber);
    // A stored term outside the list, such as NET-20, gets a missing entry, and readForm reads the
    // same NET-20 back.
    paymentTerms.showKey(record.PaymentTerm);
}

void SupplierDialog::readForm() {
    record.Name = nameField.getText();
    record.ContactName = contactNameField.getText();
    record.ContactTelephone = telephoneField.getText();
    record.ContactEmail = emailField.getText();
    record.AddressLine1 = address1Field.getText();
    record.AddressLine2 = address2Field.getText();
    record.Website = websiteField.getText();
    record.AccountNumber = accountField.getText();
    record.PaymentTerm = paymentTerms.selectedKey();
}

void SupplierDialog::save(int close) {
    readForm();
    qelString message;
    // On failure the window stays open with the typed values still in the fields, so the user can
    // correct them and save again.
    if (!record.save(message)) {
        showErrorMessage(message, u"Error saving the supplier");
        return;
    }
    // Copied before the record is cleared below, and before closing, because callers ask for the
    // pair afterwards.
    savedSupplierId = record.getUid();
    savedSupplierName = record.Name;
    if (close) {
        result = 1;
        closeWindow();
        return;
    }
    record.clear();
    showRecord();
    nameField.requestFocus();
    showInfoMessage(u"Saved Successfully!", qelString());
}

bool SupplierDialog::confirmDiscard() {
    return confirmDiscardChanges(this, {nameField.getText()});
}

void SupplierDialog::cancel() {
    if (!confirmDiscard()) return;
    // Only the result is reset. A supplier saved or found earlier in this window is still given by
    // getSavedSupplier, so a caller that must tell a cancel apart has to look at getResult.
    result = 0;
    closeWindow();
}

void SupplierDialog::findSupplier() {
    if (!confirmDiscard()) return;
    RecordSelector selector;
    qelString id, name;
    if (!selector.selectSupplier(this, id, name, 0)) return;
    // Loaded into a separate record, so that a supplier deleted since the list was shown leaves
    // the form and its record as they were.
    Supplier chosen;
    if (!chosen.loadByUid(id)) {
        showErrorMessage(qelRecordStore::vanished, qelString());
        return;
    }
    record = chosen;
    showRecord();
}

bool SupplierDialog::getSavedSupplier(qelString& id, qelString& name) const {
    if (savedSupplierId.isEmpty()) return false;
    id = savedSupplierId;
    name = savedSupplierName;
    return true;
}

void SupplierDialog::acceptPressed() { save(1); }

void SupplierDialog::cancelPressed() { cancel(); }

void SupplierDialog::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == findButton.getId())
        findSupplier();
    else if (source == saveButton.getId())
        save(0);
    else if (source == saveCloseButton.getId())
        save(1);
    else if (source == closeButton.getId())
        cancel();
}
