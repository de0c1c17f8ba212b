/*
 * Declares the dialog that owns the adjustments panel by value, so panel and window live equally
 * long.
 */
#pragma once
// The stock adjustment screen: the adjustments panel and Close.

#include "app/products/App_InventoryAdjustments.h"
#include "ui/core/qelDialog.h"
#include "ui/widgets/qelButton.h"

class App_InventoryAdjustmentsDialog : public qelDialog {
public:
    App_InventoryAdjustmentsDialog();
    ~App_InventoryAdjustmentsDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override;
    void cancelPressed() override;
    void actionPerformed(ActionEvent* event) override;
    int getResult() const { return result; }

    App_InventoryAdjustments panel;
    qelButton closeButton;

private:
    // 1 after Close, 0 after a cancel; windowOpening resets it each time the window opens.
    int result = 0;
};
