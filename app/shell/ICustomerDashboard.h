#pragma once
// What an edition dashboard may ask of the home dashboard that holds it.

#include "app/shell/CustomerChangeListener.h"

class ICustomerDashboard {
public:
    virtual ~ICustomerDashboard() = default;
    // 0 when no customer is selected; otherwise the id, the shown name and
    // whether it is the walk-in customer, and 1.
    virtual int getSelectedCustomer(qelString& customerId, qelString& name, int& isWalkIn) = 0;
    // Not owned; replaces the previous one.
    virtual void setCustomerChangeListener(CustomerChangeListener* listener) = 0;
    virtual void showAdministration() = 0;
};
