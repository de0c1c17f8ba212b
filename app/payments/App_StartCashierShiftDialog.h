#pragma once
// Opens a cashier shift: after the cashier's password, the cash in the
// drawer is counted by denomination and saved as the logged-in employee's
// open shift (the open shift is edited when there is one), and the count
// can be printed on the receipt printer.

#include "app/payments/CashierShiftScreen.h"
#include "app/payments/DenominationTable.h"
#include "ui/widgets/qelLabel.h"

class App_StartCashierShiftDialog : public CashierShiftScreen {
public:
    App_StartCashierShiftDialog();
    ~App_StartCashierShiftDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override { savePressed(); }
    void cancelPressed() override { cancel(); }
    void actionPerformed(ActionEvent* event) override;

    void loadShift() override;
    void recalculate() override;
    bool saveShift();
    void savePressed();
    void printStartingCash();
    void setEditable(bool editable);

    qelLabel dateLabel, timeLabel, statusLabel, startingCashHeader, denominationHeader, countHeader, amountHeader;
    DenominationTable table;
    // The float counted: the lines and the other amount.
    qelLabel totalCaption, totalValue;
    qelButton saveButton, cancelButton, printButton;

protected:
    bool isEntry(int64_t componentId) const override { return table.owns(componentId); }

private:
    void layOutContent();
    // The start of the shift the screen shows; empty before one is loaded.
    qelString shiftStart;
};
