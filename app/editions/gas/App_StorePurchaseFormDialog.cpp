#include "app/editions/gas/App_StorePurchaseFormDialog.h"

#include "app/editions/gas/App_StoreSalesFormDialog.h"
#include "ui/core/qelTablePanel.h"

App_StorePurchaseFormDialog::App_StorePurchaseFormDialog() {
    codeLabel.setText(u"POS Code:");
    descriptionLabel.setText(u"Description:");
    quantityLabel.setText(u"Quantity:");
    amountLabel.setText(u"Amount:");
}

App_StorePurchaseFormDialog::~App_StorePurchaseFormDialog() = default;

void App_StorePurchaseFormDialog::windowOpening(WindowEvent*) {
    openForm(500, 300, u"Store Purchase", u"Save");
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {qelTablePanel::fillSize, 120, 120}) pane->addColumn(c);
    for (int r : {30, 30, 30, 30, 15, 30}) pane->addRow(r);
    pane->add(&codeLabel, 0, 0);
    pane->add(&codeField, 1, 0, 2);
    pane->add(&descriptionLabel, 0, 1);
    pane->add(&descriptionField, 1, 1);
    pane->add(&quantityLabel, 0, 2);
    pane->add(&quantityField, 1, 2);
    pane->add(&amountLabel, 0, 3);
    pane->add(&amountField, 1, 3);
    pane->add(&okButton, 1, 5);
    pane->add(&cancelButton, 2, 5);
    codeField.setText(posCode);
    descriptionField.setText(description);
    quantityField.setText(qelString::fromDouble(quantity, 2));
    amountField.setText(qelString::fromDouble(amount, 2));
}

bool App_StorePurchaseFormDialog::readForm() {
    double typedQuantity = 0.0, typedAmount = 0.0;
    if (!quantityField.takeAmount(typedQuantity) || !amountField.takeAmount(typedAmount)) return false;
    if (!checkStoreLine(*this, codeField.getText(), typedQuantity, typedAmount)) return false;
    posCode = codeField.getText();
    description = descriptionField.getText();
    quantity = typedQuantity;
    amount = typedAmount;
    return true;
}

