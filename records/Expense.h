/*
 * Declares the expense record, whose fields table() maps to columns and validate() checks for a
 * payment type and an amount.
 */
#pragma once
// Money paid out of the business to a payee.

#include "records/qelRecord.h"

class Expense : public qelRecord<Expense> {
public:
    qelString PaidToID;
    qelString PaidToName;
    qelString PaidByID;
    qelString PaymentType;
    qelString PaymentDate;
    qelString PaymentNumber;
    qelString Description;
    qelString InvoiceNo;
    // Must come to at least one cent to pass validate().
    double PaymentAmount = 0.0;

    Expense() { clear(); }
    static const qelRecordTable<Expense>& table();
    bool validate(qelString& message) const;
    static bool remove(const qelString& key) { return removeRow(key, false); }
};
