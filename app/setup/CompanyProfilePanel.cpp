/*
 * Builds the profile form, fills it from the stored company header and lists the business
 * locations, all within the constructor. Once the fields are filled, it keeps a snapshot of their
 * texts, and a save compares the current texts with that snapshot to see whether there is anything
 * to store. Both sides come from editedTexts(), so they are read in the same way. A save loads the
 * header afresh, overwrites the members the form edits, stores it and then closes the window.
 */
#include "app/setup/CompanyProfilePanel.h"

#include "app/setup/SetupGrid.h"
#include "app/shell/CompanyHeader.h"
#include "db/IDatabase.h"
#include "foundation/qelServices.h"
#include "records/BusinessSettings.h"
#include "records/qelRecordStore.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/widgets/qelButton.h"

CompanyProfilePanel::CompanyProfilePanel() {
    setUpButton(saveButton, u"Save", u"save.gif", this);
    setUpButton(cancelButton, u"Cancel", u"cancel.gif", this);
    separator.setText(u"You can edit the information below");
    nameLabel.setText(u"Company Name:");
    addressLabel.setText(u"Address:");
    address2Label.setText(u"Address 2:");
    for (qelLabel* caption : {&nameLabel, &addressLabel, &address2Label}) caption->setAlignment(qelAlignLeft);
    // The name, address and the ways to reach the shop print on every
    // document: an administrator's to set.
    const int administrator = currentUserIsAdministrator() ? 1 : 0;
    // The fax field is not in this list, so the administrator check does not touch it.
    for (qelComponent* field :
         std::initializer_list<qelComponent*>{&nameField, &addressField, &address2Field, &telephoneField, &emailField,
                                              &webSiteField})
        field->setEnabled(administrator);
    BusinessSettings settings;
    // Settings that fail to load and an empty mask lead to the same plain text mode. The mode is
    // set before the stored numbers go into the fields further down, so they arrive in a field
    // that already has its mask.
    const bool masked = settings.load() && !settings.TelephoneMask.isEmpty();
    for (qelMaskedField* number : {&telephoneField, &faxField}) {
        if (masked) number->setMask(settings.TelephoneMask);
        else number->setTextMode();
    }
    telephoneLabel.setText(u"Telephone:");
    faxLabel.setText(u"Fax:");
    emailLabel.setText(u"Email Address:");
    webSiteLabel.setText(u"Web Address:");
    for (qelLabel* caption : {&telephoneLabel, &faxLabel, &emailLabel, &webSiteLabel})
        caption->setAlignment(qelAlignLeft);
    locations.setTitle(u"Locations");
    locations.setShowRowNumbers(0);
    addGridColumn(locations, u"LocationNumber", u"Location<br>Number", 1, qelAlignCenter);
    addGridColumn(locations, u"Address", u"Address", 3, qelAlignLeft);
    addGridColumn(locations, u"Telephone", u"Telephone", 2, qelAlignCenter);
    addGridColumn(locations, u"Email", u"Email", 2, qelAlignCenter);

    // The six columns let a span of 5 from column 1 reach the right edge. The rows come out as 0
    // to 7 for the fields and separator, 8 as a gap, 9 for the buttons, 10 as a gap and 11, which
    // stretches, for the locations; the row numbers used below depend on this order.
    for (int size : {160, 100, 60, fillSize, 100, 100}) addColumn(size);
    for (int row = 0; row < 8; ++row) addRow(30);
    addRow(10);
    addRow(30);
    addRow(20);
    addRow(fillSize);
    // Each caption in its row with its field beside it; the separator in row 3.
    const struct {
        qelLabel* caption;
        qelComponent* field;
        int row, span;
    } rows[] = {{&nameLabel, &nameField, 0, 5},      {&addressLabel, &addressField, 1, 5},
                {&address2Label, &address2Field, 2, 5}, {&telephoneLabel, &telephoneField, 4, 2},
                {&faxLabel, &faxField, 5, 2},        {&emailLabel, &emailField, 6, 3},
                {&webSiteLabel, &webSiteField, 7, 3}};
    for (const auto& r : rows) {
        add(r.caption, 0, r.row);
        add(r.field, 1, r.row, r.span);
    }
    add(&separator, 0, 3, 6);
    add(&saveButton, 4, 9);
    add(&cancelButton, 5, 9);
    add(&locations, 0, 11, 6);

    CompanyHeader header;
    // Without a database the header keeps its initial values, and those are what the fields show.
    if (IDatabase* db = qelRecordStore::database()) loadShownCompanyHeader(*db, header);
    nameField.setText(header.companyName);
    addressField.setText(header.address);
    address2Field.setText(header.address2);
    telephoneField.setText(header.telephone);
    faxField.setText(header.fax);
    emailField.setText(header.email);
    webSiteField.setText(header.webSite);
    fillLocations();
    // The snapshot must follow the last setText(). It is read back from the fields rather than
    // from the header, so a text that a field reshapes when it is set does not count as an edit.
    loadedTexts = editedTexts();
}

