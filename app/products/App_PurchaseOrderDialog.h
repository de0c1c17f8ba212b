#pragma once
// The purchase order screen: the order panel with Save and Close, Close and
// Delete Order. Closing with unsaved changes asks whether to save them.

#include "app/products/App_PurchaseOrder.h"
#include "ui/core/qelDialog.h"
#include "ui/widgets/qelButton.h"

class App_PurchaseOrderDialog : public qelDialog {
public:
    App_PurchaseOrderDialog();
    ~App_PurchaseOrderDialog() override;

    void windowOpening(WindowEvent* event) override;
    int windowClosing(WindowEvent* event) override;
    void acceptPressed() override;
    void cancelPressed() override;
    void actionPerformed(ActionEvent* event) override;

    bool saveAndClose();
    void cancel();
    int getResult() const { return result; }

    App_PurchaseOrder panel;
    qelButton saveCloseButton, closeButton, deleteButton;

private:
    int result = 0;
};
