/*
 * Opens the real dialogs for requests that arrive through the ShellScreens and SaleScreens
 * interfaces. Most openers build a dialog as a local object, run it modally and let it go on
 * return, so nothing is kept between two openings; outcomes travel back in reference parameters.
 * Administration screens are offered first to the set-up, employee and customer parts and then
 * looked up in a table keyed by AdminScreen. installProgramScreens connects all of this by handing
 * long-lived objects to the install functions, so it has to run before the first screen is asked
 * for.
 */
#include "app/ProgramScreens.h"

#include "app/customers/App_CustomerProfilePanel.h"
#include "app/customers/CustomerMessages.h"
#include "app/customers/CustomerScreens.h"
#include "app/editions/gas/App_Dashboard_Gas.h"
#include "app/editions/gas/FuelSetupDialogs.h"
#include "app/editions/gas/GasStationSettingsDialog.h"
#include "app/editions/restaurant/App_Dashboard_Restaurant.h"
#include "app/editions/restaurant/App_ModifierSelectionDialog.h"
#include "app/editions/restaurant/App_ModifierSetupDialog.h"
#include "app/editions/restaurant/App_RestaurantLayoutDialog.h"
#include "app/editions/salon/App_Dashboard_Salon.h"
#include "app/editions/specialty/App_Dashboard_Cellphone.h"
#include "app/editions/specialty/App_GeneralRepair.h"
#include "app/editions/specialty/App_RepairOrderDialog.h"
#include "app/editions/specialty/KaratDialog.h"
#include "app/editions/specialty/LoanCalculator.h"
#include "app/employees/EmployeeScreens.h"
#include "app/payments/App_CashDrawerSetupDialog.h"
#include "app/payments/App_CashTipsDialog.h"
#include "app/payments/App_CloseCashierShiftDialog.h"
#include "app/payments/App_CommissionsPaymentsDialog.h"
#include "app/payments/App_ExpensesDialog.h"
#include "app/payments/App_PaymentDialog.h"
#include "app/payments/App_PaymentGatewaySetupDialog.h"
#include "app/payments/App_PaymentHistoryDialog.h"
#include "app/payments/App_RefundEntryDialog.h"
#include "app/payments/App_RefundsDialog.h"
#include "app/payments/App_SalePayments.h"
#include "app/payments/App_StartCashierShiftDialog.h"
#include "app/payments/PaymentGatewayLogin.h"
#include "app/products/App_InventoryAdjustmentsDialog.h"
#include "app/products/App_PurchaseOrderDialog.h"
#include "app/products/App_ReceivedInventoryDialog.h"
#include "app/products/App_ReceivedInventoryHistoryDialog.h"
#include "app/products/CategoryDialog.h"
#include "app/products/DepartmentDialog.h"
#include "app/products/ProductAddOnSetupDialog.h"
#include "app/products/ProductAddOnsDialog.h"
#include "app/products/ProductDialog.h"
#include "app/products/ProductScreens.h"
#include "app/products/SupplierDialog.h"
#include "app/reports/App_CustomerHistoryReport.h"
#include "app/reports/FilteredReports.h"
#include "app/reports/RentalReturn.h"
#include "app/reports/ReportViewerDialog.h"
#include "app/sales/App_GiftCertificate.h"
#include "app/sales/App_LayawayDialog.h"
#include "app/sales/App_OrderFullfilmentDialog.h"
#include "app/sales/App_PromotionDialog.h"
#include "app/sales/App_QuoteDialog.h"
#include "app/sales/App_SaleDialog.h"
#include "app/sales/SaleScreens.h"
#include "app/setup/LabelTranslations.h"
#include "app/setup/SetupScreens.h"
#include "foundation/App_Software.h"
#include "records/PaymentEntry.h"
#include "records/Refund.h"

#include <functional>
#include <map>

// Hands back the dialog's own result code unchanged, unlike the bool openers below, which return
// true however the dialog was closed. savedOrderId is passed on by reference for the dialog to
// fill.
int ProgramScreens::showNewOrder(qelComponent* parent, const qelString& orderType, qelString& savedOrderId,
                                 const qelString& customerId) {
    App_SaleDialog dialog{qelString()};
    return dialog.showNewOrder(parent, orderType, savedOrderId, customerId);
}

int ProgramScreens::showOrder(qelComponent* parent, const qelString& orderId) {
    App_SaleDialog dialog{qelString()};
    return dialog.showOrder(parent, orderId);
}

// Order id and order number are both plain strings, so the compiler cannot catch one being passed
// for the other; this entry is for callers that hold the number, showOrder for those that hold the
// id.
int ProgramScreens::showOrderByNumber(qelComponent* parent, const qelString& orderNumber) {
    App_SaleDialog dialog{qelString()};
    return dialog.showOrderByNumber(parent, orderNumber);
}

