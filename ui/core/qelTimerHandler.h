#pragma once

#include <cstdint>

// Called by a running qelTimer with the timer's tag.
class qelTimerHandler {
public:
    virtual ~qelTimerHandler() = default;
    virtual void timerFired(std::int64_t tag) = 0;
};
