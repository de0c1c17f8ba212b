/*
 * Puts the purchase order panel in a window and maps its three buttons and the accept and cancel
 * actions onto it. Saving closes the window only if the panel's save succeeds, and result is 1
 * only then. Unsaved changes are dealt with in windowClosing, so cancel does not ask by itself.
 */
#include "app/products/App_PurchaseOrderDialog.h"

#include "ui/core/ActionEvent.h"
#include "ui/widgets/qelButton.h"

App_PurchaseOrderDialog::App_PurchaseOrderDialog() = default;

App_PurchaseOrderDialog::~App_PurchaseOrderDialog() = default;

void App_PurchaseOrderDialog::windowOpening(WindowEvent*) {
    setTitle(u"Purchase Order");
    setSize(1200, 720);
    setCentered(1);
    result = 0;
    setUpButtons(this, {{&saveCloseButton, u"Save and Close", u"ok.gif"},
                        {&closeButton, u"Close", u"cancel.gif"},
                        {&deleteButton, u"Delete Order", u"delete.gif"}});
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {180, qelTablePanel::fillSize, 180, 100}) pane->addColumn(c);
    for (int r : {qelTablePanel::fillSize, 15, 30}) pane->addRow(r);
    pane->add(&panel, 0, 0, 4);
    pane->add(&deleteButton, 0, 2);
    pane->add(&saveCloseButton, 2, 2);
    pane->add(&closeButton, 3, 2);
}

int App_PurchaseOrderDialog::windowClosing(WindowEvent*) { return panel.confirmClose() ? 1 : 0; }

bool App_PurchaseOrderDialog::saveAndClose() {
    // A refused save keeps the window open with the user's entries. After a successful one the
    // grid is unmodified, so confirmClose has nothing left to ask.
    if (!panel.saveOrder()) return false;
    result = 1;
    closeWindow();
    return true;
}

void App_PurchaseOrderDialog::cancel() {
    result = 0;
    closeWindow();
}

void App_PurchaseOrderDialog::acceptPressed() { saveAndClose(); }

void App_PurchaseOrderDialog::cancelPressed() { cancel(); }

void App_PurchaseOrderDialog::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == saveCloseButton.getId())
        saveAndClose();
    else if (source == closeButton.getId())
        cancel();
    else if (source == deleteButton.getId())
        panel.deleteOrder();
}
