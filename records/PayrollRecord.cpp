/*
 * Stores employee pay with its deductions, cash tips and commission payments as database records.
 * The nine deductions are separate members and columns; one table of member pointers joins them,
 * and both the column declarations and the numbered access go through it, so the two cannot
 * disagree on which member is which. A tip is checked before it is written, and a new one takes
 * its reporter from the login.
 */
#include "records/PayrollRecord.h"

#include "foundation/qelApplication.h"
#include "foundation/qelMoney.h"

namespace {

using P = PayrollRecord;

// The two member pointers name fields of the class, not of one record, so a single table serves
// all PayrollRecord objects.
struct DeductionColumns {
    qelString P::*name;
    double P::*amount;
};

// Position decides the number: entry 0 is deduction 1 and entry 8 is deduction 9. Raising
// deductionCount without adding entries would leave null member pointers at the end, which declare
// and the accessors would then use.
const DeductionColumns kDeductions[P::deductionCount] = {
    {&P::Deduction1Name, &P::Deduction1Amount}, {&P::Deduction2Name, &P::Deduction2Amount},
    {&P::Deduction3Name, &P::Deduction3Amount}, {&P::Deduction4Name, &P::Deduction4Amount},
    {&P::Deduction5Name, &P::Deduction5Amount}, {&P::Deduction6Name, &P::Deduction6Amount},
    {&P::Deduction7Name, &P::Deduction7Amount}, {&P::Deduction8Name, &P::Deduction8Amount},
    {&P::Deduction9Name, &P::Deduction9Amount}};

qelRecordTable<P> declare() {
    qelRecordTable<P> t(u"PayrollRecord");
    t.text(u"EmployeeID", &P::EmployeeID, 40)
        .text(u"PaymentDate", &P::PaymentDate, 10)
        .text(u"ReferenceNumber", &P::ReferenceNumber, 30)
        .amount(u"GrossPay", &P::GrossPay)
        .amount(u"NetPay", &P::NetPay);
    for (int i = 0; i < P::deductionCount; ++i) {
        // i = 0 gives the columns Deduction1Name and Deduction1Amount, matched with
        // kDeductions[0].
        qelString n = qelString(u"Deduction") + qelString::fromInt(i + 1);
        t.text((n + u"Name").cStr(), kDeductions[i].name, 30).amount((n + u"Amount").cStr(), kDeductions[i].amount);
    }
    t.index(u"PaymentDate").index(u"EmployeeID").index(u"ReferenceNumber");
    return t;
}

}  // namespace

const qelRecordTable<P>& PayrollRecord::table() {
    static const qelRecordTable<P> t = declare();
    return t;
}

// number counts from 1 and must lie between 1 and deductionCount, since it indexes the array
// directly: 3 reads kDeductions[2].
PayrollDeduction PayrollRecord::deduction(int number) const {
    const DeductionColumns& d = kDeductions[number - 1];
    return {this->*d.name, this->*d.amount};
}

void PayrollRecord::setDeduction(int number, const PayrollDeduction& value) {
    const DeductionColumns& d = kDeductions[number - 1];
    this->*d.name = value.name;
    this->*d.amount = value.amount;
}

const qelRecordTable<CashTip>& CashTip::table() {
    using T = CashTip;
    static const qelRecordTable<T> t = qelRecordTable<T>(u"CashTip")
                                           .text(u"ReportedByID", &T::ReportedByID, 40, u"", qelColumnSpec::InsertOnly)
                                           .text(u"TippedEmployeeID", &T::TippedEmployeeID, 40)
                                           .text(u"ReportedDate", &T::ReportedDate, 10)
                                           .amount(u"Amount", &T::Amount)
                                           .index(u"TippedEmployeeID")
                                           .index(u"ReportedDate");
    return t;
}

bool CashTip::validate(qelString& message) {
    if (!require(TippedEmployeeID, u"Tipped Employee ID is not set", message)) return false;
    // The amount is judged in cents, so 0.001 counts as not set; a negative amount is refused too.
    if (qelMoney::cents(Amount) > 0) return true;
    message = u"Amount is not set";
    return false;
}

bool CashTip::save(qelString& message) {
    if (!validate(message)) return false;
    // An empty key means the tip is not stored yet. Later edits do not put the current user in as
    // reporter, and a failed check leaves ReportedByID untouched.
    if (qeluid.length() < 1) ReportedByID = getApplication().getUserId();
    return write(message);
}

const qelRecordTable<CommissionsPayment>& CommissionsPayment::table() {
    using C = CommissionsPayment;
    static const qelRecordTable<C> t = qelRecordTable<C>(u"CommissionsPayment")
                                           .text(u"PaymentDate", &C::PaymentDate, 10)
                                           .text(u"PaidByEmployeeID", &C::PaidByEmployeeID, 40)
                                           .text(u"ReferenceNumber", &C::ReferenceNumber, 40)
                                           .text(u"Note", &C::Note, 100)
                                           .amount(u"PaymentAmount", &C::PaymentAmount);
    return t;
}

bool CommissionsPayment::validate(qelString& message) {
    if (!require(PaymentDate, u"Payment Date is not set", message)) return false;
    if (qelMoney::cents(PaymentAmount) <= 1) {
        message = u"Payment Amount must be greater than zero";
        return false;
    }
    return require(PaidByEmployeeID, u"Paid By Employee is not set", message);
}
