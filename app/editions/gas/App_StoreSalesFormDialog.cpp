#include "app/editions/gas/App_StoreSalesFormDialog.h"

#include "records/GasStationStoreSale.h"
#include "ui/core/qelTablePanel.h"

namespace {
enum { Transaction, Code, Format, Description, Regular, Sale, Quantity, Amount };
}

App_StoreSalesFormDialog::App_StoreSalesFormDialog() {
    const char16_t* captions[fieldCount] = {u"Transaction ID:", u"POS Code:", u"POS Code Format:", u"Description:",
                                            u"Regular Price:",  u"Sale Price:", u"Quantity:",      u"Amount:"};
    for (int i = 0; i < fieldCount; ++i) labels[i].setText(captions[i]);
}

App_StoreSalesFormDialog::~App_StoreSalesFormDialog() = default;

void App_StoreSalesFormDialog::windowOpening(WindowEvent*) {
    openForm(500, 400, u"Store Sale", u"Save");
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
    pane->add(&okButton, 1, fieldCount + 1);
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

bool App_StoreSalesFormDialog::readForm() {
    double typedQuantity = 0.0, typedAmount = 0.0, typedRegular = 0.0, typedSale = 0.0;
    if (!fields[Quantity].takeAmount(typedQuantity) || !fields[Amount].takeAmount(typedAmount) ||
        !fields[Regular].takeAmount(typedRegular) || !fields[Sale].takeAmount(typedSale))
        return false;
    if (!checkStoreLine(*this, fields[Code].getText(), typedQuantity, typedAmount)) return false;
    transactionId = fields[Transaction].getText();
    posCode = fields[Code].getText();
    posCodeFormat = fields[Format].getText();
    description = fields[Description].getText();
    regularPrice = typedRegular;
    salePrice = typedSale;
    quantity = typedQuantity;
    amount = typedAmount;
    adjustmentAmount = quantity * salePrice - quantity * regularPrice;
    return true;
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

bool checkStoreLine(qelComponent& parent, const qelString& posCode, double quantity, double amount) {
    const char16_t* problem = posCode.isEmpty() ? u"POS Code cannot be blank"
                              : !(quantity > 0) ? u"Quantity must be greater than zero"
                              : !(amount > 0)   ? u"Amount must be greater than zero"
                                                : nullptr;
    if (problem) parent.showErrorMessage(problem, u"Missing entry");
    return problem == nullptr;
}
