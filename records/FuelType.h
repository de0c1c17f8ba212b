#pragma once
// One fuel grade sold at the pumps, possibly a blend of two others.

#include "records/qelRecord.h"

class FuelType : public qelRecord<FuelType> {
public:
    FuelType() { clear(); }
    static const qelRecordTable<FuelType>& table();

    bool loadByName(const qelString& name);
    bool validate(qelString& message);
    static bool remove(const qelString& key) { return removeRow(key, true); }

    qelString Code;
    qelString Name;
    int IsBlended;
    qelString Blend1ID;
    double Blend1Percent;
    qelString Blend2ID;
    double Blend2Percent;
    qelString FuelCategory;
    qelString MappedFuelGradeID;
    double InitialInventory;
};
