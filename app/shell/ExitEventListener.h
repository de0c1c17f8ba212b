#pragma once
// Told when a panel asks to be left (the administration panel's exit).

#include <cstdint>

class ExitEventListener {
public:
    virtual ~ExitEventListener() = default;
    virtual void exitRequested(int64_t sourceId) = 0;
};
