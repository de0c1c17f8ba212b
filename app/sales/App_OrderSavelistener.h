#pragma once
// Told by the sale screen after every successful save of its order.

#include "foundation/qelString.h"

class App_OrderSavelistener {
public:
    virtual ~App_OrderSavelistener() = default;
    // The saved order's key and its order number.
    virtual void orderSaved(const qelString& orderId, const qelString& orderNumber) = 0;
};
