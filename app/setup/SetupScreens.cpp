#include "app/setup/SetupScreens.h"

#include "app/setup/BusinessSettingsDialog.h"
#include "app/setup/CompanyProfileDialog.h"
#include "app/setup/PaymentMethodDialog.h"
#include "app/setup/TaxRateDialog.h"

namespace {

template <class Dialog, class... Args>
bool run(qelComponent* parent, Args&&... args) {
    Dialog dialog(std::forward<Args>(args)...);
    dialog.showModal(parent);
    return true;
}

}  // namespace

bool offersSetupScreen(AdminScreen screen) {
    switch (screen) {
        case AdminScreen::TaxRates:
        case AdminScreen::BusinessSettings:
        case AdminScreen::PaymentMethods:
        case AdminScreen::CompanyProfile: return true;
        default: return false;
    }
}

bool showSetupScreen(qelComponent* parent, AdminScreen screen) {
    switch (screen) {
        case AdminScreen::TaxRates: return run<TaxRateDialog>(parent);
        case AdminScreen::BusinessSettings: return run<BusinessSettingsDialog>(parent);
        case AdminScreen::PaymentMethods: return run<PaymentMethodDialog>(parent);
        case AdminScreen::CompanyProfile: return run<CompanyProfileDialog>(parent);
        default: return false;
    }
}
