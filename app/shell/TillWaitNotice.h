#pragma once
// While the till waits more than a second for another till's hold on the
// database, the screen in front says so and the screens stay painted; the
// till can still be closed: a close asked for meanwhile ends the wait (the
// save then fails, not to be tried again) and is carried out after it, and
// a till that is shutting down does not wait at all.

#include "db/qelDatabaseWait.h"
#include "foundation/qelString.h"

class qelWindow;

class TillWaitNotice : public qelDatabaseWait::Listener {
public:
    static constexpr int showAfterMs = 1000;
    static qelString text() { return qelString(u"Waiting for another till\u2026"); }

    bool waiting(int waitedMs) override;
    void waitEnded() override;
    // The window the notice is on while it shows, or null.
    qelWindow* shownOn() const { return shown; }

private:
    static qelWindow* frontWindow();
    static void draw(qelWindow& window);
    qelWindow* shown = nullptr;
};
