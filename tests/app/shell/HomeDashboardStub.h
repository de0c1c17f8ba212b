#pragma once
// The home dashboard as an edition dashboard sees it, with no customer of
// its own: a test reports through its listener what the real one reports
// (a customer cleared at a logout).

#include "app/shell/ICustomerDashboard.h"

struct HomeDashboardStub : ICustomerDashboard {
    CustomerChangeListener* listener = nullptr;
    int getSelectedCustomer(qelString&, qelString&, int&) override { return 0; }
    void setCustomerChangeListener(CustomerChangeListener* l) override { listener = l; }
    void showAdministration() override {}
};
