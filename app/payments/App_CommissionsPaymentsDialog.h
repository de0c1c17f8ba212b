#pragma once
// The host dialogs of the commission and the tax payments.

#include "app/payments/App_CommissionsPaymentsPanel.h"
#include "app/payments/MoneyListDialog.h"

class App_CommissionsPaymentsDialog : public MoneyListDialog {
public:
    App_CommissionsPaymentsDialog(const qelString& initialDate, const qelString& employeeId)
        : MoneyListDialog(payments, u"Commission Payments History", false), payments(initialDate, employeeId) {}
    App_CommissionsPaymentsPanel payments;
};

class App_TaxPaymentsDialog : public MoneyListDialog {
public:
    App_TaxPaymentsDialog(const qelString& initialDate, const qelString& employeeId)
        : MoneyListDialog(payments, u"Tax Payments History", false), payments(initialDate, employeeId) {}
    App_TaxPaymentsPanel payments;
};
