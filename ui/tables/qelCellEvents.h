#pragma once
// The events grids and tables fire, with the component's id as command and
// source id: a selection of a row, a change of a cell.

#include <cstdint>

#include "foundation/qelString.h"

class qelComponent;

class qelCellEvents {
public:
    static void fireRowSelected(qelComponent& source, int64_t row);
    // commandText travels as the event's text (a column name, for instance).
    static void fireCellChanged(qelComponent& source, int64_t row, int column, const qelString& oldText,
                                const qelString& newText, const qelString& commandText = qelString());
};
