#pragma once
// The customer summary panel that the sale dashboards hold. The panel itself
// belongs to the customer screens; the dashboards get one from ShellScreens.

#include "app/shell/CustomerChangeListener.h"
#include "ui/core/qelTablePanel.h"

class CustomerProfileView : public qelTablePanel, public CustomerChangeListener {
public:
    // False when no customer is selected, else the id and the shown name.
    virtual bool getSelectedCustomer(qelString& customerId, qelString& name) = 0;
    // Reloads the panel for the selected customer.
    virtual void refresh() = 0;
};
