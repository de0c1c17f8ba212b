#pragma once
// The commission payments of a date range, optionally of one employee.

#include "app/payments/EmployeePayments.h"

class App_CommissionsPaymentsPanel : public EmployeePaymentsPanel {
public:
    App_CommissionsPaymentsPanel(const qelString& initialDate, const qelString& employeeId);

protected:
    bool addEntry(qelString& date, qelString& error) override { return addCommissionPayment(this, date, error); }
    bool editEntry(const qelString& key, bool& found) override;
    bool removeEntry(const qelString& key, qelString& error) override;
};

// The tax payments of a date range, optionally of one employee.
class App_TaxPaymentsPanel : public EmployeePaymentsPanel {
public:
    App_TaxPaymentsPanel(const qelString& initialDate, const qelString& employeeId);

protected:
    bool addEntry(qelString& date, qelString& error) override { return addTaxPayment(this, date, error); }
    bool editEntry(const qelString& key, bool& found) override;
    bool removeEntry(const qelString& key, qelString& error) override;
};
