#pragma once

#include <cstdint>

// Root of the class hierarchy. equals and isSameObject test identity only.
class qelObject {
public:
    qelObject() = default;
    qelObject(const qelObject&) {}
    qelObject& operator=(const qelObject&) { return *this; }
    virtual ~qelObject() = default;

    virtual bool equals(qelObject* other);
    virtual bool isSameObject(qelObject* other);

protected:
    int32_t objectTag = 0;
};
