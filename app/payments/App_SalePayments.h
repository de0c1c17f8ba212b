#pragma once
// The payment screens as the sale screen reaches them: the split-tender
// dialog for "Pay" and the over-payment allocation for a sale paid beyond
// its total. The program installs one at start-up (installSalePayments).

#include "app/sales/SalePayments.h"

class App_SalePayments : public SalePayments {
public:
    // Accepted: payments becomes the tenders that carry an amount.
    bool collectPayments(qelComponent* parent, double amountDue, std::vector<PaymentEntry>& payments,
                         bool requireFullPayment) override;
    // The tender screen in its refund form.
    bool collectRefund(qelComponent* parent, double amount, const qelString& customerId, const qelString& firstType,
                       const PaymentEntry* paidByCard, std::vector<PaymentEntry>& refunds) override;
    bool allocateOverPayment(qelComponent* parent, double orderTotal, double paymentsTotal, double& tipAmount,
                             double& refundAmount, qelString& tipEmployeeId) override;
    // The payment dialog for at most the balance.
    bool takePayment(qelComponent* parent, double balance, PaymentEntry& entry) override;
    // Opens the cash drawer when its settings ask for it.
    void salePaidInFull(qelComponent* parent) override;
    // A card through giveBackCardAmount; one the gateway can no longer be
    // asked about through giveBackByGatewayRecords.
    int giveBackPayment(qelComponent* parent, const PaymentEntry& payment, const CardGiveBack& giveBack,
                        qelString& message) override;
    // Voids its unsaved card charges (giveBackUnsavedCharges).
    void saleDiscarded(qelComponent* parent, const std::vector<PaymentEntry>& payments) override;
};
