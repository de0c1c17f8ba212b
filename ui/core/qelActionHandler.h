#pragma once

#include "ui/core/ActionEvent.h"

// Receives the ActionEvent of the components it is installed in.
class qelActionHandler {
public:
    virtual ~qelActionHandler() = default;
    virtual void actionPerformed(ActionEvent* event) = 0;
};
