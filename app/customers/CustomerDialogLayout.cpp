// The customer editor's form: its fields, lists, groups and buttons.

#include "app/customers/CustomerDialog.h"

#include <algorithm>

#include "app/customers/CustomerMessages.h"
#include "foundation/App_Software.h"
#include "records/BusinessSettings.h"
#include "ui/widgets/qelButton.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;

// The item's text is also its key, so the text itself is what the record stores. Rewording an item
// leaves customers stored with the old text without a match, and selectKey then shows no choice
// for them.
void fillList(qelComboBox& list, std::initializer_list<const char16_t*> items) {
    list.removeAllItems();
    for (const char16_t* item : items) list.addItem(item, item, 1);
}

// A titled group of label and field columns, rows of 25 pixels.
void group(qelTablePanel& panel, const char16_t* title, std::initializer_list<int> columns) {
    panel.setTitle(title);
    for (int c : columns) panel.addColumn(c);
}

}  // namespace

// An index past the end is held at the last label, 39, so a form with too many labels would reuse
// that one and change its text instead of writing outside the array. The form takes 34 labels with
// the ring size and 33 without. labelCount is not reset, so laying the groups out a second time
// would run into this limit.
qelLabel& CustomerDialog::label(int index, const char16_t* text) {
    index = std::min(index, static_cast<int>(labels.size()) - 1);
    labels[static_cast<size_t>(index)].setText(text);
    return labels[static_cast<size_t>(index)];
}

// Called from the constructor, before a customer is loaded or the form is built. The telephone
// masks and number formats are therefore in place when loadForm sets the texts, and the carriers
// are listed when it selects one by key.
void CustomerDialog::initFields() {
    BusinessSettings settings;
    settings.load();
    for (qelMaskedField* f : {&telephoneField, &mobileField, &smsField}) f->setMask(settings.TelephoneMask);
    // The last activity date is disabled for the user but still belongs to textColumns, so it is
    // read back with the text it was given.
    for (qelTextField* f : {&lastActivityField, &customerSinceField, &salesPersonField, &lastSalesPersonField})
        f->setEnabled(0);
    // The card on file keeps its last four digits; no expiry or holder is kept.
    for (qelTextField* f : {&cardExpirationField, &cardOwnerField}) f->setEnabled(0);
    balanceField.setEnabled(0);
    balanceField.setNumeric(2);
    // Two decimals, the same as loadForm uses when it writes the limit as text.
    creditLimitField.setNumeric(2);
    fillSmsCarrierCombo(carrierList);
}

// Must run before loadForm, which can only select keys that are already listed. The carriers are
// not filled here but in initFields.
void CustomerDialog::fillLists() {
    fillList(cardTypeList, {u"", u"VISA", u"MASTER", u"AMEX", u"DICOVER", u"OTHER"});
    fillList(marketingMethodList, {u"", u"EMAIL", u"TELEPHONE", u"MAIL", u"OTHER"});
    fillList(referralList, {u"", u"REFERAL", u"WALKIN", u"ONLINE"});
    fillList(genderList, {u"", u"Male", u"Female"});
    // The one list here without a blank item: having no term is a value of its own, NONE.
    fillList(paymentTermList, {u"NONE", u"NET-15", u"NET-30", u"NET-45", u"NET-60", u"NET-75", u"NET-90"});
    const std::pair<qelTextField*, int> limits[] = {
        {&firstNameField, 40}, {&middleNameField, 30}, {&lastNameField, 40},  {&address1Field, 70},
        {&address2Field, 70},  {&shipTo1Field, 70},    {&shipTo2Field, 70},   {&websiteField, 100},
        {&emailField, 60},     {&cardNumberField, 30}, {&cardExpirationField, 10}, {&cardOwnerField, 40}};
    for (const auto& [field, limit] : limits) field->setMaxLength(limit);
    noteArea.setMaxLength(255);
    wholesaleBox.setText(u"Charge Customer Wholesale Prices");
    marketingBox.setText(u"Include In Marketing Campaigns");
}

