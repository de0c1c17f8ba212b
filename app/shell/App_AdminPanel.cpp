/*
 * Turns the static button table into the buttons of the card and carries out what a pressed button
 * stands for. The constructor picks the rows that the edition places and whose screen or menu is
 * available, then lays them out. A press runs from actionPerformed to press, which checks the
 * right and then opens a screen, shows a menu, runs the restaurant set-up or tells the exit
 * listener. Screens are opened through the installed ShellScreens, and menu items are filtered by
 * the same offer check as the buttons.
 */
#include "app/shell/App_AdminPanel.h"

#include "app/shell/CurrentUserRights.h"
#include "app/shell/ShellScreens.h"
#include "foundation/App_Software.h"
#include "foundation/qelApplication.h"
#include "foundation/qelPoint.h"
#include "foundation/qelUtilities.h"
#include "records/EmployeePermissions.h"
#include "records/SMSCarrier.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelGeneralInputDialog.h"
#include "ui/widgets/qelPopupMenu.h"

namespace {

// The grid: 5 button columns between margins and gaps, 12 button rows.
constexpr int kColumns[] = {25, qelTablePanel::fillSize, 10, qelTablePanel::fillSize, 10, qelTablePanel::fillSize,
                            10, qelTablePanel::fillSize, 10, qelTablePanel::fillSize, 25};
// Row 0 is the title and row 24 the bottom margin. Between them the odd rows 1 to 23 hold buttons
// and the even ones are gaps.
constexpr int kRowCount = 25;

ShellScreens* screens() { return getShellScreens(); }

bool offers(AdminScreen screen) {
    ShellScreens* s = screens();
    // With no ShellScreens installed nothing is offered, which leaves the screen buttons off the
    // card.
    return s && s->offersAdminScreen(screen);
}

// The caption can differ from the table's label, and findButton and placedLabels work with the
// caption.
qelString captionOf(const App_AdminPanel::ButtonSpec& spec) {
    if (qelString(spec.label) == u"Suppliers" && App_Software::getInstance().isCellular())
        return u"Suppliers and Carriers";
    return spec.label;
}

// The items of the menu that this build has, in their order.
std::vector<const App_AdminPanel::MenuItem*> offeredItems(App_AdminPanel::Action menu) {
    std::vector<const App_AdminPanel::MenuItem*> out;
    for (const App_AdminPanel::MenuItem& item : App_AdminPanel::menuItems()) {
        if (item.menu != menu) continue;
        // The calculator is started as a separate program, so it is listed without asking for its
        // screen.
        bool calculator = menu == App_AdminPanel::Action::UtilitiesMenu && item.id == App_AdminPanel::calculatorItem;
        if (calculator || offers(item.screen)) out.push_back(&item);
    }
    return out;
}

}  // namespace

App_AdminPanel::App_AdminPanel() {
    buildButtons();
    layoutButtons();
}

App_AdminPanel::~App_AdminPanel() = default;

bool App_AdminPanel::isOffered(const ButtonSpec& spec) const {
    switch (spec.action) {
        case Action::Screen: return offers(spec.screen);
        case Action::EmployeesMenu:
        case Action::UtilitiesMenu:
        // A menu button is left off when none of its items is available, so a press does not open
        // an empty menu.
        case Action::ReportsMenu: return !offeredItems(spec.action).empty();
        case Action::RestaurantSetup:
        case Action::Exit: return true;
    }
    return false;
}

void App_AdminPanel::buildButtons() {
    titleLabel.setText(u"Settings");
    titleLabel.setAlignment(qelAlignCenter);
    titleLabel.setFont(u"Arial", 24, 1, 1);
    const qelString folder = getApplication().getImagesFolder() + getPathSeparator();
    for (const ButtonSpec& spec : buttonTable()) {
        // Decided once, at construction: ShellScreens and the edition have to be set up before the
        // panel is created.
        if (!spec.placed() || !isOffered(spec)) continue;
        auto button = std::make_unique<qelButton>();
        button->setText(captionOf(spec));
        button->setActionHandler(this);
        button->setImage(folder + spec.icon, 0);
        // A negative red skips the text colour too, so both stay with the theme.
        if (spec.background[0] >= 0) {
            button->setBackgroundColor(qelColor(spec.background[0], spec.background[1], spec.background[2]));
            button->setForegroundColor(qelColor(spec.text[0], spec.text[1], spec.text[2]));
        }
        button->setDisplayStyle(3);
        // The pointer stays valid because the table is a static that is never changed.
        buttons.push_back({&spec, std::move(button)});
    }
}

