#pragma once
// What the screens may ask of the program: log out, or end it.

class IAppController {
public:
    virtual ~IAppController() = default;
    virtual void logout() = 0;
    virtual void exitApplication() = 0;
};
