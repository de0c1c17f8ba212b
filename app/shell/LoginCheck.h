#pragma once
// The credential check of the built-in administrator "ADMIN" and of the
// employees, the current user's login, and the growing wait after failed
// logins.

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "foundation/qelString.h"

class Employee;
class qelComponent;

// The built-in administrator's user name, in any letter case.
bool isAdministratorName(const qelString& userName);

// The wait after failed password checks, kept for each typed user name (in
// any letter case) and for all names together: each further failure doubles
// a wait, from 1 second up to 30 seconds, and an attempt waits for the longer
// of its name's and the overall one. A success clears its own name's count
// only; the overall count starts again after five minutes without a failure.
class LoginThrottle {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    explicit LoginThrottle(Clock clock = {});
    // Seconds still to wait before the next attempt for the name is taken
    // (0: go ahead).
    int secondsToWait(const qelString& userName) const;
    void recordFailure(const qelString& userName);
    void recordSuccess(const qelString& userName);

private:
    using TimePoint = std::chrono::steady_clock::time_point;
    struct Count {
        int failures = 0;
        TimePoint nextAttempt{};
        TimePoint lastFailure{};
    };
    TimePoint now() const;
    int secondsLeft(const Count& count) const;
    void fail(Count& count);
    static std::u16string nameKey(const qelString& userName);
    Clock clock;
    std::map<std::u16string, Count> perName;
    Count overall;
};

LoginThrottle& loginThrottle();

// Every check of a password (the login's, the change of a password's, the
// clock card's and the cashier shift's): the throttle's wait, the check, the
// log line of a failure with the typed user name (never the password), and
// the refusal shown under its title (or the wait). On success the employee
// record is filled for the caller (for "ADMIN" with the built-in
// administrator's names and location "1"); mustChangePassword is set when
// the administrator logged in with the built-in password, which is only good
// for setting a new one.
bool checkCredentials(qelComponent* owner, const qelString& userName, const qelString& password,
                      Employee& employee, bool& mustChangePassword, const qelString& refusal,
                      const qelString& refusalTitle = qelString());

// Trims both texts, checks them and makes the user the current user (user id,
// name, location). A failure is logged with the typed user name and shown.
bool checkLogin(qelComponent* owner, const qelString& userName, const qelString& password,
                bool& mustChangePassword);

// Asks for an administrator's user name and password; true when they are an
// administrator's. Used before the database commands of the Login card.
bool askAdministratorCredentials(qelComponent* owner);