namespace {

// A number as the field shows it, literals included; none when no digit of
// it was typed.
qelString numberShown(const qelMaskedField& field) {
    // The test looks at getText() and the result comes from getValue(), which brings the mask's
    // literals with it. Without the test, a number field left blank could yield those literals
    // alone as a number to store.
    if (field.getText().trim().isEmpty()) return qelString();
    qelString shown = field.getValue();
    return shown.trim();
}

}  // namespace

std::vector<qelString> CompanyProfilePanel::editedTexts() const {
    return {nameField.getText(),        addressField.getText(), address2Field.getText(), numberShown(telephoneField),
            numberShown(faxField),      emailField.getText(),   webSiteField.getText()};
}

CompanyProfilePanel::~CompanyProfilePanel() = default;

// Starts from an empty grid, so calling it again replaces the list instead of doubling it. Without
// a database the grid stays empty.
void CompanyProfilePanel::fillLocations() {
    locations.clearRows();
    IDatabase* db = qelRecordStore::database();
    if (!db) return;
    std::vector<BusinessLocation> list;
    db->ListBusinessLocations(list);
    for (const BusinessLocation& l : list) {
        const int64_t row = locations.addRow(1);
        // A negative index is no row to write cells to, so that location is left out and the rest
        // still load.
        if (row < 0) continue;
        locations.setCellValue(row, u"LocationNumber", l.locationNumber);
        locations.setCellValue(row, u"Address", l.address);
        // The built-in profile's placeholders are no contact of the shop's.
        locations.setCellValue(row, u"Telephone", isBuiltInTelephone(l.telephone) ? qelString() : l.telephone);
        locations.setCellValue(row, u"Email", isBuiltInEmail(l.email) ? qelString() : l.email);
    }
}

int CompanyProfilePanel::saveProfile() {
    // Exact comparison: a change of letter case is a change to store.
    if (editedTexts() == loadedTexts) {
        showInfoMessage(u"Nothing to save", qelString());
        return 0;
    }
    // The trimming serves this check alone: a name of nothing but spaces is refused, while the
    // text stored below is read again from the field with its outer spaces kept.
    qelString name = nameField.getText();
    if (name.trim().isEmpty()) {
        showWarningMessage(u"Please enter the company name", u"Company name is not set");
        return 0;
    }
    IDatabase* db = qelRecordStore::database();
    CompanyHeader header;
    // Starting from the stored header means that any member the form does not edit goes back as it
    // was.
    if (!db || !loadCompanyHeader(*db, header)) return 0;
    // Each text is cut to the length the header allows, without a message. The telephone and fax
    // are cut after their literals are in, so the literals count towards the length.
    header.companyName = nameField.getText().left(CompanyHeader::NameLength);
    header.address = addressField.getText().left(CompanyHeader::AddressLength);
    header.address2 = address2Field.getText().left(CompanyHeader::AddressLength);
    header.telephone = numberShown(telephoneField).left(CompanyHeader::TelephoneLength);
    header.fax = numberShown(faxField).left(CompanyHeader::FaxLength);
    header.email = emailField.getText().left(CompanyHeader::EmailLength);
    header.webSite = webSiteField.getText().left(CompanyHeader::WebSiteLength);
    if (!saveCompanyHeader(*db, header)) {
        showWarningMessage(u"Error saving the information to the database", u"Database error");
        return 0;
    }
    // Reached only after the store succeeded; the failing paths above leave the window open with
    // the typed texts still in it.
    closeWindow();
    return 1;
}

void CompanyProfilePanel::actionPerformed(ActionEvent* event) {
    if (event->getSourceId() == saveButton.getId()) saveProfile();
    else if (event->getSourceId() == cancelButton.getId()) closeWindow();
}
