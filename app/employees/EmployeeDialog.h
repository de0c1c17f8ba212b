#pragma once
// The employee editor: an employee's names, address, login, dates, pay and
// picture, with the Permissions page (the administrator flag and the 22
// rights) and the services the employee performs. The employee, the rights,
// the services and, for a new employee, the default week are saved in one
// transaction.

#include <vector>

#include "app/employees/OptionalDateField.h"
#include "records/Employee.h"
#include "records/EmployeePermissions.h"
#include "ui/core/qelDialog.h"
#include "ui/core/qelListHandler.h"
#include "ui/core/qelMouseHandler.h"
#include "ui/core/qelTablePanel.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/tables/qelMultiOptionsTable.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelCheckBox.h"
#include "ui/widgets/qelColorChooserField.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelMaskedField.h"
#include "ui/widgets/qelPicture.h"
#include "ui/widgets/qelTabbedPane.h"
#include "ui/widgets/qelTextField.h"

class EmployeeDialog : public qelDialog, public qelListHandler, public qelMouseHandler {
public:
    explicit EmployeeDialog(int selectionMode);
    ~EmployeeDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override { saveEmployee(true); }
    void cancelPressed() override { requestClose(); }
    void actionPerformed(ActionEvent* event) override;
    void listButtonPressed(qelComponent* component) override;
    void mouseEvent(MouseEvent* event) override;

    void loadForm();
    // The form into the employee; false after the box that refuses an amount.
    bool collectForm();
    void saveEmployee(bool closeAfter);
    bool confirmDiscard();
    void requestClose();
    void fillDepartments();
    void fillJobTitles();

    Employee employee;
    int selectionMode;
    int result = 0;
    qelString selectedEmployeeId, selectedEmployeeName;

    qelButton findButton, selectPhotoButton, selectButton, saveButton, saveCloseButton, closeButton;
    qelPicture picture;
    qelLabel firstNameLabel, lastNameLabel, middleNameLabel, jobTitleLabel, address1Label, address2Label, emailLabel,
        telephoneLabel, mobileLabel;
    qelTextField firstNameField, lastNameField, middleNameField, address1Field, address2Field, emailField;
    qelComboBox jobTitleCombo;
    qelCheckBox serviceStaffBox;
    qelMaskedField telephoneField, mobileField;
    qelTabbedPane tabs;
    qelTablePanel detailPage, detailLeft, detailRight, rightsPage, servicesPage;

    // The Detail page.
    qelLabel genderLabel, departmentLabel, locationLabel, managerLabel, userNameLabel, passwordLabel,
        backgroundLabel, textColorLabel, birthLabel, anniversaryLabel, hireLabel, terminationLabel, salaryLabel,
        basisLabel, taxIdLabel, commissionLabel;
    qelComboBox genderCombo, departmentCombo, locationCombo, managerCombo, basisCombo;
    qelTextField userNameField, passwordField, taxIdField, websiteField;
    qelColorChooserField backgroundChooser, textColorChooser;
    OptionalDateField birthDate, anniversaryDate, hireDate, terminationDate;
    qelMaskedField salaryField, commissionField;

    // The Permissions and Services pages.
    qelCheckBox administratorBox;
    qelMultiOptionsTable rightsTable;
    qelGridMemory servicesGrid;

private:
    void createControls();
    void layOutForm();
    void layOutDetail();
    void fillChoices();
    void fillLocations();
    void fillServiceList();
    void loadRights();
    void loadServices();
    // The rights and services as the pages hold them.
    EmployeePermissions wantedRights() const;
    bool storeRights(const EmployeePermissions& wanted, qelString& message);
    bool storeServices(qelString& message);
    // The employee with rights, services and (new) default week, in one
    // transaction; false with the message to show and its title.
    bool storeAll(bool isNew, const EmployeePermissions& wanted, qelString& message, qelString& title);
    void editServiceTerms();
    // The service's own terms, one a row of the services grid.
    struct ServiceTerms {
        int duration = 0;
        double price = 0, cost = 0;
    };
    std::vector<ServiceTerms> serviceDefaults;
    void findEmployee();
    void selectEmployee();
    void selectPhoto();
};
