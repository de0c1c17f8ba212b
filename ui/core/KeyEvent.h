#pragma once

#include <cstdint>

#include "foundation/Event.h"
#include "foundation/qelString.h"

// A key press (keyCode is the virtual-key code) or a typed character (keyCode
// and keyChar are the character; Ctrl+letter arrives as the letter).
class KeyEvent : public Event {
public:
    KeyEvent() = default;
    KeyEvent(const KeyEvent& other) = default;
    KeyEvent& operator=(const KeyEvent& other) = default;
    ~KeyEvent() override = default;
};
