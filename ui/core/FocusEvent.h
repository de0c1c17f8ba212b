#pragma once

#include <cstdint>

#include "foundation/Event.h"
#include "foundation/qelString.h"

// A focus move; the two platform windows are set only for platform focus messages.
class FocusEvent : public Event {
public:
    void* gainingWindow = nullptr;
    void* losingWindow = nullptr;

    FocusEvent() = default;
    FocusEvent(const FocusEvent& other) = default;
    FocusEvent& operator=(const FocusEvent& other) = default;
    ~FocusEvent() override = default;
};
