#pragma once
// The "Admin" card: under the title "Settings", a grid of large picture
// buttons, one for each set-up and back-office screen of the running edition,
// and "Exit Administration". A button that needs a right checks it at every
// press. The screens belong to later parts of the program and are reached
// through the installed ShellScreens; a button whose screen this build does
// not have is left off the card.

#include <memory>
#include <vector>

#include "app/shell/AdminScreen.h"
#include "app/shell/ExitEventListener.h"
#include "ui/core/qelActionHandler.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"

class EmployeePermissions;

class App_AdminPanel : public qelTablePanel, public qelActionHandler {
public:
    // What a button does when pressed.
    enum class Action { Screen, EmployeesMenu, UtilitiesMenu, ReportsMenu, RestaurantSetup, Exit };

    // One place of the card's grid.
    struct ButtonSpec {
        const char16_t* label;
        const char16_t* icon;
        int column;
        int row;
        // The editions (and the fulfilment flag) that place the button.
        bool (*placed)();
        // The right the press checks; null for none.
        int EmployeePermissions::*right;
        // Background and text colour as RGB; a negative red keeps the theme's.
        int background[3];
        int text[3];
        Action action;
        AdminScreen screen;
    };

    // One item of the three menus.
    struct MenuItem {
        Action menu;
        const char16_t* text;
        int id;
        // Separator before the item.
        bool separatorBefore;
        AdminScreen screen;
    };

    App_AdminPanel();
    ~App_AdminPanel() override;

    void setExitEventListener(ExitEventListener* listener) { exitListener = listener; }
    void actionPerformed(ActionEvent* event) override;

    // The button with that caption placed on the card, or null.
    qelButton* findButton(const qelString& label);
    // The placed buttons' captions, column by column.
    std::vector<qelString> placedLabels() const;

    // The whole table, every edition's places.
    static const std::vector<ButtonSpec>& buttonTable();
    static const std::vector<MenuItem>& menuItems();
    // The id of the Standard Calculator item of the Utilities menu.
    static constexpr int calculatorItem = 5;

    qelLabel titleLabel;

private:
    struct Placed {
        const ButtonSpec* spec;
        std::unique_ptr<qelButton> button;
    };

    void buildButtons();
    void layoutButtons();
    bool isOffered(const ButtonSpec& spec) const;
    bool hasRight(const ButtonSpec& spec);
    void press(const Placed& placed);
    void openScreen(AdminScreen screen);
    void showMenu(const Placed& placed);
    void setUpRestaurant();

    ExitEventListener* exitListener = nullptr;
    std::vector<Placed> buttons;
};
