#include "app/payments/ShiftTakings.h"

#include "db/ReadOnlyCursor.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelMoney.h"
#include "records/Expense.h"
#include "records/PaymentMethod.h"
#include "records/Refund.h"
#include "records/qelRecordStore.h"

namespace {

qelString q(const char16_t* name) { return qelRecordStore::quoted(qelString(name)); }

// The shift's end: its close, or now while it is open.
qelString endStamp(const CashierShift& shift) {
    if (shift.IsCheckedOut && !shift.OutDateTime.isEmpty()) return shift.OutDateTime;
    qelString now;
    getNowStampMillis(now);
    return now;
}

// A stamp of 17 digits; a shorter one is padded with fill.
qelString stampOf(qelString text, char16_t fill) {
    while (text.length() < 17) text.appendChar(fill);
    return text;
}

bool sumOf(const qelString& sql, const qelSqlParams& params, double& sum) {
    sum = 0.0;
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor, sql, params)) return false;
    if (cursor.FetchNext()) sum = cursor.GetFieldValueAt(0).toDouble();
    return !cursor.HasError();
}

// A condition on the rows summed, with its values.
struct RowFilter {
    qelString condition;
    qelSqlParams params;
};

// The change handed back on a sale, or the other refunds.
RowFilter changeOnSales(bool change) {
    RowFilter filter;
    const qelString condition = Refund::changeOnSaleSql(qelString(), filter.params);
    filter.condition = change ? condition : u"NOT " + condition;
    return filter;
}

// Which tenders a sum takes: cash, or the other money handed over the
// counter (checks and the like: neither cash, nor a card, whose money moves
// at its gateway, nor a gift certificate, whose value is no money to hold).
enum class Tenders { cash, otherMoney };

// The amounts of a table, of the tenders given, that the person wrote
// within the shift (by the rows' time stamps), and, when a date column is
// named, dated within the shift's days too; with a filter, only its rows.
bool sumOfShift(const qelString& table, const char16_t* amount, const char16_t* person, const char16_t* dateColumn,
             const qelString& personId, const qelString& from, const qelString& to, double& sum,
             const RowFilter* filter = nullptr, Tenders tenders = Tenders::cash) {
    const qelString stamp = q(u"updatedatetime");
    qelString cash = PaymentMethod::typeCash(), certificate = PaymentMethod::typeGiftCard(),
              card = PaymentMethod::typeCreditCard();
    qelString sql = qelString(u"SELECT SUM(") + q(amount) + u") FROM " + qelRecordStore::quoted(table) + u" WHERE " +
                    q(person) + u" = ? AND " + stamp + u" >= ? AND " + stamp + u" <= ? AND UPPER(" +
                    q(u"PaymentType") + u")";
    qelSqlParams params{qelSqlValue(personId), qelSqlValue(stampOf(from, u'0')), qelSqlValue(stampOf(to, u'9')),
                        qelSqlValue(cash.makeUpper())};
    if (tenders == Tenders::cash) {
        sql += u" = ?";
    } else {
        sql += u" NOT IN (?, ?, ?)";
        params.push_back(qelSqlValue(certificate.makeUpper()));
        params.push_back(qelSqlValue(card.makeUpper()));
    }
    if (dateColumn) {
        sql += qelString(u" AND ") + q(dateColumn) + u" >= ? AND " + q(dateColumn) + u" <= ?";
        params.push_back(qelSqlValue(from.left(8)));
        params.push_back(qelSqlValue(to.left(8)));
    }
    if (filter) {
        sql += qelString(u" AND ") + filter->condition;
        params.insert(params.end(), filter->params.begin(), filter->params.end());
    }
    return sumOf(sql, params, sum);
}

}  // namespace

bool computeShiftTakings(const CashierShift& shift, ShiftTakings& takings) {
    takings = ShiftTakings();
    std::vector<CashierShift::PaymentTotal> totals;
    const bool payments = shift.sumPayments(totals);
    for (const CashierShift::PaymentTotal& t : totals) {
        if (t.paymentType.equalsNoCase(PaymentMethod::typeCash())) takings.cashPayments += t.amount;
        else if (t.paymentType.equalsNoCase(PaymentMethod::typeCreditCard())) takings.cardPayments += t.amount;
        else takings.otherNonCashPayments += t.amount;
        if (t.paymentType.equalsNoCase(PaymentMethod::typeGiftCard())) takings.certificatePayments += t.amount;
    }
    const qelString end = endStamp(shift);
    auto refundsOf = [&](bool change, double& sum) {
        const RowFilter filter = changeOnSales(change);
        return sumOfShift(Refund::tableName(), u"RefundAmount", u"EmployeeID", nullptr, shift.EmployeeID,
                       shift.InDateTime, end, sum, &filter);
    };
    const bool refunds = refundsOf(false, takings.cashRefunds) && refundsOf(true, takings.changeGiven) &&
                         sumOfShift(Refund::tableName(), u"RefundAmount", u"EmployeeID", nullptr, shift.EmployeeID,
                                 shift.InDateTime, end, takings.nonCashRefunds, nullptr, Tenders::otherMoney);
    // A paid-out dated before the shift's first day was paid before it.
    const bool paidouts = sumOfShift(Expense::tableName(), u"PaymentAmount", u"PaidByID", u"PaymentDate",
                                  shift.EmployeeID, shift.InDateTime, end, takings.cashPaidouts);
    const bool tips = shift.sumTips(takings.tips);
    return payments && refunds && paidouts && tips;
}

ShiftClose::ShiftClose(const ShiftTakings& takings, double starting, double cash, double nonCash)
    : startingTotal(starting),
      cardPayments(qelMoney::round(takings.cardPayments)),
      nonCashPayments(qelMoney::round(takings.nonCashPayments())),
      cashPayments(qelMoney::round(takings.cashPayments)),
      certificatePayments(qelMoney::round(takings.certificatePayments)),
      nonCashRefunds(qelMoney::round(takings.nonCashRefunds)),
      cashRefunds(qelMoney::round(takings.cashRefunds)),
      changeGiven(qelMoney::round(takings.changeGiven)),
      cashPaidouts(qelMoney::round(takings.cashPaidouts)),
      tips(qelMoney::round(takings.tips)),
      cashCounted(cash),
      nonCashCounted(nonCash) {}

double ShiftClose::cashToHold() const {
    return cashPayments + startingTotal - cashRefunds - changeGiven - cashPaidouts;
}
