// The employee editor's controls, layout, loading and collecting.

#include "app/employees/EmployeeDialog.h"

#include <algorithm>
#include <vector>

#include "app/products/GridColumns.h"
#include "app/shell/GridSelection.h"
#include "db/IDatabase.h"
#include "foundation/qelApplication.h"
#include "foundation/qelServices.h"
#include "records/BusinessSettings.h"
#include "records/Department.h"
#include "records/GenericType.h"
#include "records/qelRecordStore.h"
#include "ui/core/qelFrame.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;

struct BasisItem {
    const char16_t* shown;
    const char16_t* stored;
};

const BasisItem salaryBases[] = {
    {u"", u""},
    {u"Hourly", u"Hourly"},
    {u"Daily", u"DAILY"},
    {u"Weekly", u"WEEKLY"},
    {u"Bi-Weekly", u"BIWEEKLY"},
    {u"Semi-Monthly", u"SEMIMONTHLY"},
    {u"Monthly", u"MONTHLY"},
    {u"Quarterly", u"QUARTERLY"},
    {u"Semi-Annually", u"SEMIANNUALLY"},
    {u"Annually", u"ANNUALLY"},
};

// A caption beside its field in the panel's next row.
void pair(qelTablePanel& panel, qelLabel& label, const char16_t* caption, qelComponent& field) {
    label.setText(caption);
    const int row = panel.addRow(30);
    panel.add(&label, 0, row);
    panel.add(&field, 1, row);
}

}  // namespace

EmployeeDialog::EmployeeDialog(int mode) : selectionMode(mode) { createControls(); }

EmployeeDialog::~EmployeeDialog() = default;

void EmployeeDialog::createControls() {
    BusinessSettings settings;
    if (settings.load() && !settings.TelephoneMask.isEmpty()) {
        telephoneField.setMask(settings.TelephoneMask);
        mobileField.setMask(settings.TelephoneMask);
    }
    setUpButton(findButton, u"Find Employee", u"find.gif", this);
    selectPhotoButton.setText(u"Select Photo");
    selectPhotoButton.setActionHandler(this);
    setUpButton(selectButton, u"Select", u"select.gif", this);
    setUpButton(saveButton, u"Save", u"ok.gif", this);
    setUpButton(saveCloseButton, u"Save and Close", u"ok.gif", this);
    setUpButton(closeButton, u"Close", u"close.gif", this);
    picture.setActionHandler(this);
    const std::pair<qelTextField*, int> limits[] = {
        {&firstNameField, 40}, {&lastNameField, 40}, {&middleNameField, 30}, {&address1Field, 70},
        {&address2Field, 70},  {&emailField, 60},    {&userNameField, 40},   {&passwordField, 40},
        {&taxIdField, 30},     {&websiteField, 100},
    };
    for (auto [field, limit] : limits) field->setMaxLength(limit);
    passwordField.setPasswordMode();
    salaryField.setNumeric(2);
    commissionField.setNumeric(2);
    serviceStaffBox.setText(u"Is Service Staff");
    administratorBox.setText(u"Is Administrator");
    administratorBox.setActionHandler(this);
    for (qelComboBox* c : {&jobTitleCombo, &departmentCombo}) {
        c->setListButtonVisible(1);
        c->setListHandler(this);
    }
    genderCombo.addItem(u"Female", u"F", 1);
    genderCombo.addItem(u"Male", u"M", 1);
    for (const BasisItem& b : salaryBases) basisCombo.addItem(b.shown, b.stored, 0);
    backgroundChooser.setColor(qelColor(255, 255, 255));
    textColorChooser.setColor(qelColor(0, 0, 0));
    rightsTable.setTitle(u"Employee Permissions");
    rightsTable.setColumnHeadings(u"Allowed", u"Permission");
    rightsTable.setShowPrices(0);
    servicesGrid.setShowRowNumbers(0);
    servicesGrid.setMouseHandler(this);
    addGridColumn(servicesGrid, u"IsSelected", u"Selected", 1, qelAlignCenter, qelGridCheck, 1);
    addGridColumn(servicesGrid, u"ProductName", u"Service", 2, qelAlignLeft, qelGridText);
    addGridColumn(servicesGrid, u"Duration", u"Duration", 1, qelAlignCenter, qelGridText);
    addGridColumn(servicesGrid, u"Price", u"Price", 1, qelAlignRight, qelGridText);
    addGridColumn(servicesGrid, u"Cost", u"Cost", 1, qelAlignRight, qelGridText);
    addGridColumn(servicesGrid, u"ProductID", u"ServiceID", 1, qelAlignLeft, qelGridText, 0, 0);
    addGridColumn(servicesGrid, u"RecordID", u"RecordID", 1, qelAlignLeft, qelGridText, 0, 0);
    fillChoices();
}

