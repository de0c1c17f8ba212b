#pragma once
// The "Main" card after a login: the tool bar of the logged-in user's
// commands (administration, colours, password, work shift, logout, theme and,
// in the rental edition, the return of a rented item) above the content area
// in which the edition's sale dashboard stands. An edition without a sale
// dashboard of this build gets the customer view instead: a search by name
// or telephone, the selected customer, and the work that needs a customer.
// The selected customer is what ICustomerDashboard reports in every edition.

#include <memory>

#include "app/shell/AdminPanelListener.h"
#include "app/shell/IAppController.h"
#include "app/shell/ICustomerDashboard.h"
#include "ui/core/qelActionHandler.h"
#include "ui/core/qelDataChangeHandler.h"
#include "ui/core/qelTablePanel.h"
#include "ui/tables/qelTable.h"
#include "ui/tables/qelTableListener.h"
#include "ui/tables/qelTextGrid.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelSeparator.h"
#include "ui/widgets/qelTextField.h"
#include "ui/widgets/qelToolBar.h"

class App_Dashboard_Pos;
class App_Software;

class App_CustomerDashboard : public qelTablePanel,
                              public qelActionHandler,
                              public qelDataChangeHandler,
                              public qelTableListener,
                              public ICustomerDashboard {
public:
    enum Command {
        SettingsCommand = 1001,
        ChangePasswordCommand = 1002,
        LogoutCommand = 1003,
        ClockInCommand = 1004,
        ClockOutCommand = 1005,
        StartCashierShiftCommand = 1006,
        CloseCashierShiftCommand = 1007,
        ToggleThemeCommand = 1099,
        WorkShiftCommand = 880,
        ColorsCommand = 1991,
        ReturnRentalCommand = 9001
    };

    App_CustomerDashboard();
    ~App_CustomerDashboard() override;

    void setAppController(IAppController* controller) { appController = controller; }
    void setAdminPanelListener(AdminPanelListener* listener) { adminPanelListener = listener; }
    // Builds the dashboard at the first login; later logins only put the new
    // user's name on the logout button.
    void activate();
    // Brings the edition's dashboard up to date after the Admin card.
    void refresh();
    int canClose() override { return 1; }
    void actionPerformed(ActionEvent* event) override;
    void dataChanged(ChangeEvent* event) override;
    void constantCellClicked(qelTable* table, int64_t row, const qelString& columnName) override;

    // --- ICustomerDashboard ---
    int getSelectedCustomer(qelString& customerId, qelString& name, int& isWalkIn) override;
    void setCustomerChangeListener(CustomerChangeListener* listener) override { customerListener = listener; }
    void showAdministration() override;

    // Makes the customer with that key (or the walk-in customer) the selected
    // one and tells the listener; an empty, unknown or already selected key
    // changes nothing.
    void selectCustomer(const qelString& customerId);
    // No customer selected any more, in the customer view and in the sale
    // dashboard's profile: the next user starts without the last one's.
    void clearSelectedCustomer();

    // "currenttheme.txt" in the application folder: the last chosen theme name.
    void loadCurrentTheme();
    void toggleTheme();

    int isBuilt() const { return built; }
    qelToolBar& getToolBar() { return toolBar; }
    qelTablePanel& getContentArea() { return contentArea; }
    // The edition's sale dashboard, null when the customer view stands in its place.
    App_Dashboard_Pos* getSaleDashboard() { return saleDashboard.get(); }
    // The restaurant, salon, gas station or cellphone dashboard, or null.
    qelComponent* getEditionDashboard() { return editionDashboard.get(); }

    // The customer view's components.
    qelTablePanel searchPanel;
    qelTablePanel selectedCustomerPanel;
    qelTable resultsTable;
    qelLabel lastNameLabel;
    qelLabel firstNameLabel;
    qelLabel telephoneLabel;
    qelTextField lastNameField;
    qelTextField firstNameField;
    qelTextField telephoneField;
    qelButton newCustomerButton;
    qelButton editCustomerButton;
    qelButton sendEmailButton;
    qelButton newOrderButton;
    qelButton editOrderButton;
    qelButton giftCardButton;
    qelSeparator separator;
    qelTextGrid selectedCustomerGrid;

private:
    void build();
    void buildToolBar();
    void buildCustomerView();
    void layOutCustomerView();
    void runToolBarCommand(int64_t commandId);
    bool runCustomerViewButton(int64_t sourceId);
    void returnRental();
    void showCustomerLines(const qelString& name, const std::vector<qelString>& plainLines);
    // The selected customer's key and whether it is the walk-in customer.
    bool isWalkIn(const qelString& customerId) const;
    // Tells the listener the selected id with an empty name.
    void confirmSelection();

    void newCustomer();
    void editCustomer();
    void sendEmail();
    void newOrder();
    void editOrder();

    IAppController* appController = nullptr;
    int built = 0;
    qelToolBar toolBar;
    qelTablePanel contentArea;
    std::unique_ptr<App_Dashboard_Pos> saleDashboard;
    // The dashboard of an edition built above the shell, when there is one.
    std::unique_ptr<qelComponent> editionDashboard;
    AdminPanelListener* adminPanelListener = nullptr;
    CustomerChangeListener* customerListener = nullptr;
    qelString selectedCustomerId;
    qelString selectedCustomerName;
};

// Path of "currenttheme.txt".
qelString currentThemeFilePath();
// The theme that follows the named one in the cycle silver, green, black,
// taupe, white, creme; any other name is followed by silver.
qelString nextThemeName(const qelString& current);