void App_AdminPanel::layoutButtons() {
    for (int size : kColumns) addColumn(size);
    addRow(80);
    // Odd rows share the free height, even rows are gaps of 5.
    for (int row = 1; row < kRowCount - 1; ++row) addRow(row % 2 ? fillSize : 5);
    addRow(fillSize);
    add(&titleLabel, 0, 0, 11, 1);
    for (Placed& p : buttons) add(p.button.get(), p.spec->column, p.spec->row);
}

qelButton* App_AdminPanel::findButton(const qelString& label) {
    for (Placed& p : buttons)
        if (p.button->getText() == label) return p.button.get();
    return nullptr;
}

std::vector<qelString> App_AdminPanel::placedLabels() const {
    std::vector<qelString> out;
    for (const Placed& p : buttons) out.push_back(p.button->getText());
    return out;
}

void App_AdminPanel::actionPerformed(ActionEvent* event) {
    for (const Placed& p : buttons)
        if (event->getSourceId() == p.button->getId()) {
            press(p);
            return;
        }
}

bool App_AdminPanel::hasRight(const ButtonSpec& spec) {
    if (!spec.right) return true;
    EmployeePermissions* rights = getCurrentUserPermissions();
    // Without a current user's permissions the press is refused, just as when the right is 0.
    if (rights && rights->*spec.right) return true;
    showErrorMessage(u"You do not have the proper permissions to access this feature", u"Unauthorized");
    return false;
}

void App_AdminPanel::press(const Placed& placed) {
    const ButtonSpec& spec = *placed.spec;
    if (!hasRight(spec)) return;
    switch (spec.action) {
        case Action::Screen: openScreen(spec.screen); break;
        case Action::EmployeesMenu:
        case Action::UtilitiesMenu:
        case Action::ReportsMenu: showMenu(placed); break;
        case Action::RestaurantSetup: setUpRestaurant(); break;
        case Action::Exit:
            // Without a listener the press does nothing.
            if (exitListener) exitListener->exitRequested(getId());
            break;
    }
}

void App_AdminPanel::openScreen(AdminScreen screen) {
    openShellScreen(this, u"This screen", [this, screen](ShellScreens& s) { return s.showAdminScreen(this, screen); });
}

void App_AdminPanel::showMenu(const Placed& placed) {
    const std::vector<const MenuItem*> items = offeredItems(placed.spec->action);
    qelPopupMenu menu;
    for (const MenuItem* item : items) {
        // No separator at the top: if Setup is not available, Schedule comes first and its
        // separator is dropped.
        if (item->separatorBefore && item != items.front()) menu.addSeparator();
        menu.addItem(item->text, item->id, 1);
    }
    const qelButton& button = *placed.button;
    // The lower left corner of the button, so the menu drops down below it; the menu wants screen
    // coordinates.
    qelPoint at(button.getX(), button.getY() + button.getHeight());
    clientToScreen(&at);
    const int chosen = menu.show(at.x, at.y, getWindow());
    for (const MenuItem* item : items) {
        // An id that matches no item opens nothing.
        if (item->id != chosen) continue;
        // The calculator's id counts only within the Utilities menu, because ids are unique per
        // menu and not across menus.
        if (placed.spec->action != Action::UtilitiesMenu || chosen != calculatorItem) openScreen(item->screen);
        else if (!startCalculator())
            showInfoMessage(u"No calculator program is installed. Install gnome-calculator, galculator or xcalc "
                            u"to use the Standard Calculator.",
                            u"Standard Calculator");
        return;
    }
}

void App_AdminPanel::setUpRestaurant() {
    qelGeneralInputDialog dialog;
    dialog.setTitle(u"Restaurant Setup");
    dialog.setDialogWidth(400);
    RestaurantType type;
    // Stands unless the saved type is delivery only or diner only.
    qelString current = u"DinerAndDelivery";
    if (type.isDeliveryOnly()) current = u"DeliveryOnly";
    else if (type.isDinerOnly()) current = u"DinerOnly";
    dialog.addComboBox(u"restauranttype", u"Restaurant Type",
                       {{u"DinerAndDelivery", u"Diner and Delivery"},
                        {u"DinerOnly", u"Diner Only"},
                        {u"DeliveryOnly", u"Delivery Only"}},
                       current, -1, 0);
    dialog.showModal(this);
    // A result of 0 leaves the saved type untouched.
    if (dialog.getResult() == 0) return;
    const qelString chosen = dialog.getValue(u"restauranttype");
    if (chosen.equalsNoCaseCStr(u"DinerOnly")) type.setDinerOnly();
    else if (chosen.equalsNoCaseCStr(u"DeliveryOnly")) type.setDeliveryOnly();
    else type.setDinerAndDelivery();
    qelString error;
    if (type.save(error))
        showInfoMessage(u"You must restart the application in order for these changes to take effect", qelString());
    else
        showErrorMessage(error, u"Error");
}
