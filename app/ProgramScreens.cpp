#include "app/ProgramScreens.h"

#include "app/customers/App_CustomerProfilePanel.h"
#include "app/payments/App_CloseCashierShiftDialog.h"
#include "app/payments/App_PaymentDialog.h"
#include "app/payments/App_RefundEntryDialog.h"
#include "app/payments/App_SalePayments.h"
#include "app/payments/App_StartCashierShiftDialog.h"
#include "app/payments/PaymentGatewayLogin.h"
#include "app/products/ProductAddOnsDialog.h"
#include "app/products/ProductScreens.h"
#include "app/sales/App_GiftCertificate.h"
#include "app/sales/App_LayawayDialog.h"
#include "app/sales/App_QuoteDialog.h"
#include "app/sales/App_SaleDialog.h"
#include "app/sales/SaleScreens.h"
#include "records/PaymentEntry.h"
#include "records/Refund.h"

int ProgramScreens::showNewOrder(qelComponent* parent, const qelString& orderType, qelString& savedOrderId,
                                 const qelString& customerId) {
    App_SaleDialog dialog{qelString()};
    return dialog.showNewOrder(parent, orderType, savedOrderId, customerId);
}

int ProgramScreens::showOrder(qelComponent* parent, const qelString& orderId) {
    App_SaleDialog dialog{qelString()};
    return dialog.showOrder(parent, orderId);
}

int ProgramScreens::showOrderByNumber(qelComponent* parent, const qelString& orderNumber) {
    App_SaleDialog dialog{qelString()};
    return dialog.showOrderByNumber(parent, orderNumber);
}

bool ProgramScreens::showQuotes(qelComponent* parent) {
    App_QuoteDialog dialog;
    dialog.showModal(parent);
    return true;
}

bool ProgramScreens::showLayaway(qelComponent* parent) {
    App_LayawayDialog dialog;
    dialog.showModal(parent);
    return true;
}

bool ProgramScreens::showGiftCertificates(qelComponent* parent) {
    App_GiftCertificate dialog(1, qelString(), qelString());
    dialog.showModal(parent);
    return true;
}

bool ProgramScreens::showRepairOrder(qelComponent*, const qelString&, const qelString&) { return false; }

std::unique_ptr<CustomerProfileView> ProgramScreens::createCustomerProfilePanel() {
    return std::make_unique<App_CustomerProfilePanel>();
}

bool ProgramScreens::showStartCashierShift(qelComponent* parent) {
    App_StartCashierShiftDialog dialog;
    dialog.showModal(parent);
    return true;
}

bool ProgramScreens::showCloseCashierShift(qelComponent* parent) {
    App_CloseCashierShiftDialog dialog;
    dialog.showModal(parent);
    return true;
}

bool ProgramScreens::showPaymentDialog(qelComponent* parent, double amount, PaymentEntry& entry, int& confirmed) {
    confirmed = ::showPaymentDialog(parent, amount, entry, qelString()) ? 1 : 0;
    return true;
}

bool ProgramScreens::issueRefund(qelComponent* parent, const qelString& customerId, int& issued) {
    Refund refund;
    issued = ::issueRefund(parent, customerId, refund) ? 1 : 0;
    return true;
}

namespace {

// What the sale screen opens of the screens built on top of it.
class ProgramSaleScreens : public SaleScreens {
public:
    bool chooseAddOns(qelComponent* parent, const qelString& addOnSet, std::vector<Choice>& chosen) override;
    bool chooseModifiers(qelComponent* parent, std::vector<Choice>& chosen) override;
    void showCustomerNotes(qelComponent* parent, const qelString& customerId) override;
    bool issueGiftCertificate(qelComponent* parent, qelString& certificateNumber) override;
};

bool ProgramSaleScreens::chooseAddOns(qelComponent* parent, const qelString& addOnSet, std::vector<Choice>& chosen) {
    chosen.clear();
    if (!ProductAddOnsDialog::hasAddOnSet(addOnSet)) return true;
    ProductAddOnsDialog dialog(addOnSet);
    dialog.showModal(parent);
    if (!dialog.getResult()) return false;
    for (const qelMultiOptionsTable::SelectedOption& option : dialog.getSelectedAddOns())
        chosen.push_back({option.name, qelString::fromDouble(option.price, 2)});
    return true;
}

bool ProgramSaleScreens::chooseModifiers(qelComponent* parent, std::vector<Choice>&) {
    sayNotInThisBuild(parent, u"The modifier screen");
    return false;
}

void ProgramSaleScreens::showCustomerNotes(qelComponent* parent, const qelString&) {
    sayNotInThisBuild(parent, u"The customer notes screen");
}

bool ProgramSaleScreens::issueGiftCertificate(qelComponent* parent, qelString& certificateNumber) {
    return ::issueGiftCertificate(parent, certificateNumber);
}

}  // namespace

void installProgramScreens() {
    static ProgramScreens screens;
    static ProgramSaleScreens saleScreens;
    static App_SalePayments payments;
    static PaymentGatewayLogin gatewayLogin;
    installShellScreens(&screens);
    installSaleScreens(&saleScreens);
    installSalePayments(&payments);
    installLoginSetup(&gatewayLogin);
    installProductScreens();
}
