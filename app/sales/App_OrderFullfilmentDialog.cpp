#include "app/sales/App_OrderFullfilmentDialog.h"

#include "app/shell/GridSelection.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelTablePanel.h"

App_OrderFullfilmentDialog::App_OrderFullfilmentDialog(int mode) {
    panel.setMode(mode);
    setEnterAccepts(1);
    setEscapeCancels(1);
}

App_OrderFullfilmentDialog::~App_OrderFullfilmentDialog() = default;

void App_OrderFullfilmentDialog::windowOpening(WindowEvent*) {
    setTitle(u"Order Fullfilment");
    setSize(1200, 720);
    setCentered(1);
    result = 0;
    setUpButton(okButton, u"OK", u"ok.gif", this);
    setUpButton(cancelButton, u"Cancel", u"cancel.gif", this);
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {qelTablePanel::fillSize, 120, 120}) pane->addColumn(c);
    for (int r : {qelTablePanel::fillSize, 15, 30}) pane->addRow(r);
    pane->add(&panel, 0, 0, 3, 1);
    pane->add(&okButton, 1, 2);
    pane->add(&cancelButton, 2, 2);
}

void App_OrderFullfilmentDialog::closeWithResult(int value) {
    result = value;
    closingByButton = 1;
    if (!closeWindow()) closingByButton = 0;
}

int App_OrderFullfilmentDialog::windowClosing(WindowEvent*) {
    if (closingByButton) return 1;
    return panel.confirmSaveChanges();
}

void App_OrderFullfilmentDialog::acceptPressed() {
    if (panel.saveShipments()) closeWithResult(1);
}

void App_OrderFullfilmentDialog::cancelPressed() { closeWithResult(0); }

void App_OrderFullfilmentDialog::actionPerformed(ActionEvent* event) {
    if (event->getSourceId() == okButton.getId()) acceptPressed();
    if (event->getSourceId() == cancelButton.getId()) cancelPressed();
}
