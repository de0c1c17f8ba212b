/*
 * Builds and checks the form for one tender and copies its values to and from a TenderInfo record.
 * The type and amount are handled singly, while the remaining texts run through parallel arrays
 * that share one index. tenderToForm must run before the form is shown, because buildForm fills
 * the inputs from the form's own values; formToTender takes them back after copyInputs has stored
 * the entries.
 */
#include "app/payments/App_TenderInfoFormDialog.h"

#include "records/TenderInfo.h"

namespace {

using Text = qelString TenderInfo::*;
// The order must match captions and spans in buildForm: index 3 is ApprovalDate here, the caption
// Approval Date and a span of 1 there. If texts grows without a new entry here, the extra pointers
// are null and must not be used.
const Text tenderTexts[App_TenderInfoFormDialog::texts] = {
    &TenderInfo::CardType,      &TenderInfo::AuthorizationResponseCode, &TenderInfo::ApprovalReferenceCode,
    &TenderInfo::ApprovalDate,  &TenderInfo::ApprovalTime,              &TenderInfo::AccountNumber,
    &TenderInfo::AccountFirstName, &TenderInfo::AccountLastName};

}  // namespace

App_TenderInfoFormDialog::App_TenderInfoFormDialog() : JournalEntryForm(u"Income Type", 500, 500) {}

void App_TenderInfoFormDialog::buildForm() {
    static const char16_t* const captions[texts] = {u"Credit Card Type",  u"Authorization Response Code",
                                                    u"Approval Reference Code", u"Approval Date",
                                                    u"Approval Time",     u"Account Number",
                                                    u"Account First Name", u"Account Last Name"};
    static const int spans[texts] = {2, 2, 2, 1, 1, 2, 2, 1};
    typeLabel.setText(u"Tender Type");
    amountLabel.setText(u"Received Amount");
    // labels, inputs and widths run in step. The type and the amount come first, so text i is
    // entry i + 2 in all three.
    std::vector<qelLabel*> labels = {&typeLabel, &amountLabel};
    std::vector<qelComponent*> inputs = {&typeCombo, &amountField};
    std::vector<int> widths = {2, 1};
    for (int i = 0; i < texts; ++i) {
        textLabels[i].setText(captions[i]);
        textFields[i].setText(values[i]);
        labels.push_back(&textLabels[i]);
        inputs.push_back(&textFields[i]);
        widths.push_back(spans[i]);
    }
    placeRows(labels, inputs, widths, 30);
    // The list is emptied first, so building the form again does not repeat the types.
    typeCombo.removeAllItems();
    // The caption is also the key, and copyInputs stores it as the tender name. Rewording one here
    // would keep records saved under the old word from being selected.
    for (const char16_t* type : {u"Cash", u"Credit Cards", u"Checks", u"Cashier Checks", u"Gift Cards", u"Transfers",
                                 u"Other"})
        typeCombo.addItem(type, type, 1);
    typeCombo.selectByKey(tenderName);
    amountField.setText(qelString::fromDouble(amount, 2));
}

qelString App_TenderInfoFormDialog::checkInputs() {
    if (typeCombo.getSelectedKey().isEmpty()) return u"Please select a Tender Type";
    // The text is checked before it is read as a number, so a refused text gets its own message. A
    // readable 0 or a negative amount is then turned down by the next check.
    if (const qelString refused = refusedAmount(amountField.getText()); !refused.isEmpty()) return refused;
    if (enteredAmount(amountField.getText()) <= 0) return u"Amount must be greater than zero";
    return qelString();
}

void App_TenderInfoFormDialog::copyInputs() {
    tenderName = typeCombo.getSelectedKey();
    amount = enteredAmount(amountField.getText());
    for (int i = 0; i < texts; ++i) values[i] = textFields[i].getText();
}

void tenderToForm(const TenderInfo& tender, App_TenderInfoFormDialog& form) {
    form.tenderName = tender.TenderName;
    form.amount = tender.Amount;
    for (int i = 0; i < App_TenderInfoFormDialog::texts; ++i) form.values[i] = tender.*tenderTexts[i];
}

// Fields that the form does not show, such as the entry date, keep the values the record was
// loaded with.
void formToTender(const App_TenderInfoFormDialog& form, TenderInfo& tender) {
    tender.TenderName = form.tenderName;
    tender.Amount = form.amount;
    for (int i = 0; i < App_TenderInfoFormDialog::texts; ++i) tender.*tenderTexts[i] = form.values[i];
}