bool ProgramScreens::showQuotes(qelComponent* parent) {
    App_QuoteDialog dialog;
    dialog.showModal(parent);
    return true;
}

bool ProgramScreens::showLayaway(qelComponent* parent, const qelString& customerId) {
    App_LayawayDialog dialog;
    // The customer is given to the panel before showModal, because showModal returns only once the
    // dialog is closed.
    dialog.panel.showCustomer(customerId);
    dialog.showModal(parent);
    return true;
}

bool ProgramScreens::showGiftCertificates(qelComponent* parent) {
    // These are the same three arguments as in the GiftCertificates entry of adminScreens(), so
    // both ways in open the dialog alike; a change here belongs there too.
    App_GiftCertificate dialog(1, qelString(), qelString());
    dialog.showModal(parent);
    return true;
}

bool ProgramScreens::showRepairOrder(qelComponent* parent, const qelString& repairOrderNumber,
                                     const qelString& customerId) {
    // The two dialogs take different input: the cellular one is built from the repair order number
    // alone, the general one also receives customerId.
    if (App_Software::getInstance().isCellular()) {
        App_RepairOrderDialog dialog(repairOrderNumber);
        dialog.showModal(parent);
    } else {
        App_GeneralRepair dialog(repairOrderNumber, customerId);
        dialog.showModal(parent);
    }
    return true;
}

namespace {

// The edition dashboard, told which home dashboard holds it.
template <class Dashboard>
std::unique_ptr<qelComponent> withOwner(std::unique_ptr<Dashboard> dashboard, ICustomerDashboard* owner) {
    // The owner is set while the concrete dashboard type is still known, since the caller gets
    // back only a qelComponent. The owner remains a plain pointer and is not owned here.
    dashboard->setCustomerDashboard(owner);
    // Returning moves the pointer into one of the base type, so ownership passes to the caller and
    // the dashboard is later deleted as a qelComponent.
    return dashboard;
}

}  // namespace

// One line per edition whose dashboard is built above the shell.
std::unique_ptr<qelComponent> ProgramScreens::createEditionDashboard(ICustomerDashboard* owner) {
    const App_Software& edition = App_Software::getInstance();
    // The tests run from top to bottom and the first edition that answers yes decides, so the
    // order matters if two flags can be set together. The gas station dashboard comes from its own
    // factory, which is given the owner directly.
    if (edition.isCellular()) return withOwner(std::make_unique<App_Dashboard_Cellphone>(), owner);
    if (edition.isSalon()) return withOwner(std::make_unique<App_Dashboard_Salon>(), owner);
    if (edition.isRestaurant()) return withOwner(std::make_unique<App_Dashboard_Restaurant>(), owner);
    if (edition.isGasStation()) return makeGasStationDashboard(owner);
    // An edition that matches none of the four tests gets null, so a caller has to check the
    // result before placing it.
    return nullptr;
}

std::unique_ptr<CustomerProfileView> ProgramScreens::createCustomerProfilePanel() {
    return std::make_unique<App_CustomerProfilePanel>();
}

// The leading :: on the call inside selects the free function. Without it the name would resolve
// to this member, which has the same parameters, and the call would recurse without end.
bool ProgramScreens::showClockCard(qelComponent* parent, int mode) {
    ::showClockCard(parent, mode);
    return true;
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
    // The user's answer goes into confirmed, not into the return value: declining the payment
    // gives confirmed = 0 while the method still returns true. Callers must therefore test
    // confirmed before they use entry.
    confirmed = ::showPaymentDialog(parent, amount, entry, qelString()) ? 1 : 0;
    return true;
}

bool ProgramScreens::issueRefund(qelComponent* parent, const qelString& customerId, int& issued) {
    // The refund record is needed only for the call and is dropped on return; the caller learns
    // through issued whether a refund was made, not which one.
    Refund refund;
    issued = ::issueRefund(parent, customerId, refund) ? 1 : 0;
    return true;
}

// The return value says only that the editor was opened. Whether something was saved, and under
// which id, is left to saved and savedId, both passed on by reference.
bool ProgramScreens::showCustomerEditor(qelComponent* parent, const qelString& customerId, int& saved,
                                        qelString& savedId) {
    openCustomerEditor(parent, customerId, saved, savedId);
    return true;
}

bool ProgramScreens::showCustomerNotes(qelComponent* parent, const qelString& customerId) {
    openCustomerNotes(parent, customerId);
    return true;
}

int ProgramScreens::getEmailState() { return storedEmailState(); }

