#include "app/editions/gas/App_StoreSalesFormDialog.h"

#include "app/shell/GridSelection.h"
#include "records/GasStationStoreSale.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelTablePanel.h"

namespace {
enum { Transaction, Code, Format, Description, Regular, Sale, Quantity, Amount };
}

App_StoreSalesFormDialog::App_StoreSalesFormDialog() {
    setTitle(u"Store Sale");
    setUpPickerButton(saveButton, u"Save", u"ok.gif", this);
    setUpPickerButton(cancelButton, u"Cancel", u"cancel.gif", this);
    const char16_t* captions[fieldCount] = {u"Transaction ID:", u"POS Code:", u"POS Code Format:", u"Description:",
                                            u"Regular Price:",  u"Sale Price:", u"Quantity:",      u"Amount:"};
    for (int i = 0; i < fieldCount; ++i) labels[i].setText(captions[i]);
}

App_StoreSalesFormDialog::~App_StoreSalesFormDialog() = default;

void App_StoreSalesFormDialog::windowOpening(WindowEvent*) {
    setSize(500, 400);
    setCentered(1);
    result = 0;
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {qelTablePanel::fillSize, 120, 120}) pane->addColumn(c);
    for (int r = 0; r < fieldCount; ++r) pane->addRow(30);
    pane->addRow(15);
    pane->addRow(30);
    for (int i = 0; i < fieldCount; ++i) {
        pane->add(&labels[i], 0, i);
        pane->add(&fields[i], 1, i, i == Code ? 2 : 1);
    }
    pane->add(&saveButton, 1, fieldCount + 1);
    pane->add(&cancelButton, 2, fieldCount + 1);
    fields[Transaction].setText(transactionId);
    fields[Code].setText(posCode);
    fields[Format].setText(posCodeFormat);
    fields[Description].setText(description);
    fields[Regular].setText(qelString::fromDouble(regularPrice, 2));
    fields[Sale].setText(qelString::fromDouble(salePrice, 2));
    fields[Quantity].setText(qelString::fromDouble(quantity, 2));
    fields[Amount].setText(qelString::fromDouble(amount, 2));
    adjustmentAmount = quantity * salePrice - quantity * regularPrice;
}

void App_StoreSalesFormDialog::save() {
    double typedQuantity = fields[Quantity].getText().toDouble(), typedAmount = fields[Amount].getText().toDouble();
    if (fields[Code].getText().isEmpty()) {
        showErrorMessage(u"POS Code cannot be blank", u"Missing entry");
        return;
    }
    if (!(typedQuantity > 0)) {
        showErrorMessage(u"Quantity must be greater than zero", u"Missing entry");
        return;
    }
    if (!(typedAmount > 0)) {
        showErrorMessage(u"Amount must be greater than zero", u"Missing entry");
        return;
    }
    transactionId = fields[Transaction].getText();
    posCode = fields[Code].getText();
    posCodeFormat = fields[Format].getText();
    description = fields[Description].getText();
    regularPrice = fields[Regular].getText().toDouble();
    salePrice = fields[Sale].getText().toDouble();
    quantity = typedQuantity;
    amount = typedAmount;
    adjustmentAmount = quantity * salePrice - quantity * regularPrice;
    finish(1);
}

void App_StoreSalesFormDialog::fromRecord(const GasStationStoreSale& sale) {
    transactionId = sale.TransactionID;
    posCode = sale.POSCode;
    posCodeFormat = sale.POSCodeFormat;
    description = sale.Description;
    regularPrice = sale.RegularPrice;
    salePrice = sale.SalePrice;
    quantity = sale.Quantity;
    amount = sale.Amount;
}

void App_StoreSalesFormDialog::toRecord(GasStationStoreSale& sale) const {
    sale.TransactionID = transactionId;
    sale.POSCode = posCode;
    sale.POSCodeFormat = posCodeFormat;
    sale.Description = description;
    sale.RegularPrice = regularPrice;
    sale.SalePrice = salePrice;
    sale.Quantity = quantity;
    sale.Amount = amount;
    sale.AdjustmentAmount = adjustmentAmount;
}

void App_StoreSalesFormDialog::finish(int flag) {
    result = flag;
    closeWindow();
}

void App_StoreSalesFormDialog::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == saveButton.getId()) save();
    else if (source == cancelButton.getId()) finish(0);
}
