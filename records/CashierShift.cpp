/*
 * Stores an employee's shift at the cash drawer and works out what was taken during it. Saving an
 * open shift first looks for another open one of the same employee at the same location, in the
 * same transaction as the write. The payment and tip totals are not kept up to date here but
 * queried on demand; both build on one shared FROM and WHERE text, so they agree on which payments
 * belong to the shift.
 */
#include "records/CashierShift.h"

#include "db/ReadOnlyCursor.h"
#include "db/IDatabase.h"
#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "records/OrderHeader.h"
#include "records/OrderPayment.h"
#include "records/RecordTransaction.h"
#include "records/SaleStatus.h"
#include "records/SalesRecordIo.h"

const qelRecordTable<CashierShift>& CashierShift::table() {
    // Built once, on the first call, and shared by all shifts afterwards. The queries below name
    // EmployeeID and IsCheckedOut as literal text, so renaming one of these columns here means
    // changing them there as well.
    static const qelRecordTable<CashierShift> t = [] {
        using S = CashierShift;
        qelRecordTable<S> d(u"CashierShift");
        d.text(u"EntryDate", &S::EntryDate, 10)
            .text(u"InDateTime", &S::InDateTime, 20)
            .text(u"OutDateTime", &S::OutDateTime, 20)
            .text(u"EmployeeID", &S::EmployeeID, 40)
            .flag(u"IsCheckedOut", &S::IsCheckedOut)
            .text(u"InDenomination1", &S::InDenomination1, 10, u"0.01")
            .text(u"InDenomination2", &S::InDenomination2, 10, u"0.05")
            .text(u"InDenomination3", &S::InDenomination3, 10, u"0.10")
            .text(u"InDenomination4", &S::InDenomination4, 10, u"0.25")
            .text(u"InDenomination5", &S::InDenomination5, 10, u"0.50")
            .text(u"InDenomination6", &S::InDenomination6, 10, u"1.00")
            .text(u"InDenomination7", &S::InDenomination7, 10, u"2.00")
            .text(u"InDenomination8", &S::InDenomination8, 10, u"5.00")
            .text(u"InDenomination9", &S::InDenomination9, 10, u"10.00")
            .text(u"InDenomination10", &S::InDenomination10, 10, u"20.0")
            .text(u"InDenomination11", &S::InDenomination11, 10, u"50.00")
            .text(u"InDenomination12", &S::InDenomination12, 10, u"100.00")
            .text(u"InDenomination1Count", &S::InDenomination1Count, 10)
            .text(u"InDenomination2Count", &S::InDenomination2Count, 10)
            .text(u"InDenomination3Count", &S::InDenomination3Count, 10)
            .text(u"InDenomination4Count", &S::InDenomination4Count, 10)
            .text(u"InDenomination5Count", &S::InDenomination5Count, 10)
            .text(u"InDenomination6Count", &S::InDenomination6Count, 10)
            .text(u"InDenomination7Count", &S::InDenomination7Count, 10)
            .text(u"InDenomination8Count", &S::InDenomination8Count, 10)
            .text(u"InDenomination9Count", &S::InDenomination9Count, 10)
            .text(u"InDenomination10Count", &S::InDenomination10Count, 10)
            .text(u"InDenomination11Count", &S::InDenomination11Count, 10)
            .text(u"InDenomination12Count", &S::InDenomination12Count, 10)
            .amount(u"InAdditionalAmount", &S::InAdditionalAmount)
            .text(u"OutDenomination1", &S::OutDenomination1, 10, u"0.01")
            .text(u"OutDenomination2", &S::OutDenomination2, 10, u"0.05")
            .text(u"OutDenomination3", &S::OutDenomination3, 10, u"0.10")
            .text(u"OutDenomination4", &S::OutDenomination4, 10, u"0.25")
            .text(u"OutDenomination5", &S::OutDenomination5, 10, u"0.50")
            .text(u"OutDenomination6", &S::OutDenomination6, 10, u"1.00")
            .text(u"OutDenomination7", &S::OutDenomination7, 10, u"2.00")
            .text(u"OutDenomination8", &S::OutDenomination8, 10, u"5.00")
            .text(u"OutDenomination9", &S::OutDenomination9, 10, u"10.00")
            .text(u"OutDenomination10", &S::OutDenomination10, 10, u"20.0")
            .text(u"OutDenomination11", &S::OutDenomination11, 10, u"50.00")
            .text(u"OutDenomination12", &S::OutDenomination12, 10, u"100.00")
            .text(u"OutDenomination1Count", &S::OutDenomination1Count, 10)
            .text(u"OutDenomination2Count", &S::OutDenomination2Count, 10)
            .text(u"OutDenomination3Count", &S::OutDenomination3Count, 10)
            .text(u"OutDenomination4Count", &S::OutDenomination4Count, 10)
            .text(u"OutDenomination5Count", &S::OutDenomination5Count, 10)
            .text(u"OutDenomination6Count", &S::OutDenomination6Count, 10)
            .text(u"OutDenomination7Count", &S::OutDenomination7Count, 10)
            .text(u"OutDenomination8Count", &S::OutDenomination8Count, 10)
            .text(u"OutDenomination9Count", &S::OutDenomination9Count, 10)
            .text(u"OutDenomination10Count", &S::OutDenomination10Count, 10)
            .text(u"OutDenomination11Count", &S::OutDenomination11Count, 10)
            .text(u"OutDenomination12Count", &S::OutDenomination12Count, 10)
            .amount(u"OutAmountOther", &S::OutAmountOther)
            .amount(u"OutAmountCreditCards", &S::OutAmountCreditCards)
            .amount(u"OutAmountChecks", &S::OutAmountChecks)
            .amount(u"OutAmountNonCash", &S::OutAmountNonCash)
            .amount(u"OutCreditCardPayments", &S::OutCreditCardPayments)
            .amount(u"OutOtherNonCashPayments", &S::OutOtherNonCashPayments)
            .amount(u"OutCashPayments", &S::OutCashPayments)
            .amount(u"OutCashRefunds", &S::OutCashRefunds)
            .amount(u"OutCashPaidouts", &S::OutCashPaidouts)
            .amount(u"OutTips", &S::OutTips)
            .text(u"OutNote", &S::OutNote, 255)
            .index(u"EntryDate")
            .index(u"EmployeeID")
            .index(u"IsCheckedOut");
        return d;
    }();
    return t;
}

