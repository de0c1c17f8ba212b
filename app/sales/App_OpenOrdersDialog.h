#pragma once
// Picks one open order: holds the open-orders panel and hands back the
// chosen order number. Result 1 after a choice (or Enter), 0 after Cancel or
// Escape.

#include "app/sales/App_OpenOrdersPanel.h"
#include "app/sales/App_RecordSelectorListener.h"
#include "ui/core/qelDialog.h"

class App_OpenOrdersDialog : public qelDialog, public App_RecordSelectorListener {
public:
    App_OpenOrdersDialog();
    ~App_OpenOrdersDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override;
    void cancelPressed() override;
    void actionPerformed(ActionEvent* event) override;

    void selectionCancelled(qelComponent* source) override;
    void recordSelected(qelComponent* source, const qelString& key) override;

    void closeWithResult(int value);
    int getResult() const { return result; }
    // Empty unless an order was chosen.
    qelString getSelectedOrderNumber() const { return selectedOrderNumber; }

    App_OpenOrdersPanel panel;

private:
    int result = 0;
    qelString selectedOrderNumber;
};
