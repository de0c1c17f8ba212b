#pragma once
// What a login sets up beside the user and the location, for parts of the
// program built on top of the shell (the card gateway of the payments). The
// program installs one at start-up; the frame calls it after each login.

class LoginSetup {
public:
    virtual ~LoginSetup() = default;
    // The user has just logged in.
    virtual void userLoggedIn() = 0;
};

// Not owned; null removes it.
void installLoginSetup(LoginSetup* setup);
// The installed set-up, or null.
LoginSetup* getLoginSetup();
