/*
 * Maps expenses to their table and refuses one that lacks a payment type or a positive amount.
 */
#include "records/Expense.h"

#include "foundation/qelMoney.h"


const qelRecordTable<Expense>& Expense::table() {
    // Built once, on the first call, and shared by later calls.
    static const qelRecordTable<Expense> t = qelRecordTable<Expense>(u"Expense")
                                                 .text(u"PaidToID", &Expense::PaidToID, 40)
                                                 .text(u"PaidToName", &Expense::PaidToName, 40)
                                                 .text(u"InvoiceNo", &Expense::InvoiceNo, 40)
                                                 .text(u"PaidByID", &Expense::PaidByID, 40)
                                                 .text(u"PaymentType", &Expense::PaymentType, 40)
                                                 .text(u"PaymentDate", &Expense::PaymentDate, 10)
                                                 .text(u"PaymentNumber", &Expense::PaymentNumber, 25)
                                                 .text(u"Description", &Expense::Description, 50)
                                                 .amount(u"PaymentAmount", &Expense::PaymentAmount)
                                                 .index(u"PaidToID")
                                                 .index(u"PaidToName")
                                                 .index(u"InvoiceNo");
    return t;
}

bool Expense::validate(qelString& message) const {
    // The type is tested first, so when both are missing the message names the payment type.
    if (PaymentType.isEmpty()) {
        message = u"Payment type is not set";
        return false;
    }
    // The amount is judged in cents rather than as a double, so one that comes to 0 cents is
    // refused even if it is not exactly zero. A negative amount such as -5.00 is refused too.
    if (qelMoney::cents(PaymentAmount) <= 0) {
        message = u"Payment amount is not set";
        return false;
    }
    return true;
}
