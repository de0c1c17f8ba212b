#include "app/shell/App_ChangePassword.h"

#include "app/shell/LoginCheck.h"
#include "foundation/qelApplication.h"
#include "records/AdminLogin.h"
#include "records/Employee.h"

namespace {

qelString trimmed(qelString text) { return text.trim(); }

}  // namespace

App_ChangePassword::App_ChangePassword() { redirectEnterAndEscape(); }

App_ChangePassword::~App_ChangePassword() = default;

void App_ChangePassword::requireNewAdministratorPassword() { forced = 1; }

void App_ChangePassword::buildForm() {
    setSize(400, forced ? 280 : 240);
    setTitle(u"Change Password");
    userLabel.setText(u"User Name:");
    currentLabel.setText(u"Current Password:");
    newLabel.setText(u"New Password:");
    confirmLabel.setText(u"Confirm New Password:");
    for (qelTextField* f : {&currentField, &newField, &confirmField}) f->setPasswordMode();
    userField.setText(forced ? qelString(Employee::administratorName) : getApplication().getUserName());
    if (forced) userField.setEnabled(0);
    const int first = forced ? 1 : 0;
    if (forced) {
        layOut(20, 10, 20, 10, {fill, 90, fill, 90}, {40, 30, 30, 30, 30, 10, 30});
        noticeLabel.setText(u"Set a password of your own before you go on.");
        place(noticeLabel, 0, 0, 4);
    } else {
        layOut(20, 10, 20, 10, {fill, 90, fill, 90}, {30, 30, 30, 30, 10, 30});
    }
    qelLabel* labels[] = {&userLabel, &currentLabel, &newLabel, &confirmLabel};
    qelTextField* fields[] = {&userField, &currentField, &newField, &confirmField};
    for (int i = 0; i < 4; ++i) {
        place(*labels[i], 0, first + i, 2);
        place(*fields[i], 2, first + i, 2);
    }
    place(okButton, 2, first + 5);
    place(cancelButton, 3, first + 5);
    currentField.requestFocus();
}

bool App_ChangePassword::storedPasswordMatches(const qelString& user, const qelString& current) {
    if (isAdministratorName(user)) {
        bool usingDefault = false;
        return AdminLogin::verifyPassword(current, usingDefault);
    }
    return Employee::verifyPassword(user, current);
}

bool App_ChangePassword::store(const qelString& user, const qelString& password) {
    qelString message;
    if (isAdministratorName(user)) {
        AdminLogin admin;
        admin.load();
        admin.UserName = user;
        admin.Password = password;
        return admin.save(message);
    }
    Employee employee;
    if (!employee.loadByUserName(user)) return false;
    employee.Password = password;
    return employee.save(message);
}

bool App_ChangePassword::changePassword() {
    const qelString user = trimmed(userField.getText());
    if (user.isEmpty()) {
        showWarningMessage(u"You did not enter a user name.", qelString());
        return false;
    }
    if (!isAdministratorName(user)) {
        Employee employee;
        if (!employee.loadByUserName(user)) {
            showWarningMessage(u"Error loading the information of the selected user!", u"Database Error");
            return false;
        }
    }
    if (!storedPasswordMatches(user, currentField.getText())) {
        showWarningMessage(u"Invalid password. Please re-enter your old password.", qelString());
        return false;
    }
    const qelString fresh = trimmed(newField.getText());
    if (fresh.isEmpty()) {
        showWarningMessage(u"You did not enter a new password.", qelString());
        return false;
    }
    if (!fresh.equalsNoCase(trimmed(confirmField.getText()))) {
        showWarningMessage(u"The (confirm) password you entered does not match the new password.", qelString());
        return false;
    }
    if (!store(user, fresh)) {
        showWarningMessage(u"Error updating the password.", qelString());
        return false;
    }
    showWarningMessage(u"Your password has been changed. The new password becomes effective on your next login.",
                       u"Password change confirmed");
    return true;
}

int App_ChangePassword::acceptInput() { return changePassword() ? 1 : 0; }

bool changeBuiltInPassword(qelComponent* owner) {
    App_ChangePassword dialog;
    dialog.requireNewAdministratorPassword();
    dialog.showModal(owner);
    return dialog.getResult() == 1;
}
