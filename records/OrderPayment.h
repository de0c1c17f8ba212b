#pragma once
// One tender received from a customer: towards an order, a layaway item or
// the customer's account. Saving or removing a payment moves the paying
// customer's balance in the same transaction.
//
// Card data: a card payment keeps the card's brand and last four digits and
// the gateway's codes, never the full number, expiry or holder's name. A
// gift-card payment keeps the certificate's last four characters and the
// keyed hash under which the certificate finds its payments.

#include <vector>

#include "records/PaymentEntry.h"
#include "records/qelRecord.h"

class OrderPayment : public PaymentEntry, public qelRecord<OrderPayment> {
public:
    // The card's brand (card payments).
    qelString CardBrand;
    // The keyed hash of a gift certificate's number (gift-card payments).
    qelString ReferenceHash;

    OrderPayment();
    explicit OrderPayment(const PaymentEntry& entry);

    static const qelRecordTable<OrderPayment>& table();

    bool clear();

    bool save(qelString& message);
    // As save, for a new payment that an order's save writes: the order's
    // save moves the customer's balance by it, with its other moves.
    bool saveLeavingBalance(qelString& message);
    // As save, for one part of a payment taken whole (a payment on account
    // spread over invoices): a part may be the one cent left over.
    bool savePart(qelString& message);
    // Whether an amount can be a payment: more than 0.01. The payment
    // screens refuse what the save would refuse.
    static bool isPayableAmount(double amount);
    // Deletes the row and gives its amount back to the customer's balance.
    static bool remove(const qelString& key);
    static bool remove(const qelString& key, qelString& message);
    void afterLoad() { storedReference = PaymentReferenceNo; }
    // Every payment of the order, oldest first; false when they cannot be
    // read (the list is then empty).
    static bool loadAllForOrder(const qelString& orderKey, std::vector<OrderPayment>& list);
    // The card's brand: as stored, else read from the reference.
    qelString cardBrand() const;
    // The stored payment of its order that holds the card's gateway charge.
    static bool loadCharge(const PaymentEntry& card, OrderPayment& stored);

    // The reference as it goes into the row: masked or reduced as the
    // payment type requires. Also fills CardBrand and ReferenceHash.
    void protectReference();
    // The same for the given values: false when they are in their stored
    // form already (a gift-card reference with its hash, a card's last four).
    static bool storedForm(const qelString& type, qelString& reference, qelString& brand, qelString& hash);

private:
    bool store(qelString& message, bool moveBalance, bool part = false);
    bool insertRow(qelString& message, bool moveBalance);
    bool updateRow(qelString& message);
    // The reference as last read or written; a reference still equal to it
    // is in its stored form already.
    qelString storedReference;
};
