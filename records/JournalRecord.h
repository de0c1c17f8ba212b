#pragma once
// The base of the journal tables that the forecourt system's sale events
// fill: fuel, store item, tender and tax lines. A line read from a journal
// file carries its transaction and its sequence within the sale event
// (LineSequence) and is stored once, however often the file is read: its
// journal key (the location and the key columns, in the unbound column
// JournalKey under a unique index) lets one statement insert it or skip it.
// A row typed in by hand has no sequence and no journal key, and is always
// stored.

#include <vector>

#include "db/qelDatabase.h"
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

    // An imported line's journal key goes with its insert.
    void extraValues(std::vector<FieldValue>& values, bool inserting) {
        if (inserting && self().LineSequence.length() > 0) values.emplace_back(qelString(u"JournalKey"), keyText(values));
    }

    // Each journal table declares .unbound(u"JournalKey", journalKeyWidth)
    // and its unique index.
    static constexpr int journalKeyWidth = 250;

protected:
    JournalRecord() = default;

private:
    T& self() { return static_cast<T&>(*this); }

    // The location and the key columns' values, upper-cased as the
    // lookups compare them.
    static qelString keyText(const std::vector<FieldValue>& values) {
        qelString text = qelRecordStore::locationId();
        for (const char16_t* column : T::journalKey())
            for (const FieldValue& v : values)
                if (v.name.equalsNoCaseCStr(column)) {
                    text.appendChar(u'|');
                    text.append(v.value);
                }
        text.makeUpper();
        return text;
    }

    bool insertOnce(qelString& message, int& existing) {
        std::vector<FieldValue> values = T::table().values(self(), true);
        extraValues(values, true);
        if (!T::schema().checkWidths(values, message)) return false;
        qelDatabase* db = qelRecordStore::sqlDatabase();
        if (!db) {
            message = qelRecordStore::noDatabase;
            return false;
        }
        int inserted = 0;
        if (!db->InsertRecordOnce(T::tableName(), values, this->qeluid, inserted)) {
            db->GetLastError(message);
            return false;
        }
        existing = inserted ? 0 : 1;
        return true;
    }
};
