#pragma once
// Text forms of grid and table cells shared by painting, export and printing.

#include <vector>

#include "foundation/qelString.h"

class qelCellText {
public:
    // A check cell is ticked by "Y", "Yes" or "true" (any case).
    static bool isTicked(const qelString& text);
    // The caption's lines ("<br>" separates them), at most maxLines.
    static std::vector<qelString> captionLines(const qelString& caption, int maxLines);
    // The printed form of a date (7), time (19) or date-or-date-time (20)
    // cell; every other type as stored.
    static qelString printForm(int type, const qelString& text);
    // A number with that many decimals (an empty text stays empty).
    static qelString number(const qelString& text, int decimals);
    // One blank on the aligned side: before a left-aligned (0) text, after
    // a right-aligned (2) one; other codes leave it as it is.
    static qelString padAligned(const qelString& text, int alignment);
    // The same blank put into the text itself.
    static void pad(qelString& text, int alignment);
    // One "*" per character.
    static qelString hidden(const qelString& text);
};
