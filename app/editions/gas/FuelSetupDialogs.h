/*
 * Binds each record class to its form through the FuelSetupList template and tells it which field
 * must be unique. The template calls findByKey with the form's values before it saves and treats a
 * hit as a duplicate; when editing, a hit on the row's own record is allowed.
 */
#pragma once
// The three fuel set-up lists of the administration card: fuel types, fuel
// tanks and fuel pumps.

#include "app/editions/gas/FuelPumpDialog.h"
#include "app/editions/gas/FuelSetupListDialog.h"
#include "app/editions/gas/FuelTankDialog.h"
#include "app/editions/gas/FuelTypeDialog.h"

class FuelTypesDialog : public FuelSetupList<FuelType, FuelTypeDialog> {
public:
    FuelTypesDialog();

protected:
    void addColumns() override;
    // found receives the stored record, whose qeluid tells the edited row from another one with
    // the same name.
    bool findByKey(const FuelType& values, FuelType& found) override { return found.loadByName(values.Name); }
    void fillRow(int64_t row, const FuelType& record) override;
};

class FuelTanksDialog : public FuelSetupList<FuelTank, FuelTankDialog> {
public:
    FuelTanksDialog();

protected:
    void addColumns() override;
    bool findByKey(const FuelTank& values, FuelTank& found) override { return found.loadByTankNo(values.TankNo); }
    void fillRow(int64_t row, const FuelTank& record) override;
};

class FuelPumpsDialog : public FuelSetupList<FuelPump, FuelPumpDialog> {
public:
    FuelPumpsDialog();

protected:
    void addColumns() override;
    bool findByKey(const FuelPump& values, FuelPump& found) override { return found.loadByPumpNo(values.PumpNo); }
    void fillRow(int64_t row, const FuelPump& record) override;
};
