#pragma once
// The gas station's home screen: one business day, chosen on a calendar
// strip, as seven tables: fuel sales and purchases per fuel type, expenses
// per payee, store sales and purchases per POS code, tenders per tender
// type and collected taxes per tax id. From them the day's entry screens,
// the fuel summaries and reconciliation, and the Live Monitor open.

#include <memory>

#include "ui/core/qelActionHandler.h"
#include "ui/core/qelSelectionHandler.h"
#include "ui/core/qelTablePanel.h"
#include "ui/tables/qelMultiGrid.h"
#include "ui/tables/qelMultiGridListener.h"
#include "app/shell/EditionDashboard.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelHorizontalCalendar.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelSeparator.h"

class ICustomerDashboard;

class App_Dashboard_Gas : public qelTablePanel,
                          public EditionDashboard,
                          public qelActionHandler,
                          public qelMultiGridListener,
                          public qelSelectionHandler {
public:
    App_Dashboard_Gas();
    ~App_Dashboard_Gas() override;

    void setHost(ICustomerDashboard* value) { host = value; }
    void actionPerformed(ActionEvent* event) override;
    void multiGridCommand(int gridId, const qelString& command, const qelString& groupName, int groupKey,
                          int rowIndex) override;
    void multiGridCellButtonPressed(int, const qelString&, const qelString&, int, int) override {}
    void selectionChanged(SelectionEvent* event) override;

    // The fuel grades as they stand now, and the day's tables over them
    // (after a login, on the way back from the administration card, after
    // the Live Monitor imported the forecourt's files).
    void refresh() override;
    void loadFuelGrades();
    void reloadDay();
    void loadFuelSales();
    void loadFuelPurchases();
    void loadStoreSales();
    void loadStorePurchases();
    void loadTenders();
    void loadCollectedTaxes();
    void loadExpenses();
    void openLiveMonitor();
    qelString getDay() const { return calendar.getDate(); }

    qelTablePanel headerPanel;
    qelSeparator separator;
    qelLabel titleLabel, dateLabel;
    qelHorizontalCalendar calendar;
    qelButton liveMonitorButton;
    qelMultiGrid grid;
    int fuelSalesTable = -1, fuelPurchasesTable = -1, storeSalesTable = -1, storePurchasesTable = -1,
        tendersTable = -1, taxesTable = -1, expensesTable = -1;

private:
    void addRecord(int table);
    void editRecord(int table, int rowIndex);
    void openReport(const qelString& command);
    // Says when a row typed in was refused or was stored already.
    void reportSave(bool saved, int existing, const qelString& message);
    qelString rowId(int table, int rowIndex);

    ICustomerDashboard* host = nullptr;
};

// The dashboard, held by the home dashboard owner.
std::unique_ptr<qelComponent> makeGasStationDashboard(ICustomerDashboard* owner);
