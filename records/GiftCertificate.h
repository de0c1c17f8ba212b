#pragma once
// A gift certificate the business has issued. Its number is a bearer
// token: the row keeps only its last four characters (for display) and a
// keyed hash through which it is found; the number is unique across every
// location. A certificate is spent through gift-card payments that carry
// the same hash.

#include "records/qelRecord.h"

class GiftCertificate : public qelRecord<GiftCertificate> {
public:
    qelString CertificateNumber;
    qelString CustomerID;
    qelString IssuedToName;
    qelString ExpirationDate;
    qelString IssuedDate;
    qelString IssuedByEmployeeID;
    double PurchaseValue = 0.0;
    double Value = 0.0;
    qelString CertificateNumberHash;

    GiftCertificate() { clear(); }
    static const qelRecordTable<GiftCertificate>& table();

    bool clear();
    void afterLoad();
    bool save(qelString& message);
    bool loadByNativeId(const qelString& number);
    bool loadByCertificateNumber(const qelString& number);
    // By the keyed hash of its number, as a gift-card payment keeps it.
    bool loadByNumberHash(const qelString& hash);
    // Deletes the certificate unless a gift-card payment of any location
    // refers to it; false whenever its use cannot be ruled out.
    static bool removeIfUnused(const qelString& key);
    // The sum of the gift-card payments made with this certificate, in every
    // location, those of voided orders left out; false when they cannot be
    // read.
    bool getAmountUsed(double& amount) const;
    // A certificate sold on an order may be spent only once that order is
    // settled (it is paid for then); one issued on its own at once. False
    // when the orders cannot be read.
    bool isSpendable(bool& spendable) const;
    // What remains to spend: the value less what was spent, 0 while the
    // certificate may not be spent yet; false when it cannot be read.
    bool getRemaining(double& remaining) const;
    // True, with the refusal in message, when remaining does not cover amount.
    static bool refusesSpending(double remaining, double amount, qelString& message);
    // Inside the caller's transaction, before a gift-card payment of amount
    // is stored: locks the certificate with that number (on SQLite the
    // transaction holds the write lock already), so that a second till
    // spending it waits, and checks what remains once the lock is held.
    static bool lockToSpend(const qelString& number, double amount, qelString& message);

private:
    // The number as last read or written.
    qelString storedNumber;
};
