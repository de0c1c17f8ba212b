#pragma once
// Sets the application's card gateway up from the stored gateway settings:
// at each login, and at once after the settings were saved. The first login
// of a run lists the card charges that no saved sale holds.

#include "app/shell/LoginSetup.h"

class PaymentGatewayLogin : public LoginSetup {
public:
    void userLoggedIn() override;

private:
    bool listed = false;
};

// The application's gateway as the stored settings row describes it; with
// no row the application has no gateway. True when a gateway was set up.
bool configureApplicationGateway();
