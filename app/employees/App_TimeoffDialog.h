#pragma once
// Employees' vacations and other leave: the absences that start within a
// range of dates, of all employees or of one chosen employee, added,
// corrected and deleted through the time-off entry form.

#include "app/payments/MoneyListDialog.h"
#include "app/payments/MoneyListPanel.h"

class App_TimeoffPanel : public MoneyListPanel {
public:
    App_TimeoffPanel();
    void actionPerformed(ActionEvent* event) override;

    qelLabel employeeNameLabel;
    qelButton selectEmployeeButton;

protected:
    void addColumns() override;
    void layOutPanel() override;
    bool addEntry(qelString& date, qelString& error) override;
    bool editEntry(const qelString& key, bool& found) override;
    bool removeEntry(const qelString& key, qelString& error) override;
    bool listsNew(const qelString&) const override { return true; }

private:
    void chooseEmployee();
};

class App_TimeoffDialog : public MoneyListDialog {
public:
    App_TimeoffDialog() : MoneyListDialog(timeOff, u"Employees Vacation/Time-off", false) {}
    App_TimeoffPanel timeOff;
};
