/*
 * Wraps the adjustments panel in a window with a single Close button. Close counts as accepting
 * and leaves result 1, while cancelling leaves 0; neither saves anything, because the panel stores
 * each adjustment as it is made.
 */
#include "app/products/App_InventoryAdjustmentsDialog.h"

#include "ui/core/ActionEvent.h"
#include "ui/widgets/qelButton.h"

App_InventoryAdjustmentsDialog::App_InventoryAdjustmentsDialog() = default;

App_InventoryAdjustmentsDialog::~App_InventoryAdjustmentsDialog() = default;

void App_InventoryAdjustmentsDialog::windowOpening(WindowEvent*) {
    setTitle(u"Inventory Adjustment History");
    setSize(1200, 720);
    setCentered(1);
    result = 0;
    setUpButtons(this, {{&closeButton, u"Close", u"close.gif"}});
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    pane->addColumn(qelTablePanel::fillSize);
    pane->addColumn(170);
    for (int r : {qelTablePanel::fillSize, 15, 30}) pane->addRow(r);
    pane->add(&panel, 0, 0, 2);
    // The note belongs to the panel but is laid out here, so that it shares the bottom row with
    // Close.
    pane->add(&panel.noteLabel, 0, 2);
    pane->add(&closeButton, 1, 2);
}

void App_InventoryAdjustmentsDialog::acceptPressed() {
    result = 1;
    closeWindow();
}

void App_InventoryAdjustmentsDialog::cancelPressed() {
    result = 0;
    closeWindow();
}

void App_InventoryAdjustmentsDialog::actionPerformed(ActionEvent* event) {
    if (event->getSourceId() == closeButton.getId()) acceptPressed();
}
