#pragma once
// What a drop-down list tells its owner: an item was picked, or the list
// closed without a pick.

#include "foundation/qelString.h"

class qelDropdownListListener {
public:
    virtual ~qelDropdownListListener() = default;
    virtual void itemChosen(int index, const qelString& text, const qelString& key) = 0;
    virtual void listClosed() = 0;
};
