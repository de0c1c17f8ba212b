#pragma once
// Money paid back to a customer, among it the change handed back on a sale.
// Saving a refund raises the customer's balance; removing it takes the
// amount off again, in the same transaction.

#include <cstdint>

#include "db/qelSqlValue.h"
#include "records/qelRecord.h"

class Refund : public qelRecord<Refund> {
public:
    qelString ReturnsBatchID;
    qelString CustomerID;
    qelString EmployeeID;
    qelString OrderID;
    // The layaway item whose payment the refund gives back.
    qelString LayawayItemID;
    qelString RefundDate;
    qelString PaymentType;
    double RefundAmount = 0.0;
    qelString Note;

    Refund() { clear(); }
    static const qelRecordTable<Refund>& table();

    bool clear();
    // A refund as entered by hand: more than 0.01.
    bool save(qelString& message);
    // The change handed back on a sale: any amount above zero, a cent too.
    bool saveChange(qelString& message);
    // The note that marks a refund as the change handed back on a sale.
    static qelString changeNote() { return u"Change Amount"; }
    // The SQL condition that a Refund row (its columns after prefix, such as
    // "Refund.") is the change handed back on a sale, its value appended to
    // params: a return's money is a refund, whatever its note.
    static qelString changeOnSaleSql(const qelString& prefix, qelSqlParams& params);
    static bool remove(const qelString& key);
    static bool remove(const qelString& key, qelString& message);

private:
    bool saveFrom(int64_t minimumCents, qelString& message);
    bool writeRow(qelString& message);
};
