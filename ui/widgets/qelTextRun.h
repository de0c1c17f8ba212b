#pragma once
// Measuring, word stepping and drawing of one line of text, shared by the
// editing widgets (text field, masked field's engine, text area).

#include <unordered_map>

#include "foundation/qelColor.h"
#include "foundation/qelRect.h"
#include "foundation/qelString.h"

class qelDrawable;

class qelTextRun {
public:
    // Selects the font on the drawable and forgets the widths of another font.
    void useFont(qelDrawable* g, const qelString& name, int size);
    // Forgets the widths when the drawable's font is not the one measured last.
    void track(qelDrawable* g);
    // Width of count characters of text from start; every character counts as
    // maskChar when that is not 0 (password display).
    int width(qelDrawable* g, const qelString& text, int start, int count, char16_t maskChar = 0);
    int charWidth(qelDrawable* g, char16_t c);

    // Ctrl+Left from caret: back over blanks, then back over a word; lands
    // on the word's first character.
    static int wordLeft(const qelString& text, int caret);
    // Ctrl+Right from caret: over blanks, a word and the blanks after it.
    static int wordRight(const qelString& text, int caret);
    // The text with every character replaced by maskChar (unchanged for 0).
    static qelString shown(const qelString& text, char16_t maskChar);
    // Draws one line as typed: '&' is shown as itself, not as a mnemonic mark.
    static void drawLiteral(qelDrawable* g, const qelString& text, const qelRect& rect, int align);
    // 1 when the text, blanks aside, is a number of value zero ("0", "0.00",
    // "-0.0"): the value an amount field shows before anything is entered.
    static int isZeroAmount(const qelString& text);
    // 1 when the text, blanks aside, reads wholly as a number: an optional
    // leading sign, digits with at most one '.' among them, at least one digit.
    static int isNumberText(const qelString& text);
    // 1 for a number with a decimal point ("5.00", "12.5"): an amount.
    static int isAmountText(const qelString& text);
    static int clamp(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

    // The three parts of a drawn run split at a selection, with the rectangles
    // they were drawn in (selected is empty when nothing of it shows).
    struct Parts {
        qelRect before;
        qelRect selected;
        qelRect after;
        int hasSelection = 0;
    };
    // Draws run (which starts at text index first) left-aligned and vertically
    // centred in rect; the characters [selStart, selEnd) in the selection
    // colours. Each part starts at the previous part's x + width - overlap.
    Parts drawWithSelection(qelDrawable* g, const qelString& run, int first, const qelRect& rect, int selStart,
                            int selEnd, qelColor textColor, int overlap);

private:
    qelString fontName;
    int fontSize = 0;
    std::unordered_map<char16_t, int> widths;
};
