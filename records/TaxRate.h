#pragma once
// The three sales-tax rates of the business as a history: each row applies
// from its effective date to its end date; the open-ended row with the
// latest effective date holds the rates in force. The rates are kept as
// the texts entered, in percent.

#include "records/qelRecord.h"

class TaxRate : public qelRecord<TaxRate> {
public:
    TaxRate() { clear(); }
    static const qelRecordTable<TaxRate>& table();

    // The rates in force at this location; false (record cleared) when none.
    bool loadCurrent();
    // Stores the record's rates as the rates in force from today.
    bool save(qelString& message);
    // As save, with today given ("YYYYMMDD").
    bool saveOn(qelString& message, const qelString& today);

    qelString TaxEffectiveDate, TaxEndDate, Tax1Rate, Tax2Rate, Tax3Rate;

private:
    bool changedFrom(const TaxRate& stored) const;
};
