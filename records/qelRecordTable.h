#pragma once
// The declaration of a record class's table bound to the class's members:
// from it come the schema, clear (every member to its default), reading a
// row and the texts that save writes.

#include <functional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "db/FieldValue.h"
#include "db/ReadOnlyCursor.h"
#include "db/RowSource.h"
#include "foundation/qelCipher.h"
#include "foundation/qelColor.h"
#include "records/qelRecordStore.h"
#include "records/qelRecordValues.h"
#include "records/qelTableSchema.h"

template <class T>
class qelRecordTable {
public:
    // Reads one column of the current row into text; false when the row
    // has no such column.
    using Getter = std::function<bool(const qelString& column, qelString& text)>;

    explicit qelRecordTable(const char16_t* tableName)
        : tableSchema(tableName), loadedNames{qelString(u"qeluid"), qelString(u"NativeID")} {}

    qelRecordTable& text(const char16_t* name, qelString T::*member, int width, const char16_t* defaultText = u"",
                         int flags = 0) {
        return add({name, qelColumnSpec::Text, width, qelString(defaultText), flags}, member);
    }
    qelRecordTable& flag(const char16_t* name, int T::*member, bool defaultValue = false, int flags = 0,
                         int width = 1) {
        return add({name, qelColumnSpec::Flag, width, qelString(defaultValue ? u"Y" : u""), flags}, member);
    }
    qelRecordTable& amount(const char16_t* name, double T::*member, double defaultValue = 0.0, int flags = 0,
                           int decimals = 2) {
        qelString d = defaultValue != 0.0 ? qelString::fromDouble(defaultValue, decimals) : qelString();
        return add({name, qelColumnSpec::Amount, 0, d, flags, decimals}, member);
    }
    // A decimal column the record keeps as the text entered.
    qelRecordTable& decimalText(const char16_t* name, qelString T::*member) {
        return add({name, qelColumnSpec::Amount, 0, qelString(), 0}, member);
    }
    qelRecordTable& whole(const char16_t* name, int T::*member, int defaultValue = 0, int flags = 0) {
        qelString d = defaultValue != 0 ? qelString::fromInt(defaultValue) : qelString();
        return add({name, qelColumnSpec::Whole, 0, d, flags}, member);
    }
    qelRecordTable& colour(const char16_t* name, qelColor T::*member, const qelColor& defaultValue) {
        return add({name, qelColumnSpec::Colour, 15, formatColor(defaultValue), 0}, member);
    }
    // A text column that keeps an amount to more places than its decimal
    // column: read into text, written from amount with its decimals (the
    // text of none made once, not for every row).
    qelRecordTable& amountText(const char16_t* name, qelString T::*text, double T::*amount, int width, int decimals) {
        add({name, qelColumnSpec::Text, width, qelString(), 0}, text);
        amountTexts.back() = {amount, decimals, qelRecordValues::writeAmount(0.0, decimals)};
        onInsert.texts.back() = nullptr;
        onUpdate.texts.back() = nullptr;
        return *this;
    }
    // A column the table has and the record neither reads nor writes.
    qelRecordTable& unbound(const char16_t* name, int width) {
        tableSchema.addColumn({name, qelColumnSpec::Text, width, qelString(), qelColumnSpec::Detached});
        members.push_back(Member());
        amountTexts.emplace_back();
        return *this;
    }
    qelRecordTable& index(const char16_t* columns, int unique = 0) {
        tableSchema.addIndex({qelString(columns), unique});
        return *this;
    }

    const qelTableSchema& schema() const { return tableSchema; }

    // Every declared member to its default, kind by kind.
    void clear(T& record) const {
        // A new record's empty texts stay as they are.
        for (qelString T::*member : defaults.emptyTexts)
            if (qelString& held = record.*member; !held.isEmpty()) held.assignView({});
        for (int T::*member : defaults.zeroWholes) record.*member = 0;
        for (double T::*member : defaults.zeroAmounts) record.*member = 0.0;
        fresh(record);
    }
    // The same for a record just made, whose texts are made empty and its
    // numbers zero: only the members with a default of their own take one.
    void fresh(T& record) const {
        for (const auto& [member, text] : defaults.texts) record.*member = text;
        for (const auto& [member, value] : defaults.wholes) record.*member = value;
        for (const auto& [member, value] : defaults.amounts) record.*member = value;
        for (const auto& [member, value] : defaults.colours) record.*member = value;
    }

    // The columns a record reads, in order: the key, the number, then each
    // declared column that is loaded.
    const std::vector<qelString>& readNames() const { return loadedNames; }

