#pragma once
// The received inventory screen: this month's receipts at first, filtered by
// a date range, a purchase order number and a supplier, with Edit Item and
// Delete Item on the selected receipt.

#include "app/products/App_ReceivedInventoryHistory.h"
#include "ui/core/qelDialog.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelTextField.h"

class App_ReceivedInventoryHistoryDialog : public qelDialog {
public:
    App_ReceivedInventoryHistoryDialog();
    ~App_ReceivedInventoryHistoryDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override;
    void cancelPressed() override;
    void actionPerformed(ActionEvent* event) override;

    void applyFilters();
    int getResult() const { return result; }

    App_ReceivedInventoryHistory panel;
    qelLabel startLabel, endLabel, orderLabel, supplierLabel;
    qelTextField startField, endField, orderField, supplierField;
    qelButton startButton, endButton, supplierButton, editButton, deleteButton, closeButton;

private:
    void chooseDate(qelString& date, qelTextField& field);
    void chooseSupplier();

    qelString startDate;
    qelString endDate;
    qelString supplierKey;
    qelString productKey;
    int result = 0;
};
