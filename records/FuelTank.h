/*
 * Describes a tank with its fuel type and a set of daily figures, all held as text. A tank is
 * found by TankNo and removed by its record key.
 */
#pragma once
// One fuel tank, the grade stored in it and its daily figures.

#include "records/qelRecord.h"

class FuelTank : public qelRecord<FuelTank> {
public:
    FuelTank() { clear(); }
    static const qelRecordTable<FuelTank>& table();

    bool loadByTankNo(const qelString& tankNo);
    bool validate(qelString& message);
    static bool remove(const qelString& key) { return removeRow(key, true); }

    qelString TankNo;
    qelString Description;
    // Required by validate(), as is TankNo; the other fields may stay empty.
    qelString FuelTypeID;
    qelString TankType;
    qelString TankVolume;
    qelString DealerDailyPercentage;
    qelString DealerDailyVolume;
    qelString FederalDailyPercentage;
    qelString FederalDailyVolume;
    qelString LocalDailyPercentage;
    qelString LocalDailyVolume;
    qelString MaximumWater;
    qelString OilDailyPercentage;
    qelString OilDailyVolume;
    qelString Position;
    qelString Depth;
};
