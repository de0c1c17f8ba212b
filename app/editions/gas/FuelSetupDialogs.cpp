/*
 * Supplies what differs between the three set-up lists: the texts, the columns and how a record
 * fills a row. Loading, editing, duplicate checks and saving are done by the shared base, which
 * calls addColumns once and fillRow for each row it loads, adds or changes.
 */
#include "app/editions/gas/FuelSetupDialogs.h"

FuelTypesDialog::FuelTypesDialog()
    : FuelSetupList({u"Fuel Types Setup", u"Fuel Types", u"fuel type", u"This fuel type already exists",
                     u"Duplicate fuel type", u"Another fuel type with the same name already exists",
                     u"Duplicate fuel name"}) {
    // Called here and not in the base constructor, because build calls addColumns and, through
    // loadRows, fillRow; these overrides are reachable only once the base is constructed.
    build();
}

void FuelTypesDialog::addColumns() {
    addColumn(u"Name", u"Grade Name", 2);
    addColumn(u"IsBlended", u"Blended", 1);
    // A hidden column (shown is 0) that carries the record's key; editing and deleting read it
    // back from the selected row.
    addColumn(u"itemid", u"itemid", 1, 0);
}

void FuelTypesDialog::fillRow(int64_t row, const FuelType& record) {
    grid.setCellValue(row, u"Name", record.Name);
    grid.setCellValue(row, u"IsBlended", record.IsBlended ? u"Y" : u"N");
    grid.setCellValue(row, u"itemid", record.qeluid);
}

FuelTanksDialog::FuelTanksDialog()
    : FuelSetupList({u"Fuel Tanks Setup", u"Fuel Tanks", u"fuel tank", u"This fuel tank already exists",
                     u"Duplicate fuel tank", u"Another fuel tank with the same tank number already exists",
                     u"Duplicate fuel tank"}) {
    build();
}

void FuelTanksDialog::addColumns() {
    addColumn(u"TankNo", u"Tank Number", 1);
    addColumn(u"Description", u"Description", 2);
    addColumn(u"itemid", u"itemid", 1, 0);
}

void FuelTanksDialog::fillRow(int64_t row, const FuelTank& record) {
    grid.setCellValue(row, u"TankNo", record.TankNo);
    grid.setCellValue(row, u"Description", record.Description);
    grid.setCellValue(row, u"itemid", record.qeluid);
}

FuelPumpsDialog::FuelPumpsDialog()
    : FuelSetupList({u"Fuel Pumps Setup", u"Fuel Pumps", u"fuel pump", u"This fuel pump already exists",
                     u"Duplicate fuel pump", u"Another fuel pump with the same number already exists",
                     u"Duplicate pump number"}) {
    build();
}

void FuelPumpsDialog::addColumns() {
    addColumn(u"PumpNo", u"PumpNo", 1);
    addColumn(u"Description", u"Description", 2);
    addColumn(u"itemid", u"itemid", 1, 0);
}

// The column names must match those given in addColumns. After an edit the same row is filled
// again, so each shown column has to be set here.
void FuelPumpsDialog::fillRow(int64_t row, const FuelPump& record) {
    grid.setCellValue(row, u"PumpNo", record.PumpNo);
    grid.setCellValue(row, u"Description", record.Description);
    grid.setCellValue(row, u"itemid", record.qeluid);
}
