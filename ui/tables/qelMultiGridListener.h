#pragma once
// What a multi-section grid reports to the screen that owns it.

#include "foundation/qelString.h"

class qelMultiGridListener {
public:
    // "Add", "Edit" or the caption of a title-bar button; for a title-bar
    // button groupName is empty and groupKey and rowIndex are 0.
    virtual void multiGridCommand(int gridId, const qelString& command, const qelString& groupName, int groupKey,
                                  int rowIndex) = 0;
    // A click on a button cell of a data row.
    virtual void multiGridCellButtonPressed(int gridId, const qelString& columnName, const qelString& groupName,
                                            int groupKey, int rowIndex) = 0;
};
