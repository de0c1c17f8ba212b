#pragma once
// A cashier's shift opened (the logged-in cashier's unless another is
// named), as a till does before it takes cash.

#include <gtest/gtest.h>

#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "records/CashierShift.h"

namespace paymentstest {

inline void openCashierShift(const qelString& employeeId = getApplication().getUserId()) {
    CashierShift shift;
    shift.EmployeeID = employeeId;
    shift.IsCheckedOut = false;
    getNowStampMillis(shift.InDateTime);
    getTodayDate(shift.EntryDate);
    qelString message;
    ASSERT_TRUE(shift.save(message)) << message.toUtf8();
}

}  // namespace paymentstest
