/*
 * Carries the data of one user-interface event as public fields with start values, which code sets
 * directly or through a few accessors that check nothing.
 */
#pragma once

#include <cstdint>

#include "foundation/qelObject.h"
#include "foundation/qelString.h"

// Base record of every user-interface event.
class Event : public qelObject {
public:
    int64_t commandId = 0;
    int64_t sourceId = -1;
    int32_t x = 0;
    int32_t y = 0;
    int32_t screenX = 0;
    int32_t screenY = 0;
    qelString text;
    qelString extraText;
    void* nativeWindow = nullptr;  // the platform window that received the message
    int32_t keyCode = 0;
    char16_t keyChar = 0;
    int32_t ctrlDown = 0;
    int32_t altDown = 0;  // never set by any firer
    int32_t shiftDown = 0;
    int32_t leftButtonDown = 0;
    int32_t rightButtonDown = 0;

    Event() = default;
    // Copies share nativeWindow: only the pointer is copied and the destructor releases nothing,
    // so the event never owns the window and must not be used to reach it after it is gone.
    Event(const Event& other) = default;
    Event& operator=(const Event& other) = default;
    ~Event() override = default;

    int64_t getCommandId() const { return commandId; }
    void setCommandId(int64_t id) { commandId = id; }
    int64_t getSourceId() const { return sourceId; }
    void setSourceId(int64_t id) { sourceId = id; }
    int getX() const { return x; }
    int getY() const { return y; }
};
