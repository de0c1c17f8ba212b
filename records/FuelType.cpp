/*
 * Stores fuel grades, finds them by name and fills in a missing code while checking them.
 */
#include "records/FuelType.h"

#include "records/RecordChecks.h"

const qelRecordTable<FuelType>& FuelType::table() {
    static const qelRecordTable<FuelType> t = qelRecordTable<FuelType>(u"FuelType")
        .text(u"Code", &FuelType::Code, 40)
        .text(u"Name", &FuelType::Name, 40)
        .flag(u"IsBlended", &FuelType::IsBlended)
        .text(u"Blend1ID", &FuelType::Blend1ID, 40)
        .amount(u"Blend1Percent", &FuelType::Blend1Percent)
        .text(u"Blend2ID", &FuelType::Blend2ID, 40)
        .amount(u"Blend2Percent", &FuelType::Blend2Percent)
        .text(u"FuelCategory", &FuelType::FuelCategory, 20)
        .text(u"MappedFuelGradeID", &FuelType::MappedFuelGradeID, 20)
        .amount(u"InitialInventory", &FuelType::InitialInventory);
    return t;
}

bool FuelType::loadByName(const qelString& name) { return loadWhere({{u"Name", u"=", name}}); }

// May change the record: a grade named Diesel without a code gets the code Diesel. Both columns
// are 40 wide, so a name that fits also fits as the code. A code already set is kept.
bool FuelType::validate(qelString& message) {
    if (Name.length() == 0) return refuse(message, u"Name is not set");
    if (Code.length() == 0) Code = Name;
    return true;
}
