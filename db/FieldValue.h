#pragma once
// A column name with its value: a text, or a number that a numeric column
// takes as it stands (no text written and read back).

#include <string_view>
#include <utility>

#include "foundation/qelString.h"

struct FieldValue {
    FieldValue() = default;
    FieldValue(const qelString& fieldName, const qelString& fieldValue) : name(fieldName), value(fieldValue) {}
    FieldValue(const qelString& fieldName, qelString&& fieldValue) : name(fieldName), value(std::move(fieldValue)) {}

    // The value becomes number, written with decimals digits after the
    // point where a text is wanted; its text is left empty.
    void setNumber(double n, int digits) {
        value = qelString();
        number = n;
        decimals = digits;
        isNumber = true;
    }
    void setText(const qelString& text) {
        value = text;
        isNumber = false;
    }
    void setText(qelString&& text) {
        value = std::move(text);
        isNumber = false;
    }
    // The units of text, in the value's own room.
    void setText(std::u16string_view text) {
        value.assignView(text);
        isNumber = false;
    }
    // The value as text, a number written with its decimals.
    qelString text() const;
    // The text of number with decimals digits after the point, rounded as
    // the formatter rounds.
    static qelString fixedText(double number, int decimals);

    qelString name;
    qelString value;
    double number = 0.0;
    int decimals = 0;
    bool isNumber = false;
};
