#pragma once

#include "ui/core/ChangeEvent.h"

// Receives the value changes of the components it is installed in.
class qelDataChangeHandler {
public:
    virtual ~qelDataChangeHandler() = default;
    virtual void dataChanged(ChangeEvent* event) = 0;
};
