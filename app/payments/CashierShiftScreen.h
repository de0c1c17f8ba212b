#pragma once
// What the start and the close of a cashier shift share: the cashier's
// password asked again before any count is entered, the date and time the
// screen was opened, the flag of unsaved edits and the question before they
// are dropped.

#include "ui/core/qelDataChangeHandler.h"
#include "ui/core/qelDialog.h"
#include "ui/widgets/qelButton.h"

class qelLabel;

class CashierShiftScreen : public qelDialog, public qelDataChangeHandler {
public:
    CashierShiftScreen();
    ~CashierShiftScreen() override;

    // An edit of a count or an amount marks the screen modified and
    // refreshes its figures.
    void dataChanged(ChangeEvent* event) override;

    // The logged-in user's password asked again; true when it is theirs.
    bool cashierLogin();
    // Closes the screen, after asking when something typed would be lost.
    void cancel();
    // Fills the screen from the employee's open shift.
    virtual void loadShift() = 0;

    bool isModified() const { return modified != 0; }
    qelButton loginButton;

protected:
    // Takes the date and time of opening; the Login button's look.
    void startScreen();
    // The Login button: the password, then the shift; false for other
    // sources.
    bool handleLogin(ActionEvent* event);
    // Whether the event came from one of the screen's entries.
    virtual bool isEntry(int64_t componentId) const = 0;
    virtual void recalculate() = 0;
    bool hasValidDate() const { return dialogDate.length() == 8; }
    // Underlined and bold, in the framework's font.
    static void makeHeader(qelLabel& label, const char16_t* text, int alignment);

    qelString dialogDate;
    qelString dialogTime;
    int modified = 0;
};
