#pragma once

#include <cstdint>

#include "foundation/Event.h"
#include "foundation/qelString.h"

// A key press (keyCode is the virtual-key code) or a typed character (keyCode
// and keyChar are the character; Ctrl+letter arrives as the letter).
// The key codes the framework's components compare with (the virtual-key
// numbers the platform reports).
namespace qelKey {
constexpr int backspace = 8;
constexpr int tab = 9;
constexpr int enter = 13;
constexpr int escape = 27;
constexpr int space = 32;
constexpr int pageUp = 33;
constexpr int pageDown = 34;
constexpr int end = 35;
constexpr int home = 36;
constexpr int left = 37;
constexpr int up = 38;
constexpr int right = 39;
constexpr int down = 40;
constexpr int insert = 45;
constexpr int deleteKey = 46;
}  // namespace qelKey

class KeyEvent : public Event {
public:
    KeyEvent() = default;
    KeyEvent(const KeyEvent& other) = default;
    KeyEvent& operator=(const KeyEvent& other) = default;
    ~KeyEvent() override = default;
};
