#pragma once
// "Fuel Purchase Invoice": the fuel deliveries of a day as supplier
// invoices, a line per fuel grade with its volumes, its net cost and four
// taxes per unit; the tax amount and the total cost per unit are worked out
// as the user types. Save replaces the invoice's lines in one transaction.

#include "app/editions/gas/GasInvoiceDialog.h"
#include "records/BusinessSettings.h"
#include "ui/core/qelDataChangeHandler.h"
#include "ui/tables/qelGroupedRowsDataEntry.h"

class App_FuelPurchasesDialog : public GasInvoiceDialog, public qelDataChangeHandler {
public:
    explicit App_FuelPurchasesDialog(const qelString& date);
    ~App_FuelPurchasesDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override { saveInvoice(); }
    void cancelPressed() override { finish(0); }
    void dataChanged(ChangeEvent* event) override;

    // Refuses a new invoice whose vendor and number exist already; false
    // after saying why, the screen open with what was typed.
    bool saveInvoice();
    void computeLine(int rowId);

    BusinessSettings settings;
    qelGroupedRowsDataEntry grid;
    qelLabel taxTotalLabel;
    qelTextField taxTotalField;
    qelButton saveButton, cancelButton;

protected:
    void clearLines() override;
    bool loadLines(const qelString& vendorKey, const qelString& invoiceNo) override;
    void otherAction(ActionEvent* event) override;

private:
    int addGradeRow(const qelString& key, const qelString& name);
    double cell(int rowId, const char16_t* column);
    void showTotals();
};
