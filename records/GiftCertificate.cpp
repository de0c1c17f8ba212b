/*
 * Stores gift certificates and works out what is left on them. The table keeps a hash of the
 * number and only a shortened form of the number itself, so a lookup by number goes through the
 * hash. Spending does not reduce Value: getRemaining() subtracts the gift-card payments that carry
 * the hash, and gives 0 while the certificate's own sale is unsettled. lockToSpend() repeats that
 * sum under a row lock before it allows an amount.
 */
#include "records/GiftCertificate.h"

#include "db/ReadOnlyCursor.h"
#include "foundation/qelMoney.h"
#include "records/KeyedLookupHash.h"
#include "records/RowLock.h"
#include "records/OrderHeader.h"
#include "records/OrderPayment.h"
#include "records/SaleLookups.h"
#include "records/SaleStatus.h"
#include "records/SalesRecordIo.h"

namespace {

// The gift-card payments that carry a certificate's hash, in every location.
qelString giftCardPayments(const qelString& what) {
    // The text in what becomes part of the statement, so it must be a quoted column or an
    // expression built in code. The placeholders take the hash and then the type, the order in
    // which giftCardParams() gives them.
    return qelString(u"SELECT ") + what + u" FROM " + qelRecordStore::quoted(OrderPayment::tableName()) +
           u" WHERE " + SalesRecordIo::matches(u"ReferenceHash") + u" AND UPPER(" +
           qelRecordStore::quoted(qelString(u"PaymentType")) + u") = ?";
}

qelSqlParams giftCardParams(const qelString& hash) {
    // Upper-cased below because the statement compares it with UPPER(PaymentType).
    qelString type = SaleLookups::giftCardType();
    return {qelSqlValue(hash), qelSqlValue(type.makeUpper())};
}

}  // namespace

const qelRecordTable<GiftCertificate>& GiftCertificate::table() {
    static const qelRecordTable<GiftCertificate> t = [] {
        qelRecordTable<GiftCertificate> d(u"GiftCertificate");
        d.text(u"CertificateNumber", &GiftCertificate::CertificateNumber, 40)
            .text(u"CustomerID", &GiftCertificate::CustomerID, 40)
            .text(u"IssuedToName", &GiftCertificate::IssuedToName, 50)
            .text(u"ExpirationDate", &GiftCertificate::ExpirationDate, 10)
            .text(u"IssuedDate", &GiftCertificate::IssuedDate, 10)
            .text(u"IssuedByEmployeeID", &GiftCertificate::IssuedByEmployeeID, 40)
            .amount(u"PurchaseValue", &GiftCertificate::PurchaseValue)
            .amount(u"Value", &GiftCertificate::Value)
            .text(u"CertificateNumberHash", &GiftCertificate::CertificateNumberHash, 64)
            .index(u"CustomerID")
            .index(u"CertificateNumberHash", 1);
        return d;
    }();
    return t;
}

bool GiftCertificate::clear() {
    qelRecord::clear();
    // storedNumber is not a table column, so it is reset by hand; a leftover could make save()
    // take a new number for the unchanged one.
    storedNumber = qelString();
    return true;
}

bool GiftCertificate::save(qelString& message) {
    CertificateNumber.trim();
    if (CertificateNumber.isEmpty()) {
        message = u"Certificate Number cannot be null or blank";
        return false;
    }
    if (CustomerID.isEmpty()) {
        message = u"Customer ID is not set";
        return false;
    }
    if (IssuedToName.isEmpty()) {
        message = u"Issued-To Name is not set";
        return false;
    }
    if (qelMoney::cents(PurchaseValue) <= 0) {
        message = u"Purchase Value is not set";
        return false;
    }
    // A certificate saved without a value starts at its purchase value.
    if (qelMoney::cents(Value) <= 0) Value = PurchaseValue;
    // The copy carries the shortened number to the table while this object keeps the number as
    // typed.
    GiftCertificate row(*this);
    // A loaded record holds the shortened number. Hashing that would replace the real hash and the
    // full number would no longer find the certificate, so a number equal to storedNumber keeps
    // its hash.
    if (storedNumber.isEmpty() || CertificateNumber != storedNumber) {
        row.CertificateNumberHash = KeyedLookupHash::of(CertificateNumber);
        row.CertificateNumber = KeyedLookupHash::lastFour(CertificateNumber);
    }
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor,
                               qelString(u"SELECT ") + qelRecordStore::quoted(qelString(u"qeluid")) + u" FROM " +
                                   qelRecordStore::quoted(tableName()) + u" WHERE " +
                                   SalesRecordIo::matches(u"CertificateNumberHash"),
                               {qelSqlValue(row.CertificateNumberHash)})) {
        message = cursor.GetLastError();
        return false;
    }
    while (cursor.FetchNext()) {
        // Finding the record's own row is no clash. A new record has no qeluid yet, so a hit
        // refuses it.
        if (!cursor.GetFieldValueAt(0).equalsNoCase(qeluid)) {
            message = u"A gift certificate with this number already exists";
            return false;
        }
    }
    if (!row.write(message)) return false;
    qeluid = row.qeluid;
    NativeID = row.NativeID;
    CertificateNumberHash = row.CertificateNumberHash;
    storedNumber = row.CertificateNumber;
    return true;
}

void GiftCertificate::afterLoad() { storedNumber = CertificateNumber; }

bool GiftCertificate::loadByNativeId(const qelString& number) {
    return loadWhere({SalesRecordIo::equals(u"NativeID", number)});
}

bool GiftCertificate::loadByCertificateNumber(const qelString& number) {
    clear();
    qelString trimmed = number;
    // save() trims too, so both hash the same text.
    trimmed.trim();
    if (trimmed.isEmpty()) return false;
    return loadByNumberHash(KeyedLookupHash::of(trimmed));
}

