/*
 * Maps a sales-tax payment to its table columns and checks date, tax type and amount in that
 * order, the first failure giving the message and ending the check.
 */
#include "records/TaxPayment.h"

#include "foundation/qelMoney.h"
#include "records/qelRecordValues.h"

const qelRecordTable<TaxPayment>& TaxPayment::table() {
    // Built at the first call and shared by later ones; a field without a line here has no column
    // in the table.
    static const qelRecordTable<TaxPayment> t = qelRecordTable<TaxPayment>(u"TaxPayment")
                                                    .text(u"PaymentDate", &TaxPayment::PaymentDate, 10)
                                                    .text(u"TaxType_1_2_or3", &TaxPayment::TaxType_1_2_or3, 2)
                                                    .text(u"PaidByEmployeeID", &TaxPayment::PaidByEmployeeID, 40)
                                                    .text(u"ReferenceNumber", &TaxPayment::ReferenceNumber, 40)
                                                    .text(u"Note", &TaxPayment::Note, 100)
                                                    .amount(u"PaymentAmount", &TaxPayment::PaymentAmount);
    return t;
}

bool TaxPayment::validate(qelString& message) const {
    if (!qelRecordValues::isValidDate(PaymentDate)) {
        message = u"Payment Date is not set";
        return false;
    }
    // The type is kept as text but compared as a number: "3" passes, "0" and "4" are refused.
    long type = TaxType_1_2_or3.toLong();
    if (type < 1 || type > 3) {
        message = u"Tax Type must be set to a value of 1, 2, or 3";
        return false;
    }
    if (qelMoney::cents(PaymentAmount) <= 1) {
        message = u"Payment Amount must be greater than zero";
        return false;
    }
    return true;
}
