/*
 * Stores and finds fuel sales, which are either imported journal lines or a day's sales at a
 * position. Both kinds share one table, and validate() asks only for a fuel type and an entry date
 * that checkEntryDate() accepts.
 */
#include "records/FuelSale.h"

#include "records/RecordChecks.h"

const qelRecordTable<FuelSale>& FuelSale::table() {
    // JournalKey is a column without a member in this class, so it is declared by name and width,
    // ahead of its index.
    static const qelRecordTable<FuelSale> t = qelRecordTable<FuelSale>(u"FuelSale")
        .text(u"PositionID", &FuelSale::PositionID, 40)
        .text(u"FuelTypeID", &FuelSale::FuelTypeID, 40)
        .text(u"EntryDate", &FuelSale::EntryDate, 10)
        .text(u"EventDate", &FuelSale::EventDate, 10)
        .text(u"EventTime", &FuelSale::EventTime, 10)
        .amount(u"Amount", &FuelSale::Amount)
        .amount(u"Gallons", &FuelSale::Gallons, 0.0, 0, gallonsDecimals)
        .text(u"TransactionID", &FuelSale::TransactionID, 40)
        .text(u"LineSequence", &FuelSale::LineSequence, 20)
        .index(u"PositionID")
        .index(u"FuelTypeID")
        .index(u"EntryDate")
        .index(u"TransactionID")
        .unbound(u"JournalKey", FuelSale::journalKeyWidth)
        .index(u"JournalKey", 1);
    return t;
}

bool FuelSale::loadByEntryDatePositionIdAndFuelTypeId(const qelString& entryDate, const qelString& positionId,
                                                      const qelString& fuelTypeId) {
    return loadWhere({{u"EntryDate", u"=", entryDate}, {u"PositionID", u"=", positionId},
                      {u"FuelTypeID", u"=", fuelTypeId}});
}

// PositionID is not required, so a sale without a position passes.
bool FuelSale::validate(qelString& message) {
    if (FuelTypeID.length() == 0) return refuse(message, u"Fuel Type ID is not set");
    return checkEntryDate(EntryDate, message);
}