    // The declared members from the current row; a column the row lacks
    // leaves its member at the default.
    void read(T& record, const Getter& get) const {
        for (const Loaded& l : loaded) {
            qelString text;
            if (get(tableSchema.columns()[l.column].name, text)) fromText(record, l, text);
        }
    }

    // The loaded members from the cursor's row, where at gives the
    // position of each loaded column in the row (-1 when the row lacks it,
    // leaving the member as it is): a text straight into its member, an
    // amount as the number the cursor holds, the others through their text.
    void readRow(T& record, ReadOnlyCursor& cursor, const int* at) const {
        static thread_local qelString scratch;
        for (size_t k = 0; k < loaded.size(); ++k) {
            const int index = at[k];
            if (index < 0) continue;
            const Loaded& l = loaded[k];
            if (l.straight && l.kind == Loaded::Text) {
                cursor.ReadValueInRow(index, record.*l.text);
            } else if (l.straight) {
                record.*l.amount = cursor.NumberAt(index);
            } else {
                cursor.ReadValueInRow(index, scratch);
                fromText(record, l, scratch);
            }
        }
    }

    // The column texts that save writes, in the declared order; the
    // insert-only columns only when inserting.
    std::vector<FieldValue> values(const T& record, bool inserting, bool numbers = false) const {
        std::vector<FieldValue> out;
        out.reserve(members.size() + 4);
        valuesInto(record, inserting, out, numbers);
        return out;
    }

    // The same into out, whose names and texts keep their room: a save
    // that writes row after row into one vector allocates little. With
    // numbers, the amounts and whole numbers are given as numbers (their
    // texts left unwritten), for a write that binds them as they stand.
    void valuesInto(const T& record, bool inserting, std::vector<FieldValue>& out, bool numbers = false) const {
        const Written& w = written(inserting);
        out.resize(w.at.size());
        RowCell cell;
        for (size_t k = 0; k < w.at.size(); ++k) {
            FieldValue& f = out[k];
            if (!(f.name == w.names[k])) f.name = w.names[k];
            writtenCell(w, record, k, numbers, cell);
            cell.moveInto(f);
        }
    }

    // The row that save writes of record, read from its members as the
    // database binds them; the amounts and whole numbers are numbers.
    class Row : public RowSource {
    public:
        Row(const qelRecordTable& table, const T& record, bool inserting)
            : table(table), record(record), columns(table.written(inserting)) {}
        size_t size() const override { return columns.at.size(); }
        const qelString& name(size_t i) const override { return columns.names[i]; }
        const void* shape() const override { return &columns; }
        void cell(size_t i, RowCell& out) const override { table.writtenCell(columns, record, i, true, out); }
        // False, with the message, when a text is longer than its column.
        bool checkWidths(qelString& message) const {
            RowCell c;
            return widthsFit(
                [&](size_t i) -> const RowCell& {
                    cell(i, c);
                    return c;
                },
                message);
        }
        // The same of the row's cells read into cells.
        bool checkWidths(const std::vector<RowCell>& cells, qelString& message) const {
            return widthsFit([&](size_t i) -> const RowCell& { return cells[i]; }, message);
        }
        // Every cell of the row into cells, whose room the next row takes.
        void cellsInto(std::vector<RowCell>& cells) const {
            cells.resize(columns.at.size());
            for (size_t i = 0; i < cells.size(); ++i) table.writtenCell(columns, record, i, true, cells[i]);
        }

    private:
        template <class CellOf>
        bool widthsFit(const CellOf& cellOf, qelString& message) const {
            for (size_t i = 0; i < columns.at.size(); ++i) {
                const qelColumnSpec& spec = table.tableSchema.columns()[columns.at[i]];
                if (spec.isDecimal()) continue;
                const RowCell& c = cellOf(i);
                if (!c.isNumber && !qelTableSchema::fitsWidth(spec, c.text, message)) return false;
            }
            return true;
        }

        const qelRecordTable& table;
        const T& record;
        const typename qelRecordTable::Written& columns;
    };
    Row row(const T& record, bool inserting) const { return Row(*this, record, inserting); }

    // The same row with every cell read from the record once, into the
    // thread's room for the class's rows (the next row read takes it), for
    // the width checks and the write alike.
    class ReadRow final : public RowSource {
    public:
        explicit ReadRow(const Row& row) : row(row), cells(room()) { row.cellsInto(cells); }
        bool checkWidths(qelString& message) const { return row.checkWidths(cells, message); }
        size_t size() const override { return cells.size(); }
        const qelString& name(size_t i) const override { return row.name(i); }
        const void* shape() const override { return row.shape(); }
        void cell(size_t i, RowCell& out) const override { out.viewOf(cells[i]); }
        const RowCell* readCells() const override { return cells.data(); }