bool GiftCertificate::loadByNumberHash(const qelString& hash) {
    clear();
    // An empty hash could match rows stored without one.
    if (hash.isEmpty()) return false;
    return loadWhere({SalesRecordIo::equals(u"CertificateNumberHash", hash)});
}

// Counts payments of voided orders too, unlike getAmountUsed(), so a certificate with a recorded
// gift-card payment stays. False covers a missing row and a failed query as well as use.
bool GiftCertificate::removeIfUnused(const qelString& key) {
    if (key.isEmpty()) return false;
    GiftCertificate certificate;
    if (!certificate.loadByUid(key)) return false;
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor, giftCardPayments(qelRecordStore::quoted(qelString(u"qeluid"))),
                               giftCardParams(certificate.CertificateNumberHash)))
        return false;
    bool used = cursor.FetchNext();
    // FetchNext() is false both at the end and on an error; without HasError() a failed read would
    // pass as unused.
    if (used || cursor.HasError()) return false;
    cursor.Close();
    qelString message;
    return SalesRecordIo::deleteRow(tableName(), certificate.qeluid, message);
}

bool GiftCertificate::getAmountUsed(double& amount) const {
    amount = 0.0;
    // A voided order was refunded before it was voided: its payments no
    // longer spend the certificate.
    auto q = [](const char16_t* name) { return qelRecordStore::quoted(qelString(name)); };
    // NOT EXISTS still counts a payment whose order row is not found, which a join would drop. Its
    // placeholder comes last, so the voided status is appended after the hash and type.
    const qelString notVoided = qelString(u" AND NOT EXISTS (SELECT 1 FROM ") +
                                qelRecordStore::quoted(OrderHeader::tableName()) + u" o WHERE o." + q(u"qeluid") +
                                u" = " + qelRecordStore::quoted(OrderPayment::tableName()) + u"." + q(u"OrderID") +
                                u" AND UPPER(o." + q(u"OrderStatus") + u") = UPPER(?))";
    qelSqlParams params = giftCardParams(CertificateNumberHash);
    params.emplace_back(qelString(saleStatusText(SaleStatus::Voided)));
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor, giftCardPayments(qelString(u"SUM(") + q(u"PaymentAmount") + u")") + notVoided,
                               params))
        return false;
    if (!cursor.FetchNext()) return !cursor.HasError();
    amount = cursor.GetFieldValueAt(0).toDouble();
    return true;
}

// The return value tells whether the query worked; the answer is in spendable. Without an active
// order line the certificate may be spent; otherwise one settled order is enough. A certificate
// whose only order is still open gives sold without settled, hence false.
bool GiftCertificate::isSpendable(bool& spendable) const {
    spendable = false;
    const qelString line = qelRecordStore::quoted(qelString(u"OrderDetail"));
    const qelString header = qelRecordStore::quoted(qelString(u"OrderHeader"));
    auto column = [](const qelString& table, const char16_t* name) {
        return table + u"." + qelRecordStore::quoted(qelString(name));
    };
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor,
                               qelString(u"SELECT ") + column(header, u"OrderStatus") + u" FROM " + line + u" JOIN " +
                                   header + u" ON " + column(header, u"qeluid") + u" = " + column(line, u"OrderID") +
                                   u" WHERE " + column(line, u"GiftCertificateID") + u" = ? AND " +
                                   column(line, u"isactive") + u" <> 'N'",
                               {qelSqlValue(qeluid)}))
        return false;
    bool sold = false, settled = false;
    while (cursor.FetchNext()) {
        sold = true;
        if (hasSaleStatus(cursor.GetFieldValueAt(0), SaleStatus::Settled)) settled = true;
    }
    if (cursor.HasError()) return false;
    spendable = !sold || settled;
    return true;
}

// A value of 50.00 with 20.00 spent leaves 30.00. An unspendable certificate succeeds with 0.00,
// so false is left for failed queries.
bool GiftCertificate::getRemaining(double& remaining) const {
    remaining = 0.0;
    double spent = 0.0;
    bool spendable = false;
    if (!getAmountUsed(spent) || !isSpendable(spendable)) return false;
    if (spendable) remaining = Value - spent;
    return true;
}

bool GiftCertificate::refusesSpending(double remaining, double amount, qelString& message) {
    // Returning true means refused. One cent over is tolerated: with 20.00 left, 20.01 gives 2000
    // - 2001 = -1 and passes, while 20.02 gives -2 and is refused.
    if (qelMoney::cents(remaining) - qelMoney::cents(amount) >= -1) return false;
    message = u"The gift certificate you have entered has a remaining balance of " +
              qelString::fromDouble(remaining, 2) +
              u", which is insufficient for the payment amount you have specified.";
    return true;
}

// The first load serves to find the row to lock. The balance is computed once the lock is held;
// done earlier, two tills could both count on the same money. No payment is recorded here.
bool GiftCertificate::lockToSpend(const qelString& number, double amount, qelString& message) {
    GiftCertificate certificate;
    if (!certificate.loadByCertificateNumber(number)) {
        message = u"The gift certificate number you have entered is invalid";
        return false;
    }
    std::vector<qelString> value;
    if (!RowLock::read(tableName(), certificate.qeluid, {qelString(u"Value")}, value, message)) return false;
    // What another till spent before the lock was ours counts now.
    certificate.Value = value[0].toDouble();
    double remaining = 0.0;
    if (!certificate.getRemaining(remaining)) {
        message = u"Error retrieving the gift certificate balance";
        return false;
    }
    return !refusesSpending(remaining, amount, message);
}