// Fills the four titled panels row by row; buildForm places them in the window afterwards. addRow
// returns the number of the new row, and add takes the column before the row. Labels are handed
// out through labelCount, one for each caption, so a new row needs no index of its own.
void CustomerDialog::layOutGroups() {
    const int field = 145;
    group(personalPanel, u"Personal Information", {fill, field, fill, field});
    const std::pair<const char16_t*, qelComponent*> wide[] = {{u"First Name:", &firstNameField},
                                                              {u"Middle Name:", &middleNameField},
                                                              {u"Last Name:", &lastNameField},
                                                              {u"Company Name:", &companyField}};
    for (const auto& [text, control] : wide) {
        const int row = personalPanel.addRow(25);
        // The caption sits in column 0 and the field starts in column 1 across three columns,
        // which lines its right edge up with the paired fields below.
        personalPanel.add(&label(labelCount++, text), 0, row);
        personalPanel.add(control, 1, row, 3);
    }
    const struct {
        const char16_t *left, *right;
        qelComponent *leftField, *rightField;
    } pairs[] = {{u"Driver License#:", u"D/L State:", &licenseField, &licenseStateField},
                 {u"Date of Birth:", u"Anniversary Date:", &birthDateField, &anniversaryField},
                 {u"Gender:", App_Software::getInstance().isJewelry() ? u"Ring Size:" : nullptr, &genderList,
                  &ringSizeField}};
    for (const auto& p : pairs) {
        const int row = personalPanel.addRow(25);
        personalPanel.add(&label(labelCount++, p.left), 0, row);
        personalPanel.add(p.leftField, 1, row);
        // A null right caption ends the row after its left half. For a shop that is not a jeweller
        // this leaves the ring size off the form, but the field is still filled and read through
        // textColumns, so a stored size is kept when the customer is saved.
        if (!p.right) continue;
        personalPanel.add(&label(labelCount++, p.right), 2, row);
        personalPanel.add(p.rightField, 3, row);
    }

    group(contactPanel, u"Contact Information", {fill, field, fill, field});
    // An empty caption is not a null one: the second address lines still get a row and a blank
    // label.
    const std::pair<const char16_t*, qelComponent*> lines[] = {
        {u"Address:", &address1Field},       {u"", &address2Field}, {u"Ship-To Address:", &shipTo1Field},
        {u"", &shipTo2Field},                {u"Website URL:", &websiteField}};
    for (const auto& [text, control] : lines) {
        const int row = contactPanel.addRow(25);
        contactPanel.add(&label(labelCount++, text), 0, row);
        contactPanel.add(control, 1, row, 3);
    }
    const struct {
        const char16_t *left, *right;
        qelComponent *leftField, *rightField;
    } phones[] = {{u"Telephone:", u"Mobile Phone:", &telephoneField, &mobileField},
                  {u"SMS Phone#:", u"SMS Carrier", &smsField, &carrierList}};
    for (const auto& p : phones) {
        const int row = contactPanel.addRow(25);
        contactPanel.add(&label(labelCount++, p.left), 0, row);
        contactPanel.add(p.leftField, 1, row);
        contactPanel.add(&label(labelCount++, p.right), 2, row);
        contactPanel.add(p.rightField, 3, row);
    }
    const int emailRow = contactPanel.addRow(25);
    contactPanel.add(&label(labelCount++, u"Email Address:"), 0, emailRow);
    contactPanel.add(&emailField, 1, emailRow, 3);

    group(financePanel, u"Marketing and Finance", {fill, field, fill, field});
    int row = financePanel.addRow(25);
    financePanel.add(&label(labelCount++, u"Payment Term:"), 0, row);
    financePanel.add(&paymentTermList, 1, row, 3);
    row = financePanel.addRow(25);
    // Starts in column 1, under the payment term, because a check box carries its own text and
    // needs no label.
    financePanel.add(&wholesaleBox, 1, row, 3);
    financePanel.addRow(15);
    row = financePanel.addRow(25);
    // The box covers columns 1 and 2 and the list of methods takes column 3, so the choice and its
    // method share one row.
    financePanel.add(&marketingBox, 1, row, 2);
    financePanel.add(&marketingMethodList, 3, row);

    otherPanel.setTitle(u"Other Information");
    otherPanel.addColumn(fill);
    otherPanel.addColumn(130);
    const std::pair<const char16_t*, qelComponent*> others[] = {
        {u"Customer Since:", &customerSinceField}, {u"Last Activity Date:", &lastActivityField},
        {nullptr, nullptr},                        {u"Current Balance:", &balanceField},
        {u"Credit Limit:", &creditLimitField},     {u"Credit Card Number:", &cardNumberField},
        {u"Credit Card Type:", &cardTypeList},     {u"CC Expiration Date:", &cardExpirationField},
        {u"Credit Card Owner:", &cardOwnerField},  {nullptr, nullptr},
        {u"Referral Type:", &referralList},         {u"Language:", &languageField},
        {u"Sales Person:", &salesPersonField},     {u"Last Sales Person:", &lastSalesPersonField}};
    for (const auto& [text, control] : others) {
        // A null caption stands for a gap of 15 pixels and uses up no label, so it must be tested
        // before label is called.
        if (!text) {
            otherPanel.addRow(15);
            continue;
        }
        row = otherPanel.addRow(25);
        otherPanel.add(&label(labelCount++, text), 0, row);
        otherPanel.add(control, 1, row);
    }
    otherPanel.addRow(25);
    row = otherPanel.addRow(25);
    qelLabel& noteLabel = label(labelCount++, u"Customer Note:");
    noteLabel.setAlignment(qelAlignCenter);
    otherPanel.add(&noteLabel, 0, row, 2);
    // The note takes the height that is left. The rows above it need 380 pixels: twelve fields of
    // 25, two gaps of 15, one empty row and the caption of 25 each.
    row = otherPanel.addRow(fill);
    otherPanel.add(&noteArea, 0, row, 2);
}

