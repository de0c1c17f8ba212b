#pragma once
// The screens of later parts of the program that the shell's dashboards open.
// The shell cannot reach them directly (they are built on top of it), so the
// program installs one ShellScreens at start-up. Without one, the sale
// entries return 0 and the others report that the screen is not there.

#include <memory>

#include "app/shell/CustomerProfileView.h"

class qelComponent;

class ShellScreens {
public:
    virtual ~ShellScreens() = default;

    // The sale screen; each returns its result flag (1 after a hold, save or
    // payment that closed it).
    virtual int showNewOrder(qelComponent* parent, const qelString& orderType, qelString& savedOrderId,
                             const qelString& customerId) = 0;
    virtual int showOrder(qelComponent* parent, const qelString& orderId) = 0;
    virtual int showOrderByNumber(qelComponent* parent, const qelString& orderNumber) = 0;

    // Screens that may not be part of this build: false when not there.
    virtual bool showQuotes(qelComponent* parent) = 0;
    virtual bool showLayaway(qelComponent* parent) = 0;
    virtual bool showRepairOrder(qelComponent* parent) = 0;

    // A new customer summary panel for a sale dashboard.
    virtual std::unique_ptr<CustomerProfileView> createCustomerProfilePanel() = 0;
};

// Not owned; null removes it.
void installShellScreens(ShellScreens* screens);
// The installed screens, or null.
ShellScreens* getShellScreens();
