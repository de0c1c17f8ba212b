#pragma once
// What an options table in set-up mode asks of the screen that owns it.
// Each answer of 0 leaves the table as it is.

#include "foundation/qelString.h"

class qelMultiOptionsTableListener {
public:
    // "Edit Group": the listener may change the name and the flag; non-zero
    // when the table is to take the new values for the whole group.
    virtual int editGroupPressed(qelString& groupName, int& isMultiSelect) = 0;
    // "Add Selection": the listener adds the selection itself.
    virtual int addSelectionPressed(qelString& groupName, int isMultiSelect) = 0;
    // "Delete": non-zero removes the selection's line.
    virtual int deleteSelectionPressed(qelString& groupName, qelString& key, qelString& name) = 0;
    // "Edit": non-zero repaints the table.
    virtual int editSelectionPressed(qelString groupName, qelString& key, qelString& name) = 0;
};
