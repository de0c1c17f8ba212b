#include "app/payments/App_CollectedTaxesFormDialog.h"

#include "records/CollectedTax.h"

App_CollectedTaxesFormDialog::App_CollectedTaxesFormDialog() : JournalEntryForm(u"Collected Tax", 500, 300) {}

void App_CollectedTaxesFormDialog::buildForm() {
    transactionLabel.setText(u"Transaction ID:");
    taxIdLabel.setText(u"Tax ID:");
    taxableLabel.setText(u"Taxable Amount:");
    collectedLabel.setText(u"Collected Tax Amount:");
    placeRows({&transactionLabel, &taxIdLabel, &taxableLabel, &collectedLabel},
              {&transactionField, &taxIdField, &taxableField, &collectedField}, {1, 2, 1, 1}, 30);
    transactionField.setText(transactionId);
    taxIdField.setText(taxId);
    taxableField.setText(qelString::fromDouble(taxableAmount, 2));
    collectedField.setText(qelString::fromDouble(collectedTaxAmount, 2));
}

qelString App_CollectedTaxesFormDialog::checkInputs() {
    for (const qelTextField* field : {&taxableField, &collectedField})
        if (const qelString refused = refusedAmount(field->getText()); !refused.isEmpty()) return refused;
    if (enteredAmount(taxableField.getText()) <= 0) return u"Taxable Amount must be greater than zero";
    if (enteredAmount(collectedField.getText()) <= 0) return u"Collected Tax Amount must be greater than zero";
    return qelString();
}

void App_CollectedTaxesFormDialog::copyInputs() {
    transactionId = transactionField.getText();
    taxId = taxIdField.getText();
    taxableAmount = enteredAmount(taxableField.getText());
    collectedTaxAmount = enteredAmount(collectedField.getText());
}

void taxToForm(const CollectedTax& tax, App_CollectedTaxesFormDialog& form) {
    form.transactionId = tax.TransactionID;
    form.taxId = tax.TaxID;
    form.taxableAmount = tax.TaxableAmount;
    form.collectedTaxAmount = tax.CollectedTaxAmount;
}

void formToTax(const App_CollectedTaxesFormDialog& form, CollectedTax& tax) {
    tax.TransactionID = form.transactionId;
    tax.TaxID = form.taxId;
    tax.TaxableAmount = form.taxableAmount;
    tax.CollectedTaxAmount = form.collectedTaxAmount;
}
