#pragma once
// The reported cash tips, with a Delete button.

#include "app/payments/App_CashTips.h"
#include "app/payments/MoneyListDialog.h"

class App_CashTipsDialog : public MoneyListDialog {
public:
    App_CashTipsDialog() : MoneyListDialog(tips, u"Reported Cash Tips", true) {}
    App_CashTips tips;
};
