#pragma once
// A card authorisation that the payment gateway granted. It is written and
// committed before the order that it pays for is saved, and stays
// "Pending" until that save commits ("Recorded"); so every authorisation can
// be found again to be captured or voided, whatever became of the save.

#include <vector>

#include "records/PaymentEntry.h"
#include "records/qelRecord.h"

class PaymentAuthorization : public qelRecord<PaymentAuthorization> {
public:
    qelString GatewayID;
    qelString GatewayTransactionID;
    qelString GatewayAuthorizationCode;
    qelString GatewayCancelAuthorizationCode;
    qelString GatewayAuthorizationType;
    qelString GatewayStatusCode;
    qelString CardBrand;
    qelString CardLastFour;
    double PaymentAmount = 0.0;
    qelString CustomerID;
    qelString EmployeeID;
    qelString AuthorizedDateTime;
    qelString OrderID;
    qelString OrderPaymentID;
    qelString Status;
    qelString TransactionHash;

    PaymentAuthorization() { clear(); }
    static const qelRecordTable<PaymentAuthorization>& table();

    // Writes and commits a "Pending" row for a payment that carries a
    // gateway transaction, unless one exists for it already. Nothing for
    // other payments.
    static bool recordPending(const PaymentEntry& entry, const qelString& customerId, qelString& message);
    // Inside the order's transaction: the authorisation belongs to that
    // order's payment row.
    static bool markRecorded(const PaymentEntry& entry, const qelString& orderId, const qelString& paymentId,
                             qelString& message);
    // The authorisations of this location still pending, oldest first.
    static bool loadPending(std::vector<PaymentAuthorization>& list);
    // After the gateway captured ("Captured") or voided ("Voided") it.
    static bool setStatus(const qelString& key, const qelString& status, qelString& message);

private:
    static qelString hashOf(const PaymentEntry& entry);
};
