#pragma once
// Rows of pages let go, kept for the pages read after them: a page read into
// them writes each value into the room its text already has instead of
// making a new text for every value and freeing the old ones.

#include <vector>

#include "db/RecordsetEntry.h"

class RecordsetRowStock {
public:
    // As many rows as two pages hold: the page let go while the next one is
    // read, and one more.
    static constexpr size_t Rows = 100;
    // A text longer than this is not kept in a spare row.
    static constexpr size_t LongestKeptText = 4096;

    // Keeps row while there is space and it holds no long text.
    void keep(RecordsetRow&& row);
    // Keeps the rows as keep does and empties rows.
    void keepAll(std::vector<RecordsetRow>& rows);
    // A kept row (its values and flags as they were), or a new one, moved
    // straight to the end of rows.
    void takeInto(std::vector<RecordsetRow>& rows);

private:
    std::vector<RecordsetRow> spare;
};
