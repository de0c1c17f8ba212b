#pragma once

#include <cstdint>

#include "foundation/Event.h"
#include "foundation/qelString.h"

// A value change of an input widget.
class ChangeEvent : public Event {
public:
    int32_t firerWords[4] = {0, 0, 0, 0};
    qelString valueText;       // the old value
    qelString valueExtraText;  // the new value
    // The cell of a grid or table that changed.
    int64_t row = 0;
    int64_t column = 0;

    ChangeEvent() = default;
    ChangeEvent(const ChangeEvent& other) = default;
    ChangeEvent& operator=(const ChangeEvent& other) = default;
    ~ChangeEvent() override = default;
};