void CustomerDialog::layOutButtons() {
    setUpButtons(this, {{&photoButton, u"Select Photo", nullptr},
                        {&findButton, u"Find Customer", u"find.gif"},
                        {&historyButton, u"Note History", u"report.gif"},
                        {&saveButton, u"Save", u"ok.gif"}});
    okButton.setText(selectMode ? u"Save/Select" : u"Save and Close");
    okButton.setImage(standardButtonImagePath(u"ok.gif"), 0);
    cancelButton.setText(selectMode ? u"Cancel" : u"Close");
    cancelButton.setImage(standardButtonImagePath(u"close.gif"), 0);
    buttonPanel.addColumn(fill);
    buttonPanel.add(&photoButton, 0, buttonPanel.addRow(30));
    buttonPanel.addRow(30);
    if (allowFind) buttonPanel.add(&findButton, 0, buttonPanel.addRow(30));
    buttonPanel.add(&historyButton, 0, buttonPanel.addRow(30));
    buttonPanel.addRow(fill);
    // In select mode the buttons are Save/Select and Cancel. Otherwise Save and Close is added
    // only if Save keeps the window open: with closeOnSave set, Save already closes it and a
    // second button would do the same.
    if (!closeOnSave || selectMode) buttonPanel.add(&okButton, 0, buttonPanel.addRow(30));
    if (!selectMode) buttonPanel.add(&saveButton, 0, buttonPanel.addRow(30));
    buttonPanel.add(&cancelButton, 0, buttonPanel.addRow(30));
}

void CustomerDialog::buildForm() {
    setTitle(u"Customer Setup");
    setSize(1200, 800);
    fillLists();
    layOutGroups();
    layOutButtons();
    // The window has three columns and three rows. The personal group has 7 rows of 25, so 175 of
    // its 210 pixels are taken and the rest is left for the title; one more row there would need a
    // larger first number.
    layOut(20, 20, 20, 20, {fill, 280, 150}, {210, fill, 150});
    place(personalPanel, 0, 0);
    place(contactPanel, 0, 1);
    place(financePanel, 0, 2);
    // Column 1 from row 0, one column wide and three rows high, beside the three groups on the
    // left.
    place(otherPanel, 1, 0, 1, 3);
    place(picture, 2, 0);
    place(buttonPanel, 2, 1, 1, 2);
    // Lets the picture's own events reach otherAction, which repaints it.
    picture.setActionHandler(this);
    // Comes last, when the lists have their items and the fields their length limits.
    loadForm();
}
