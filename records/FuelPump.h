/*
 * Holds one pump as text fields, with a lookup by number, a check and a removal by key on top of
 * qelRecord.
 */
#pragma once
// One pump (fuelling position) of the forecourt.

#include "records/qelRecord.h"

class FuelPump : public qelRecord<FuelPump> {
public:
    FuelPump() { clear(); }
    static const qelRecordTable<FuelPump>& table();

    bool loadByPumpNo(const qelString& pumpNo);
    bool validate(qelString& message);
    static bool remove(const qelString& key) { return removeRow(key, true); }

    qelString PumpNo;
    qelString Description;
    qelString Location;
};
