#pragma once
// "Fuel Sales": what one fuel type sold on one day, pump by pump, and the
// day's stick reading; for natural gas ("Natural Gas Sales") the day's one
// volume and amount and the AM and PM meter readings. Save writes the
// records; Cancel writes nothing.

#include "ui/core/qelDialog.h"
#include "ui/core/qelMouseHandler.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelTextField.h"

class App_FuelSalesDialog : public qelDialog, public qelMouseHandler {
public:
    App_FuelSalesDialog(const qelString& date, const qelString& fuelTypeId);
    ~App_FuelSalesDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override { save(); }
    void cancelPressed() override { finish(0); }
    void actionPerformed(ActionEvent* event) override;
    void mouseEvent(MouseEvent* event) override;

    void editSelected();
    // Writes the pumps' (or the natural gas) sale and, when one was typed,
    // the reading; a refused save is shown and the screen stays open.
    void save();
    int isNaturalGasScreen() const { return naturalGas; }

    qelGridMemory grid;
    qelLabel stickLabel, amReadingLabel, gallonsSoldLabel, amountSoldLabel;
    qelTextField stickField, amReadingField, gallonsSoldField, amountSoldField;
    qelButton editButton, saveButton, cancelButton;
    int result = 0;

private:
    void loadValues();
    bool savePumpSales(qelString& message);
    bool saveNaturalGas(qelString& message);
    bool saveReading(qelString& message);
    void finish(int flag);

    qelString date;
    qelString fuelTypeId;
    qelString fuelTypeName;
    int naturalGas = 0;
};

// Sets the day's stored sales of the fuel type at the pump (its entered
// row, keyed by the pump, and what the forecourt imported at the pump's
// number) to add up to the volume and amount given.
bool setPumpSales(const qelString& date, const qelString& fuelTypeId, const qelString& pumpId, double gallons,
                  double amount, qelString& message);
