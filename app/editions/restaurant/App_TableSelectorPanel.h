#pragma once
// The restaurant's floor plan: one icon per table, on which the staff seat
// guests, reserve tables, start and reopen a table's dine-in order, ask who
// serves it and free the table again. The sale screen opened from a table
// tells the panel of every save, which links the order to the table or,
// once settled, frees it.

#include "app/sales/App_OrderSavelistener.h"
#include "records/FloorLayoutItem.h"
#include "ui/core/qelActionHandler.h"
#include "ui/core/qelMouseHandler.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelIconGrid.h"

class App_SaleDialog;

class App_TableSelectorPanel : public qelTablePanel,
                               public App_OrderSavelistener,
                               public qelMouseHandler,
                               public qelActionHandler {
public:
    // The seating menus' commands.
    enum Command { SeatCommand = 1, ReserveCommand = 2 };
    enum OrderCommand { NewOrEditCommand = 1, FreeCommand = 2, ServicedByCommand = 3 };

    App_TableSelectorPanel();
    ~App_TableSelectorPanel() override;

    void reloadTables();
    // The status line under the table's icon.
    void showTableStatus(const FloorLayoutItem& table);
    void orderSaved(const qelString& orderId, const qelString& orderNumber) override;
    void actionPerformed(ActionEvent* event) override;
    void mouseEvent(MouseEvent*) override {}

    static bool loadTableByUid(const qelString& key, FloorLayoutItem& table);
    static bool loadTableByOrderId(const qelString& orderKey, FloorLayoutItem& table);

    qelString currentTableKey;
    qelIconGrid iconGrid;

private:
    void buildLayout();
    // The seating menu of a free table; true when guests were seated.
    bool seatOrReserve(FloorLayoutItem& table, int x, int y);
    void tableWithoutOrder(App_SaleDialog& sale, FloorLayoutItem& table, const qelString& statusBefore, int x, int y);
    void tableWithOrder(App_SaleDialog& sale, FloorLayoutItem& table, int x, int y);
    void newOrder(App_SaleDialog& sale);
    void freeTable(FloorLayoutItem& table);
    void showServer(const qelString& orderId);
    int popUp(std::initializer_list<const char16_t*> items, int x, int y);
};
