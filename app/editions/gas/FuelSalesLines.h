#pragma once
// One day's fuel sales per pump: a line for every active pump (by pump
// number), each sale added to the pump whose key or number is exactly its
// position. Volumes and amounts keep their fractions.

#include <vector>

#include "foundation/qelString.h"

class qelMultiGrid;

struct PumpLine {
    // The pump's key, or the position of a sale at no known pump.
    qelString key;
    qelString pumpNo;
    qelString text;
    double volume = 0;
    double amount = 0;
};

// fuelTypeId empty: every fuel type. With keepUnknown a sale at no active
// pump gets a line of its own, named by its position; otherwise it is left
// out.
std::vector<PumpLine> pumpLines(const qelString& date, const qelString& fuelTypeId, bool keepUnknown);

// Whether the category is natural gas, ignoring case.
bool isNaturalGas(const qelString& fuelCategory);

// A volume as the gas screens show it: rounded once, to the thousandth the
// pumps tell.
qelString shownVolume(double volume);

// A right-aligned volume column of a multi-grid table whose total row adds
// the volumes and shows them as the cells do.
void addVolumeColumn(qelMultiGrid& grid, int table, const qelString& name, int width);
