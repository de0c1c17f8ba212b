/*
 * Checks a name and password against the built-in administrator or the employee records.
 * checkCredentials is the common path: the throttle's wait comes first, then the password, and
 * then the throttle learns the outcome. checkLogin and askAdministratorCredentials both reach it
 * with trimmed texts, but only checkLogin makes the user the current one.
 */
#include "app/shell/LoginCheck.h"

#include "app/shell/App_ChangePassword.h"
#include "db/IDatabase.h"
#include "foundation/qelApplication.h"
#include "records/AdminLogin.h"
#include "records/Employee.h"
#include "records/EmployeePermissions.h"
#include "ui/widgets/qelAskFunctions.h"

namespace {

// The built-in administrator as the employee record the callers read.
void fillAdministrator(Employee& employee) {
    // No id is set here: the callers take an empty id as the mark of the built-in administrator.
    employee.clear();
    employee.FirstName = Employee::administratorName;
    employee.LastName = Employee::administratorName;
    employee.UserName = Employee::administratorName;
    employee.LocationNumber = u"1";
}

// Refuses the attempt while the wait after failed logins lasts.
bool waitIsOver(qelComponent* owner, const qelString& userName) {
    const int seconds = loginThrottle().secondsToWait(userName);
    if (seconds <= 0) return true;
    showErrorMessage(owner,
                     qelString().format(u"Too many failed logins. Please wait %d seconds before trying again.",
                                        seconds),
                     u"Login");
    return false;
}

// True when the pair is valid; the employee record is filled for the caller.
bool verifyLogin(const qelString& userName, const qelString& password, Employee& employee,
                 bool& mustChangePassword) {
    mustChangePassword = false;
    // The administrator's name is settled before the employees are searched, so an employee record
    // with the same user name is not consulted.
    if (isAdministratorName(userName)) {
        bool usingDefault = false;
        if (!AdminLogin::verifyPassword(password, usingDefault)) return false;
        fillAdministrator(employee);
        mustChangePassword = usingDefault;
        return true;
    }
    return Employee::verifyPassword(userName, password, &employee);
}

const char16_t* const kLoginRefusal = u"Invalid User/password";

// The login's check: both texts trimmed.
bool checkTrimmed(qelComponent* owner, qelString userName, qelString password, Employee& employee,
                  bool& mustChangePassword) {
    // The texts were taken by value, so trimming changes copies only; checkLogin therefore trims
    // the name once more for itself.
    return checkCredentials(owner, userName.trim(), password.trim(), employee, mustChangePassword, kLoginRefusal);
}

}  // namespace

bool checkCredentials(qelComponent* owner, const qelString& userName, const qelString& password,
                      Employee& employee, bool& mustChangePassword, const qelString& refusal,
                      const qelString& refusalTitle) {
    // An attempt during the wait ends before the password is looked at and is not recorded as a
    // failure, so it does not lengthen the wait.
    if (!waitIsOver(owner, userName)) return false;
    if (!verifyLogin(userName, password, employee, mustChangePassword)) {
        getApplication().appendLog(u"Failed login for user name \"" + userName + u"\"");
        // Counted under the name as typed, whether or not such a user exists.
        loginThrottle().recordFailure(userName);
        showErrorMessage(owner, refusal, refusalTitle);
        return false;
    }
    loginThrottle().recordSuccess(userName);
    return true;
}

bool isAdministratorName(const qelString& name) { return name.equalsNoCaseCStr(Employee::administratorName); }

bool checkLogin(qelComponent* owner, const qelString& userName, const qelString& password,
                bool& mustChangePassword) {
    Employee employee;
    if (!checkTrimmed(owner, userName, password, employee, mustChangePassword)) return false;
    qelString name = userName;
    name.trim();
    // The built-in administrator has no employee id and becomes the current user under "0".
    const qelString id = employee.getUid().isEmpty() ? qelString(u"0") : employee.getUid();
    getApplication().setCurrentUser(id, name, qelString());
    // Follows the change of user, so that rights asked for from here on are the new user's and not
    // those of the one before.
    CurrentUserRights::forget();
    if (IDatabase* db = getApplication().getDatabase())
        db->SetCurrentLocation(employee.LocationNumber);
    return true;
}

bool askAdministratorCredentials(qelComponent* owner) {
    // Offers the administrator's name as the default; askString replaces it with what is typed, so
    // an employee may answer too.
    qelString userName(Employee::administratorName);
    qelString password;
    const int hidden = 1;
    const int shown = 0;
    if (!askString(owner, u"Administrator user name", userName, shown, u"Administrator Login")) return false;
    if (!askString(owner, u"Password", password, hidden, u"Administrator Login")) return false;
    Employee employee;
    bool mustChangePassword = false;
    if (!checkTrimmed(owner, userName, password, employee, mustChangePassword)) return false;
    // With the built-in password the only way on is to set a new one, so the result of that change
    // decides.
    if (mustChangePassword) return changeBuiltInPassword(owner);
    // The built-in administrator needs no permission record. An employee needs one that loads and
    // has IsAdministrator set; a record that cannot be loaded is refused like a missing right.
    if (employee.getUid().isEmpty()) return true;
    EmployeePermissions rights;
    if (rights.loadByEmployeeId(employee.getUid()) && rights.IsAdministrator) return true;
    showErrorMessage(owner, u"You must be an administrator in order to access administrator tasks.", qelString());
    return false;
}
