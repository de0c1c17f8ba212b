#pragma once

#include <cstdint>

#include "foundation/Event.h"
#include "foundation/qelString.h"

// What a widget or a platform command reports: commandId and sourceId are the
// widget's id (a platform command has its command number and sourceId -1).
class ActionEvent : public Event {
public:
    int32_t firerWord1 = 0;
    int32_t firerWord2 = 0;
    qelString commandText;
    qelString commandExtraText;

    ActionEvent() = default;
    ActionEvent(const ActionEvent& other) = default;
    ActionEvent& operator=(const ActionEvent& other) = default;
    ~ActionEvent() override = default;
};
