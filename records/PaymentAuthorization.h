#pragma once
// A card charge at the payment gateway. It is written and committed before
// the gateway is asked ("Unknown": whether the card is charged is not
// known), and again once it answers: approved, it stays "Pending" until the
// order that it pays for is saved ("Recorded"); refused, it goes; without
// an answer it stays "Unknown". So every charge can be found again to be
// captured or voided, whatever became of the sale or the till. A void the
// gateway refused for a sale that was not saved is kept as "VoidFailed":
// these, the unknown and the pending ones are listed for the manager at the
// next start.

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
    qelString InvoiceNumber;

    PaymentAuthorization() { clear(); }
    static const qelRecordTable<PaymentAuthorization>& table();

    // Writes and commits a "Pending" row (or one of the status given) for a
    // payment that carries a gateway transaction, unless one exists for it
    // already. Nothing for other payments.
    static bool recordPending(const PaymentEntry& entry, const qelString& customerId, qelString& message,
                              const qelString& status = qelString(statusPending));
    // Inside the order's transaction: the authorisation belongs to that
    // order's payment row.
    static bool markRecorded(const PaymentEntry& entry, const qelString& orderId, const qelString& paymentId,
                             qelString& message);
    // A charge of the entry's card and amount about to be sent with the
    // invoice number, or one sent whose answer was lost: whether the card is
    // charged is not known. Written and committed on its own as row.
    static bool recordUnknown(const PaymentEntry& entry, const qelString& invoiceNumber, qelString& message,
                              PaymentAuthorization* row = nullptr);
    // The gateway answered the charge recorded as this row: approved (the
    // entry carries its answer) it becomes the entry's pending
    // authorisation, refused it goes. Committed.
    bool approved(const PaymentEntry& entry, qelString& message);
    bool refused(qelString& message);
    // After the gateway voided the entry's transaction ("Voided"), or refused
    // to void a pending one ("VoidFailed").
    static bool markVoided(const PaymentEntry& entry, bool voided, qelString& message);
    // Whether the entry's authorisation is pending: no saved order holds it.
    static bool isPending(const PaymentEntry& entry);
    // The authorisations of this location still pending, oldest first.
    static bool loadPending(std::vector<PaymentAuthorization>& list);
    // Those that no saved order or stored payment holds: pending, unknown
    // and not voided, oldest first in that order of states.
    static bool loadUnsettled(std::vector<PaymentAuthorization>& list);
    // After the gateway captured ("Captured") or voided ("Voided") it.
    static bool setStatus(const qelString& key, const qelString& status, qelString& message);
    // An approved charge whose record the database could not take: kept in
    // the till's journal with its state (flushed before the caller goes on),
    // its state changed there when it is voided meanwhile, and written by
    // writeKept as soon as the database takes it.
    // A charge whose row was written before the call (callRow) is written
    // onto that row.
    static bool keepPending(const PaymentEntry& entry, const qelString& status, qelString& message,
                            const qelString& callRow = qelString());
    static bool isKept(const PaymentEntry& entry);
    static bool keptVoided(const PaymentEntry& entry, bool voided, qelString& message);
    // Also writes the charges kept by keepSending as of unknown outcome.
    static void writeKept();
    // A charge about to be sent that the database could not take: kept in
    // the till's journal (flushed before the caller goes on) under a key of
    // its own (key), until its answer is recorded or kept in its place
    // (doneSending); one still there at writeKept is written as a charge of
    // unknown outcome. False when the journal could not keep it (message).
    static bool keepSending(const PaymentEntry& entry, const qelString& invoiceNumber, qelString& key,
                            qelString& message);
    static bool doneSending(const qelString& key, qelString& message);
    // A new invoice number for the gateway: the date and time to the second
    // and six random digits (20 characters, the gateway's most).
    static qelString newInvoiceNumber();

    static constexpr const char16_t* statusPending = u"Pending";
    static constexpr const char16_t* statusRecorded = u"Recorded";
    static constexpr const char16_t* statusUnknown = u"Unknown";
    static constexpr const char16_t* statusVoided = u"Voided";
    static constexpr const char16_t* statusVoidFailed = u"VoidFailed";

private:
    // A stored payment holds its transaction (one stored before such
    // payments marked their charge recorded).
    static bool heldByStoredPayment(const PaymentAuthorization& a);
    static qelString hashOf(const PaymentEntry& entry);
    // A new row of the entry's card and amount, by the current user now.
    static PaymentAuthorization describing(const PaymentEntry& entry, const qelString& status);
    // Writes the row unless a row of its transaction is there already.
    static bool recordOnce(const PaymentAuthorization& row, qelString& message);
};
