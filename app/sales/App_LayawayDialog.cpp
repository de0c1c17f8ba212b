/*
 * Hosts the layaway panel above a Close button; the panel answers its own buttons, so the dialog
 * handles only Close. Close, accept and cancel all end in closeWithResult(0), so the result does
 * not tell a caller what was done.
 */
#include "app/sales/App_LayawayDialog.h"

#include "app/shell/GridSelection.h"
#include "ui/core/ActionEvent.h"

App_LayawayDialog::App_LayawayDialog() {
    setEnterAccepts(1);
    setEscapeCancels(1);
}

App_LayawayDialog::~App_LayawayDialog() = default;

void App_LayawayDialog::windowOpening(WindowEvent*) {
    setTitle(u"Layway Order Entry");
    setSize(1800, 800);
    setCentered(1);
    result = 0;
    setUpButton(closeButton, u"Close", u"close.gif", this);
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {qelTablePanel::fillSize, 120, 120}) pane->addColumn(c);
    for (int r : {qelTablePanel::fillSize, 15, 30}) pane->addRow(r);
    pane->add(&panel, 0, 0, 3, 1);
    // The first column takes the width left beside two of 120, so column 2, row 2 is the bottom
    // right corner.
    pane->add(&closeButton, 2, 2);
    // Enter in the search fields searches.
    setDefaultButton(&panel.findButton);
    panel.skuField.requestFocus();
}

void App_LayawayDialog::closeWithResult(int value) {
    result = value;
    closeWindow();
}

void App_LayawayDialog::actionPerformed(ActionEvent* event) {
    if (event->getSourceId() == closeButton.getId()) closeWithResult(0);
}
