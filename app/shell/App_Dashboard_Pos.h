#pragma once
// The retail edition's sale dashboard, and the one design that the
// wholesale, title-rental and jewelry dashboards share: the selected
// customer's profile panel above a tool bar of the everyday sale commands
// (new, edit and select order, quotes, layaway, and per edition a repair
// order or the price and inventory checks).

#include <memory>
#include <vector>

#include "app/shell/CustomerProfileView.h"
#include "app/shell/ICustomerDashboard.h"
#include "ui/core/qelActionHandler.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelToolBar.h"

class Product;

class App_Dashboard_Pos : public qelTablePanel, public qelActionHandler {
public:
    // What a tool bar button does.
    enum Action { NewOrder, EditOrder, SelectOrder, Quote, Layaway, Repair, PriceCheck, InventoryCheck };
    struct Command {
        const char16_t* caption;
        int commandId;
        const char16_t* picture;
        Action action;
    };

    App_Dashboard_Pos();
    ~App_Dashboard_Pos() override;

    // Registers the profile panel as the home dashboard's customer listener.
    void setCustomerDashboard(ICustomerDashboard* dashboard);
    void actionPerformed(ActionEvent* event) override;

    qelToolBar& getToolBar() { return toolBar; }
    // Null when the customer screens are not part of this build.
    CustomerProfileView* getProfilePanel() { return profilePanel.get(); }
    const std::vector<Command>& getCommands() const { return commands; }

    // The text of the price or inventory check's information box.
    static qelString productInformation(const Product& product, bool quantityFirst);

protected:
    // The profile panel above a 30-pixel band (or filling the top, for the
    // jewelry edition's layout), the tool bar along the bottom.
    enum Layout { BandedLayout, FullLayout };
    App_Dashboard_Pos(std::vector<Command> editionCommands, Layout layout);

private:
    void buildToolBar();
    void layoutDashboard(Layout layout);
    void run(Action action);
    void newOrder();
    void editOrder();
    void selectOrder();
    void checkProduct(const char16_t* title, bool quantityFirst);
    void refreshProfile();

    std::unique_ptr<CustomerProfileView> profilePanel;
    qelToolBar toolBar;
    ICustomerDashboard* customerDashboard = nullptr;
    std::vector<Command> commands;
};