void EmployeeDialog::fillChoices() {
    managerCombo.removeAllItems();
    managerCombo.addItem(qelString(), qelString(), 0);
    std::vector<Employee> employees;
    Employee::loadList(employees);
    for (const Employee& e : employees) managerCombo.addItem(e.FirstName + u" " + e.LastName, e.getUid(), 1);
    fillDepartments();
    fillJobTitles();
}

void EmployeeDialog::fillDepartments() {
    departmentCombo.removeAllItems();
    departmentCombo.addItem(qelString(), qelString(), 0);
    std::vector<Department> departments;
    Department::loadList(departments);
    for (const Department& d : departments) departmentCombo.addItem(d.Name, d.getUid(), 1);
}

void EmployeeDialog::fillJobTitles() {
    jobTitleCombo.removeAllItems();
    jobTitleCombo.addItem(qelString(), qelString(), 0);
    std::vector<GenericType> titles;
    GenericType::loadList(titles, {{u"TypeName", u"=", u"JobTitleType"}});
    for (const GenericType& t : titles) jobTitleCombo.addItem(t.TypeText, t.getUid(), 1);
}

void EmployeeDialog::fillLocations() {
    locationCombo.removeAllItems();
    std::vector<BusinessLocation> locations;
    if (IDatabase* db = qelRecordStore::database()) db->ListBusinessLocations(locations);
    for (const BusinessLocation& l : locations)
        locationCombo.addItem(l.locationNumber + u" - " + l.name, l.locationNumber, 0);
}

void EmployeeDialog::windowOpening(WindowEvent*) {
    setTitle(u"Employee Setup");
    // As tall as the screen allows: the rights list gets the room.
    setSize(800, std::max(700, getScreenHeight() - 40));
    setCentered(1);
    layOutForm();
    fillLocations();
    fillServiceList();
    loadForm();
}

