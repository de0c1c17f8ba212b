#pragma once
// The restaurant edition's working screen: a menu of twelve large buttons,
// the floor plan for dine-in orders and the lists of today's open delivery
// and take-out orders, one card at a time. From here orders are opened in
// the sale screen, and the kitchen monitor, the reservations, the cash tip
// and expense entries and the cash drawer are reached.

#include <array>

#include "app/editions/restaurant/App_TableSelectorPanel.h"
#include "app/shell/EditionDashboard.h"
#include "ui/core/qelActionHandler.h"
#include "ui/core/qelCardPanel.h"
#include "ui/core/qelMouseHandler.h"
#include "ui/core/qelTablePanel.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelButton.h"

class ICustomerDashboard;

class App_Dashboard_Restaurant : public qelTablePanel,
                                 public qelActionHandler,
                                 public qelMouseHandler,
                                 public EditionDashboard {
public:
    enum Command {
        NewDelivery,
        NewTakeout,
        NewDineIn,
        DeliveryStatus,
        OpenOrders,
        Reservations,
        KitchenMonitor,
        DinerSeating,
        CashTips,
        Expense,
        OpenCashDrawer,
        CheckOrderStatus,
        CommandCount
    };
    static constexpr int backButtonCommand = 8701;

    App_Dashboard_Restaurant();
    ~App_Dashboard_Restaurant() override;

    // Reloads the floor plan (the designer may have changed it).
    void refresh() override;
    void setCustomerDashboard(ICustomerDashboard* dashboard) { customerDashboard = dashboard; }
    // 1 with the id of the customer selected on the home screen, else 0 with an empty id.
    int getSelectedCustomerId(qelString& customerId);
    void actionPerformed(ActionEvent* event) override;
    void mouseEvent(MouseEvent* event) override;

    void refreshOpenOrders();
    void changeDeliveryStatus(int64_t row, const qelString& kind);
    void run(Command command);

    qelCardPanel cardPanel;
    App_TableSelectorPanel dinerSeatingPanel;
    qelTablePanel menuPanel, deliveriesPanel;
    qelGridMemory deliveryOrdersList, takeoutOrdersList;
    std::array<qelButton, CommandCount> menuButtons;
    int isDeliveryOnly = 0;
    int isDinerOnly = 0;
    ICustomerDashboard* customerDashboard = nullptr;

private:
    void buildComponents();
    void layoutPanels();
    void declareOrderList(qelGridMemory& list, const qelString& title);
    void openOrderFromList(qelGridMemory& list);
    void openCashDrawerByHand();
    void reportMoneyEntry(bool tip);
    void pickOpenOrder();
    void findAnyOrder();
};