    private:
        static std::vector<RowCell>& room() {
            static thread_local std::vector<RowCell> kept;
            return kept;
        }
        const Row& row;
        std::vector<RowCell>& cells;
    };

    // A new row of record, its texts checked against their widths first;
    // key and number receive the row's.
    bool insert(const T& record, qelString& key, qelString& number, qelString& message) const {
        const Row declared(*this, record, true);
        const ReadRow r(declared);
        return r.checkWidths(message) && qelRecordStore::insert(tableSchema.name(), r, key, number, message);
    }

private:
    using Member = std::variant<std::monostate, qelString T::*, int T::*, double T::*, qelColor T::*>;

    // The declared columns that save writes, in order, with their names
    // and, for a text written as the member holds it, the member.
    struct Written {
        std::vector<size_t> at;
        std::vector<qelString> names;
        std::vector<qelString T::*> texts;
        void add(size_t i, const qelString& name, qelString T::*text) {
            at.push_back(i);
            names.push_back(name);
            texts.push_back(text);
        }
    };
    const Written& written(bool inserting) const { return inserting ? onInsert : onUpdate; }

    // The value that save writes of the k-th column of w.
    void writtenCell(const Written& w, const T& record, size_t k, bool numbers, RowCell& out) const {
        if (qelString T::*text = w.texts[k]) out.setText((record.*text).view());
        else cellAt(record, w.at[k], numbers, out);
    }

    // The value that save writes of declared column i; with numbers, an
    // amount or whole number as a number.
    void cellAt(const T& record, size_t i, bool numbers, RowCell& out) const {
        const qelColumnSpec& c = tableSchema.columns()[i];
        if (c.has(qelColumnSpec::Protected)) {
            qelString text = stored(record, i);
            encryptText(text);
            out.setMade(std::move(text));
            return;
        }
        if (members[i].index() == 1) {
            if (amountTexts[i].amount) amountTextCell(record, amountTexts[i], out);
            else out.setText((record.*std::get<1>(members[i])).view());
            return;
        }
        if (members[i].index() == 2 && c.kind == qelColumnSpec::Flag) {
            out.setText(qelRecordValues::flagText(record.*std::get<2>(members[i])));
            return;
        }
        double number = 0.0;
        int decimals = 0;
        if (numbers && storedNumber(record, i, number, decimals)) out.setNumber(number, decimals);
        else out.setMade(stored(record, i));
    }

    // The members of each kind with their defaults as they take them, read
    // once from the columns' texts.
    struct Defaults {
        // The texts without a default apart, which most are.
        std::vector<qelString T::*> emptyTexts;
        std::vector<std::pair<qelString T::*, qelString>> texts;
        // The same of the whole numbers and the amounts whose default is 0.
        std::vector<int T::*> zeroWholes;
        std::vector<double T::*> zeroAmounts;
        std::vector<std::pair<int T::*, int>> wholes;
        std::vector<std::pair<double T::*, double>> amounts;
        std::vector<std::pair<qelColor T::*, qelColor>> colours;
    };

    // The amount that a text column written by amountText is written from.
    struct AmountText {
        double T::*amount = nullptr;
        int decimals = 0;
        qelString none;
    };

    // The text of a column written by amountText (out of the way of the
    // cells of the other columns).
    [[gnu::noinline]] void amountTextCell(const T& record, const AmountText& from, RowCell& out) const {
        const double amount = record.*from.amount;
        if (amount == 0.0) out.setText(from.none.view());
        else out.setMade(qelRecordValues::writeAmount(amount, from.decimals));
    }

    template <class M>
    qelRecordTable& add(const qelColumnSpec& column, M T::*member) {
        tableSchema.addColumn(column);
        members.push_back(Member(member));
        if (!column.has(qelColumnSpec::Detached)) {
            loaded.push_back(loadedOf(members.size() - 1, column, member));
            loadedNames.push_back(column.name);
        }
        amountTexts.emplace_back();
        if (!column.has(qelColumnSpec::Detached) && !column.has(qelColumnSpec::ReadOnly)) {
            qelString T::*text = nullptr;
            if constexpr (std::is_same_v<M, qelString>)
                if (!column.has(qelColumnSpec::Protected)) text = member;
            onInsert.add(members.size() - 1, column.name, text);
            if (!column.has(qelColumnSpec::InsertOnly)) onUpdate.add(members.size() - 1, column.name, text);
        }
        const qelString& text = column.defaultText;
        if constexpr (std::is_same_v<M, qelString>) {
            if (text.isEmpty()) defaults.emptyTexts.push_back(member);
            else defaults.texts.emplace_back(member, text);
        }
        if constexpr (std::is_same_v<M, int>) {
            const int value = column.kind == qelColumnSpec::Flag ? qelRecordValues::readFlag(text)
                                                                 : qelRecordValues::readWhole(text);
            if (value == 0) defaults.zeroWholes.push_back(member);
            else defaults.wholes.emplace_back(member, value);
        }
        if constexpr (std::is_same_v<M, double>) {
            const double value = qelRecordValues::readAmount(text);
            if (value == 0.0) defaults.zeroAmounts.push_back(member);
            else defaults.amounts.emplace_back(member, value);
        }
        if constexpr (std::is_same_v<M, qelColor>) {
            qelColor colour;
            if (!parseColor(text, colour)) colour = qelColor();
            defaults.colours.emplace_back(member, colour);
        }
        return *this;
    }

