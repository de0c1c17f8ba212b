#pragma once

#include "ui/core/MouseEvent.h"

// Receives the mouse events that components pass on.
class qelMouseHandler {
public:
    virtual ~qelMouseHandler() = default;
    virtual void mouseEvent(MouseEvent* event) = 0;
};
