/*
 * Stores shop sales, imported or typed in, and works out a line's price adjustment while checking
 * it. validate() therefore has to run before the row is written if the stored adjustment is to
 * match the prices and quantity.
 */
#include "records/GasStationStoreSale.h"

#include "records/RecordChecks.h"

const qelRecordTable<GasStationStoreSale>& GasStationStoreSale::table() {
    // JournalKey has no member in this class; it is declared by name and width ahead of the index
    // that uses it.
    static const qelRecordTable<GasStationStoreSale> t = qelRecordTable<GasStationStoreSale>(u"GasStationStoreSale")
        .text(u"EntryDate", &GasStationStoreSale::EntryDate, 10)
        .text(u"EventDate", &GasStationStoreSale::EventDate, 10)
        .text(u"EventTime", &GasStationStoreSale::EventTime, 10)
        .text(u"TransactionID", &GasStationStoreSale::TransactionID, 40)
        .text(u"CashierID", &GasStationStoreSale::CashierID, 40)
        .text(u"RegisterID", &GasStationStoreSale::RegisterID, 40)
        .text(u"POSCode", &GasStationStoreSale::POSCode, 30)
        .text(u"POSCodeFormat", &GasStationStoreSale::POSCodeFormat, 30)
        .text(u"Description", &GasStationStoreSale::Description, 50)
        .amount(u"RegularPrice", &GasStationStoreSale::RegularPrice)
        .amount(u"SalePrice", &GasStationStoreSale::SalePrice)
        .amount(u"Amount", &GasStationStoreSale::Amount)
        .amount(u"Quantity", &GasStationStoreSale::Quantity)
        .amount(u"AdjustmentAmount", &GasStationStoreSale::AdjustmentAmount)
        .text(u"LineSequence", &GasStationStoreSale::LineSequence, 20)
        .index(u"EntryDate")
        .index(u"TransactionID")
        .unbound(u"JournalKey", GasStationStoreSale::journalKeyWidth)
        .index(u"JournalKey", 1);
    return t;
}

bool GasStationStoreSale::validate(qelString& message) {
    if (POSCode.length() == 0) return refuse(message, u"POSCode is not set");
    if (!checkEntryDate(EntryDate, message)) return false;
    // Replaces whatever adjustment the line carried. Three items at 1.50 with a regular price of
    // 2.00 give 4.50 - 6.00 = -1.50, so a reduction is negative and a surcharge positive.
    AdjustmentAmount = SalePrice * Quantity - Quantity * RegularPrice;
    return true;
}
