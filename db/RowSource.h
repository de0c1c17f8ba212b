#pragma once
// The values of one row to write, column by column, read where they stand
// when the statement binds them: a save hands the database a view of its
// record and no text is copied on the way. FieldValueRow is the same view
// of a list of names with their values.

#include <string_view>
#include <utility>
#include <vector>

#include "db/FieldValue.h"
#include "foundation/qelString.h"

// One value of a row: a text, or a number that a numeric column takes as
// it stands.
struct RowCell {
    std::u16string_view text;
    double number = 0.0;
    int decimals = 0;
    bool isNumber = false;
    // The text was made for the cell and stands in made.
    bool isMade = false;
    qelString made;

    void setText(std::u16string_view t) {
        text = t;
        isNumber = false;
        isMade = false;
    }
    void setMade(qelString&& t) {
        made = std::move(t);
        setText(made.view());
        isMade = true;
    }
    void setNumber(double n, int digits) {
        setText({});
        number = n;
        decimals = digits;
        isNumber = true;
    }
    // The value of c, viewed where c holds it.
    void viewOf(const RowCell& c) {
        if (c.isNumber) setNumber(c.number, c.decimals);
        else setText(c.text);
    }
    // The value as text, a number written with its decimals.
    qelString asText() const { return isNumber ? FieldValue::fixedText(number, decimals) : qelString(text); }
    // The value into f (a made text moves there).
    void moveInto(FieldValue& f) {
        if (isNumber) f.setNumber(number, decimals);
        else if (isMade) f.setText(std::move(made));
        else f.setText(text);
    }
};

class RowSource {
public:
    virtual ~RowSource() = default;
    virtual size_t size() const = 0;
    virtual const qelString& name(size_t i) const = 0;
    // The same address for every row with the same names in the same order;
    // null when not known.
    virtual const void* shape() const { return nullptr; }
    virtual void cell(size_t i, RowCell& out) const = 0;
    // Every cell where the row keeps them read, in order (null: each is
    // read when asked for).
    virtual const RowCell* readCells() const { return nullptr; }

    // The row as names with values (for a database that takes only those).
    std::vector<FieldValue> values() const {
        std::vector<FieldValue> out(size());
        RowCell c;
        for (size_t i = 0; i < out.size(); ++i) {
            out[i].name = name(i);
            cell(i, c);
            c.moveInto(out[i]);
        }
        return out;
    }
};

class FieldValueRow : public RowSource {
public:
    explicit FieldValueRow(const std::vector<FieldValue>& given) : fields(given) {}
    size_t size() const override { return fields.size(); }
    const qelString& name(size_t i) const override { return fields[i].name; }
    void cell(size_t i, RowCell& out) const override {
        const FieldValue& f = fields[i];
        if (f.isNumber) out.setNumber(f.number, f.decimals);
        else out.setText(f.value.view());
    }

private:
    const std::vector<FieldValue>& fields;
};
