/*
 * Opens the customer dialogs for callers that know only a parent component and an id or an
 * AdminScreen value. A single table maps administration screens to functions that open them, and
 * both the question whether a screen is offered and the opening itself use it, so the two cannot
 * disagree.
 */
#include "app/customers/CustomerScreens.h"

#include <functional>
#include <map>

#include "app/customers/App_MarketingDialog.h"
#include "app/customers/App_ReturnsHistoryDialog.h"
#include "app/customers/App_SMSCarrierSetupDialog.h"
#include "app/customers/App_SalesCostDialog.h"
#include "app/customers/CustomerDialog.h"
#include "app/customers/CustomerNotesDialog.h"
#include "app/customers/EmailSettingsDialog.h"

namespace {

// Fits dialogs with a default constructor; CustomerDialog needs arguments and therefore has its
// own lambda in the table.
template <class Dialog>
void runModal(qelComponent* parent) {
    Dialog dialog;
    dialog.showModal(parent);
}

// The table is built on the first call and shared afterwards. A new screen needs just one entry
// here.
const std::map<AdminScreen, std::function<void(qelComponent*)>>& screens() {
    static const std::map<AdminScreen, std::function<void(qelComponent*)>> list = {
        {AdminScreen::Customers,
         [](qelComponent* parent) {
             CustomerDialog dialog(1, 0, 0);
             dialog.showModal(parent);
         }},
        {AdminScreen::SmsCarriers, runModal<App_SMSCarrierSetupDialog>},
        {AdminScreen::EmailSettings, runModal<EmailSettingsDialog>},
        {AdminScreen::Marketing, runModal<App_MarketingDialog>},
        {AdminScreen::ReturnsHistory, runModal<App_ReturnsHistoryDialog>},
        {AdminScreen::SalesCostBase, runModal<App_SalesCostDialog>},
    };
    return list;
}

}  // namespace

void openCustomerEditor(qelComponent* parent, const qelString& customerId, int& saved, qelString& savedId) {
    CustomerDialog dialog(0, 1, customerId.isEmpty() ? 1 : 0);
    saved = dialog.editCustomer(parent, customerId);
    qelString name;
    // The id is fetched only after a save, and a failed fetch turns saved back to 0, so a non-zero
    // saved means savedId was filled.
    if (!saved || !dialog.getSavedCustomer(savedId, name)) saved = 0;
}

void openCustomerNotes(qelComponent* parent, const qelString& customerId) {
    CustomerNotesDialog dialog(customerId);
    dialog.showModal(parent);
}

bool offersCustomerScreen(AdminScreen screen) { return screens().count(screen) > 0; }

bool showCustomerScreen(qelComponent* parent, AdminScreen screen) {
    const auto found = screens().find(screen);
    if (found == screens().end()) return false;
    found->second(parent);
    return true;
}
