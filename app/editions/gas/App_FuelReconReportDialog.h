#pragma once
// "Fuel Recon Report": the month's reconciliation of one fuel type, a row
// per day, read only.

#include "app/editions/gas/FuelRecon.h"
#include "ui/core/qelDialog.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelButton.h"

class App_FuelReconReportDialog : public qelDialog {
public:
    App_FuelReconReportDialog(int year, int month, const qelString& fuelTypeId);
    ~App_FuelReconReportDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override { finish(1); }
    void cancelPressed() override { finish(0); }
    void actionPerformed(ActionEvent* event) override;
    int getResult() const { return result; }

    qelGridMemory grid;
    qelButton closeButton;

private:
    void finish(int flag);

    qelString fuelTypeId;
    qelString fuelTypeName;
    int year;
    int month;
    int result = 0;
};