void EmployeeDialog::layOutForm() {
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {180, 100, 100, fill, 100, 100, 140}) pane->addColumn(c);
    for (int r : {30, 10, 25, 25, 25, 25, 25, 25, 25, 25, 25, 30, fill}) pane->addRow(r);
    pane->add(&findButton, 1, 0, 2);
    pane->add(&picture, 6, 0, 1, 6);
    struct Line {
        int row;
        qelLabel* label;
        const char16_t* caption;
        qelComponent* field;
        int span;
    };
    const Line lines[] = {
        {2, &firstNameLabel, u"First Name:", &firstNameField, 2},
        {3, &lastNameLabel, u"Last Name:", &lastNameField, 2},
        {4, &middleNameLabel, u"Middle Name:", &middleNameField, 1},
        {5, &jobTitleLabel, u"Job Title:", &jobTitleCombo, 2},
        {6, &address1Label, u"Address Line 1:", &address1Field, 4},
        {7, &address2Label, u"Address Line 2:", &address2Field, 4},
        {8, &emailLabel, u"Email Address:", &emailField, 3},
        {9, &telephoneLabel, u"Telephone:", &telephoneField, 2},
        {10, &mobileLabel, u"Mobile Phone:", &mobileField, 2},
    };
    for (const Line& l : lines) {
        l.label->setText(l.caption);
        pane->add(l.label, 0, l.row);
        pane->add(l.field, 1, l.row, l.span);
    }
    pane->add(&serviceStaffBox, 4, 5, 2);
    pane->add(&selectPhotoButton, 6, 6);
    if (selectionMode) pane->add(&selectButton, 6, 7);
    pane->add(&saveButton, 6, 8);
    pane->add(&saveCloseButton, 6, 9);
    pane->add(&closeButton, 6, 10);
    pane->add(&tabs, 0, 12, 7);
    layOutDetail();
    tabs.addTab(u"Detail", 1, &detailPage, 0, qelString());
    for (int c : {25, fill, 25}) rightsPage.addColumn(c);
    for (int r : {25, 5, fill}) rightsPage.addRow(r);
    rightsPage.add(&administratorBox, 1, 0);
    rightsPage.add(&rightsTable, 1, 2);
    tabs.addTab(u"Permissions", 2, &rightsPage, 0, qelString());
    for (int c : {25, fill, 130, 130, 25}) servicesPage.addColumn(c);
    for (int r : {30, 10, fill}) servicesPage.addRow(r);
    servicesPage.add(&servicesGrid, 1, 2, 3);
    tabs.addTab(u"Services Performed by Employee", 3, &servicesPage, 0, qelString());
}

void EmployeeDialog::layOutDetail() {
    for (int i = 0; i < 2; ++i) detailPage.addColumn(fill);
    detailPage.addRow(fill);
    detailPage.add(&detailLeft, 0, 0);
    detailPage.add(&detailRight, 1, 0);
    detailLeft.setInsets(10, 10, 10, 10);
    detailRight.setInsets(10, 10, 10, 10);
    detailLeft.addColumn(140);
    detailLeft.addColumn(fill);
    detailRight.addColumn(180);
    detailRight.addColumn(fill);
    pair(detailLeft, genderLabel, u"Gender:", genderCombo);
    pair(detailLeft, departmentLabel, u"Department:", departmentCombo);
    pair(detailLeft, locationLabel, u"Store Location:", locationCombo);
    pair(detailLeft, managerLabel, u"Manager:", managerCombo);
    pair(detailLeft, userNameLabel, u"Login User Name:", userNameField);
    pair(detailLeft, passwordLabel, u"Password:", passwordField);
    pair(detailLeft, backgroundLabel, u"Background Color:", backgroundChooser);
    pair(detailLeft, textColorLabel, u"Text Color:", textColorChooser);
    pair(detailRight, birthLabel, u"Date of Birth:", birthDate);
    pair(detailRight, anniversaryLabel, u"Anniversary Date:", anniversaryDate);
    pair(detailRight, hireLabel, u"HireDate:", hireDate);
    pair(detailRight, terminationLabel, u"Termination Date:", terminationDate);
    pair(detailRight, salaryLabel, u"Salary:", salaryField);
    pair(detailRight, basisLabel, u"Salary Basis:", basisCombo);
    pair(detailRight, taxIdLabel, u"Tax ID:", taxIdField);
    pair(detailRight, commissionLabel, u"Commission Rate(%: 0-100):", commissionField);
}

