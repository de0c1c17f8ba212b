#pragma once
// What a paint of a grid's rows put on its drawable: the numbers the rows'
// places and colours came from, the selected row, and for each row the texts
// it drew in its slots (a column's cell, the row number) with the span each
// stands across. Where a later paint of the same layout differs from one the
// screen shows, it differs only in the selected row of either and around the
// texts that are not the same at the same place: the grounds and lines around
// them are drawn alike.

#include <utility>
#include <vector>

#include "foundation/qelRect.h"
#include "foundation/qelString.h"

class qelDrawable;

class qelRowsInk {
public:
    // Starts a paint of rowCount rows, each with slots places for a text,
    // into target with those numbers.
    void begin(const qelDrawable* target, std::vector<int> numbers, int slots, int rowCount);
    // A text drawn in a row's slot across [left, right).
    void addText(int slot, int row, const qelString& text, std::pair<int, int> span);
    // A cell drawn otherwise than as a text outside the selected row: the
    // rows may differ anywhere.
    void spoil() { textsOnly = false; }
    void setSelected(int row, const qelRect& place) {
        selectedRow = row;
        selected = place;
    }
    // The places within rows where this paint may differ from shown, an
    // earlier paint the screen shows; false when that may be anywhere.
    bool changedParts(const qelRowsInk& shown, const qelRect& rows, std::vector<qelRect>& parts) const;

private:
    struct Ink {
        qelString text;
        // Empty (left == right) when the slot drew no text.
        std::pair<int, int> span;
        bool sameAs(const Ink& other) const { return span == other.span && text == other.text; }
    };
    const Ink& ink(int slot, int row) const { return inks[static_cast<size_t>(slot * rowCount + row)]; }
    // The part of a slot's rows [first, last] where either paint drew.
    qelRect partOf(const qelRowsInk& shown, int slot, int first, int last, const qelRect& rows) const;

    const qelDrawable* target = nullptr;
    std::vector<int> numbers;
    int slotCount = 0;
    int rowCount = 0;
    // Slot by slot, row by row.
    std::vector<Ink> inks;
    int selectedRow = -1;
    qelRect selected;
    bool textsOnly = false;
};
