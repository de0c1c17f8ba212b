// The home dashboard's frame: its build, the tool bar and its commands, the
// theme, and what the edition dashboards ask of it. The customer view is in
// App_CustomerDashboardView.cpp.

#include "app/shell/App_CustomerDashboard.h"

#include "app/shell/App_ChangePassword.h"
#include "app/shell/App_Dashboard_Jewelry.h"
#include "app/shell/App_Dashboard_Pos.h"
#include "app/shell/App_Dashboard_TitleRental.h"
#include "app/shell/App_Dashboard_Wholesale.h"
#include "app/shell/EditionDashboard.h"
#include "app/shell/ShellScreens.h"
#include "app/shell/ThemeDefinitionDialog.h"
#include "foundation/App_Software.h"
#include "foundation/qelApplication.h"
#include "foundation/qelFile.h"
#include "records/Product.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelTheme.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelButton.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;
// How many times returnRental asks for a Sku before it gives up.
constexpr int kReturnAttempts = 5;

qelString logoutCaption() {
    qelString user = getApplication().getUserName();
    return u"Logout " + user.capitalize();
}

// The sale dashboard of the running edition; null for the editions whose
// dashboards are not part of this build (they get the customer view).
std::unique_ptr<App_Dashboard_Pos> createSaleDashboard(const App_Software& edition) {
    // Asked before the sale editions, so a yes here gives no sale dashboard whatever the later
    // questions would answer. build then tries the edition dashboard of the shell screens.
    if (edition.isRestaurant() || edition.isGasStation() || edition.isCellular()) return nullptr;
    if (edition.isRetail()) return std::make_unique<App_Dashboard_Pos>();
    if (edition.isJewelry()) return std::make_unique<App_Dashboard_Jewelry>();
    if (edition.isSalon()) return nullptr;
    if (edition.isRental()) return std::make_unique<App_Dashboard_TitleRental>();
    if (edition.isWholesale()) return std::make_unique<App_Dashboard_Wholesale>();
    return nullptr;
}

}  // namespace

qelString currentThemeFilePath() {
    return getApplication().getDataFolder() + getPathSeparator() + u"currenttheme.txt";
}

// Each pair holds a theme and its successor. creme has no pair of its own, so it drops through to
// silver like an unknown name, and that closes the cycle.
qelString nextThemeName(const qelString& current) {
    static const char16_t* const cycle[][2] = {
        {u"silver", u"green"}, {u"green", u"black"}, {u"black", u"taupe"}, {u"taupe", u"white"}, {u"white", u"creme"}};
    for (const auto& step : cycle)
        if (current == step[0]) return step[1];
    return u"silver";
}

App_CustomerDashboard::App_CustomerDashboard() { loadCurrentTheme(); }

App_CustomerDashboard::~App_CustomerDashboard() = default;

// Also runs from the constructor, when there may be no window yet, hence the check before
// repainting. An empty name leaves the current theme as it is.
void App_CustomerDashboard::loadCurrentTheme() {
    qelString name;
    qelFile::readTextFile(currentThemeFilePath(), name, 100);
    if (name.isEmpty()) return;
    static const char16_t* const known[] = {u"black", u"green", u"white", u"creme", u"taupe"};
    // silver is missing from the known names because it is the fallback: the text silver and any
    // unrecognised text both end here. A match ignores case but takes the spelling of the list, so
    // GREEN in the file becomes green.
    qelString chosen(u"silver");
    for (const char16_t* k : known)
        if (name.equalsNoCaseCStr(k)) chosen = k;
    setThemeByName(chosen);
    if (getWindow()) repaint();
}

// The theme is switched before its name is written, so the change shows in this session whatever
// becomes of the file. The whole window is repainted, not just this panel.
void App_CustomerDashboard::toggleTheme() {
    const qelString next = nextThemeName(getThemeName());
    setThemeByName(next);
    qelFile::writeTextFile(currentThemeFilePath(), next);
    if (getWindow()) getWindow()->repaint();
}

