#pragma once
// The cellphone store's dashboard: the airtime payments still to be
// processed with the carrier and the repairs still in the shop, a search of
// both by IMEI or telephone, a customer card with the customer's history,
// and the counter's commands (airtime payment, repair, sale, edit and
// select order).

#include <deque>

#include "app/shell/CustomerChangeListener.h"
#include "app/shell/ICustomerDashboard.h"
#include "ui/core/qelActionHandler.h"
#include "ui/core/qelMouseHandler.h"
#include "ui/core/qelTablePanel.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelTextField.h"
#include "ui/widgets/qelToolBar.h"

class Customer;
class ReadOnlyCursor;

class App_Dashboard_Cellphone : public qelTablePanel,
                                public qelActionHandler,
                                public qelMouseHandler,
                                public CustomerChangeListener {
public:
    // The most rows a list shows, newest first.
    static constexpr int listLimit = 251;
    // Shown for a payment or repair whose customer is gone.
    static const char16_t* const unknownCustomer;

    App_Dashboard_Cellphone();
    ~App_Dashboard_Cellphone() override;

    // The home dashboard, which tells this one when its customer changes
    // (none after a logout).
    void setCustomerDashboard(ICustomerDashboard* dashboard);
    void customerChanged(const qelString& customerId, const qelString& name, int isWalkIn) override;

    // processed 1: payments with a carrier confirmation; 0: those without.
    // An empty text sets no condition on its column.
    void loadAirtimePayments(int processed, const qelString& imei, const qelString& telephone);
    // completed 1: repaired or unrepairable, not yet picked up; 0: not
    // started or in progress.
    void loadRepairOrders(int completed, const qelString& imei, const qelString& telephone);
    // The last search of that list again.
    void reloadAirtimePayments();
    void reloadRepairOrders();

    // The customer the home dashboard has selected, for a sale; 0 when none.
    int getSaleCustomerId(qelString& customerId);

    void actionPerformed(ActionEvent* event) override;
    void mouseEvent(MouseEvent* event) override;

    const qelString& getSelectedCustomerId() const { return selectedCustomerId; }

    qelToolBar listToolBar;
    qelToolBar actionToolBar;
    qelTextField imeiField;
    qelTextField telephoneField;
    qelButton findImeiButton;
    qelButton findTelephoneButton;
    qelButton findCustomerButton;
    qelButton customerHistoryButton;
    qelGridMemory airtimeGrid;
    qelGridMemory repairGrid;
    qelTablePanel customerCard;
    qelLabel nameValue;
    qelLabel addressValue1;
    qelLabel addressValue2;
    qelLabel telephoneValue;
    qelLabel emailValue;

private:
    struct Search {
        qelString imei;
        qelString telephone;
        int flag = 0;
    };

    void buildToolBars();
    void buildGrids();
    void buildCustomerCard();
    void layOutPanel();
    // Runs the list's statement and fills the grid; false (the grid kept as
    // it was) when the statement cannot run.
    bool fillGrid(qelGridMemory& grid, const qelString& table, const qelString& condition,
                  const std::vector<qelString>& params, const std::vector<const char16_t*>& columns);
    // The IMEI and telephone conditions on the table.
    static void addSearchTerms(const qelString& table, const qelString& imei, const qelString& telephone,
                               qelString& condition, std::vector<qelString>& params);
    void runAction(int64_t command);
    void runListCommand(int64_t command);
    void findByImei();
    void findByTelephone();
    void findCustomer();
    // The customer card shows the customer (empty for a cleared one).
    void showSelectedCustomer(const Customer& customer);
    void showCustomerHistory();
    void editOrder();
    void selectOrder();
    qelLabel& captionLabel(const char16_t* text);

    qelString selectedCustomerId;
    Search airtimeSearch;
    Search repairSearch;
    ICustomerDashboard* customerDashboard = nullptr;
    std::deque<qelLabel> captions;
};
