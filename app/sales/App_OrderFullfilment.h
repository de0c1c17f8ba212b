#pragma once
// The shipment of one order: its customer, its lines with the quantities
// ordered and shipped so far, and, when entering shipments, the quantity to
// ship now. Saving stores one shipment row per line shipped and the lines'
// new shipped quantities together. In print mode the panel shows the order
// and prints its pick list.

#include <vector>

#include "records/OrderHeader.h"
#include "ui/core/qelActionHandler.h"
#include "ui/core/qelTablePanel.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/tables/qelTextGrid.h"
#include "ui/widgets/qelButtonMenu.h"

class OrderFullfilment;

class App_OrderFullfilment : public qelTablePanel, public qelActionHandler {
public:
    static constexpr int printMode = 1;
    static constexpr int enterMode = 0;

    App_OrderFullfilment();
    ~App_OrderFullfilment() override;

    // Print mode has no quantity to ship and no Save; enter mode no Print Picklist.
    void setMode(int value);
    int getMode() const { return mode; }

    // By the order's key or, failing that, its number.
    bool loadOrder(const qelString& orderKey);
    // Lets the user pick an order that is not voided and loads it.
    bool openOrder();
    bool saveShipments();
    // 1 to go on closing, 0 to stay: asks to save a modified grid.
    int confirmSaveChanges();
    int canClose() override { return confirmSaveChanges(); }

    void actionPerformed(ActionEvent* event) override;

    const OrderHeader& getOrder() const { return order; }

    qelButtonMenu commands;
    qelGridMemory lineGrid;
    qelTextGrid headerBox;

private:
    void buildMenu();
    void buildGrid();
    void addLineRow(int index, const OrderDetail& line);
    void fillHeaderBox(const qelString& customerId);
    void addHeaderRow(const qelString& label, const qelString& value);
    int cellNumber(int64_t row, const char16_t* column);
    // Checks the rows and gives the lines of updated their new shipped
    // quantities; fills the shipments to store. False after telling the user
    // why.
    bool collectShipments(OrderHeader& updated, std::vector<OrderFullfilment>& shipments, int& totalToShip);

    OrderHeader order;
    int mode = enterMode;
};
