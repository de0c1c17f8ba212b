// The employee editor's commands: saving, leaving, finding and choosing an
// employee, the picture and the list buttons.

#include "app/employees/EmployeeDialog.h"

#include "app/employees/EmployeeRights.h"
#include "app/employees/EmployeeWeek.h"
#include "app/products/DepartmentDialog.h"
#include "app/shell/CurrentUserRights.h"
#include "app/shell/RecordSelector.h"
#include "app/shell/ShellScreens.h"
#include "foundation/App_Software.h"
#include "foundation/qelApplication.h"
#include "records/RecordTransaction.h"
#include "ui/core/ActionEvent.h"
#include "ui/widgets/qelAskFunctions.h"

namespace {

const char16_t* const saveErrorTitle = u"Error saving the employee";

}  // namespace

bool EmployeeDialog::storeAll(bool isNew, const EmployeePermissions& wanted, qelString& message, qelString& title) {
    title = saveErrorTitle;
    RecordTransaction transaction;
    if (!transaction.begun(message) || !employee.save(message)) return false;
    if (!storeRights(wanted, message) || !storeServices(message) ||
        (isNew && !EmployeeWeek::writeDefaultWeek(employee.getUid(), message)))
        return false;
    return transaction.commit(message);
}

void EmployeeDialog::saveEmployee(bool closeAfter) {
    EmployeePermissions& user = *getCurrentUserPermissions();
    if (!user.EditEmployees) {
        showErrorMessage(u"You do not have the proper permissions to access this feature", u"Unauthorized");
        return;
    }
    if (!collectForm()) return;
    employee.LocationNumber.trim();
    if (employee.LocationNumber.isEmpty()) {
        showErrorMessage(u"Please select a store location", u"Missing selection");
        return;
    }
    const bool isNew = employee.getUid().isEmpty();
    bool taken = false;
    qelString message, title;
    if (!Employee::findUserName(employee.UserName, employee.getUid(), taken, message)) {
        showErrorMessage(message, saveErrorTitle);
        return;
    }
    if (taken) {
        userNameField.setText(employee.UserName);
        showErrorMessage(u"The user name ( " + employee.UserName +
                             u" ) is already used by another employee, please enter a different user name and click "
                             u"Save again",
                         qelString());
        return;
    }
    if (App_Software::getInstance().isSalon() && !employee.IsServiceStaff)
        showWarningMessage(u"Warning: Because you did not check the \"Is Stylist\" option, this employee will not "
                           u"appear on the schedule screen.",
                           qelString());
    const EmployeePermissions wanted = wantedRights();
    EmployeePermissions stored;
    if (!isNew) stored.loadByEmployeeId(employee.getUid());
    if (!EmployeeRights::mayChange(user, getApplication().getUserId(), employee.getUid(), stored, wanted, message)) {
        showErrorMessage(message, u"Unauthorized");
        return;
    }
    if (!storeAll(isNew, wanted, message, title)) {
        // Nothing was stored: a new employee stays new.
        if (isNew) employee.qeluid = employee.NativeID = qelString();
        showErrorMessage(message, title);
        return;
    }
    if (closeAfter) {
        result = 1;
        closeWindow();
        return;
    }
    employee.clear();
    loadForm();
    firstNameField.requestFocus();
}

bool EmployeeDialog::confirmDiscard() {
    return confirmDiscardChanges(this, {firstNameField.getText(), lastNameField.getText()});
}

void EmployeeDialog::requestClose() {
    if (!confirmDiscard()) return;
    result = 0;
    closeWindow();
}

void EmployeeDialog::findEmployee() {
    if (!confirmDiscard()) return;
    qelString id, name;
    RecordSelector selector;
    if (!selector.selectEmployee(this, id, name)) return;
    if (employee.loadByUid(id)) loadForm();
}

void EmployeeDialog::selectEmployee() {
    if (employee.getUid().isEmpty()) {
        showWarningMessage(u"No record is currently selected", u"Nothing selected");
        return;
    }
    if (!confirmDiscard()) return;
    selectedEmployeeId = employee.getUid();
    selectedEmployeeName = employee.FirstName + u" " + employee.LastName;
    result = 1;
    closeWindow();
}

void EmployeeDialog::selectPhoto() {
    if (employee.getUid().isEmpty()) {
        showWarningMessage(u"A picture can ONLY be selected for saved employee records", qelString());
        return;
    }
    picture.choosePictureFile();
}

void EmployeeDialog::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == saveButton.getId()) saveEmployee(false);
    else if (source == saveCloseButton.getId()) saveEmployee(true);
    else if (source == closeButton.getId()) requestClose();
    else if (source == picture.getId()) picture.repaint();
    else if (source == selectPhotoButton.getId()) selectPhoto();
    else if (source == findButton.getId()) findEmployee();
    else if (source == administratorBox.getId() && administratorBox.isChecked()) rightsTable.setAllMultiSelections(1);
    else if (source == selectButton.getId()) selectEmployee();
}

void EmployeeDialog::listButtonPressed(qelComponent* component) {
    if (component == &jobTitleCombo) {
        if (ShellScreens* screens = getShellScreens()) screens->showAdminScreen(this, AdminScreen::JobTitles);
        fillJobTitles();
        jobTitleCombo.selectByKey(employee.TitleID);
    } else if (component == &departmentCombo) {
        DepartmentDialog departments(0, 0);
        departments.showModal(this);
        if (departments.getResult()) fillDepartments();
    }
}
