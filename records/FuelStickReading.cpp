/*
 * Finds, checks and saves stock readings by day and fuel type. Loading a reading before saving it
 * turns the save into an update, which save() reports to its caller.
 */
#include "records/FuelStickReading.h"

#include "records/RecordChecks.h"

const qelRecordTable<FuelStickReading>& FuelStickReading::table() {
    static const qelRecordTable<FuelStickReading> t = qelRecordTable<FuelStickReading>(u"FuelStickReading")
        .text(u"FuelTypeID", &FuelStickReading::FuelTypeID, 40)
        .text(u"EntryDate", &FuelStickReading::EntryDate, 10)
        .amount(u"NaturalGasStartGallons", &FuelStickReading::NaturalGasStartGallons)
        .amount(u"Gallons", &FuelStickReading::Gallons)
        .index(u"FuelTypeID")
        .index(u"EntryDate");
    return t;
}

bool FuelStickReading::loadByEntryDateAndFuelTypeId(const qelString& entryDate, const qelString& fuelTypeId) {
    return loadWhere({{u"EntryDate", u"=", entryDate}, {u"FuelTypeID", u"=", fuelTypeId}});
}

bool FuelStickReading::validate(qelString& message) {
    if (FuelTypeID.length() == 0) return refuse(message, u"Fuel Type ID is not set");
    return checkEntryDate(EntryDate, message);
}

// A qeluid marks the record as already stored. The test comes before the base save, which may fill
// it in for a new record, and existing is set even when the save then fails.
bool FuelStickReading::save(qelString& message, int& existing) {
    existing = qeluid.length() > 0 ? 1 : 0;
    return qelRecord<FuelStickReading>::save(message);
}
