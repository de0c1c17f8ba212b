#pragma once
// One column of a data grid: which data column it shows, how its cells are
// drawn and entered, and what the last paint computed for it.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/qelColor.h"
#include "foundation/qelProperty.h"
#include "foundation/qelRect.h"
#include "foundation/qelString.h"

// Kinds of grid cells.
enum qelGridColumnType {
    qelGridText = 1,
    qelGridLookup = 2,
    qelGridMasked = 3,
    qelGridCheck = 4,
    qelGridDecimal = 6,
    qelGridDate = 7,
    qelGridDateTime = 8,
    qelGridComputed = 10,
    qelGridEmail = 14,
    qelGridHidden = 15,
    qelGridButton = 17,
    qelGridAmount = 18,
    qelGridTime = 19,
    qelGridDateOrDateTime = 20,
    qelGridPicture = 22
};

struct GridColumn {
    qelString name;
    // "<br>" separates header lines.
    qelString caption;
    int type = qelGridText;
    qelString mask;
    int editable = 0;
    int visible = 1;
    int optionA = 9;
    int decimals = 2;
    // 0 left, 2 right, 4 centred.
    int alignment = 0;
    // A share of the available width while the grid fits its columns, else pixels.
    int width = 0;
    int drawnX = 0;
    int drawnWidth = 0;
    qelColor background{255, 255, 255};
    qelColor foreground{0, 0, 0};
    int optionB = 0;
    int optionC = 0;
    int optionD = 1;
    int optionE = 0;
    qelString optionText1;
    qelString optionText2;
    int optionF = 255;
    qelString lookupKeyColumn;
    qelString lookupDisplayColumns;
    qelString lookupTable;
    // name = stored key, value = display text.
    std::vector<qelProperty> lookupValues;
    // Keys of the lookup table beyond lookupValues, read one by one as they
    // are shown (by the key in lower case; no text: no row has the key).
    mutable std::unordered_map<std::u16string, std::optional<qelString>> resolvedLookups;
    // The drop-down button of an editable lookup cell, from the last paint.
    qelRect editorButtonRect;
};
