/*
 * Edits one absence through working copies of its values. fromRecord loads the members, fillInputs
 * shows them, checkInputs validates, copyInputs takes the entries over, and toRecord writes them
 * out. The picked return date and employee wait in chosenReturn and chosenEmployee until
 * copyInputs, so picking alone does not change what toRecord writes. MoneyEntryForm holds the
 * start date and the number of days.
 */
#include "app/employees/App_TimeoffEntryDialog.h"

#include "app/shell/GridSelection.h"
#include "app/shell/RecordSelector.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelMoney.h"
#include "records/Employee.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelAskFunctions.h"

App_TimeoffEntryDialog::App_TimeoffEntryDialog() = default;

App_TimeoffEntryDialog::~App_TimeoffEntryDialog() = default;

void App_TimeoffEntryDialog::fromRecord(const EmployeeTimeOff& r) {
    employeeId = r.EmployeeID;
    resultDate = r.StartDate;
    returnDate = r.ReturnDate;
    resultAmount = r.VacationDays;
    // Reduces the stored flag to 0 or 1, the same values copyInputs produces from the box.
    taken = r.IsTaken ? 1 : 0;
    note = r.Note;
}

void App_TimeoffEntryDialog::toRecord(EmployeeTimeOff& r) const {
    r.EmployeeID = employeeId;
    r.StartDate = resultDate;
    r.ReturnDate = returnDate;
    r.VacationDays = resultAmount;
    r.IsTaken = taken;
    r.Note = note;
}

void App_TimeoffEntryDialog::buildForm() {
    setTitle(u"Timeoff Entry");
    setSize(500, 340);
    setUpDate(u"Start Date:", u"Select Start Date");
    amountLabel.setText(u"Number of Days:");
    returnLabel.setText(u"Return Date:");
    employeeLabel.setText(u"Employee:");
    noteLabel.setText(u"Note:");
    takenBox.setText(u"Already Taken");
    // The return date and employee fields only display. Their values come from the two buttons,
    // which keeps the text in step with chosenReturn and chosenEmployee.
    returnField.setEnabled(0);
    employeeField.setEnabled(0);
    noteArea.setMaxLength(256);
    setUpButton(returnButton, u"Select End Date", u"calendar.gif", this);
    setUpButton(employeeButton, u"Select Employee", u"select.gif", this);
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {180, 120, qelTablePanel::fillSize, 80, 80}) pane->addColumn(c);
    for (int r : {30, 30, 30, 30, 30, 60, 15, 30}) pane->addRow(r);
    pane->add(&employeeLabel, 0, 0);
    pane->add(&employeeField, 1, 0, 2);
    pane->add(&employeeButton, 3, 0, 2);
    pane->add(&dateLabel, 0, 1);
    pane->add(&dateField, 1, 1);
    pane->add(&dateButton, 2, 1, 3);
    pane->add(&returnLabel, 0, 2);
    pane->add(&returnField, 1, 2);
    pane->add(&returnButton, 2, 2, 3);
    pane->add(&amountLabel, 0, 3);
    pane->add(&amountField, 1, 3);
    pane->add(&takenBox, 1, 4, 4);
    pane->add(&noteLabel, 0, 5);
    pane->add(&noteArea, 1, 5, 4);
    pane->add(&okButton, 3, 7);
    pane->add(&cancelButton, 4, 7);
}

void App_TimeoffEntryDialog::fillInputs() {
    // The working copies start from the stored values, so an entry saved without touching the
    // buttons keeps its return date and employee.
    chosenReturn = returnDate;
    chosenEmployee = employeeId;
    returnField.setText(returnDate.isEmpty() ? qelString() : formatDisplayDate(returnDate));
    Employee employee;
    // An empty id skips the database lookup. The name stays blank both then and when the employee
    // cannot be loaded.
    employeeField.setText(!employeeId.isEmpty() && employee.loadByUid(employeeId)
                              ? employee.FirstName + u" " + employee.LastName
                              : qelString());
    takenBox.setChecked(taken);
    noteArea.setText(note);
}

// Reports the first problem found; an empty string means the entries are acceptable.
qelString App_TimeoffEntryDialog::checkInputs() {
    if (chosenEmployee.isEmpty()) return u"Employee not selected";
    if (chosenDate.length() != 8) return u"Start date is not set";
    if (chosenReturn.length() != 8) return u"Return date is not set";
    // Eight-digit dates with the year first compare as numbers in calendar order: 20250228 is less
    // than 20250301. Equal dates are refused, so leave of a single day has the following day as
    // its return date. The length checks above must come first, as they keep empty dates out of
    // this comparison.
    if (chosenDate.toLong() >= chosenReturn.toLong()) return u"Return date must be later than the Start date";
    // Compared in hundredths, so half a day gives 50 and passes, while 0.004 gives 0 and is
    // refused like an empty field.
    if (qelMoney::cents(amountField.getText().toDouble()) <= 0) return u"Number of Days is not set";
    return qelString();
}

void App_TimeoffEntryDialog::copyInputs() {
    // The start date and the days are not copied here because they belong to the base form.
    returnDate = chosenReturn;
    employeeId = chosenEmployee;
    taken = takenBox.isChecked() ? 1 : 0;
    note = noteArea.getText();
}

void App_TimeoffEntryDialog::otherAction(ActionEvent* event) {
    if (event->getSourceId() == returnButton.getId()) {
        int day = 0, month = 0, year = 0;
        // The picker works on a copy, so cancelling it leaves the chosen return date and the shown
        // text unchanged.
        qelString date = chosenReturn;
        if (!askDate(this, date, day, month, year, qelString())) return;
        chosenReturn = date;
        returnField.setText(formatDisplayDate(date));
    } else if (event->getSourceId() == employeeButton.getId()) {
        qelString id, name;
        RecordSelector selector;
        if (!selector.selectEmployee(this, id, name)) return;
        // The id and the shown name are replaced together, and only after a selection was made.
        chosenEmployee = id;
        employeeField.setText(name);
    }
}
