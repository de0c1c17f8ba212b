#include "app/setup/CompanyProfilePanel.h"

#include "app/setup/SetupGrid.h"
#include "app/shell/CompanyHeader.h"
#include "db/qelDatabase.h"
#include "records/qelRecordStore.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/widgets/qelButton.h"

CompanyProfilePanel::CompanyProfilePanel() {
    setUpButton(saveButton, u"Save", u"save.gif", this);
    setUpButton(cancelButton, u"Cancel", u"cancel.gif", this);
    separator.setText(u"You can edit the information below");
    for (qelLabel* header : {&nameLabel, &addressLabel, &address2Label}) {
        header->setAlignment(qelAlignLeft);
        header->setFont(u"Arial", 11, 1, 0);
    }
    telephoneLabel.setText(u"Telephone:");
    faxLabel.setText(u"Fax:");
    emailLabel.setText(u"Email Address:");
    for (qelLabel* caption : {&telephoneLabel, &faxLabel, &emailLabel}) caption->setAlignment(qelAlignLeft);
    locations.setTitle(u"Locations");
    locations.setShowRowNumbers(0);
    addGridColumn(locations, u"LocationNumber", u"Location<br>Number", 1, qelAlignCenter);
    addGridColumn(locations, u"Address", u"Address", 3, qelAlignLeft);
    addGridColumn(locations, u"Telephone", u"Telephone", 2, qelAlignCenter);
    addGridColumn(locations, u"Email", u"Email", 2, qelAlignCenter);

    for (int size : {160, 100, 60, fillSize, 100, 100}) addColumn(size);
    for (int row = 0; row < 7; ++row) addRow(30);
    addRow(10);
    addRow(30);
    addRow(20);
    addRow(fillSize);
    add(&nameLabel, 1, 0, 5);
    add(&addressLabel, 1, 1, 5);
    add(&address2Label, 1, 2, 5);
    add(&separator, 0, 3, 6);
    add(&telephoneLabel, 0, 4);
    add(&telephoneField, 1, 4, 2);
    add(&faxLabel, 0, 5);
    add(&faxField, 1, 5, 2);
    add(&emailLabel, 0, 6);
    add(&emailField, 1, 6, 3);
    add(&saveButton, 4, 8);
    add(&cancelButton, 5, 8);
    add(&locations, 0, 10, 6);

    CompanyHeader header;
    if (qelDatabase* db = qelRecordStore::sqlDatabase()) loadCompanyHeader(*db, header);
    nameLabel.setText(header.companyName);
    addressLabel.setText(header.address);
    address2Label.setText(header.address2);
    telephoneField.setText(header.telephone);
    faxField.setText(header.fax);
    emailField.setText(header.email);
    fillLocations();
    loadedTelephone = telephoneField.getText();
    loadedFax = faxField.getText();
    loadedEmail = emailField.getText();
}

CompanyProfilePanel::~CompanyProfilePanel() = default;

void CompanyProfilePanel::fillLocations() {
    locations.clearRows();
    qelDatabase* db = qelRecordStore::sqlDatabase();
    if (!db) return;
    std::vector<BusinessLocation> list;
    db->ListBusinessLocations(list);
    for (const BusinessLocation& l : list) {
        const int64_t row = locations.addRow(1);
        if (row < 0) continue;
        locations.setCellValue(row, u"LocationNumber", l.locationNumber);
        locations.setCellValue(row, u"Address", l.address);
        locations.setCellValue(row, u"Telephone", l.telephone);
        locations.setCellValue(row, u"Email", l.email);
    }
}

int CompanyProfilePanel::saveProfile() {
    // Exact comparison: a change of letter case is a change to store.
    if (telephoneField.getText() == loadedTelephone && faxField.getText() == loadedFax &&
        emailField.getText() == loadedEmail) {
        showInfoMessage(u"Nothing to save", qelString());
        return 0;
    }
    qelDatabase* db = qelRecordStore::sqlDatabase();
    CompanyHeader header;
    if (!db || !loadCompanyHeader(*db, header)) return 0;
    header.telephone = telephoneField.getText().left(CompanyHeader::TelephoneLength);
    header.fax = faxField.getText().left(CompanyHeader::FaxLength);
    header.email = emailField.getText().left(CompanyHeader::EmailLength);
    if (!saveCompanyHeader(*db, header)) {
        showWarningMessage(u"Error saving the information to the database", u"Database error");
        return 0;
    }
    closeWindow();
    return 1;
}

void CompanyProfilePanel::actionPerformed(ActionEvent* event) {
    if (event->getSourceId() == saveButton.getId()) saveProfile();
    else if (event->getSourceId() == cancelButton.getId()) closeWindow();
}
