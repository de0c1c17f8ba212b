#pragma once
// What a till does while it waits for another till's hold on the database:
// the program may say so on its screen, and a till that is being closed
// stops waiting. Without a listener a wait just waits.

#include <chrono>

class qelDatabaseWait {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        // Now and then while a wait lasts, with how long it has lasted;
        // false ends the wait (it then fails as one that took too long).
        virtual bool waiting(int waitedMs) = 0;
        // The wait is over, whichever way.
        virtual void waitEnded() = 0;
    };
    // Not owned; null takes it away.
    static void setListener(Listener* listener);

    // The waiter's side: one object for one wait.
    qelDatabaseWait();
    // A wait that began at since (a first try already waited from then).
    explicit qelDatabaseWait(std::chrono::steady_clock::time_point since);
    ~qelDatabaseWait();
    qelDatabaseWait(const qelDatabaseWait&) = delete;
    qelDatabaseWait& operator=(const qelDatabaseWait&) = delete;
    // False when the listener ends the wait.
    bool goOn();
    // Whether the last wait was ended by the listener (the till is closing):
    // not one to try again.
    static bool endedByListener();

private:
    std::chrono::steady_clock::time_point since;
    bool told = false;
};