bool ProgramScreens::sendEmail(const qelString& address, const qelString& subject, const qelString& message,
                               qelString& errorText) {
    // A plain message takes the same path as one with attachments, with an empty list, so the two
    // cannot drift apart in how they send or report errors.
    return sendStoredEmail(address, subject, message, {}, errorText);
}

bool ProgramScreens::sendEmailWithAttachments(const qelString& address, const qelString& subject,
                                              const qelString& message, const std::vector<qelString>& attachments,
                                              qelString& errorText) {
    return sendStoredEmail(address, subject, message, attachments, errorText);
}

bool ProgramScreens::sendTextMessage(const qelString& customerId, const qelString& message, qelString& errorText) {
    // The :: is essential here as well, since the member and the free function share name and
    // parameters.
    return ::sendTextMessage(customerId, message, errorText);
}

void ProgramScreens::returnRentalProduct(qelComponent* parent, const qelString& productId,
                                         const qelString& serialNumber, const qelString& dateText) {
    ::returnRentalProduct(parent, productId, serialNumber, dateText);
}

namespace {

// Turns a dialog type and its constructor arguments into a function that opens it. The arguments
// are copied into the closure, so they outlive this call, and a new dialog is built on each
// opening. For example, modal<App_PromotionDialog>(1, qelString()) keeps an int and a string and
// passes both to the constructor every time. The copies are const inside the closure, so a
// constructor that wants a non-const reference will not compile.
template <class Dialog, class... Args>
std::function<void(qelComponent*)> modal(Args... args) {
    return [=](qelComponent* parent) {
        Dialog dialog(args...);
        dialog.showModal(parent);
    };
}

// The administration screens built outside the store set-up, by the screen
// the card names.
const std::map<AdminScreen, std::function<void(qelComponent*)>>& adminScreens() {
    // Built on the first call and then kept for the whole run, which makes the returned reference
    // lasting. Keys must be unique: a std::map built from a list keeps one entry per key and
    // silently ignores a repeat. One dialog may serve two entries through its arguments, as
    // App_OrderFullfilmentDialog does with 1 for PrintPicklist and 0 for EnterPicklist. Entries
    // written as lambdas call a function of another part instead of building a dialog here.
    static const std::map<AdminScreen, std::function<void(qelComponent*)>> screens = {
        {AdminScreen::CashDrawer, modal<App_CashDrawerSetupDialog>()},
        {AdminScreen::PaymentGateway, modal<App_PaymentGatewaySetupDialog>()},
        {AdminScreen::CashTips, modal<App_CashTipsDialog>()},
        {AdminScreen::ExpenseHistory, modal<App_ExpensesDialog>(qelString(), qelString())},
        {AdminScreen::RefundHistory, modal<App_RefundsDialog>()},
        {AdminScreen::PaymentHistory, modal<App_PaymentHistoryDialog>()},
        {AdminScreen::TaxPayments, modal<App_TaxPaymentsDialog>(qelString(), qelString())},
        {AdminScreen::PaidCommissions, modal<App_CommissionsPaymentsDialog>(qelString(), qelString())},
        {AdminScreen::GiftCertificates, modal<App_GiftCertificate>(1, qelString(), qelString())},
        {AdminScreen::Promotions, modal<App_PromotionDialog>(1, qelString())},
        {AdminScreen::PrintPicklist, modal<App_OrderFullfilmentDialog>(1)},
        {AdminScreen::EnterPicklist, modal<App_OrderFullfilmentDialog>(0)},
        {AdminScreen::Suppliers, modal<SupplierDialog>(0)},
        {AdminScreen::Departments, modal<DepartmentDialog>(1, 0)},
        {AdminScreen::Categories, modal<CategoryDialog>(qelString(u"STOCK"), 1, 0)},
        {AdminScreen::ProductEditor, [](qelComponent* parent) { showProductSetup(parent); }},
        {AdminScreen::ServiceEditor, [](qelComponent* parent) { showServiceSetup(parent); }},
        {AdminScreen::RentalEditor, [](qelComponent* parent) { showRentalSetup(parent); }},
        {AdminScreen::ProductAddOns, modal<ProductAddOnSetupDialog>()},
        {AdminScreen::FloorLayout, modal<App_RestaurantLayoutDialog>()},
        {AdminScreen::ProductModifiers, modal<App_ModifierSetupDialog>()},
        {AdminScreen::InventoryAdjustments, modal<App_InventoryAdjustmentsDialog>()},
        {AdminScreen::PurchaseOrders, modal<App_PurchaseOrderDialog>()},
        {AdminScreen::ReceiveInventory, modal<App_ReceivedInventoryDialog>()},
        {AdminScreen::ReceivedInventoryHistory, modal<App_ReceivedInventoryHistoryDialog>()},
        {AdminScreen::Karats, modal<KaratDialog>(1, 0)},
        {AdminScreen::LoanCalculator, modal<LoanCalculator>()},
        {AdminScreen::CustomerActivityReport, modal<App_CustomerHistoryReport>(qelString())},
        {AdminScreen::ReportViewer, [](qelComponent* parent) { openReportViewer(parent); }},
        {AdminScreen::ExportTables, [](qelComponent* parent) { openFilteredReports(parent); }},
        {AdminScreen::GasStationSettings, modal<GasStationSettingsDialog>()},
        {AdminScreen::FuelTypes, modal<FuelTypesDialog>()},
        {AdminScreen::FuelTanks, modal<FuelTanksDialog>()},
        {AdminScreen::FuelPumps, modal<FuelPumpsDialog>()},
    };
    return screens;
}

}  // namespace

