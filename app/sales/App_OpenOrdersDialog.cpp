#include "app/sales/App_OpenOrdersDialog.h"

#include "ui/core/qelTablePanel.h"

App_OpenOrdersDialog::App_OpenOrdersDialog() {
    setEnterAccepts(1);
    setEscapeCancels(1);
}

App_OpenOrdersDialog::~App_OpenOrdersDialog() = default;

void App_OpenOrdersDialog::windowOpening(WindowEvent*) {
    setTitle(u"Open Orders");
    setSize(1200, 700);
    result = 0;
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {qelTablePanel::fillSize, 10, 140}) pane->addColumn(c);
    pane->addRow(qelTablePanel::fillSize);
    pane->add(&panel, 0, 0, 3, 1);
    panel.setListener(this);
    panel.grid.requestFocus();
}

void App_OpenOrdersDialog::closeWithResult(int value) {
    result = value;
    closeWindow();
}

void App_OpenOrdersDialog::acceptPressed() { closeWithResult(1); }

void App_OpenOrdersDialog::cancelPressed() { closeWithResult(0); }

void App_OpenOrdersDialog::actionPerformed(ActionEvent*) { closeWithResult(1); }

void App_OpenOrdersDialog::selectionCancelled(qelComponent*) { closeWithResult(0); }

void App_OpenOrdersDialog::recordSelected(qelComponent* source, const qelString& key) {
    if (!source || source->getId() != panel.getId()) return;
    selectedOrderNumber = key;
    closeWithResult(1);
}
