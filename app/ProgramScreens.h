#pragma once
// The program's own answer to what the shell and the sale screen ask of the
// screens built on top of them: one object, installed at start-up, that
// opens the real screens.

#include "app/shell/ShellScreens.h"

class ProgramScreens : public ShellScreens {
public:
    // ShellScreens: the sale screen.
    int showNewOrder(qelComponent* parent, const qelString& orderType, qelString& savedOrderId,
                     const qelString& customerId) override;
    int showOrder(qelComponent* parent, const qelString& orderId) override;
    int showOrderByNumber(qelComponent* parent, const qelString& orderNumber) override;

    bool showQuotes(qelComponent* parent) override;
    bool showLayaway(qelComponent* parent, const qelString& customerId) override;
    bool showRepairOrder(qelComponent* parent, const qelString& repairOrderNumber,
                         const qelString& customerId) override;
    std::unique_ptr<qelComponent> createEditionDashboard(ICustomerDashboard* owner) override;
    std::unique_ptr<CustomerProfileView> createCustomerProfilePanel() override;
    bool showGiftCertificates(qelComponent* parent) override;

    bool showClockCard(qelComponent* parent, int mode) override;
    bool showStartCashierShift(qelComponent* parent) override;
    bool showCloseCashierShift(qelComponent* parent) override;
    bool showPaymentDialog(qelComponent* parent, double amount, PaymentEntry& entry, int& confirmed) override;
    bool issueRefund(qelComponent* parent, const qelString& customerId, int& issued) override;
    bool offersRentalReturn() override { return true; }
    void returnRentalProduct(qelComponent* parent, const qelString& productId, const qelString& serialNumber,
                             const qelString& dateText) override;

    // The customer screens and messages.
    bool showCustomerEditor(qelComponent* parent, const qelString& customerId, int& saved, qelString& savedId) override;
    bool showCustomerNotes(qelComponent* parent, const qelString& customerId) override;
    int getEmailState() override;
    bool sendEmail(const qelString& address, const qelString& subject, const qelString& message,
                   qelString& errorText) override;
    bool sendEmailWithAttachments(const qelString& address, const qelString& subject, const qelString& message,
                                  const std::vector<qelString>& attachments, qelString& errorText) override;
    bool sendTextMessage(const qelString& customerId, const qelString& message, qelString& errorText) override;

    // The administration card's screens of every part that has them.
    bool offersAdminScreen(AdminScreen screen) override;
    bool showAdminScreen(qelComponent* parent, AdminScreen screen) override;
};

// Installs the program's screens for the shell, the sale screen and its
// payments, the card gateway's set-up at login and the label translations,
// for the whole run.
void installProgramScreens();