bool ProgramScreens::offersAdminScreen(AdminScreen screen) {
    // Asks the same four sources as showAdminScreen. A new source has to be added to both methods,
    // or a screen would be offered that does not open, or would open without being offered.
    return offersSetupScreen(screen) || offersEmployeeScreen(screen) || offersCustomerScreen(screen) ||
           adminScreens().count(screen) > 0;
}

bool ProgramScreens::showAdminScreen(qelComponent* parent, AdminScreen screen) {
    // Each part returns true when it has taken the screen, and || stops at the first one that
    // does, so a single request is not opened twice. A screen known to one of these parts also
    // takes precedence over an entry in the table.
    if (showSetupScreen(parent, screen) || showEmployeeScreen(parent, screen) || showCustomerScreen(parent, screen))
        return true;
    const auto found = adminScreens().find(screen);
    // False means that no source knows the screen; nothing has been opened at this point.
    if (found == adminScreens().end()) return false;
    found->second(parent);
    return true;
}

namespace {

// What the sale screen opens of the screens built on top of it.
class ProgramSaleScreens : public SaleScreens {
public:
    bool chooseAddOns(qelComponent* parent, const qelString& addOnSet, std::vector<Choice>& chosen) override;
    bool chooseModifiers(qelComponent* parent, std::vector<Choice>& chosen) override;
    void showCustomerNotes(qelComponent* parent, const qelString& customerId) override;
    bool issueGiftCertificate(qelComponent* parent, const qelString& customerId,
                              qelString& certificateNumber) override;
};

// True lets the sale go on with whatever is in chosen, possibly nothing; false means the user left
// the dialog without accepting.
bool ProgramSaleScreens::chooseAddOns(qelComponent* parent, const qelString& addOnSet, std::vector<Choice>& chosen) {
    // Emptied before any return, so a product without add-ons or a cancelled dialog cannot leave
    // choices from an earlier product behind.
    chosen.clear();
    // Without an add-on set there is nothing to ask, so the answer is true with an empty list and
    // no dialog appears.
    if (!ProductAddOnsDialog::hasAddOnSet(addOnSet)) return true;
    ProductAddOnsDialog dialog(addOnSet);
    dialog.showModal(parent);
    if (!dialog.getResult()) return false;
    // Choice is filled by position, the name first and then the price as text with two decimals,
    // so a price of 1.5 is passed on as 1.50.
    for (const qelMultiOptionsTable::SelectedOption& option : dialog.getSelectedAddOns())
        chosen.push_back({option.name, qelString::fromDouble(option.price, 2)});
    return true;
}

bool ProgramSaleScreens::chooseModifiers(qelComponent* parent, std::vector<Choice>& chosen) {
    // The free function has the same name and parameters as this member, so the :: is what keeps
    // the call from coming back here.
    return ::chooseModifiers(parent, chosen);
}

void ProgramSaleScreens::showCustomerNotes(qelComponent* parent, const qelString& customerId) {
    openCustomerNotes(parent, customerId);
}

bool ProgramSaleScreens::issueGiftCertificate(qelComponent* parent, const qelString& customerId,
                                              qelString& certificateNumber) {
    return ::issueGiftCertificate(parent, customerId, certificateNumber);
}

}  // namespace

// Meant for start-up. The objects are static because the install functions receive bare pointers
// to them, and locals would be gone as soon as this function returned. A second call would hand
// over the same objects again, not new ones.
void installProgramScreens() {
    static ProgramScreens screens;
    static ProgramSaleScreens saleScreens;
    static App_SalePayments payments;
    static PaymentGatewayLogin gatewayLogin;
    installShellScreens(&screens);
    installSaleScreens(&saleScreens);
    installSalePayments(&payments);
    installLoginSetup(&gatewayLogin);
    // The last two calls need no object from here, so they take no pointer.
    installProductScreens();
    installLabelTranslations();
}
