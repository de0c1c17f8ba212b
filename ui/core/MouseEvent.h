#pragma once

#include <cstdint>

#include "foundation/Event.h"
#include "foundation/qelString.h"

// A mouse event in the client coordinates of the window that received it.
class MouseEvent : public Event {
public:
    int button = 0;      // 1 a press, 2 a double click, 0 otherwise
    int wheelDelta = 0;  // signed, 120 per notch, positive away from the user

    MouseEvent() = default;
    MouseEvent(const MouseEvent& other) = default;
    MouseEvent& operator=(const MouseEvent& other) = default;
    ~MouseEvent() override = default;
};
