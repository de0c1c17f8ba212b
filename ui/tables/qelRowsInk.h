#pragma once
// What a paint of a grid's rows put on its drawable: the numbers the rows'
// places and colours came from, the selected row, and for each column the
// span across which its texts stand. Where a later paint of the same layout
// differs from one the screen shows, it differs only within the spans of
// either paint and the selected row of either: the grounds and lines around
// them are drawn alike.

#include <utility>
#include <vector>

#include "foundation/qelRect.h"

class qelDrawable;

class qelRowsInk {
public:
    // Starts a paint of rows into target with those numbers.
    void begin(const qelDrawable* target, std::vector<int> numbers, int columnCount);
    // A text of the column drawn across [left, right).
    void addText(int column, std::pair<int, int> span);
    // A cell drawn otherwise than as a text outside the selected row: the
    // rows may differ anywhere.
    void spoil() { textsOnly = false; }
    void setSelected(const qelRect& row) { selected = row; }
    // The places within rows where this paint may differ from shown, an
    // earlier paint the screen shows; false when that may be anywhere.
    bool changedParts(const qelRowsInk& shown, const qelRect& rows, std::vector<qelRect>& parts) const;

private:
    const qelDrawable* target = nullptr;
    std::vector<int> numbers;
    // Per column; empty (left == right) when it drew no text.
    std::vector<std::pair<int, int>> spans;
    qelRect selected;
    bool textsOnly = false;
};