bool CashierShift::clear() {
    // The base class is cleared first, so that the values set below are the ones that remain.
    qelRecord::clear();
    getTodayDate(EntryDate);
    getNowStamp(InDateTime);
    // A new shift is open until it is closed.
    IsCheckedOut = 0;
    return true;
}

// The return value says only whether the question could be answered; the answer is in exists,
// which means nothing when false is returned. A row counts as open when its IsCheckedOut is NULL
// or anything but Y, and as active when isactive is NULL or anything but N, so rows with unfilled
// flags still block a second shift.
bool CashierShift::otherOpenShift(bool& exists, qelString& message) const {
    exists = false;
    IDatabase* db = qelRecordStore::database();
    if (!db) {
        message = qelRecordStore::noDatabase;
        return false;
    }
    auto q = [](const char16_t* name) { return qelRecordStore::quoted(qelString(name)); };
    qelString sql = qelString(u"SELECT ") + q(u"qeluid") + u" FROM " + qelRecordStore::quoted(tableName()) +
                    u" WHERE " + SalesRecordIo::matches(u"EmployeeID") + u" AND " + q(u"locationid") + u" = ? AND (" +
                    q(u"IsCheckedOut") + u" IS NULL OR UPPER(" + q(u"IsCheckedOut") + u") <> 'Y') AND (" +
                    q(u"isactive") + u" IS NULL OR " + q(u"isactive") + u" <> 'N')";
    // On MariaDB the rows read stay locked until the transaction ends, so that another till cannot
    // change them between this check and the write. That holds only inside a transaction, which is
    // why save begins one before it calls this.
    if (db->getKind() == IDatabase::KindMariaDB) sql += u" FOR UPDATE";
    ReadOnlyCursor cursor;
    // The values are bound by position: the employee's placeholder comes first in the text, then
    // the location's.
    if (!qelRecordStore::query(cursor, sql, {qelSqlValue(EmployeeID), qelSqlValue(db->GetLocationId())})) {
        db->GetLastError(message);
        return false;
    }
    // An open shift that is saved again finds its own row here, which must not count as another
    // one.
    while (cursor.FetchNext())
        if (!cursor.GetFieldValueAt(0).equalsNoCase(qeluid)) exists = true;
    // A read that breaks off ends the loop just as the last row does. Without this check a failure
    // would pass for "no other open shift".
    if (cursor.HasError()) {
        message = cursor.GetLastError();
        return false;
    }
    return true;
}

