#pragma once

#include "ui/core/SelectionEvent.h"

// Receives the selection changes of the components it is installed in.
class qelSelectionHandler {
public:
    virtual ~qelSelectionHandler() = default;
    virtual void selectionChanged(SelectionEvent* event) = 0;
};
