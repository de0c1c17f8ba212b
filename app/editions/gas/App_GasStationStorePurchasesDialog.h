#pragma once
// "Store Purchase Invoice": the shop's purchases of a day as supplier
// invoices; each line is stored as soon as its form is accepted, and can be
// edited or deleted.

#include "app/editions/gas/GasInvoiceDialog.h"
#include "ui/core/qelMouseHandler.h"
#include "ui/tables/qelGridMemory.h"

class GasStationStorePurchase;

class App_GasStationStorePurchasesDialog : public GasInvoiceDialog, public qelMouseHandler {
public:
    explicit App_GasStationStorePurchasesDialog(const qelString& date);
    ~App_GasStationStorePurchasesDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override { finish(1); }
    void cancelPressed() override { finish(0); }
    void mouseEvent(MouseEvent* event) override;

    void addItem();
    void editItem();
    void deleteItem();

    qelGridMemory grid;
    qelButton addButton, editButton, deleteButton, closeButton;

protected:
    void clearLines() override;
    bool loadLines(const qelString& vendorKey, const qelString& invoiceNo) override;
    void otherAction(ActionEvent* event) override;

private:
    void showLine(int64_t row, const GasStationStorePurchase& line);
    void showTotal();
};
