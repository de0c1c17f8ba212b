#pragma once
// Told whenever the home screen sets or re-confirms its selected customer.

#include "foundation/qelString.h"

class CustomerChangeListener {
public:
    virtual ~CustomerChangeListener() = default;
    virtual void customerChanged(const qelString& customerId, const qelString& name, int isWalkIn) = 0;
};
