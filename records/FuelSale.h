#pragma once
// Fuel sold: one fuel line of a sale event, or one day's sales of a fuel
// type at a position.

#include "records/JournalRecord.h"

class FuelSale : public JournalRecord<FuelSale> {
public:
    FuelSale() { clear(); }
    static const qelRecordTable<FuelSale>& table();

    bool loadByEntryDatePositionIdAndFuelTypeId(const qelString& entryDate, const qelString& positionId,
                                                const qelString& fuelTypeId);
    bool validate(qelString& message);
    // An imported line is known by its sale event and its sequence in it;
    // fuel lines carry no cashier or register.
    static std::vector<const char16_t*> journalKey() {
        return {u"EventDate", u"EventTime", u"TransactionID", u"LineSequence"};
    }

    qelString PositionID;
    qelString FuelTypeID;
    qelString EntryDate;
    qelString EventDate;
    qelString EventTime;
    double Amount;
    double Gallons;
    qelString TransactionID;
    qelString LineSequence;

    // A pump measures, and the forecourt's journal tells, thousandths of a
    // gallon: the volume keeps them.
    static constexpr int gallonsDecimals = 3;
};
