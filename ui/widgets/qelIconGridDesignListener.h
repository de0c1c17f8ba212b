#pragma once
// What a floor-layout designer decides about the changes asked for in an icon
// grid's design mode; each answer is non-zero to accept the change.

#include "foundation/qelColor.h"
#include "foundation/qelString.h"

class qelIconGridDesignListener {
public:
    virtual ~qelIconGridDesignListener() = default;
    // A press on an empty cell: the listener fills the new icon's fields.
    virtual int addIconRequested(int row, int column, qelString& key, qelString& caption, qelString& text,
                                 qelString& picture, qelColor& background, qelColor& foreground, int& columnSpan,
                                 int& rowSpan) = 0;
    // Double click, Enter or "Edit...": the listener edits the icon in place.
    virtual int editIconRequested(int row, int column, qelString& key, qelString& caption, qelString& text,
                                  qelString& picture, qelColor& background, qelColor& foreground,
                                  int& columnSpan, int& rowSpan) = 0;
    // Delete or "Delete...".
    virtual int deleteIconRequested(int row, int column, const qelString& key, const qelString& caption,
                                    const qelString& text) = 0;
    // A cursor key: the icon's new place and size.
    virtual int moveIconRequested(int row, int column, const qelString& key, int columnSpan, int rowSpan) = 0;
};
