/*
 * Shows the refunds panel in a dialog; the base constructor receives the panel before it is
 * constructed, so it may keep the reference but not use it.
 */
#pragma once
// The refund history.

#include "app/payments/App_Refunds.h"
#include "app/payments/MoneyListDialog.h"

class App_RefundsDialog : public MoneyListDialog {
public:
    App_RefundsDialog() : MoneyListDialog(refunds, u"Refund History", false) {}
    App_Refunds refunds;
};