bool CashierShift::save(qelString& message) {
    RecordTransaction transaction;
    if (!transaction.begun(message)) return false;
    // Only a shift that stays open is checked. One being closed is written without the question,
    // so an employee can close a shift even while another is open.
    if (!IsCheckedOut) {
        bool exists = false;
        if (!otherOpenShift(exists, message)) return false;
        if (exists) {
            message = u"This employee already has an open shift";
            return false;
        }
    }
    // The write goes to a copy, and this object takes over the two ids only after the commit. A
    // failed save therefore leaves it as it was, without an id that no stored row has.
    CashierShift row(*this);
    if (!row.write(message) || !transaction.commit(message)) return false;
    qeluid = row.qeluid;
    NativeID = row.NativeID;
    return true;
}

// Goes by the application's current user, not by the EmployeeID this record holds at the time of
// the call.
bool CashierShift::loadOpenShift() {
    return loadWhere({SalesRecordIo::equals(u"EmployeeID", getApplication().getUserId()),
                      RecordsetFilter(qelString(u"IsCheckedOut"), qelString(u"<>"), qelString(u"Y"))});
}

// Gives the part of a query from FROM on, with a leading blank, so that callers put their SELECT
// before it and may add more after it. params is replaced, not extended: a caller's own values
// must be added after this call.
qelString CashierShift::paymentsOfShift(qelSqlParams& params) const {
    auto q = [](const char16_t* name) { return qelRecordStore::quoted(qelString(name)); };
    // Stamps have 17 digits; a start or end of 14 is padded to match.
    auto stamp = [](qelString text, const char16_t* fill) {
        while (text.length() < 17) text += fill;
        return text;
    };
    qelString sql = qelString(u" FROM ") + qelRecordStore::quoted(OrderPayment::tableName()) + u" WHERE " +
                    SalesRecordIo::matches(u"EmployeeID") + u" AND " + q(u"updatedatetime") + u" >= ?";
    // The stamps are compared as text, which follows time only when their lengths are equal. A
    // start of 14 digits gets 000 and an end gets 999, so payments within the first and the last
    // second both count. An empty start becomes seventeen zeros and so sets no lower limit.
    params = {qelSqlValue(EmployeeID), qelSqlValue(stamp(InDateTime, u"0"))};
    // A shift still open, or closed without an end time, has no upper limit and takes in
    // everything up to now.
    if (IsCheckedOut && !OutDateTime.isEmpty()) {
        sql += qelString(u" AND ") + q(u"updatedatetime") + u" <= ?";
        params.push_back(qelSqlValue(stamp(OutDateTime, u"9")));
    }
    return sql;
}

// Gives one entry for each payment type that occurs; a shift without payments gives an empty list
// and true. When false is returned after a broken read, totals may hold some of the types already
// and must not be used.
bool CashierShift::sumPayments(std::vector<PaymentTotal>& totals) const {
    totals.clear();
    auto q = [](const char16_t* name) { return qelRecordStore::quoted(qelString(name)); };
    qelSqlParams params;
    const qelString sql = qelString(u"SELECT ") + q(u"PaymentType") + u", SUM(" + q(u"PaymentAmount") + u")" +
                          paymentsOfShift(params) + u" GROUP BY " + q(u"PaymentType");
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor, sql, params)) return false;
    while (cursor.FetchNext()) totals.push_back({cursor.GetFieldValueAt(0), cursor.GetFieldValueAt(1).toDouble()});
    return !cursor.HasError();
}

bool CashierShift::sumTips(double& tips) const {
    tips = 0.0;
    auto q = [](const char16_t* name) { return qelRecordStore::quoted(qelString(name)); };
    qelSqlParams params;
    const qelString header = qelRecordStore::quoted(OrderHeader::tableName());
    // The orders are picked with IN rather than joined to their payments, so each counts once. An
    // order with a tip of 5.00, paid partly by card and partly in cash, adds 5.00; a join would
    // add 10.00. COALESCE keeps orders whose status is NULL, since NULL <> 'x' is not true in SQL
    // and would drop them.
    const qelString sql = qelString(u"SELECT SUM(") + q(u"GratuityAmount") + u") FROM " + header + u" WHERE " +
                          q(u"qeluid") + u" IN (SELECT " + q(u"OrderID") + paymentsOfShift(params) +
                          u") AND COALESCE(" + q(u"OrderStatus") + u", '') <> ?";
    // Added last because its placeholder stands last in the text, after those that paymentsOfShift
    // filled in.
    params.push_back(qelSqlValue(qelString(saleStatusText(SaleStatus::Voided))));
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor, sql, params)) return false;
    // A SUM without GROUP BY yields a single row, even when no order matches, so one fetch is
    // enough.
    if (cursor.FetchNext()) tips = cursor.GetFieldValueAt(0).toDouble();
    return !cursor.HasError();
}