    // How a loaded column reaches its member.
    struct Loaded {
        enum Kind { Text, Amount, Flag, Whole, Colour };
        size_t column = 0;
        Kind kind = Text;
        // A protected column's text is read through the cipher first.
        bool protectedText = false;
        // Whether the row's value goes into the member as the cursor reads
        // it (a text, or an amount as a number), without a text between.
        bool straight = false;
        qelString T::*text = nullptr;
        int T::*whole = nullptr;
        double T::*amount = nullptr;
        qelColor T::*colour = nullptr;
    };

    template <class M>
    static Loaded loadedOf(size_t i, const qelColumnSpec& column, M T::*member) {
        Loaded l;
        l.column = i;
        l.protectedText = column.has(qelColumnSpec::Protected);
        if constexpr (std::is_same_v<M, qelString>) {
            l.kind = Loaded::Text;
            l.text = member;
        } else if constexpr (std::is_same_v<M, int>) {
            l.kind = column.kind == qelColumnSpec::Flag ? Loaded::Flag : Loaded::Whole;
            l.whole = member;
        } else if constexpr (std::is_same_v<M, double>) {
            l.kind = Loaded::Amount;
            l.amount = member;
        } else {
            l.kind = Loaded::Colour;
            l.colour = member;
        }
        l.straight = !l.protectedText && (l.kind == Loaded::Text || l.kind == Loaded::Amount);
        return l;
    }

    // The member of a loaded column from its stored text; a colour that
    // does not parse leaves the member as it is.
    static void fromText(T& record, const Loaded& l, qelString& text) {
        if (l.protectedText) decryptText(text);
        switch (l.kind) {
        case Loaded::Text: record.*l.text = std::move(text); break;
        case Loaded::Amount: record.*l.amount = qelRecordValues::readAmount(text); break;
        case Loaded::Flag: record.*l.whole = qelRecordValues::readFlag(text); break;
        case Loaded::Whole: record.*l.whole = qelRecordValues::readWhole(text); break;
        case Loaded::Colour: parseColor(text, record.*l.colour); break;
        }
    }

    // The number an amount or a whole-number member is stored as; false for
    // the other members (and an amount written as text).
    bool storedNumber(const T& record, size_t i, double& number, int& decimals) const {
        const qelColumnSpec& c = tableSchema.columns()[i];
        if (members[i].index() == 2 && c.kind == qelColumnSpec::Whole) {
            number = record.*std::get<2>(members[i]);
            decimals = 0;
            return true;
        }
        if (members[i].index() != 3 || !qelRecordValues::storedAmount(record.*std::get<3>(members[i]), c.decimals, number))
            return false;
        decimals = c.decimals;
        return true;
    }

    qelString stored(const T& record, size_t i) const {
        const qelColumnSpec& c = tableSchema.columns()[i];
        switch (members[i].index()) {
        case 1:
            if (const AmountText& from = amountTexts[i]; from.amount)
                return qelRecordValues::writeAmount(record.*from.amount, from.decimals);
            return record.*std::get<1>(members[i]);
        case 2: {
            int v = record.*std::get<2>(members[i]);
            return c.kind == qelColumnSpec::Flag ? qelRecordValues::writeFlag(v) : qelString::fromLong(v);
        }
        case 3: return qelRecordValues::writeAmount(record.*std::get<3>(members[i]), c.decimals);
        case 4: return formatColor(record.*std::get<4>(members[i]));
        default: return qelString();
        }
    }

    qelTableSchema tableSchema;
    std::vector<Member> members;
    // By declared column; no amount for a column not written by amountText.
    std::vector<AmountText> amountTexts;
    Defaults defaults;
    Written onInsert, onUpdate;
    std::vector<Loaded> loaded;
    std::vector<qelString> loadedNames;
};
