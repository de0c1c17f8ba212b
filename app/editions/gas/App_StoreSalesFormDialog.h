#pragma once
// "Store Sale": one line of shop goods sold. The caller sets the values,
// shows the form and reads them back, with the adjustment amount, after a
// result of 1.

#include "app/editions/gas/GasEntryForm.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelTextField.h"

class GasStationStoreSale;

class App_StoreSalesFormDialog : public GasEntryForm {
public:
    static constexpr int fieldCount = 8;

    App_StoreSalesFormDialog();
    ~App_StoreSalesFormDialog() override;

    void windowOpening(WindowEvent* event) override;

    // The record's values into the form and back.
    void fromRecord(const GasStationStoreSale& sale);
    void toRecord(GasStationStoreSale& sale) const;

    // Transaction id, POS code, POS code format, description, regular
    // price, sale price, quantity, amount.
    qelLabel labels[fieldCount];
    qelTextField fields[fieldCount];
    qelString transactionId, posCode, posCodeFormat, description;
    double regularPrice = 0, salePrice = 0, quantity = 0, amount = 0, adjustmentAmount = 0;

protected:
    bool readForm() override;
};

// The checks of a store line (sold or bought), in their order; false after
// the message over parent.
bool checkStoreLine(qelComponent& parent, const qelString& posCode, double quantity, double amount);