// The edition dashboard is held as a plain component, so the cast finds out whether it can
// refresh. With a sale dashboard or the customer view the pointer is null, the cast gives null and
// nothing happens.
void App_CustomerDashboard::refresh() {
    if (auto* dashboard = dynamic_cast<EditionDashboard*>(editionDashboard.get())) dashboard->refresh();
}

// The components are built once and reused by later logins, which is why the caption has to be
// renewed here. The first call only builds; it does not go through refresh.
void App_CustomerDashboard::activate() {
    if (built) {
        // The logout button names whoever is logged in now; what the last
        // user changed shows.
        toolBar.setButtonCaption(LogoutCommand, logoutCaption());
        refresh();
        return;
    }
    build();
    built = 1;
}

void App_CustomerDashboard::build() {
    // A sale dashboard takes precedence; the shell screens are asked for an edition dashboard only
    // when there is none. Both pointers may stay null, and then the customer view fills the
    // content area.
    saleDashboard = createSaleDashboard(App_Software::getInstance());
    if (saleDashboard) {
        saleDashboard->setCustomerDashboard(this);
    } else if (ShellScreens* screens = getShellScreens()) {
        editionDashboard = screens->createEditionDashboard(this);
    }
    buildToolBar();
    addColumn(fill);
    // The tool bar's row, a gap of 10, and the rest for the content area.
    addRow(50);
    addRow(10);
    addRow(fill);
    add(&toolBar, 0, 0);
    add(&contentArea, 0, 2);
    // Runs in every edition, even when the view is not laid out, because selectCustomer writes to
    // its grid whichever dashboard is shown.
    buildCustomerView();
    qelComponent* dashboard = saleDashboard ? static_cast<qelComponent*>(saleDashboard.get()) : editionDashboard.get();
    if (dashboard) {
        // A dashboard gets a single cell that fills the area. The customer view adds its own rows
        // and columns to the same panel, so only one of the two branches may run.
        contentArea.addColumn(fill);
        contentArea.addRow(fill);
        contentArea.add(dashboard, 0, 0);
    } else {
        layOutCustomerView();
    }
}

void App_CustomerDashboard::buildToolBar() {
    const App_Software& edition = App_Software::getInstance();
    const qelColor face = themeWindowBackgroundColor();
    const qelColor text = themeWindowForegroundColor();
    auto button = [&](const char16_t* caption, int id, const char16_t* file) {
        toolBar.addButton(caption, id, standardButtonImagePath(file), 1, 2, 1, face, text);
    };
    auto gapAndSeparator = [&] {
        toolBar.addSpace(10);
        toolBar.addSeparator();
    };
    button(u"Settings", SettingsCommand, u"administration.gif");
    toolBar.addSeparator();
    button(u"Colors", ColorsCommand, u"productmodifiers.gif");
    toolBar.addSeparator();
    button(u"Change Password", ChangePasswordCommand, u"changepassword.gif");
    if (edition.isRental()) {
        gapAndSeparator();
        button(u"Return Rental", ReturnRentalCommand, u"returnrental.gif");
    }
    gapAndSeparator();
    toolBar.addMenuButton(u"Work Shift", WorkShiftCommand, standardButtonImagePath(u"clockin.gif"), 1, 2, face, text);
    if (!edition.isSalon()) {
        toolBar.addPopupItem(WorkShiftCommand, u"Clock In", ClockInCommand);
        toolBar.addPopupItem(WorkShiftCommand, u"Clock Out", ClockOutCommand);
    }
    if (edition.keepsCashierShifts()) {
        // Command 0 has no case in runToolBarCommand, so choosing the dashed line does nothing.
        toolBar.addPopupItem(WorkShiftCommand, u"-----------", 0);
        toolBar.addPopupItem(WorkShiftCommand, u"Start Cashier Shift", StartCashierShiftCommand);
        toolBar.addPopupItem(WorkShiftCommand, u"Close Cashier Shift", CloseCashierShiftCommand);
    }
    gapAndSeparator();
    toolBar.addButton(logoutCaption(), LogoutCommand, standardButtonImagePath(u"logout.gif"), 1, 2, 1, face, text);
    gapAndSeparator();
    button(u"Toggle Theme", ToggleThemeCommand, u"toggletaxable.gif");
    toolBar.setActionHandler(this);
}

