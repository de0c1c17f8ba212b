#pragma once
// A fuel type's stock reading of one day.

#include "records/qelRecord.h"

class FuelStickReading : public qelRecord<FuelStickReading> {
public:
    FuelStickReading() { clear(); }
    static const qelRecordTable<FuelStickReading>& table();

    bool loadByEntryDateAndFuelTypeId(const qelString& entryDate, const qelString& fuelTypeId);
    bool validate(qelString& message);
    // existing is set when a loaded reading was updated.
    bool save(qelString& message, int& existing);

    qelString FuelTypeID;
    qelString EntryDate;
    double NaturalGasStartGallons;
    double Gallons;
};
