#pragma once
// The guest name and count asked when a table is seated or reserved: each
// field says what it takes, and the count must be a whole number of guests.

#include "ui/widgets/qelMultipleInputDialog.h"

class GuestSeatingDialog : public qelMultipleInputDialog {
public:
    explicit GuestSeatingDialog(const qelString& guestName);

    qelString guestName() const { return getValue(0); }
    int guestCount() const;
    // Runs it over the parent; 1 on OK.
    int ask(qelComponent* parent);

protected:
    int acceptInput() override;
};