// Returns 0 without touching the output arguments when no customer is selected, so a caller must
// test the result before reading them.
int App_CustomerDashboard::getSelectedCustomer(qelString& customerId, qelString& name, int& isWalkInFlag) {
    if (selectedCustomerId.isEmpty()) return 0;
    customerId = selectedCustomerId;
    name = selectedCustomerName;
    isWalkInFlag = isWalkIn(selectedCustomerId) ? 1 : 0;
    return 1;
}

void App_CustomerDashboard::showAdministration() {
    if (adminPanelListener) adminPanelListener->showAdminPanel(getId());
}

// Customer view buttons are recognised by their own id. The tool bar has one id for all its
// buttons, so there the command id tells them apart.
void App_CustomerDashboard::actionPerformed(ActionEvent* event) {
    if (runCustomerViewButton(event->getSourceId())) return;
    if (event->getSourceId() == toolBar.getId()) runToolBarCommand(event->getCommandId());
}

void App_CustomerDashboard::runToolBarCommand(int64_t commandId) {
    switch (commandId) {
        case SettingsCommand: showAdministration(); break;
        case ChangePasswordCommand: {
            App_ChangePassword dialog;
            dialog.showModal(this);
            break;
        }
        case LogoutCommand:
            if (appController) appController->logout();
            break;
        case ClockInCommand:
        case ClockOutCommand: {
            // One screen serves both commands: 1 clocks in, 0 clocks out.
            const int mode = commandId == ClockInCommand ? 1 : 0;
            openShellScreen(this, u"The clock card", [&](ShellScreens& s) { return s.showClockCard(this, mode); });
            break;
        }
        case StartCashierShiftCommand:
            openShellScreen(this, u"The cashier shift screen",
                            [&](ShellScreens& s) { return s.showStartCashierShift(this); });
            break;
        case CloseCashierShiftCommand:
            openShellScreen(this, u"The cashier shift screen",
                            [&](ShellScreens& s) { return s.showCloseCashierShift(this); });
            break;
        case ToggleThemeCommand: toggleTheme(); break;
        case ColorsCommand: {
            ThemeDefinitionDialog dialog;
            dialog.showModal(this);
            break;
        }
        case ReturnRentalCommand: returnRental(); break;
        default: break;
    }
}

void App_CustomerDashboard::returnRental() {
    ShellScreens* screens = getShellScreens();
    // Asked before any input, so that nobody types a Sku for a return that cannot be carried out.
    if (!screens || !screens->offersRentalReturn()) {
        sayNotInThisBuild(this, u"The rental return");
        return;
    }
    // Declared outside the loop, so a repeated prompt is handed the previous entries.
    qelString sku, serial;
    // Cancelling the prompt or finding the product ends the loop early. After a fifth unknown Sku
    // the method ends with the same error message as before.
    for (int attempt = 0; attempt < kReturnAttempts; ++attempt) {
        if (!askTwoValues(this, u"Enter or scan the returned product Sku", sku, u"Serial Number", serial,
                          u"Returned product Serial Number", -1, -1, -1))
            return;
        Product product;
        // Only the Sku is checked here; the serial number is passed on as typed, together with the
        // key of the product found.
        if (product.loadBySku(sku)) {
            screens->returnRentalProduct(this, product.getUid(), serial, qelString());
            return;
        }
        showErrorMessage(u"Invalid Sku", qelString());
    }
}
