#pragma once
// The payroll register: the payments of employees in a range of pay dates,
// added, corrected and deleted through the payroll entry form.

#include "app/payments/MoneyListDialog.h"
#include "app/payments/MoneyListPanel.h"

class PayrollPanel : public MoneyListPanel {
public:
    PayrollPanel();

protected:
    void addColumns() override;
    void layOutPanel() override { layOutWithMenu(); }
    bool addEntry(qelString& date, qelString& error) override;
    bool editEntry(const qelString& key, bool& found) override;
    bool removeEntry(const qelString& key, qelString& error) override;
};

class PayrollDialog : public MoneyListDialog {
public:
    PayrollDialog() : MoneyListDialog(payroll, u"Payroll Register", false) {}
    PayrollPanel payroll;
};
