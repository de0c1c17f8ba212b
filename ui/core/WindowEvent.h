#pragma once

#include <cstdint>

#include "foundation/Event.h"
#include "foundation/qelString.h"

// Opening, closing and closed notices of a window; both ids are the window's.
class WindowEvent : public Event {
public:
    WindowEvent() = default;
    WindowEvent(const WindowEvent& other) = default;
    WindowEvent& operator=(const WindowEvent& other) = default;
    ~WindowEvent() override = default;
};
