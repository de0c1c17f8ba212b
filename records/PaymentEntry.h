#pragma once
// One tender as the payment screens fill it and the order save receives it.
// The three card members live in memory only while the gateway is asked;
// no table has a column for them.

#include "foundation/qelString.h"

class PaymentEntry {
public:
    qelString OrderID;
    qelString LayawayItemID;
    qelString CustomerID;
    qelString EmployeeID;
    qelString PaymentType;
    qelString PaymentMethodName;
    qelString PaymentReferenceNo;
    qelString PaymentDate;
    qelString CardExpirationDate;
    qelString CardSecurityCode;
    qelString CardholderName;
    qelString GatewayTransactionID;
    qelString GatewayAuthorizationCode;
    qelString GatewayCancelAuthorizationCode;
    qelString GatewayStatusCode;
    qelString GatewayErrorText;
    qelString GatewayAuthorizationType;
    qelString GatewayID;
    double PaymentAmount = 0.0;
    // A return's money given back to a card at the gateway: the key of its
    // give-back row, whose refund the return's save stores (in memory only).
    qelString GiveBackID;
    // The charge that made this tender is in its authorisation row already
    // (in memory only): the save does not ask for the row again.
    bool ChargeRecorded = false;

    // Paid by a credit card.
    bool isCard() const;
    // A card charged through the gateway: its money goes back there.
    bool goesBackAtGateway() const;
};
