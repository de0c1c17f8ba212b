#pragma once
// One cashier shift: the cash counted into the drawer at the start and, once
// closed, the money counted out, the shift's takings as the close screen
// computed them and a note. A shift is open until it is closed, and an
// employee has at most one open shift.

#include <vector>

#include "db/qelSqlValue.h"
#include "records/qelRecord.h"

class CashierShift : public qelRecord<CashierShift> {
public:
    qelString EntryDate;
    qelString InDateTime;
    qelString OutDateTime;
    qelString EmployeeID;
    int IsCheckedOut = 0;
    qelString InDenomination1, InDenomination2, InDenomination3, InDenomination4, InDenomination5, InDenomination6, InDenomination7, InDenomination8, InDenomination9, InDenomination10, InDenomination11, InDenomination12;
    qelString InDenomination1Count, InDenomination2Count, InDenomination3Count, InDenomination4Count, InDenomination5Count, InDenomination6Count, InDenomination7Count, InDenomination8Count, InDenomination9Count, InDenomination10Count, InDenomination11Count, InDenomination12Count;
    double InAdditionalAmount = 0.0;
    qelString OutDenomination1, OutDenomination2, OutDenomination3, OutDenomination4, OutDenomination5, OutDenomination6, OutDenomination7, OutDenomination8, OutDenomination9, OutDenomination10, OutDenomination11, OutDenomination12;
    qelString OutDenomination1Count, OutDenomination2Count, OutDenomination3Count, OutDenomination4Count, OutDenomination5Count, OutDenomination6Count, OutDenomination7Count, OutDenomination8Count, OutDenomination9Count, OutDenomination10Count, OutDenomination11Count, OutDenomination12Count;
    double OutAmountOther = 0.0, OutAmountCreditCards = 0.0, OutAmountChecks = 0.0, OutAmountNonCash = 0.0, OutCreditCardPayments = 0.0, OutOtherNonCashPayments = 0.0, OutCashPayments = 0.0, OutCashRefunds = 0.0, OutCashPaidouts = 0.0, OutTips = 0.0;
    qelString OutNote;

    CashierShift() { clear(); }
    static const qelRecordTable<CashierShift>& table();

    bool clear();
    // Inserts or updates the row; an open shift is refused while the same
    // employee has another open shift.
    bool save(qelString& message);
    // The logged-in employee's open shift.
    bool loadOpenShift();

    struct PaymentTotal {
        qelString paymentType;
        double amount = 0.0;
    };
    // The payments the shift's employee took from the shift's start to its
    // close (to now while it is open), summed by payment type.
    bool sumPayments(std::vector<PaymentTotal>& totals) const;
    // The tips of the sales (not voided) whose payments the shift took.
    bool sumTips(double& tips) const;

private:
    // " FROM OrderPayment WHERE ..." of the payments sumPayments counts.
    qelString paymentsOfShift(qelSqlParams& params) const;
    bool otherOpenShift(bool& exists, qelString& message) const;
};
