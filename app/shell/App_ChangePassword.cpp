/*
 * Shows the password change form, checks what was typed and writes the new password to the
 * administrator's login record or to an employee's record. One flag, set before the form is built,
 * separates the ordinary change from the forced one that follows a login with the built-in
 * password; it decides the rows shown, the fixed user name and which checks run. On acceptance the
 * checks run in a fixed order: user name, right to change it, existence of the employee, current
 * password, new password, confirmation. Nothing is written until they have all passed, and a
 * refusal ends the attempt with a message.
 */
#include "app/shell/App_ChangePassword.h"

#include "app/shell/CurrentUserRights.h"
#include "app/shell/LoginCheck.h"
#include "foundation/qelApplication.h"
#include "records/AdminLogin.h"
#include "records/Employee.h"
#include "records/EmployeePermissions.h"
#include "records/qelSecuritySettings.h"

#include <utility>
#include <vector>

namespace {

qelString trimmed(qelString text) { return text.trim(); }

}  // namespace

App_ChangePassword::App_ChangePassword() { redirectEnterAndEscape(); }

App_ChangePassword::~App_ChangePassword() = default;

// Has to be called before the form is built, because buildForm reads the flag for the size, the
// rows and the user name.
void App_ChangePassword::requireNewAdministratorPassword() { forced = 1; }

void App_ChangePassword::buildForm() {
    setSize(forced ? 460 : 400, forced ? 270 : 240);
    setTitle(u"Change Password");
    userLabel.setText(u"User Name:");
    currentLabel.setText(u"Current Password:");
    newLabel.setText(u"New Password:");
    confirmLabel.setText(u"Confirm New Password:");
    for (qelTextField* f : {&currentField, &newField, &confirmField}) f->setPasswordMode();
    userField.setText(forced ? qelString(Employee::administratorName) : getApplication().getUserName());
    // Only an administrator changes another user's password.
    if (forced || !getCurrentUserPermissions()->IsAdministrator) userField.setEnabled(0);
    // The rows in display order, without the current password, which only the ordinary form adds
    // below.
    std::vector<std::pair<qelLabel*, qelTextField*>> rows = {{&userLabel, &userField}, {&newLabel, &newField},
                                                             {&confirmLabel, &confirmField}};
    if (forced) {
        layOut(20, 10, 20, 10, {fill, 90, fill, 90}, {22, 28, 30, 30, 30, 10, 30});
        noticeLabel.setText(u"Choose a password of your own: at least 8 characters, not the default.");
        sessionLabel.setText(u"Your session starts as soon as it is saved.");
        place(noticeLabel, 0, 0, 4);
        place(sessionLabel, 0, 1, 4);
    } else {
        // Inserted at index 1, which gives the order user, current, new, confirm.
        rows.insert(rows.begin() + 1, {&currentLabel, &currentField});
        layOut(20, 10, 20, 10, {fill, 90, fill, 90}, {30, 30, 30, 30, 10, 30});
    }
    // In the forced form the two notice lines take rows 0 and 1.
    const int first = forced ? 2 : 0;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        place(*rows[i].first, 0, first + i, 2);
        place(*rows[i].second, 2, first + i, 2);
    }
    // The extra 1 skips the 10 high spacer row. Forced: 2 + 3 + 1 = 6, the last of seven rows;
    // ordinary: 0 + 4 + 1 = 5, the last of six.
    const int buttonRow = first + static_cast<int>(rows.size()) + 1;
    place(okButton, 2, buttonRow);
    place(cancelButton, 3, buttonRow);
    (forced ? newField : currentField).requestFocus();
}

// Expects text that is already trimmed, so outer blanks do not count towards the length. The
// default password is refused in any capitalisation; seven characters are refused, eight are
// taken.
qelString App_ChangePassword::forcedRefusal(const qelString& fresh) {
    if (fresh.equalsNoCase(qelSecuritySettings::defaultAdministratorPassword()))
        return u"The new password must not be the default password. Please choose a password of your own.";
    if (fresh.length() < minimumLength)
        return u"The new password must have at least 8 characters.";
    return qelString();
}

bool App_ChangePassword::mayChange(const qelString& user) {
    const qelString self = trimmed(getApplication().getUserName());
    // An empty session name never counts as a match, so then only the administrator flag permits
    // the change.
    if ((!self.isEmpty() && user.equalsNoCase(self)) || getCurrentUserPermissions()->IsAdministrator) return true;
    showWarningMessage(u"Only an administrator can change the password of another user.", qelString());
    return false;
}

// Checks the logged-in user's password, not that of the user named in the form. Nothing here reads
// employee or mustChange afterwards; the call just needs them.
bool App_ChangePassword::currentUserConfirmed() {
    Employee employee;
    bool mustChange = false;
    return checkCredentials(this, trimmed(getApplication().getUserName()), currentField.getText(), employee,
                            mustChange, u"Invalid password. Please re-enter your old password.");
}

// The administrator's password lives in a record of its own, so the name decides which record is
// written. False means that the employee was not found or the save failed; changePassword reports
// both with one message.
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
    if (!forced && !mayChange(user)) return false;
    // The administrator is not looked up among the employees. For others an unknown name is
    // reported here, before any password is checked.
    if (!isAdministratorName(user)) {
        Employee employee;
        if (!employee.loadByUserName(user)) {
            showWarningMessage(u"Error loading the information of the selected user!", u"Database Error");
            return false;
        }
    }
    // The forced change follows a login with the built-in password just typed: it is not asked again.
    if (!forced && !currentUserConfirmed()) return false;
    // Blanks around the password are never stored, and an entry of blanks alone counts as empty.
    const qelString fresh = trimmed(newField.getText());
    if (fresh.isEmpty()) {
        showWarningMessage(u"You did not enter a new password.", qelString());
        return false;
    }
    const qelString refusal = forced ? forcedRefusal(fresh) : qelString();
    if (!refusal.isEmpty()) {
        showWarningMessage(refusal, qelString());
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
    // Only chooses the wording of the confirmation; the forced change counts as the user's own.
    const bool own = forced || user.equalsNoCase(trimmed(getApplication().getUserName()));
    showWarningMessage(forced ? qelString(u"Your password has been changed. Your session starts now; log in with "
                                          u"the new password from now on.")
                       : own  ? qelString(u"Your password has been changed. The new password becomes effective on "
                                          u"your next login.")
                              : u"The password of " + user +
                                    u" has been changed. The new password becomes effective on the next login.",
                       u"Password change confirmed");
    return true;
}

// The 1 is the dialog result that changeBuiltInPassword tests for.
int App_ChangePassword::acceptInput() { return changePassword() ? 1 : 0; }

bool changeBuiltInPassword(qelComponent* owner) {
    App_ChangePassword dialog;
    dialog.requireNewAdministratorPassword();
    dialog.showModal(owner);
    return dialog.getResult() == 1;
}
