#pragma once
// The credential check of the built-in administrator "ADMIN" and of the
// employees, the current user's login, and the growing wait after failed
// logins.

#include <chrono>
#include <functional>

#include "foundation/qelString.h"

class Employee;
class qelComponent;

// The built-in administrator's user name, in any letter case.
bool isAdministratorName(const qelString& userName);

// True when the pair is valid; the employee record is filled for the caller
// (for "ADMIN" with the built-in administrator's names and location "1").
// mustChangePassword is set when the administrator logged in with the
// built-in password, which is only good for setting a new one.
bool verifyLogin(const qelString& userName, const qelString& password, Employee& employee,
                 bool& mustChangePassword);

// The wait after failed logins: each further failure in a row doubles it,
// from 1 second up to 30 seconds; a successful login clears it.
class LoginThrottle {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    explicit LoginThrottle(Clock clock = {});
    // Seconds still to wait before the next attempt is taken (0: go ahead).
    int secondsToWait() const;
    void recordFailure();
    void recordSuccess();
    int failuresInARow() const { return failures; }

private:
    std::chrono::steady_clock::time_point now() const;
    Clock clock;
    int failures = 0;
    std::chrono::steady_clock::time_point nextAttempt{};
};

LoginThrottle& loginThrottle();

// Trims both texts, checks them and makes the user the current user (user id,
// name, location). A failure is logged with the typed user name and shown.
bool checkLogin(qelComponent* owner, const qelString& userName, const qelString& password,
                bool& mustChangePassword);

// Asks for an administrator's user name and password; true when they are an
// administrator's. Used before the database commands of the Login card.
bool askAdministratorCredentials(qelComponent* owner);
