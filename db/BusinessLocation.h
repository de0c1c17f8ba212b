#pragma once
// One store of the business. For a location being imported, name holds the
// company name the location belongs to; in a list it holds the text shown.

#include "foundation/qelString.h"

class BusinessLocation {
public:
    virtual ~BusinessLocation() = default;

    qelString locationNumber;
    qelString name;
    qelString address;
    qelString address2;
    qelString telephone;
    qelString fax;
    qelString email;
};
