/*
 * Binds the pump record to its table, finds a pump by its number and refuses one whose number is
 * empty.
 */
#include "records/FuelPump.h"

#include "records/RecordChecks.h"

const qelRecordTable<FuelPump>& FuelPump::table() {
    // Built on the first call only; later calls return the same object.
    static const qelRecordTable<FuelPump> t = qelRecordTable<FuelPump>(u"FuelPump")
        .text(u"PumpNo", &FuelPump::PumpNo, 20)
        .text(u"Description", &FuelPump::Description, 60)
        .text(u"Location", &FuelPump::Location, 40);
    return t;
}

bool FuelPump::loadByPumpNo(const qelString& pumpNo) { return loadWhere({{u"PumpNo", u"=", pumpNo}}); }

bool FuelPump::validate(qelString& message) {
    if (PumpNo.length() == 0) return refuse(message, u"Pump number is not set");
    return true;
}
