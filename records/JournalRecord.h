#pragma once
// The base of the journal tables that the forecourt system's sale events
// fill: fuel, store item, tender and tax lines. A line read from a journal
// file carries its transaction and its sequence within the sale event
// (LineSequence) and is stored once, however often the file is read: its
// journal key (the location and the key columns, in the unbound column
// JournalKey under a unique index) lets one statement insert it or skip it.
// A row typed in by hand has no sequence and no journal key, and is always
// stored.

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "db/IDatabase.h"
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
        if (inserting && self().LineSequence.length() > 0)
            values.emplace_back(qelString(u"JournalKey"),
                                qelString(keyText(FieldValueRow(values), qelRecordStore::locationId())));
    }

    // Each journal table declares .unbound(u"JournalKey", journalKeyWidth)
    // and its unique index.
    static constexpr int journalKeyWidth = 250;

protected:
    JournalRecord() = default;

private:
    T& self() { return static_cast<T&>(*this); }

    // The location and the key columns' values, upper-cased as the
    // lookups compare them; made in the room of the thread's last key.
    static std::u16string_view keyText(const RowSource& row, const qelString& location) {
        static thread_local std::u16string text;
        const std::vector<size_t>& at = keyPositions(row);
        const RowCell* kept = row.readCells();
        RowCell read;
        auto cell = [&](size_t i) -> const RowCell& {
            if (kept) return kept[i];
            row.cell(i, read);
            return read;
        };
        // Sized once, then each part written at its place.
        size_t size = location.view().size();
        for (size_t i : at) {
            const RowCell& c = cell(i);
            size += 1 + (c.isNumber ? c.asText().view().size() : c.text.size());
        }
        text.resize(size);
        char16_t* out = std::copy(location.view().begin(), location.view().end(), text.data());
        for (size_t i : at) {
            *out++ = u'|';
            const RowCell& c = cell(i);
            if (c.isNumber) {
                const qelString number = c.asText();
                out = std::copy(number.view().begin(), number.view().end(), out);
            } else {
                out = std::copy(c.text.begin(), c.text.end(), out);
            }
        }
        // In capitals as qelString::makeUpper makes them: ASCII in one pass
        // over the whole key, the rest (if any) unit by unit.
        char16_t high = 0;
        for (char16_t& c : text) {
            high |= c;
            c = static_cast<char16_t>(c - (static_cast<char16_t>(c - u'a') < 26 ? 32 : 0));
        }
        if (high >= 0x80)
            for (char16_t& c : text)
                if (c >= 0x80) c = toUpperChar(c);
        return text;
    }

    // Where the key columns stand in the row: found once, as every save of
    // the class writes the same columns in the same order, and found again
    // should they not stand there. A row of the shape they were last found
    // in has them where they were.
    static const std::vector<size_t>& keyPositions(const RowSource& row) {
        static std::vector<size_t> at;
        static std::vector<qelString> names;
        static const void* shapeFound = nullptr;
        const void* shape = row.shape();
        if (shape && shape == shapeFound) return at;
        bool kept = !names.empty();
        for (size_t k = 0; kept && k < at.size(); ++k)
            kept = at[k] < row.size() && row.name(at[k]) == names[k];
        shapeFound = shape;
        if (kept) return at;
        at.clear();
        names.clear();
        for (const char16_t* column : T::journalKey())
            for (size_t i = 0; i < row.size(); ++i)
                if (row.name(i).equalsNoCaseCStr(column)) {
                    at.push_back(i);
                    names.push_back(row.name(i));
                }
        return at;
    }

    // The columns an insert writes, read from the record once for the
    // checks, the key and the insert, and the journal key after them.
    class KeyedRow final : public RowSource {
    public:
        using Declared = typename qelRecordTable<T>::Row;
        explicit KeyedRow(const Declared& declared) : declared(declared), cells(room()) {
            declared.cellsInto(cells);
            cells.emplace_back();
        }
        bool checkWidths(qelString& message) const { return declared.checkWidths(cells, message); }
        // The journal key, which stands after the declared columns.
        void setKey(std::u16string_view text) { cells.back().setText(text); }
        size_t size() const override { return cells.size(); }
        const qelString& name(size_t i) const override { return i + 1 < cells.size() ? declared.name(i) : keyName(); }
        // Every line of the class writes the same columns.
        const void* shape() const override { return &keyName(); }
        void cell(size_t i, RowCell& out) const override { out.viewOf(cells[i]); }
        const RowCell* readCells() const override { return cells.data(); }

    private:
        static const qelString& keyName() {
            static const qelString name(u"JournalKey");
            return name;
        }
        // The cells of the thread's last line, whose room the next one takes
        // (a line's insert saves no other line).
        static std::vector<RowCell>& room() {
            static thread_local std::vector<RowCell> kept;
            return kept;
        }
        const Declared& declared;
        std::vector<RowCell>& cells;
    };

    bool insertOnce(qelString& message, int& existing) {
        // The values go from the record to the statement; amounts and whole
        // numbers as numbers, bound as they stand.
        const auto declared = T::table().row(self(), true);
        KeyedRow row(declared);
        if (!row.checkWidths(message)) return false;
        IDatabase* db = qelRecordStore::database();
        const std::u16string_view key = keyText(row, db ? db->GetLocationId() : qelString());
        static const qelColumnSpec* const keyColumn = T::schema().find(qelString(u"JournalKey"));
        if (keyColumn && !qelTableSchema::fitsWidth(*keyColumn, key, message)) return false;
        row.setKey(key);
        if (!db) {
            message = qelRecordStore::noDatabase;
            return false;
        }
        int inserted = 0;
        if (!db->InsertRecordOnce(T::schema().name(), row, this->qeluid, inserted)) {
            db->GetLastError(message);
            return false;
        }
        existing = inserted ? 0 : 1;
        return true;
    }
};
