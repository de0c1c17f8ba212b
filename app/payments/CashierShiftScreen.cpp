#include "app/payments/CashierShiftScreen.h"

#include "app/shell/GridSelection.h"
#include "app/shell/LoginCheck.h"
#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "records/Employee.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/ChangeEvent.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelLabel.h"

CashierShiftScreen::CashierShiftScreen() = default;

CashierShiftScreen::~CashierShiftScreen() = default;

void CashierShiftScreen::startScreen() {
    getTodayDate(dialogDate);
    getNowTime(dialogTime);
    modified = 0;
    setUpButton(loginButton, u"Login", u"login.gif", this);
}

void CashierShiftScreen::makeHeader(qelLabel& label, const char16_t* text, int alignment) {
    label.setText(text);
    label.setAlignment(alignment);
    label.setUnderlined(1);
    label.setFont(u"Arial", 10, 1, 0);
}

void CashierShiftScreen::dataChanged(ChangeEvent* event) {
    if (isEntry(event->getSourceId())) modified = 1;
    if (modified) recalculate();
}

bool CashierShiftScreen::cashierLogin() {
    qelString password;
    const int hidden = 1;
    if (!askString(this, u"Please enter password for user: " + getApplication().getUserName(), password, hidden,
                   u"Cashier In..."))
        return false;
    Employee scratch;
    bool mustChange = false;
    return checkCredentials(this, getApplication().getUserName(), password, scratch, mustChange,
                            u"Invalid username and/or password", u"Invalid Credentials");
}

bool CashierShiftScreen::handleLogin(ActionEvent* event) {
    if (event->getSourceId() != loginButton.getId()) return false;
    if (cashierLogin()) loadShift();
    return true;
}

void CashierShiftScreen::cancel() {
    if (modified && askQuestion(u"Are you sure you wish to cancel?", u"Confirm Cancel", 5) != 1) return;
    closeWindow();
}
