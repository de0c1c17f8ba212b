#include "app/payments/CashShift.h"

#include "app/payments/App_StartCashierShiftDialog.h"
#include "foundation/App_Software.h"
#include "foundation/qelApplication.h"
#include "records/CashierShift.h"

bool cashShiftReady(qelComponent* owner) {
    CashierShift shift;
    if (!App_Software::getInstance().keepsCashierShifts() || shift.loadOpenShift()) return true;
    if (!owner ||
        owner->askQuestion(u"No cashier shift is open for " + getApplication().getUserName() +
                               u": cash taken or given back now would be counted in no shift's drawer. Start your "
                               u"cashier shift now?",
                           u"Start Cashier Shift First", 5) != 1)
        return false;
    App_StartCashierShiftDialog start;
    start.showModal(owner);
    return shift.loadOpenShift();
}
