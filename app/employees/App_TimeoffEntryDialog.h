#pragma once
// Enters one absence of an employee: the first day away, the day of
// return, the number of leave days (half days kept), whether it has been
// taken and a note.

#include "app/payments/MoneyEntryForm.h"
#include "records/ClockInOutRecord.h"
#include "ui/widgets/qelCheckBox.h"
#include "ui/widgets/qelTextArea.h"

class App_TimeoffEntryDialog : public MoneyEntryForm {
public:
    App_TimeoffEntryDialog();
    ~App_TimeoffEntryDialog() override;

    void fromRecord(const EmployeeTimeOff& record);
    void toRecord(EmployeeTimeOff& record) const;

    // The start date and the days are the form's date and amount.
    qelString returnDate, employeeId, note;
    int taken = 0;

    qelLabel returnLabel, employeeLabel, noteLabel;
    qelTextField returnField, employeeField;
    qelButton returnButton, employeeButton;
    qelTextArea noteArea;
    qelCheckBox takenBox;

protected:
    void buildForm() override;
    void fillInputs() override;
    qelString checkInputs() override;
    void copyInputs() override;
    void otherAction(ActionEvent* event) override;

private:
    qelString chosenReturn, chosenEmployee;
};
