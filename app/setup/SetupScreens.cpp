/*
 * Maps an administration screen to the dialog that serves it and runs that dialog modally. Most
 * screens have a dialog class of their own; job titles and customer terms share one lookup-list
 * dialog that is told which list to edit. offersSetupScreen answers without opening anything, so a
 * caller can leave out what is not here.
 */
#include "app/setup/SetupScreens.h"

#include "app/setup/BusinessSettingsDialog.h"
#include "app/setup/CompanyProfileDialog.h"
#include "app/setup/CurrencyDenominationsSetupDialog.h"
#include "app/setup/DataImportDialog.h"
#include "app/setup/DatabaseImportDialog.h"
#include "app/setup/GenericTypesDialog.h"
#include "app/setup/PaymentMethodDialog.h"
#include "app/setup/PrintersSetupDialog.h"
#include "app/setup/TaxRateDialog.h"

namespace {

template <class Dialog, class... Args>
bool run(qelComponent* parent, Args&&... args) {
    // The dialog lives only for this call. The result true means that the screen was run, not that
    // the user saved anything.
    Dialog dialog(std::forward<Args>(args)...);
    dialog.showModal(parent);
    return true;
}

// A lookup list, sized as the administration card opens it.
bool runList(qelComponent* parent, const char16_t* listName, const char16_t* title, const char16_t* caption,
             int width) {
    GenericTypesDialog dialog(listName, title, caption);
    dialog.setSize(width, 400);
    dialog.showModal(parent);
    return true;
}

}  // namespace

// Lists the same screens as showSetupScreen. A new screen goes into both switches: missing here it
// is not offered, missing there it is offered but does not open.
bool offersSetupScreen(AdminScreen screen) {
    switch (screen) {
        case AdminScreen::TaxRates:
        case AdminScreen::BusinessSettings:
        case AdminScreen::PaymentMethods:
        case AdminScreen::CompanyProfile:
        case AdminScreen::CurrencyDenominations:
        case AdminScreen::JobTitles:
        case AdminScreen::CustomerTerms:
        case AdminScreen::Printers:
        case AdminScreen::DataImport:
        case AdminScreen::DatabaseImport: return true;
        default: return false;
    }
}

bool showSetupScreen(qelComponent* parent, AdminScreen screen) {
    switch (screen) {
        case AdminScreen::TaxRates: return run<TaxRateDialog>(parent);
        case AdminScreen::BusinessSettings: return run<BusinessSettingsDialog>(parent);
        case AdminScreen::PaymentMethods: return run<PaymentMethodDialog>(parent);
        case AdminScreen::CompanyProfile: return run<CompanyProfileDialog>(parent);
        case AdminScreen::CurrencyDenominations: return run<CurrencyDenominationsSetupDialog>(parent);
        case AdminScreen::Printers: return run<PrintersSetupDialog>(parent);
        case AdminScreen::DataImport: return run<DataImportDialog>(parent);
        case AdminScreen::DatabaseImport: return run<DatabaseImportDialog>(parent);
        // The first text names the list to edit, the next two are the window title and the column
        // caption, and the number is the window width.
        case AdminScreen::JobTitles: return runList(parent, u"JobTitleType", u"Job Titles", u"Title", 600);
        case AdminScreen::CustomerTerms:
            return runList(parent, u"CustomerConsentTermType", u"Customer Terms", u"Term", 900);
        default: return false;
    }
}
