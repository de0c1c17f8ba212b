/*
 * Maps a tank to its columns, looks it up by tank number and refuses it without a number or a fuel
 * type. The figures pass through as text, and nothing here parses or compares them.
 */
#include "records/FuelTank.h"

#include "records/RecordChecks.h"

const qelRecordTable<FuelTank>& FuelTank::table() {
    // Volumes, percentages and depth are text columns of width 20, so code that calculates with
    // them has to convert them first, and an empty text stays distinct from a zero.
    static const qelRecordTable<FuelTank> t = qelRecordTable<FuelTank>(u"FuelTank")
        .text(u"TankNo", &FuelTank::TankNo, 20)
        .text(u"Description", &FuelTank::Description, 50)
        .text(u"FuelTypeID", &FuelTank::FuelTypeID, 40)
        .text(u"TankType", &FuelTank::TankType, 30)
        .text(u"TankVolume", &FuelTank::TankVolume, 20)
        .text(u"DealerDailyPercentage", &FuelTank::DealerDailyPercentage, 20)
        .text(u"DealerDailyVolume", &FuelTank::DealerDailyVolume, 20)
        .text(u"FederalDailyPercentage", &FuelTank::FederalDailyPercentage, 20)
        .text(u"FederalDailyVolume", &FuelTank::FederalDailyVolume, 20)
        .text(u"LocalDailyPercentage", &FuelTank::LocalDailyPercentage, 20)
        .text(u"LocalDailyVolume", &FuelTank::LocalDailyVolume, 20)
        .text(u"MaximumWater", &FuelTank::MaximumWater, 20)
        .text(u"OilDailyPercentage", &FuelTank::OilDailyPercentage, 20)
        .text(u"OilDailyVolume", &FuelTank::OilDailyVolume, 20)
        .text(u"Position", &FuelTank::Position, 40)
        .text(u"Depth", &FuelTank::Depth, 20);
    return t;
}

bool FuelTank::loadByTankNo(const qelString& tankNo) { return loadWhere({{u"TankNo", u"=", tankNo}}); }

// Stops at the first gap, so a tank lacking both values reports the tank number only.
bool FuelTank::validate(qelString& message) {
    if (TankNo.length() == 0) return refuse(message, u"Tank Number is not set");
    if (FuelTypeID.length() == 0) return refuse(message, u"Fuel Type is not set");
    return true;
}
