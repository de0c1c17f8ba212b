#pragma once

#include <cstdint>

#include "foundation/Event.h"
#include "foundation/qelString.h"

// A selection change of a list-like widget.
class SelectionEvent : public Event {
public:
    int32_t firerWords[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    qelString selectedText;       // the old selected text
    qelString selectedExtraText;  // the new selected text
    // The row a grid or table selected (-1 none).
    int64_t selectedRow = -1;

    SelectionEvent() = default;
    SelectionEvent(const SelectionEvent& other) = default;
    SelectionEvent& operator=(const SelectionEvent& other) = default;
    ~SelectionEvent() override = default;
};
