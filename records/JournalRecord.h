#pragma once
// The base of the journal tables that the forecourt system's sale events
// fill: fuel, store item, tender and tax lines. A line read from a journal
// file carries its transaction and its sequence within the sale event
// (LineSequence) and is stored once, however often the file is read; a row
// typed in by hand has no sequence and is always stored.

#include <vector>

#include "records/qelRecord.h"

template <class T>
class JournalRecord : public qelRecord<T> {
public:
    // existing is set when the row was there already: a loaded record is
    // updated in place, a line stored before is not written again.
    bool save(qelString& message, int& existing) {
        existing = this->qeluid.length() > 0 ? 1 : 0;
        if (!self().validate(message)) return false;
        if (existing || self().LineSequence.length() == 0) return this->write(message);
        return insertOnce(message, existing);
    }

    // The columns an imported line is known by: its sale event and its
    // sequence in it. A class whose lines carry less hides it with its own.
    static std::vector<const char16_t*> journalKey() {
        return {u"EventDate", u"EventTime", u"CashierID", u"RegisterID", u"TransactionID", u"LineSequence"};
    }

protected:
    JournalRecord() = default;

private:
    T& self() { return static_cast<T&>(*this); }

    bool insertOnce(qelString& message, int& existing) {
        std::vector<FieldValue> values = T::table().values(self(), true);
        if (!T::schema().checkWidths(values, message)) return false;
        std::vector<RecordsetFilter> key;
        for (const char16_t* column : T::journalKey())
            for (const FieldValue& v : values)
                if (v.name.equalsNoCaseCStr(column)) key.emplace_back(v.name, qelString(u"="), v.value);
        int64_t stored = 0;
        if (!qelRecordStore::countMatches(T::tableName(), key, stored, message)) return false;
        existing = stored > 0 ? 1 : 0;
        return existing || qelRecordStore::insert(T::tableName(), values, this->qeluid, this->NativeID, message);
    }
};
