#pragma once
// What the sale screen asks of the payment screens. Those are built on top
// of the sale screens, so the program installs one SalePayments at start-up;
// without one the sale screen cannot take payments and says so.

#include <vector>

#include "records/OrderVoid.h"
#include "records/PaymentEntry.h"

class qelComponent;

class SalePayments {
public:
    virtual ~SalePayments() = default;

    // The tender screen over parent for the amount due. payments holds the
    // rows entered so far and receives the rows of an accepted screen. With
    // requireFullPayment, accepting is refused while 0.01 or more is unpaid.
    // True when the user accepted.
    virtual bool collectPayments(qelComponent* parent, double amountDue, std::vector<PaymentEntry>& payments,
                                 bool requireFullPayment) = 0;

    // The money a return gives back, through the tender screen: amount in
    // all, to the customer (a gift certificate it goes onto is theirs), the
    // tender of the sale it came from (firstType, and paidByCard when that
    // was a card charged through the gateway) offered first. refunds
    // receives what was given back by each tender; true when the whole
    // amount was given back. Without the screens nothing is.
    virtual bool collectRefund(qelComponent* parent, double amount, const qelString& customerId,
                               const qelString& firstType, const PaymentEntry* paidByCard,
                               std::vector<PaymentEntry>& refunds) {
        (void)parent;
        (void)amount;
        (void)customerId;
        (void)firstType;
        (void)paidByCard;
        (void)refunds;
        return false;
    }

    // How an over-payment is given out: a tip for an employee and a refund.
    // tipEmployeeId comes in as the employee proposed for the tip (may be
    // empty). True when the user confirmed.
    virtual bool allocateOverPayment(qelComponent* parent, double orderTotal, double paymentsTotal, double& tipAmount,
                                     double& refundAmount, qelString& tipEmployeeId) = 0;

    // One tender over parent towards a balance (a layaway item's), which is
    // also the most it may be. True with entry filled when the user
    // accepted; false when cancelled or when the screen is not there.
    virtual bool takePayment(qelComponent* parent, double balance, PaymentEntry& entry) {
        (void)parent;
        (void)balance;
        (void)entry;
        return false;
    }

    // The sale was saved and is fully paid: the cash drawer opens when the
    // store set it up so. Nothing by default.
    virtual void salePaidInFull(qelComponent* parent) { (void)parent; }

    // Gives the give-back's amount of a card payment's money back at its
    // gateway (the whole charge, or the part the sale kept), under the
    // give-back's invoice number; the reason in message when it did not.
    // Without the payment screens a card's transaction cannot be given
    // back. The answer is one of GiveBackAnswer.
    virtual int giveBackPayment(qelComponent* parent, const PaymentEntry& payment, const CardGiveBack& giveBack,
                                qelString& message) {
        (void)parent;
        (void)giveBack;
        return giveBackWithoutScreens(payment, message);
    }
    static int giveBackWithoutScreens(const PaymentEntry& payment, qelString& message) {
        if (!payment.goesBackAtGateway()) return cardGivenBack;
        message = u"the card payment cannot be given back on this till";
        return cardRefused;
    }

    // The sale on the screen is discarded: the cards charged for it that no
    // saved order holds are given back. Nothing by default.
    virtual void saleDiscarded(qelComponent* parent, const std::vector<PaymentEntry>& payments) {
        (void)parent;
        (void)payments;
    }
};

// Not owned; null removes it.
void installSalePayments(SalePayments* payments);
// The installed payment screens, or null.
SalePayments* getSalePayments();
