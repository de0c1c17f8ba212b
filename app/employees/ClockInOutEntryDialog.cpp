/*
 * Lets the user enter one work period, either closed or still open. The caller sets the public
 * employee, date and time members before opening; windowOpening copies them into the widgets, and
 * accept writes them back. The members are meaningful as a new entry only when result is 1, which
 * accept alone sets.
 */
#include "app/employees/ClockInOutEntryDialog.h"

#include "app/payments/MoneyRecords.h"
#include "app/shell/GridSelection.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelTablePanel.h"

ClockInOutEntryDialog::ClockInOutEntryDialog() {
    setUpButton(okButton, u"OK", u"ok.gif", this);
    setUpButton(cancelButton, u"Cancel", u"cancel.gif", this);
    employeeLabel.setText(u"Employee:");
    inLabel.setText(u"Clock-In Date/Time:");
    outLabel.setText(u"Clock-Out Date/Time:");
    inDash.setText(u" - ");
    outDash.setText(u" - ");
    clockedOutBox.setText(u"Clocked out");
    clockedOutBox.setActionHandler(this);
    // The list is filled at construction so that selectStoredEmployee has entries to choose from
    // when the window opens.
    loadEmployeeChoice(employeeCombo);
}

ClockInOutEntryDialog::~ClockInOutEntryDialog() = default;

void ClockInOutEntryDialog::windowOpening(WindowEvent*) {
    setTitle(u"Labor Record Entry");
    setSize(600, 280);
    setCentered(1);
    // Starts as not accepted, so closing the window without accept leaves 0.
    result = 0;
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {180, 120, qelTablePanel::fillSize, 20, 80, 80}) pane->addColumn(c);
    for (int r = 0; r < 7; ++r) pane->addRow(25);
    pane->add(&employeeLabel, 0, 0);
    pane->add(&employeeCombo, 1, 0, 5);
    pane->add(&inLabel, 0, 2);
    pane->add(&inDate, 1, 2, 2);
    pane->add(&inDash, 3, 2);
    pane->add(&inTime, 4, 2, 2);
    pane->add(&clockedOutBox, 1, 3, 5);
    pane->add(&outLabel, 0, 4);
    pane->add(&outDate, 1, 4, 2);
    pane->add(&outDash, 3, 4);
    pane->add(&outTime, 4, 4, 2);
    pane->add(&okButton, 4, 6);
    pane->add(&cancelButton, 5, 6);
    inDate.setDate(clockInDate);
    // An open period proposes its clock-in date as the clock-out date, so closing it on the same
    // day takes only the box and a time.
    outDate.setDate(clockOutDate.isEmpty() ? clockInDate : clockOutDate);
    inTime.setTimeText(clockInTime);
    outTime.setTimeText(clockOutTime);
    // The clock-out time alone decides whether the period opens as closed; a date without a time
    // still counts as open.
    clockedOutBox.setChecked(clockOutTime.isEmpty() ? 0 : 1);
    // Called directly so that the clock-out fields match the box from the start, without waiting
    // for a click on it.
    showClockedOut();
    selectStoredEmployee(employeeCombo, employeeId);
}

// Only enables or disables the fields. Their contents stay, so unchecking the box and checking it
// again brings back the same values.
void ClockInOutEntryDialog::showClockedOut() {
    const int closed = clockedOutBox.isChecked();
    outDate.setEnabled(closed);
    outTime.setEnabled(closed);
}

// Everything is read and checked before any member is written. A refused entry therefore leaves
// the caller's values as they were and the window open.
void ClockInOutEntryDialog::accept() {
    const qelString date = inDate.getDate();
    qelString time;
    inTime.getTimeText(time);
    if (date.isEmpty()) {
        showErrorMessage(u"Clock-In date is not set", qelString());
        return;
    }
    if (time.isEmpty()) {
        showErrorMessage(u"Clock-In time is not set", qelString());
        return;
    }
    if (employeeCombo.getSelectedKey().isEmpty()) {
        showErrorMessage(u"Please select an employee", qelString());
        return;
    }
    employeeId = employeeCombo.getSelectedKey();
    clockInDate = date;
    clockInTime = time;
    // Cleared first, so an unchecked box gives an open period and drops any clock-out the record
    // had before.
    clockOutDate = clockOutTime = qelString();
    if (clockedOutBox.isChecked()) {
        // The clock-out values are taken as entered; saveForm in ClockInOutDialog.cpp passes the
        // whole period to TimeClock::checkPeriod before saving.
        clockOutDate = outDate.getDate();
        outTime.getTimeText(clockOutTime);
    }
    result = 1;
    closeWindow();
}

void ClockInOutEntryDialog::cancelPressed() {
    // The members keep the values they had on opening, since only accept writes to them.
    result = 0;
    closeWindow();
}

void ClockInOutEntryDialog::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == okButton.getId()) accept();
    else if (source == cancelButton.getId()) cancelPressed();
    else if (source == clockedOutBox.getId()) showClockedOut();
}