void EmployeeDialog::loadForm() {
    const Employee& e = employee;
    const std::pair<qelTextField*, const qelString*> texts[] = {
        {&firstNameField, &e.FirstName}, {&lastNameField, &e.LastName}, {&middleNameField, &e.MiddleName},
        {&address1Field, &e.AddressLine1}, {&address2Field, &e.AddressLine2}, {&emailField, &e.Email},
        {&userNameField, &e.UserName},   {&taxIdField, &e.TaxID},       {&websiteField, &e.Website},
    };
    for (auto [field, value] : texts) field->setText(*value);
    // The stored password is never shown: an empty field keeps it.
    passwordField.setText(qelString());
    passwordField.setPlaceholderText(e.getUid().isEmpty() ? u"Empty: default password" : u"Empty: unchanged");
    telephoneField.setText(e.Telephone);
    mobileField.setText(e.MobilePhone);
    serviceStaffBox.setChecked(e.IsServiceStaff ? 1 : 0);
    administratorBox.setChecked(e.IsAdministrator ? 1 : 0);
    const std::pair<qelComboBox*, const qelString*> choices[] = {
        {&jobTitleCombo, &e.TitleID},      {&genderCombo, &e.Gender},  {&departmentCombo, &e.DepartmentID},
        {&locationCombo, &e.LocationNumber}, {&managerCombo, &e.ManagerID}, {&basisCombo, &e.SalaryBasis},
    };
    for (auto [combo, key] : choices)
        if (!combo->selectByKey(*key)) combo->setSelectedIndex(-1);
    // A shop with one location has nothing to choose.
    if (locationCombo.getSelectedIndex() < 0 && locationCombo.getItemCount() == 1) locationCombo.setSelectedIndex(0);
    birthDate.setDate(e.DateOfBirth);
    anniversaryDate.setDate(e.AnniversaryDate);
    hireDate.setDate(e.HireDate);
    terminationDate.setDate(e.TerminationDate);
    salaryField.setText(qelString::fromDouble(e.Salary, 2));
    commissionField.setText(qelString::fromDouble(e.CommissionRate, 2));
    backgroundChooser.setColor(e.BackgroundColor);
    textColorChooser.setColor(e.ForegroundColor);
    const qelString separator = getPathSeparator();
    picture.setImageFile(e.getUid().isEmpty() ? qelString()
                                              : getApplication().getImagesFolder() + separator + u"employee_" +
                                                    e.getNativeId() + u".gif",
                         0);
    loadRights();
    loadServices();
}

bool EmployeeDialog::collectForm() {
    Employee& e = employee;
    const std::pair<qelString*, const qelTextField*> texts[] = {
        {&e.FirstName, &firstNameField}, {&e.LastName, &lastNameField}, {&e.MiddleName, &middleNameField},
        {&e.AddressLine1, &address1Field}, {&e.AddressLine2, &address2Field}, {&e.Email, &emailField},
        {&e.UserName, &userNameField},   {&e.TaxID, &taxIdField},       {&e.Website, &websiteField},
        {&e.Password, &passwordField},
    };
    for (auto [value, field] : texts) *value = field->getText();
    e.Telephone = telephoneField.getText();
    e.MobilePhone = mobileField.getText();
    e.IsServiceStaff = serviceStaffBox.isChecked() ? 1 : 0;
    e.IsAdministrator = administratorBox.isChecked() ? 1 : 0;
    const std::pair<qelString*, const qelComboBox*> choices[] = {
        {&e.TitleID, &jobTitleCombo},      {&e.Gender, &genderCombo},  {&e.DepartmentID, &departmentCombo},
        {&e.LocationNumber, &locationCombo}, {&e.ManagerID, &managerCombo}, {&e.SalaryBasis, &basisCombo},
    };
    for (auto [value, combo] : choices) *value = combo->getSelectedKey();
    e.DateOfBirth = birthDate.getDate();
    e.AnniversaryDate = anniversaryDate.getDate();
    e.HireDate = hireDate.getDate();
    e.TerminationDate = terminationDate.getDate();
    if (!salaryField.takeAmount(e.Salary) || !commissionField.takeAmount(e.CommissionRate)) return false;
    e.BackgroundColor = backgroundChooser.getColor();
    e.ForegroundColor = textColorChooser.getColor();
    e.UserName.trim();
    if (e.UserName.isEmpty()) e.UserName = e.FirstName.left(1) + e.LastName;
    // Blanks alone keep the stored password (or give a new employee the default one).
    e.Password.trim();
    return true;
}
