#pragma once
// Changes a login password: the built-in administrator's or an employee's.
// The new password takes effect at the next login. A user changes their own
// password (the user name is fixed to them); an administrator may change any
// user's, after typing their own password in the current password field.
// The current password is checked with the login's wait and log line.

#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelTextField.h"

class App_ChangePassword : public qelStandardDialog {
public:
    App_ChangePassword();
    ~App_ChangePassword() override;

    // Checks the fields and stores the new password; false (after saying
    // why) leaves the dialog open.
    bool changePassword();
    // For the first administrator login with the built-in password: the user
    // name is fixed to the administrator, the password just typed is not asked
    // again, a notice says why and the new one must be a real password.
    void requireNewAdministratorPassword();
    // The shortest password the forced change takes.
    static constexpr int minimumLength = 8;

    qelLabel noticeLabel, sessionLabel, userLabel, currentLabel, newLabel, confirmLabel;
    qelTextField userField, currentField, newField, confirmField;

protected:
    void buildForm() override;
    int acceptInput() override;

private:
    // Whether the logged-in user may change the user's password; says why not.
    bool mayChange(const qelString& user);
    // The logged-in user's password, as typed in the current password field.
    bool currentUserConfirmed();
    bool store(const qelString& user, const qelString& password);
    // Why the forced change refuses the new password; empty when it takes it.
    static qelString forcedRefusal(const qelString& fresh);
    int forced = 0;
};

// Opens the dialog for the administrator who logged in with the built-in
// password; true once a new password was set.
bool changeBuiltInPassword(qelComponent* owner);
