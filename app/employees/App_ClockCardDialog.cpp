/*
 * Checks an employee's name and password, then records a clock-in or clock-out for the current
 * time and shows the outcome. The accept button and acceptPressed both end in clockInOut, which
 * stops at the first failed check with the dialog still open. The mode given at construction picks
 * the title, the button text and the TimeClock call, so one dialog serves both directions.
 */
#include "app/employees/App_ClockCardDialog.h"

#include "app/employees/TimeClock.h"
#include "app/employees/WorkPeriod.h"
#include "app/shell/GridSelection.h"
#include "app/shell/LoginCheck.h"
#include "records/Employee.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelTablePanel.h"

App_ClockCardDialog::App_ClockCardDialog(int mode) : clockInMode(mode) {}

App_ClockCardDialog::~App_ClockCardDialog() = default;

void App_ClockCardDialog::windowOpening(WindowEvent*) {
    setSize(300, 250);
    setCentered(1);
    setTitle(clockInMode ? u"Clock In..." : u"Clock Out...");
    userNameLabel.setText(u"User Name:");
    passwordLabel.setText(u"Password:");
    userNameLabel.setAlignment(qelAlignLeft);
    passwordLabel.setAlignment(qelAlignLeft);
    passwordField.setPasswordMode();
    acceptButton.setText(clockInMode ? u"Clock In" : u"Clock Out");
    acceptButton.setActionHandler(this);
    setUpButton(cancelButton, u"Cancel", u"cancel.gif", this);
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    // The first column takes the spare width, which pushes the two 90-wide buttons to the right
    // edge. The labels and fields span all three columns.
    for (int c : {qelTablePanel::fillSize, 90, 90}) pane->addColumn(c);
    for (int r : {25, 25, 25, 25, 15, 30}) pane->addRow(r);
    pane->add(&userNameLabel, 0, 0, 3);
    pane->add(&userNameField, 0, 1, 3);
    pane->add(&passwordLabel, 0, 2, 3);
    pane->add(&passwordField, 0, 3, 3);
    pane->add(&acceptButton, 1, 5);
    pane->add(&cancelButton, 2, 5);
}

void App_ClockCardDialog::actionPerformed(ActionEvent* event) {
    if (event->getSourceId() == acceptButton.getId()) clockInOut();
    else if (event->getSourceId() == cancelButton.getId()) closeWindow();
}

void App_ClockCardDialog::clockInOut() {
    const qelString userName = userNameField.getText();
    if (userName.isEmpty()) {
        showWarningMessage(u"Please select/enter your user name", u"Error");
        return;
    }
    // Tested before the password, so this name is turned away whatever password was typed.
    if (isAdministratorName(userName)) {
        showWarningMessage(u"The ADMIN user cannot clock in or out", qelString());
        return;
    }
    Employee employee;
    bool mustChange = false;
    // Fills employee on success. The clock calls below use that record's uid, not the typed name.
    if (!checkCredentials(this, userName, passwordField.getText(), employee, mustChange, u"Invalid password")) return;
    qelString date, time;
    WorkPeriod::now(date, time);
    // A time shorter than six characters counts as a failed reading of the clock, and nothing is
    // recorded.
    if (time.length() < 6) {
        showWarningMessage(u"Error retrieving the current system time!", u"System Error");
        return;
    }
    const ClockResult result = clockInMode ? TimeClock::clockIn(employee.getUid(), date, time)
                                           : TimeClock::clockOut(employee.getUid(), date, time);
    if (result.kind == ClockResult::Information) showInfoMessage(result.message, result.title);
    else showErrorMessage(result.message, result.title);
    // Closing depends on closeCard and not on the kind of message, so TimeClock decides whether
    // the card stays open for another try.
    if (result.closeCard) closeWindow();
}
